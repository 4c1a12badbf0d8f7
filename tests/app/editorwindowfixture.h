/*
 * Runs a real FormMain with a real PageEditorService behind it and works it with made-up mouse
 * events, while message boxes, common dialogs and the other neighbours are fakes. A test writes
 * its book with buildDesignBook, then calls open(), which builds the object dialogs, the editor
 * and the window in that order, because each is handed to the next. Until then form is null, so
 * the helpers that go through it must wait. Gestures pass through send() to the page surface, and
 * objects() reads their effect from the window's document.
 */
#pragma once
// The page editor in the real page window, as the program wires them: for what the window's
// part in the editor's work is (its keys, its controls, its page turns and its life).
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "coursedata/pageobjects/defaultpropvalues.h"
#include "coursedata/pageobjects/pageobjectfields.h"
#include "editor/dialogs/objectdialogs.h"
#include "editor/pageeditorservice.h"
#include "editor/toolpalettes.h"
#include "player/actions/pageobjectactions.h"
#include "player/display/pagesurface.h"
#include "player/formmain.h"
#include "player/quietparts.h"
#include "skins/button/button.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/scrollbars/newvscrollbar.h"
#include "skins/windows/picturewidget.h"
#include "support/designbookfixture.h"
#include "support/dialogsettings.h"
#include "support/fakecommondialogs.h"
#include "support/fakemessageboxes.h"
#include "support/fakeneighbourdialogs.h"
#include "support/fakeneighbours.h"
#include "support/silentwaveaudio.h"

namespace editorwindowtest {

using coursedata::PageObject;
using T = coursedata::PageObjectType;

// The page window with its editor, on the design-mode book. Gestures go to the page surface as
// the pointer makes them.
class EditorInPageWindowTest : public DesignBookFixture {
protected:
    // The window goes first because it was given a reference to the editor. The base class comes
    // last, since both use the paths it supplies.
    void TearDown() override {
        form.reset();
        editor.reset();
        DesignBookFixture::TearDown();
    }

    // To open a second time in one test, call form.reset() first: the assignments below replace
    // the dialogs and the editor an earlier window still works with.
    player::FormMain& open() {
        // Reads the program state at each call, so a setting changed after open() still counts. It
        // captures nothing and can be handed to both services.
        const auto dialogSettings = [] { return testsupport::dialogSettingsOf(core::appState()); };
        ownDialogs = std::make_unique<editor::EditorObjectDialogs>(editor::EditorDialogServices{
            messages, dialogSettings, core::appState().soundLink, nullptr, &commonDialogs});
        // Only the new-object dialogs are real here; speech and film dialogs share one fake. The
        // spellingFiles lambda reads the member when called, so a test may fill it in after
        // open().
        editor::PageEditorServices editorServices{.paths = *paths,
                                                  .messages = messages,
                                                  .book = core::appState().book,
                                                  .soundLink = core::appState().soundLink,
                                                  .dialogSettings = dialogSettings,
                                                  .newObjectDialogs = *ownDialogs,
                                                  .speechDialogs = neighbourDialogs,
                                                  .movieDialogs = neighbourDialogs,
                                                  .getMessageText = {},
                                                  .spellingFiles = [this] { return spellingFiles; },
                                                  .commonDialogs = &commonDialogs};
        editor = std::make_unique<editor::PageEditorService>(std::move(editorServices));
        // The quietparts calls work on services, so they have to come before the window is built
        // from it.
        player::FormMainServices services{*paths, *settings, messages, *clips};
        quietparts::skin(services);
        quietparts::audio(services);
        // The editor is the page window's neighbour, as the program wires it.
        testsupport::FakeNeighbours& n = neighbours;
        // The slots go by position: one fake fills all but the last, which is the real editor.
        form = std::make_unique<player::FormMain>(
            services, contracts::Neighbours{n, n, n, n, n, n, n, n, n, n, n, n, n, n, *editor});
        form->showForCurrentBook();
        return *form;
    }

    player::PageWindowControls& c() { return form->controls(); }
    const coursedata::PageObjectList& objects() { return form->document().objects(); }
    // A QRect made from two points includes both corners, so its width is right - left + 1: an
    // object from 400 to 404 is 5 wide.
    QRect rectOf(const PageObject& o) { return QRect(QPoint(o.left, o.top), QPoint(o.right, o.bottom)); }

    // The position counts from the surface's own top-left corner. sendEvent returns after the
    // event is handled, so a test can check the result on its next line.
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers) {
        QWidget* surface = c().pictureMain;
        QMouseEvent event(type, at, surface->mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(surface, &event);
    }
    void hover(QPoint at, Qt::KeyboardModifiers modifiers = {}) {
        send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, modifiers);
    }
    void press(QPoint at, Qt::KeyboardModifiers modifiers = {}) {
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, modifiers);
    }
    void release(QPoint at, Qt::KeyboardModifiers modifiers = {}) {
        // Qt's buttons() gives the state after the event: the left button is in it on a press and
        // gone on a release.
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, modifiers);
    }
    // Press, one move with the left button held, release.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {}) {
        // The hover brings the pointer to the start with no button down, as a real pointer
        // arrives. click() does without it.
        hover(from, modifiers);
        press(from, modifiers);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, modifiers);
        release(to, modifiers);
    }
    void click(QPoint at) {
        press(at);
        release(at);
    }
    Qt::CursorShape pointer() { return c().pictureMain->cursor().shape(); }

    testsupport::FakeMessageBoxes messages;
    testsupport::FakeCommonDialogs commonDialogs;
    editor::SpellingFiles spellingFiles;  // the spell check's dictionaries
    testsupport::FakeNeighbours neighbours;
    std::unique_ptr<platform::ClipPlayer> clips = testsupport::silentClipPlayer();
    testsupport::FakeNeighbourDialogs neighbourDialogs;
    std::unique_ptr<editor::EditorObjectDialogs> ownDialogs;
    std::unique_ptr<editor::PageEditorService> editor;
    // Members are destroyed in reverse order, so the window, the editor and the dialogs stand
    // after the fakes and the clip player they refer to.
    std::unique_ptr<player::FormMain> form;
};

}  // namespace editorwindowtest
