#pragma once
#include <QRect>
#include <QString>
#include <functional>
#include <memory>

#include "contracts/pageeditor.h"
#include "editor/dialogs/dialogsettings.h"
#include "editor/duplicates.h"
#include "editor/editorstate.h"
#include "editor/spelling/spellcheckrun.h"

namespace contracts {
class MovieDialogs;
class SpeechDialogs;
class VoiceCommandHub;
}  // namespace contracts
namespace core {
class CommonDialogs;
class MessageBoxes;
class PathManager;
struct BookLayout;
struct SoundLinkSize;
}  // namespace core

namespace editor {

class AuthorChecks;
class AuthorTools;
class EditObject;
class NewObjectDialogs;
class ObjectDialogs;
class ObjectCreator;
class ObjectPointer;
class ToolPalettes;

// What the page editor is built on.
struct PageEditorServices {
    const core::PathManager& paths;
    core::MessageBoxes& messages;
    // The layout of the book open: the recording numbers of new Record objects.
    const core::BookLayout& book;
    // `SoundLinkWidth` and `SoundLinkHeight`: the size of new sound links, which the sound-link
    // dialog sets; kept for the run.
    core::SoundLinkSize& soundLink;
    // What the editor's own object dialogs take from the program, asked when one opens.
    DialogSettingsSource dialogSettings;
    // The dialogs a new Text, TextBox, Memo or CheckBox is made in.
    NewObjectDialogs& newObjectDialogs;
    // The neighbours' object dialogs: the recorder and the sound-script editor, the film's and
    // the role play's.
    contracts::SpeechDialogs& speechDialogs;
    contracts::MovieDialogs& movieDialogs;
    // The numbered interface text a course disc can override (core::MessageTexts); empty: the
    // program's own texts.
    std::function<QString(int number)> getMessageText;
    // The dialogs existing objects are edited in; nullptr: the editor's own.
    ObjectDialogs* objectDialogs = nullptr;
    // The hub the skinned dialogs give their voice words; nullptr: none.
    contracts::VoiceCommandHub* voice = nullptr;
    // Where the spell check finds its dictionaries, asked at each check; empty: the engine's
    // default folder and no user dictionary.
    std::function<SpellingFiles()> spellingFiles = {};
    // The colour and font dialogs of the properties editor; nullptr: its colour and font
    // buttons do nothing.
    core::CommonDialogs* commonDialogs = nullptr;
    // Asks for the course disc in message style `style` before a course file is copied;
    // unset: nothing is asked.
    std::function<void(int style)> ensureCourseDisc = {};
};

// The page editor in the page window: the selection, moves and resizes of page objects, the
// tool palettes, the creation of new objects from the armed tool, the object dialogs, the
// copies and duplicates, and the editor's keys. The page window's editor room
// (contracts::PageEditor) hands it its steps of the page surface's gestures, for learners and
// authors alike, and the window's keys in design mode, and paints its overlay: the current
// object's frame and grips.
class PageEditorService : public contracts::PageEditor {
public:
    explicit PageEditorService(PageEditorServices services);
    ~PageEditorService() override;
    PageEditorService(const PageEditorService&) = delete;
    PageEditorService& operator=(const PageEditorService&) = delete;

    // contracts::PageEditor
    void attachPageWindow(const contracts::PageEditorHost* host) override;
    void designModeChanged(bool on) override;
    bool pagePointerEvent(const contracts::PagePointerEvent& event) override;
    bool pageKeyEvent(const contracts::PageKeyEvent& event) override;
    void paintOverlay(QPainter& painter) override;
    void copyandPasteControl() override;
    int editObject(int index, int x, int y, Qt::KeyboardModifiers modifiers) override;
    bool toolActive() const override { return state_.tool.toolActive; }
    void refuseToolOnObject() override;
    int selectedRole() const override;
    void buttonToolsClick(int index) override;
    void paletteToolClicked(int index) override { cmdObjectClick(index); }
    void authorButtonClicked(contracts::AuthorButton button) override;

    // The authoring panel's tool `index` was clicked.
    void cmdObjectClick(int index);
    // The properties editor's Delete: when the current object is marked deleted, so is the
    // select area `currentId`; the marked objects leave the page, which is repainted and saved
    // whatever the mark was.
    void deleteSelectBox(int currentId);
    // F8, F9 and F10 of design mode and a Ctrl+Shift or Ctrl+Alt press: the last object (or its
    // check-box group) duplicated; (x, y) a surface point, a value below 1 in either meaning no
    // point.
    void addNewObject(DuplicateWay way, int x, int y, bool inColumn);
    // The tool bar tool `index` placed by voice command: its object goes to the free point
    // nearest the middle of the page surface, drawn 100 by 100 pixels where it is drawn out.
    void placeToolByVoice(int index, const contracts::PagePointerModes& modes) override;

    // The author's page tools: the properties editor, the object grid, the write protection.
    AuthorTools& authorTools() { return *authorTools_; }

    const EditorState& state() const { return state_; }
    EditorState& state() { return state_; }

private:
    // The overlay follows the current object: the page window paints it again when the object,
    // its place or its page changed since the last paint.
    void followSelection();

    PageEditorServices services_;
    EditorState state_;
    const contracts::PageEditorHost* host_ = nullptr;
    // What the overlay showed last: the current object's index, its frame and the page.
    struct ShownSelection {
        int index = -1;
        QRect frame;
        QString pageCode;
        bool operator==(const ShownSelection&) const = default;
    };
    ShownSelection shown_;
    std::unique_ptr<ObjectCreator> creator_;
    std::unique_ptr<ObjectPointer> pointer_;
    std::unique_ptr<ToolPalettes> palettes_;
    std::unique_ptr<AuthorChecks> checks_;
    std::unique_ptr<ObjectDialogs> ownDialogs_;
    std::unique_ptr<EditObject> editObject_;
    std::unique_ptr<AuthorTools> authorTools_;
};

}  // namespace editor
