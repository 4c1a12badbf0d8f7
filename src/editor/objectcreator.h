#pragma once
#include <QString>
#include <functional>

#include "editor/editorstate.h"

namespace core {
class MessageBoxes;
class PathManager;
struct BookLayout;
struct SoundLinkSize;
}  // namespace core
namespace contracts {
struct PageEditorHost;
}

namespace editor {

class NewObjectDialogs;

struct CreatorServices {
    const core::PathManager& paths;
    core::MessageBoxes& messages;
    NewObjectDialogs& dialogs;
    const core::BookLayout& book;          // the recording numbers of new Record objects
    const core::SoundLinkSize& soundLink;  // the size of a new sound link
    std::function<void(int style)> ensureCourseDisc;  // the course disc asked for; may be unset
};

// One new object of the armed tool's type at a point of the page surface, appended to the
// page's objects. Icons, check marks and recordings are made at once and saved; boxes, shapes,
// lines, links, sound links and select areas are made as a seed that the pointer then draws out
// (the release saves); Text, TextBox, Memo and CheckBox are made from their dialog when it
// closes with OK.
class ObjectCreator {
public:
    ObjectCreator(EditorState& state, CreatorServices services);

    // (x, y): the press point on the page surface.
    void addObjectWithActiveTool(const contracts::PageEditorHost& host, int x, int y);

    // The recording template every new Record object's sound starts as.
    static QString recordingTemplateName() { return QStringLiteral("STU0L0R000.WAV"); }

private:
    void addImmediate(const contracts::PageEditorHost& host, int type, int x, int y);
    void addDragged(const contracts::PageEditorHost& host, int type, int x, int y);
    void addText(const contracts::PageEditorHost& host, int type, int x, int y);
    void addMemo(const contracts::PageEditorHost& host, int x, int y);
    void addCheckBoxes(const contracts::PageEditorHost& host, int x, int y);
    void addRecord(const contracts::PageEditorHost& host, int x, int y);
    // The template copied as the learner's new recording; never over a file that is there, nor
    // into learner data that another program keeps now (the log says which).
    void copyRecordingTemplate(const QString& recordingName);

    EditorState& state_;
    CreatorServices services_;
};

}  // namespace editor
