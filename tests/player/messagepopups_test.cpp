#include "player/actions/messagepopups.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>

#include "support/fakeneighbours.h"
#include "support/waiting.h"

namespace {

TEST(MessagePopupsTest, TheTextPopupIsReadOnlyAndClosesOnADoubleClick) {
    testsupport::FakeNeighbours neighbours;
    player::MessagePopups popups(neighbours);
    popups.showMessageText(QStringLiteral("Read this."));
    ASSERT_TRUE(popups.showMsgTextOpen());
    player::FormShowMsgText* popup = popups.showMsgText();
    auto* box = popup->findChild<QPlainTextEdit*>(QStringLiteral("TextBox"));
    ASSERT_NE(box, nullptr);
    QTest::keyClicks(box, QStringLiteral("typed"));
    EXPECT_EQ(popup->text(), QStringLiteral("Read this."));
    box->setPlainText(QStringLiteral("changed"));  // any change is undone
    EXPECT_EQ(popup->text(), QStringLiteral("Read this."));

    QTest::mouseDClick(box->viewport(), Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitFor([&] { return !popups.showMsgTextOpen(); }));  // closed and deleted
}

TEST(MessagePopupsTest, OnePicturePopupTakesTheNextPicture) {
    testsupport::FakeNeighbours neighbours;
    player::MessagePopups popups(neighbours);
    QImage first(40, 30, QImage::Format_RGB32);
    first.fill(Qt::red);
    popups.showMessagePicture(first, false);
    player::FormShowMsg* popup = popups.showMsg();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->size(), QSize(40, 30));
    EXPECT_DOUBLE_EQ(popup->windowOpacity(), 1.0);

    QImage second(60, 20, QImage::Format_RGB32);
    second.fill(Qt::blue);
    popups.showMessagePicture(second, true);
    EXPECT_EQ(popups.showMsg(), popup);
    EXPECT_EQ(popup->size(), QSize(60, 20));

    popups.unloadAll();
    EXPECT_FALSE(popups.showMsgOpen());
}

}  // namespace
