#pragma once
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
#include "support/fakecommondialogs.h"
#include "support/fakemessageboxes.h"
#include "support/fakeneighbours.h"
#include "support/silentwaveaudio.h"

namespace editortest {

using coursedata::PageObject;
using T = coursedata::PageObjectType;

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

// The page window with its editor, on the design-mode book (or, after learnerMode(), on the
// packed book as a learner has it). Gestures go to the page surface as the pointer makes them.
class PageEditorTest : public DesignBookFixture {
protected:
    void TearDown() override {
        form.reset();
        editor.reset();
        DesignBookFixture::TearDown();
    }

    player::FormMain& open(editor::NewObjectDialogs* dialogs = nullptr) {
        interimDialogs = std::make_unique<editor::EditorObjectDialogs>(messages, nullptr, &commonDialogs);
        editor::PageEditorServices editorServices{
            *paths, messages, dialogs != nullptr ? *dialogs : *interimDialogs, {}};
        editorServices.spellingFiles = [this] { return spellingFiles; };
        editorServices.commonDialogs = &commonDialogs;
        editor = std::make_unique<editor::PageEditorService>(std::move(editorServices));
        player::FormMainServices services{*paths, *settings, messages, *clips};
        quietparts::skin(services);
        quietparts::audio(services);
        // The editor is the page window's neighbour, as the program wires it.
        testsupport::FakeNeighbours& n = neighbours;
        form = std::make_unique<player::FormMain>(
            services, contracts::Neighbours{n, n, n, n, n, n, n, n, n, n, n, n, n, n, *editor});
        form->showForCurrentBook();
        return *form;
    }

    player::PageWindowControls& c() { return form->controls(); }
    const coursedata::PageObjectList& objects() { return form->document().objects(); }
    QRect rectOf(const PageObject& o) { return QRect(QPoint(o.left, o.top), QPoint(o.right, o.bottom)); }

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
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, modifiers);
    }
    // Press, one move with the left button held, release.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {}) {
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
    std::unique_ptr<editor::EditorObjectDialogs> interimDialogs;
    std::unique_ptr<editor::PageEditorService> editor;
    std::unique_ptr<player::FormMain> form;
};

}  // namespace editortest
