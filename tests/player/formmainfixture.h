/*
 * open() joins the fakes, the silent clips and the test book's settings into a FormMain whose two
 * factories make recorders that append to neighbours.calls, so a test can check the order of calls
 * across both. The recorders keep references into the fixture, which must therefore outlive the
 * window. A test builds a book, calls open() and then reads tabs, page buttons and pixels through
 * the helpers; openForKeys() does the building and opening itself.
 */
#pragma once
// The page window, offscreen, over a book made at test time: its page audio and object
// actions record what they are asked in the neighbours' list.
#include <QDialog>
#include <QTest>
#include <cstdlib>

#include "player/actions/pageobjectactions.h"
#include "player/audio/pageaudio.h"
#include "player/display/pagesurface.h"
#include "player/formmain.h"
#include "quietparts.h"
#include "skins/button/button.h"
#include "skins/windows/picturewidget.h"
#include "support/bookfixture.h"
#include "support/fakemessageboxes.h"
#include "support/fakeneighbours.h"
#include "support/silentwaveaudio.h"
#include "support/waiting.h"

namespace formmaintest {

using player::FormMain;

// The page window's neighbours and its page audio and object actions, recording what they are
// asked, in one list.
struct RecordingAudio : quietparts::QuietAudio {
    // Both arguments are kept by reference: a flag changed after the window opens shows in the
    // next soundAnswersKeys(), and neither may be a temporary.
    RecordingAudio(QStringList& log, const bool& keysReachSound) : calls(log), keys(keysReachSound) {}
    void loadSupportWindows() override { calls << "loadSupportWindows"; }
    void stopPageAudio() override { calls << "stopPageAudio"; }
    void closePageAudio() override { calls << "closePageAudio"; }
    void unloadSupportWindows() override { calls << "unloadSupportWindows"; }
    void requestRolePlayStop() override { calls << "requestRolePlayStop"; }
    void pauseOrPlayKey() override { calls << "pauseOrPlayKey"; }
    void stepKey(bool forward) override { calls << (forward ? "stepKey forward" : "stepKey back"); }
    bool soundAnswersKeys() const override { return keys; }
    QStringList& calls;
    const bool& keys;  // the page sound's device takes Space and the arrows
};

struct RecordingActions : player::PageObjectActions {
    explicit RecordingActions(QStringList& log) : calls(log) {}
    // A left press at 5, 7 is logged as "mouseDown left 5 7". The modifiers are not logged, so a
    // test cannot tell a Ctrl press from a plain one here.
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) override {
        calls << QStringLiteral("mouseDown %1 %2 %3")
                     .arg(button == Qt::LeftButton ? "left" : "other")
                     .arg(x)
                     .arg(y);
    }
    // The old index is logged before it moves on: with index 3 and oldIndex -1 the entry is
    // "mouseOver 3 -1", and the caller is left with 3.
    void mouseOver(int index, int& oldIndex, Qt::KeyboardModifiers) override {
        calls << QStringLiteral("mouseOver %1 %2").arg(index).arg(oldIndex);
        oldIndex = index;
    }
    void unloadMessagePopups() override { calls << "unloadMessagePopups"; }
    QStringList& calls;
};

// Each colour channel may differ by at most 11, since the comparison is strict; alpha is not
// compared.
inline bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 &&
           std::abs(a.blue() - b.blue()) < 12;
}

class FormMainTest : public BookFixture {
protected:
    // The window goes first, because it was given *paths and *settings, which belong to the base
    // fixture.
    void TearDown() override {
        form.reset();
        BookFixture::TearDown();
    }

    // The book must exist before this call. A second call builds the new window before the old one
    // is destroyed, and a reference returned earlier then dangles.
    FormMain& open() {
        player::FormMainServices services{*paths, *settings, messages, *clips};
        // This is null unless the test filled bookmarks before calling open().
        services.bookmarks = bookmarks.get();
        quietparts::skin(services);
        services.makeAudio = [this](FormMain&) {
            return std::make_unique<RecordingAudio>(neighbours.calls, keysReachSound);
        };
        services.makeObjectActions = [this](FormMain&) {
            return std::make_unique<RecordingActions>(neighbours.calls);
        };
        form = std::make_unique<FormMain>(services, neighbours.neighbours());
        // Set before the window is shown, so a dialog raised while the book opens is already
        // caught. It is not run: its title is noted and the answer is Rejected, so no test waits
        // on a modal loop.
        form->setDialogRunner([this](QDialog& dialog) {
            dialogs << dialog.windowTitle();
            return int(QDialog::Rejected);
        });
        form->showForCurrentBook();
        return *form;
    }

    // The standard book open in the active window, with the page sound on a device that takes
    // the keys (the wave device) and speech recognition on: where the window's keys act.
    void openForKeys() {
        keysReachSound = true;
        core::appState().edition.speechRecoEnabled = true;
        buildStandardBook();
        open();
        form->activateWindow();
        // A failed ASSERT returns from this helper only; the calling test goes on unless it checks
        // HasFatalFailure().
        ASSERT_TRUE(testsupport::waitFor([&] { return form->isActiveWindow(); }));
    }

    player::PageWindowControls& c() { return form->controls(); }
    QString pageCode() const { return form->context().currentPageCode; }
    // isHidden() reports a tab's own hidden state, so the captions do not depend on whether its
    // parents are on screen. Empty slots are passed over.
    QStringList tabs() {
        QStringList captions;
        for (int i = 0; i < c().cmdTab.count(); ++i)
            if (c().cmdTab.at(i) != nullptr && !c().cmdTab.at(i)->isHidden())
                captions << c().cmdTab.at(i)->caption();
        return captions;
    }
    int pageButtons() {
        int shown = 0;
        for (int i = 0; i < c().cmdPageNumber.count(); ++i)
            shown += c().cmdPageNumber.at(i) != nullptr && !c().cmdPageNumber.at(i)->isHidden() ? 1 : 0;
        return shown;
    }
    // The index of the first tab whose value is 1, or -1 when there is none. Hidden tabs count
    // too, unlike in tabs().
    int pressedTab() {
        for (int i = 0; i < c().cmdTab.count(); ++i)
            if (c().cmdTab.at(i) != nullptr && c().cmdTab.at(i)->value() == 1)
                return i;
        return -1;
    }
    int pressedPage() {
        for (int i = 0; i < c().cmdPageNumber.count(); ++i)
            if (c().cmdPageNumber.at(i) != nullptr && c().cmdPageNumber.at(i)->value() == 1)
                return i;
        return -1;
    }
    // The coordinates are pixels of the surface's image, not of the widget or the screen.
    QColor surface(int x, int y) { return c().pictureMain->image().pixelColor(x, y); }
    static void click(QWidget* widget) {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(2, 2));
    }
    int messagesShown(const QString& text) const { return messages.count(text); }

    testsupport::FakeMessageBoxes messages;
    testsupport::FakeNeighbours neighbours;
    std::unique_ptr<platform::ClipPlayer> clips = testsupport::silentClipPlayer();
    std::unique_ptr<coursedata::Bookmarks> bookmarks;
    // Declared after the messages, neighbours, clips and bookmarks it is given, so it is also
    // destroyed before them.
    std::unique_ptr<FormMain> form;
    QStringList dialogs;
    bool keysReachSound = false;  // the page sound's device takes Space and the arrows
};

inline const QString kNotFound = QStringLiteral("Invalid Path Or File Not Found");

}  // namespace formmaintest
