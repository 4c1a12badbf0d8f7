/*
 * Tests the message log against a fake box, and the nested mouse pointer against Qt's own override
 * cursor. With someone present, a message goes through the log to the box and the box's answer
 * comes back. Unattended, the box is left alone: the default button is the answer, and the text
 * goes to a log file and a status line when these are on. The override cursor belongs to the whole
 * application, so a test that leaves one behind would upset the pointer checks of a later one.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>

#include "core/messages/messageboxes.h"
#include "core/system/messages.h"
#include "core/system/mousepointer.h"
#include "support/tempworkspace.h"

namespace {

// Answers the plain box with a fixed answer and notes what it was asked, and which
// pointer showed while it was up.
class FakeBoxes : public core::MessageBoxes {
public:
    // The pointer is read inside the call because it is put back before showMessage returns, so a
    // look at it afterwards would show only the earlier one. BitmapCursor is recorded when no
    // override is set.
    int msgBox(const QString& text, int buttons, const QString& title) override {
        ++calls;
        lastText = text;
        lastButtons = buttons;
        lastTitle = title;
        const QCursor* cursor = QGuiApplication::overrideCursor();
        pointerDuringBox = cursor ? cursor->shape() : Qt::BitmapCursor;
        return answer;
    }
    int showMessageForm(const core::MessageFormRequest&) override { return 1; }

    int answer = core::msgbox::Ok;
    int calls = 0;
    QString lastText;
    int lastButtons = -1;
    QString lastTitle;
    Qt::CursorShape pointerDuringBox = Qt::BitmapCursor;
};

Qt::CursorShape currentPointer() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::BitmapCursor;  // BitmapCursor: none of ours set
}

// The default button is chosen by its place in the set, and the icon flags added to the number
// must not change it. YesNoCancel + DefaultButton3 gives the third button, Cancel. YesNo +
// DefaultButton3 names a button that is not there and gives the last one, No.
TEST(SystemMessages, DefaultButtonResult) {
    using namespace core::msgbox;
    const std::pair<int, int> cases[] = {
        {OkOnly, Ok}, {OkOnly + DefaultButton2, Ok},
        {OkCancel, Ok}, {OkCancel + DefaultButton2, Cancel},
        {AbortRetryIgnore, Abort}, {AbortRetryIgnore + DefaultButton2, Retry},
        {AbortRetryIgnore + DefaultButton3, Ignore},
        {YesNoCancel, Yes}, {YesNoCancel + DefaultButton2, No}, {YesNoCancel + DefaultButton3, Cancel},
        {YesNo, Yes}, {YesNo + DefaultButton2, No}, {YesNo + DefaultButton3, No},
        {RetryCancel, Retry}, {RetryCancel + DefaultButton2, Cancel},
        {YesNo + Question + DefaultButton2, No}, {YesNoCancel + Exclamation, Yes},
    };
    for (const auto& [buttons, expected] : cases)
        EXPECT_EQ(core::defaultButtonResult(buttons), expected) << buttons;
}

TEST(SystemMessages, AttendedShowsTheBoxWithTheArrow) {
    FakeBoxes boxes;
    // No differs from the fake's preset Ok and from the default of YesNo, so the check passes only
    // if the box's own answer comes through.
    boxes.answer = core::msgbox::No;
    core::MessageLog log(boxes);
    // With a wait cursor already set, the log has to put its arrow on top and then take off just
    // that one. Clearing the whole stack would fail the check after the call.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    EXPECT_EQ(log.showMessage(QStringLiteral("Sure?"), core::msgbox::YesNo, QStringLiteral("T")),
              core::msgbox::No);
    EXPECT_EQ(currentPointer(), Qt::WaitCursor);  // the earlier pointer is back
    QGuiApplication::restoreOverrideCursor();

    EXPECT_EQ(boxes.calls, 1);
    EXPECT_EQ(boxes.lastText, QStringLiteral("Sure?"));
    EXPECT_EQ(boxes.lastButtons, int(core::msgbox::YesNo));
    EXPECT_EQ(boxes.lastTitle, QStringLiteral("T"));
    EXPECT_EQ(boxes.pointerDuringBox, Qt::ArrowCursor);
}

TEST(SystemMessages, UnattendedLogsInsteadOfAsking) {
    testsupport::TempWorkspace ws;
    FakeBoxes boxes;
    core::MessageLog log(boxes);
    log.setUnattended(true);
    // The path is joined with a backslash, yet the file is read back below by its plain name in
    // the workspace.
    log.setLogFile(true, ws.path() + QStringLiteral("\\Run.LOG"));
    log.setStatusOn(true);

    EXPECT_EQ(log.showMessage(QStringLiteral("One"), core::msgbox::YesNo + core::msgbox::DefaultButton2),
              core::msgbox::No);
    EXPECT_EQ(log.showMessage(QStringLiteral("Caf\u00e9")), core::msgbox::Ok);
    EXPECT_EQ(boxes.calls, 0);
    // The é is the single byte E9 in the log, where UTF-8 would give C3 A9. Each message ends in
    // CR LF here, while the status text joins the messages with nothing between them.
    EXPECT_EQ(ws.readFile(QStringLiteral("Run.LOG")), QByteArray("One\r\nCaf\xe9\r\n"));
    EXPECT_EQ(log.statusText(), QStringLiteral("OneCaf\u00e9"));

    // The status holds 7 characters by now, so 300 more make 307 and go over the limit. The start
    // of the text is kept and the end is cut off.
    log.showMessage(QString(300, u'x'));
    EXPECT_EQ(log.statusText().size(), core::MessageLog::MaxStatusLength);
    EXPECT_TRUE(log.statusText().startsWith(QStringLiteral("OneCaf\u00e9xx")));

    // Logging and status off: only the answer.
    log.setLogFile(false);
    log.setStatusOn(false);
    // Emptied before the next message, so any text found afterwards could only come from that
    // message.
    log.clearStatusText();
    log.showMessage(QStringLiteral("Three"));
    EXPECT_TRUE(log.statusText().isEmpty());
    // The three line ends belong to One, Café and the long x line; a logged Three would make it
    // four.
    EXPECT_EQ(ws.readFile(QStringLiteral("Run.LOG")).count("\r\n"), 3);
}

TEST(SystemMessages, PointerNesting) {
    {
        core::MousePointerNesting pointer;
        // The count goes 1, 2, then back to 1 with the Default, so the hourglass must stay until a
        // second Default.
        pointer.setMousePointerNested(core::MousePointerNesting::Hourglass);
        pointer.setMousePointerNested(core::MousePointerNesting::Hourglass);
        pointer.setMousePointerNested(core::MousePointerNesting::Default);
        EXPECT_EQ(pointer.count(), 1);
        EXPECT_EQ(currentPointer(), Qt::WaitCursor);  // one busy period still open

        pointer.setMousePointerNested(2);  // other pointers are set directly
        EXPECT_EQ(currentPointer(), Qt::CrossCursor);
        EXPECT_EQ(pointer.count(), 1);

        // The first Default takes the count from 1 to 0 and removes the cross set directly above;
        // the second finds nothing open.
        pointer.setMousePointerNested(core::MousePointerNesting::Default);
        pointer.setMousePointerNested(core::MousePointerNesting::Default);
        EXPECT_EQ(pointer.count(), 0);  // never below 0
        EXPECT_EQ(currentPointer(), Qt::BitmapCursor);

        // Had the surplus Default taken the count to -1, this call would only bring it to 0 and no
        // hourglass would show. It is still open when the object goes out of scope, so the
        // destructor has to remove it.
        pointer.setMousePointerNested(core::MousePointerNesting::Hourglass);
        EXPECT_EQ(pointer.count(), 1);
        EXPECT_EQ(currentPointer(), Qt::WaitCursor);
    }
    EXPECT_EQ(currentPointer(), Qt::BitmapCursor);  // nothing left behind
}

}  // namespace
