/*
 * Checks the way from a message number to its text, first in the bare line search, then in the
 * full look-up with its fallbacks. The fixture builds that look-up on fake volumes and message
 * boxes, with a temporary workspace as data root, so a test can lay down a message file or script
 * the answer to a disc prompt. A file's text goes before the built-in one.
 */
#include "core/messages/messagetexts.h"

#include <gtest/gtest.h>

#include "core/disc/coursedisc.h"
#include "core/messages/stringresources.h"
#include "core/startup/programexit.h"
#include "corefixture.h"
#include "platform/fonts/programfonts.h"
#include "platform/text/codepages.h"
#include "support/fakemessageboxes.h"
#include "support/fakevolumes.h"

using core::appState;

namespace {

TEST(MessageTexts, FirstLineWithTheNumberWins) {
    // 147 needs no blank after its digits, and the blanks ending its text are dropped. Its second
    // line has no effect.
    const QByteArray file =
        "101 First\r\n"
        "147Quit now?  \r\n"
        "147 Second match\r\n"
        "148   \r\n"
        "099 ninety-nine\r\n"
        "1000 thousand\n";
    EXPECT_EQ(core::findMessageText(file, 101), QStringLiteral("First"));
    EXPECT_EQ(core::findMessageText(file, 147), QStringLiteral("Quit now?"));
    EXPECT_EQ(core::findMessageText(file, 148), QString());  // matched: empty, no fallback
    // nullopt tells a missing number from the blank text of 148, which is an empty string.
    EXPECT_EQ(core::findMessageText(file, 149), std::nullopt);
    // Only three-digit numbers can match.
    EXPECT_EQ(core::findMessageText(file, 99), std::nullopt);
    EXPECT_EQ(core::findMessageText(file, 1000), std::nullopt);
}

TEST(StringResources, FrenchCourseSet) {
    EXPECT_EQ(core::loadResString(201), QStringLiteral("Ok"));
    EXPECT_EQ(core::loadResString(210), QStringLiteral("Next episode"));
    EXPECT_EQ(core::loadResString(235), QString::fromUtf8("le page d' épisode"));
    EXPECT_EQ(core::loadResString(246), QString::fromUtf8("épisode"));
    EXPECT_EQ(core::loadResString(249), QStringLiteral("Please Insert CD Labeled:"));
    EXPECT_EQ(core::loadResString(254), QString());  // a Persian text not known here
}

class MessageTextsTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        appState().paths.dataRoot = workspace.folderText();
        appState().edition.bookCode = QStringLiteral("I0");
        appState().edition.courseVersion = 2;
        // Each object is built from earlier ones, so this order is fixed.
        exit = std::make_unique<core::ProgramExit>(messages, *paths, fonts, [] {});
        disc = std::make_unique<core::CourseDisc>(volumes, messages, *settings, *exit);
        texts = std::make_unique<core::MessageTexts>(*disc, *paths);
    }

    // Declared before the pointers, the fakes and fonts are destroyed after the objects built on
    // them.
    testsupport::FakeVolumes volumes;
    testsupport::FakeMessageBoxes messages;
    platform::ProgramFonts fonts;
    std::unique_ptr<core::ProgramExit> exit;
    std::unique_ptr<core::CourseDisc> disc;
    std::unique_ptr<core::MessageTexts> texts;
};

TEST_F(MessageTextsTest, CourseTextsBeforeTheProgramsOwn) {
    const QString persian = QString::fromUtf8("خروج از برنامه؟");
    workspace.writeFile(QStringLiteral("123.TZH/Bin/MSG.BIN"),
                        "147 " + platform::encodeText(persian, platform::CodePage::Windows1256) + "\r\n");
    EXPECT_EQ(texts->getMessageText(147), persian);
    // 152 has no line in the file, so the built-in text answers. 99 is in neither and gives an
    // empty string.
    EXPECT_EQ(texts->getMessageText(152), QStringLiteral("Delete this user?"));
    EXPECT_EQ(texts->getMessageText(99), QString());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MessageTextsTest, WithoutTheFileTheProgramsTexts) {
    EXPECT_EQ(texts->getMessageText(151), QStringLiteral("Please select a user"));
}

TEST_F(MessageTextsTest, CancellingTheDiscPromptGivesAnEmptyText) {
    appState().modes.runFromCd = true;
    messages.answers = {2};
    // 151 has a built-in text, yet a cancelled prompt doesn't fall back to it.
    EXPECT_EQ(texts->getMessageText(151), QString());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Please Insert CD Labeled: VelmoraBrevanta1"));

    // The disc comes: its msg.bin is read.
    const QString discRoot = workspace.makeFolder(QStringLiteral("disc"));
    workspace.writeFile(QStringLiteral("disc/123.tzh/bin/msg.bin"), "151 Choose a learner\r\n");
    volumes.list = {{discRoot, QStringLiteral("VelmoraBrevanta1"), true}};
    // The earlier empty answer isn't kept: the same number is looked up again.
    EXPECT_EQ(texts->getMessageText(151), QStringLiteral("Choose a learner"));
}

}  // namespace
