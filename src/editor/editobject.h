#pragma once
#include <Qt>
#include <functional>
#include <optional>

#include "editor/dialogs/objectdialogs.h"

namespace contracts {
class MovieDialogs;
struct PageEditorHost;
class SpeechDialogs;
}  // namespace contracts

namespace editor {

// Where an object type is edited: a row of the edit table. A blank Text never becomes the file
// chosen last.
struct EditDialogRow {
    enum class Opener { Editor, Speech, Movie, SoundLink, Select, None };
    Opener opener = Opener::None;
    ObjectDialogKind kind = ObjectDialogKind::Text;  // for Opener::Editor
    bool designOnly = false;                         // outside design mode nothing happens and the press ends
    bool text1Before = false;                        // the trimmed Text first becomes the file chosen last
    bool writesDefault = false;                      // the record becomes its type's default afterwards
};

// The row of a type code; Opener::None (Picture, Script, 17, others): the press goes on.
EditDialogRow editDialogRow(quint8 typeCode);

struct EditObjectServices {
    core::MessageBoxes& messages;
    ObjectDialogs& dialogs;
    contracts::SpeechDialogs& speech;
    contracts::MovieDialogs& movies;
    // The role play's dialogue lines renumbered by start time after its dialog.
    std::function<void(int rolePlayIndex)> sortDialogs;
    // The properties editor: beside the page for the select area at an index, or modal for
    // the page window's current object alone.
    std::function<void(int areaIndex)> showSelectAreaProperties;
    std::function<void()> showObjectProperties;
};

// An existing object's dialog, the record taken back into the page.
class EditObject {
public:
    explicit EditObject(EditObjectServices services) : services_(std::move(services)) {}

    // The result: 1 the press is handled (the search ends), 0 the next object under the point
    // gets its turn.
    int editObject(const contracts::PageEditorHost& host, int index, int x, int y,
                   Qt::KeyboardModifiers modifiers);

private:
    int editInProperties(const contracts::PageEditorHost& host, int index);
    int editSoundLink(const contracts::PageEditorHost& host, int index, int x, int y,
                      Qt::KeyboardModifiers modifiers);
    void openDialog(const contracts::PageEditorHost& host, const EditDialogRow& row,
                    coursedata::PageObject& current);
    // Steps 4 to 6 of an edit: the record back, the default, the deleted ones out, repaint, save.
    void takeBack(const contracts::PageEditorHost& host, int index, const EditDialogRow& row);

    EditObjectServices services_;
};

}  // namespace editor
