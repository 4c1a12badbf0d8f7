#include "player/actions/messagepopups.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include "support/fakeneighbours.h"
#include "support/waiting.h"

namespace {

QImage picture(QSize size, Qt::GlobalColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(MessagePopupsTest, TheTextPopupIsReadOnlyAndClosesOnADoubleClick) {
    testsupport::FakeNeighbours neighbours;
    player::MessagePopups popups(neighbours);
    popups.showMessageText(QStringLiteral("Read this."));
    ASSERT_TRUE(popups.messageTextOpen());
    player::FormShowMsgText* popup = popups.showMsgText();
    auto* box = popup->findChild<QPlainTextEdit*>(QStringLiteral("TextBox"));
    ASSERT_NE(box, nullptr);
    QTest::keyClicks(box, QStringLiteral("typed"));
    EXPECT_EQ(popup->text(), QStringLiteral("Read this."));
    box->setPlainText(QStringLiteral("changed"));  // any change is undone
    EXPECT_EQ(popup->text(), QStringLiteral("Read this."));

    QTest::mouseDClick(box->viewport(), Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitFor([&] { return !popups.messageTextOpen(); }));  // closed and deleted
}

TEST(MessagePopupsTest, OnePicturePopupTakesTheNextPicture) {
    testsupport::FakeNeighbours neighbours;
    player::MessagePopups popups(neighbours);
    popups.showMessagePicture(picture({40, 30}, Qt::red), false);
    player::FormShowMsg* popup = popups.showMsg();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->size(), QSize(40, 30));
    EXPECT_DOUBLE_EQ(popup->windowOpacity(), 1.0);

    popups.showMessagePicture(picture({60, 20}, Qt::blue), true);
    EXPECT_EQ(popups.showMsg(), popup);
    EXPECT_EQ(popup->size(), QSize(60, 20));

    popups.unloadAll();
    EXPECT_FALSE(popups.showMsgOpen());
}

// A popup the learner closed goes at the next turn of the event loop; a note opened before then
// gets a popup of its own, which stays.
TEST(MessagePopupsTest, ANoteOpenedWhileTheClosedOneGoesStays) {
    testsupport::FakeNeighbours neighbours;
    player::MessagePopups popups(neighbours);
    popups.showMessagePicture(picture({40, 30}, Qt::red), false);
    QPointer<player::FormShowMsg> closed = popups.showMsg();
    QTest::mouseClick(closed, Qt::LeftButton);  // a click closes it
    popups.showMessagePicture(picture({40, 30}, Qt::red), false);
    QPointer<player::FormShowMsg> opened = popups.showMsg();
    EXPECT_NE(opened, closed);
    EXPECT_TRUE(testsupport::waitFor([&] { return closed.isNull(); }));
    EXPECT_FALSE(opened.isNull());
    EXPECT_TRUE(popups.showMsgOpen());
    popups.unloadAll();
}

// Both popups stand above the page window that opened them, so that a window manager keeps
// them above it when it fills the screen; they leave the focus to it.
TEST(MessagePopupsTest, ThePopupsStandAboveThePageWindow) {
    testsupport::FakeNeighbours neighbours;
    QWidget pageWindow;
    pageWindow.show();
    player::MessagePopups popups(neighbours, &pageWindow);
    popups.showMessagePicture(picture({40, 30}, Qt::red), false);
    popups.showMessageText(QStringLiteral("Read this."));
    for (QWidget* popup :
         {static_cast<QWidget*>(popups.showMsg()), static_cast<QWidget*>(popups.showMsgText())}) {
        ASSERT_NE(popup, nullptr);
        SCOPED_TRACE(popup->objectName().toStdString());
        ASSERT_NE(popup->windowHandle(), nullptr);
        EXPECT_EQ(popup->windowHandle()->transientParent(), pageWindow.windowHandle());
        EXPECT_TRUE(popup->testAttribute(Qt::WA_ShowWithoutActivating));
    }
    popups.unloadAll();
}

}  // namespace
