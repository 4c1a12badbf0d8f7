#pragma once
#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>
#include <optional>

#include "contracts/pageeditor.h"
#include "core/state/appstate.h"
#include "coursedata/pageobjects/defaultpropvalues.h"
#include "coursedata/pageobjects/objectgeometry.h"
#include "coursedata/pageobjects/pagedocument.h"
#include "coursedata/pageobjects/pageobjectfields.h"
#include "editor/dialogs/objectdialogs.h"
#include "editor/pageeditorservice.h"
#include "editor/toolpalettes.h"
#include "platform/files/winpath.h"
#include "skins/button/button.h"
#include "support/designbookfixture.h"
#include "support/dialogsettings.h"
#include "support/fakeauthorcontrols.h"
#include "support/fakecommondialogs.h"
#include "support/fakeeditedpage.h"
#include "support/fakeeditorpageaudio.h"
#include "support/fakemessageboxes.h"
#include "support/fakeneighbourdialogs.h"
#include "support/fakepageview.h"

namespace editortest {

using coursedata::PageObject;
using T = coursedata::PageObjectType;
using Shape = contracts::PagePointerShape;

inline const QString kToolOnObject = QStringLiteral("You can't insert on Objects, try somewhere else!");

// The new-object dialogs answered by the test: OK or not, after editing the record.
struct ScriptedDialogs : editor::NewObjectDialogs {
    bool showNewObjectDialog(PageObject& record, const editor::DialogRunner&) override {
        shownFor << record.type;
        if (edit)
            edit(record);
        return ok;
    }
    bool ok = true;
    std::function<void(PageObject&)> edit;
    QList<int> shownFor;
};

// The page editor on the design-mode book (or, after learnerMode settings, on the packed book as
// a learner has it), attached to fakes of the page window's roles: the page over the book's
// files, the view, the author's controls and the page's sounds. Gestures reach it as the page
// window's pointer hands them on (see press()).
class PageEditorTest : public DesignBookFixture {
protected:
    void TearDown() override {
        editor.reset();
        page.reset();
        DesignBookFixture::TearDown();
    }

    // The editor in the page window, which shows the book's first page: the defaults of new
    // objects read from "param1.def", the folder list on the book's folder, the "ReadOnly" box
    // raising its button to the editor.
    void open(editor::NewObjectDialogs* dialogs = nullptr) {
        const auto dialogSettings = [] { return testsupport::dialogSettingsOf(core::appState()); };
        ownDialogs = std::make_unique<editor::EditorObjectDialogs>(editor::EditorDialogServices{
            messages, dialogSettings, core::appState().soundLink, nullptr, &commonDialogs});
        editor::PageEditorServices services{.paths = *paths,
                                            .messages = messages,
                                            .book = core::appState().book,
                                            .soundLink = core::appState().soundLink,
                                            .dialogSettings = dialogSettings,
                                            .newObjectDialogs = dialogs != nullptr ? *dialogs : *ownDialogs,
                                            .speechDialogs = neighbourDialogs,
                                            .movieDialogs = neighbourDialogs,
                                            .getMessageText = {},
                                            .spellingFiles = [this] { return spellingFiles; },
                                            .commonDialogs = &commonDialogs};
        editor = std::make_unique<editor::PageEditorService>(std::move(services));
        page = std::make_unique<testsupport::FakeEditedPage>(*paths, messages, controls);
        page->defaultPropValues().read(
            platform::resolvePath(coursedata::DefaultPropValues::filePath(*paths)));
        const core::AppState& state = core::appState();
        controls.folder = state.paths.dataRoot + QStringLiteral("123.tzh\\") + state.edition.bookCode + u'\\';
        controls.readOnlyChanged = [this] { editor->authorButtonClicked(contracts::AuthorButton::ReadOnly); };
        host.emplace(contracts::PageEditorHost{*page, view, controls, sounds});
        editor->attachPageWindow(&*host);
        showPage(QStringLiteral("D0U01L01"));
    }

    // The page window's turn to a page of the book: its objects read, in design mode the
    // "ReadOnly" box set from its authored files, its picture shown (the design book's first
    // page is the large one).
    void showPage(const QString& pageCode) {
        const coursedata::PageObjectFiles::ReadState read = page->load(pageCode);
        if (core::appState().modes.designMode && read.checkReadonly)
            controls.setPageReadOnly(*read.checkReadonly, false);
        view.showPicture(pageCode == QStringLiteral("D0U01L01") ? LargePicture : SmallPicture);
    }

    // FormMain.setDesignMode: the mode switched while the page is open.
    void setDesignMode(bool on) {
        core::appState().modes.designMode = on;
        editor->designModeChanged(on);
    }

    const coursedata::PageObjectList& objects() { return page->document().objects(); }
    static QRect rectOf(const PageObject& o) {
        return QRect(QPoint(o.left, o.top), QPoint(o.right, o.bottom));
    }
    QPoint scroll() const { return {view.h.value, view.v.value}; }
    Shape pointer() const { return view.pointer; }

    // The mode the program runs in now, as the page window hands it with each gesture.
    static contracts::PagePointerModes modes() {
        const core::AppState& s = core::appState();
        return {s.modes.designMode, s.edition.filterContent};
    }

    // A press at a point of the page surface as the page window's pointer hands it on: first to
    // the editor (a grip may take it); then every object under the point in list order gets it
    // (an armed tool refuses the press; the left button's click takes the object, as a click on
    // an object without an action of its own does; another button opens the object's dialog,
    // in design mode the right one, outside it a learner's own object's); the rest of the press
    // goes to the editor.
    void pressWith(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers modifiers = {}) {
        using Kind = contracts::PagePointerEvent::Kind;
        const QPoint pagePoint = at + scroll();
        contracts::PressState& press = page->press();
        press.lastClickedSoundObject = -1;
        if (editor->pagePointerEvent({.kind = Kind::Press,
                                      .button = button,
                                      .modifiers = modifiers,
                                      .page = pagePoint,
                                      .modes = modes()}))
            return;
        const bool designMode = core::appState().modes.designMode;
        for (int i = 0; i < page->document().count(); ++i) {
            const PageObject& o = page->document().at(i);
            if (!coursedata::isPointInObject(pagePoint.x(), pagePoint.y(), coursedata::boundsOf(o), o.type))
                continue;
            if (editor->toolActive()) {
                editor->refuseToolOnObject();
                return;
            }
            press.currentObjectIndex = i;
            if (button == Qt::LeftButton) {
                press.objectClickTaken = true;
                press.pressPointX = at.x();
                press.pressPointY = at.y();
            } else if ((designMode ? button == Qt::RightButton : o.fileType == 2) &&
                       editor->editObject(i, at.x(), at.y(), modifiers) != 0) {
                break;
            }
        }
        if (!press.objectClickTaken)
            page->storeOpenEditBox();
        editor->pagePointerEvent({.kind = Kind::PressEnd,
                                  .button = button,
                                  .modifiers = modifiers,
                                  .page = pagePoint,
                                  .modes = modes()});
    }
    // A move with `buttons` held.
    void moveWith(Qt::MouseButtons buttons, QPoint to, Qt::KeyboardModifiers modifiers = {}) {
        editor->pagePointerEvent({.kind = contracts::PagePointerEvent::Kind::Move,
                                  .buttons = buttons,
                                  .modifiers = modifiers,
                                  .page = to + scroll(),
                                  .modes = modes()});
    }
    void releaseWith(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers modifiers = {}) {
        page->press().objectClickTaken = false;
        editor->pagePointerEvent({.kind = contracts::PagePointerEvent::Kind::Release,
                                  .button = button,
                                  .modifiers = modifiers,
                                  .page = at + scroll(),
                                  .modes = modes()});
    }

    void hover(QPoint at, Qt::KeyboardModifiers modifiers = {}) { moveWith(Qt::NoButton, at, modifiers); }
    void press(QPoint at, Qt::KeyboardModifiers modifiers = {}) { pressWith(Qt::LeftButton, at, modifiers); }
    // A move with the left button held.
    void dragTo(QPoint to, Qt::KeyboardModifiers modifiers = {}) { moveWith(Qt::LeftButton, to, modifiers); }
    void release(QPoint at, Qt::KeyboardModifiers modifiers = {}) {
        releaseWith(Qt::LeftButton, at, modifiers);
    }
    // Press, one move with the left button held, release.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {}) {
        hover(from, modifiers);
        press(from, modifiers);
        dragTo(to, modifiers);
        release(to, modifiers);
    }
    void click(QPoint at) {
        press(at);
        release(at);
    }
    void rightClick(QPoint at, Qt::KeyboardModifiers modifiers = {}) {
        pressWith(Qt::RightButton, at, modifiers);
        releaseWith(Qt::RightButton, at, modifiers);
    }

    // What the page surface shows: the page with the editor's overlay above it in design mode,
    // as the page window paints it.
    QImage shown() {
        QImage image = view.surfaceImage.convertToFormat(QImage::Format_RGB32);
        if (core::appState().modes.designMode) {
            QPainter painter(&image);
            painter.translate(-scroll());
            editor->paintOverlay(painter);
        }
        return image;
    }

    testsupport::FakeMessageBoxes messages;
    testsupport::FakeCommonDialogs commonDialogs;
    editor::SpellingFiles spellingFiles;  // the spell check's dictionaries
    testsupport::FakeNeighbourDialogs neighbourDialogs;
    testsupport::FakePageView view;
    testsupport::FakeAuthorControls controls;
    testsupport::FakeEditorPageAudio sounds;
    std::unique_ptr<testsupport::FakeEditedPage> page;
    std::optional<contracts::PageEditorHost> host;
    std::unique_ptr<editor::EditorObjectDialogs> ownDialogs;
    std::unique_ptr<editor::PageEditorService> editor;
};

}  // namespace editortest
