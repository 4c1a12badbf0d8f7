/*
 * Drives the backup and restore windows without a user: a test queues file names in dialogs.files
 * and button answers in boxes.answers, clicks, and then reads the recorded messages, the recorded
 * dialogs and the files on disk. Most restores start from a backup that the backup window itself
 * has just written; two tests put the bytes together by hand. The records and queues belong to the
 * fixture and outlive a window, so tests with several steps clear them in between. Learners are
 * chosen by their place in the combo box: 0 is the prompt, 1 default, 2 bob, 3 ann.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <functional>
#include <QLabel>
#include <QtEndian>

#include "learners/backup/formbackup.h"
#include "learners/backup/formrestore.h"
#include "learnerwindowfixture.h"

using learners::FormBackup;
using learners::FormRestore;

namespace {

// Starts each test with bob owning two files and ann one, so a restore from bob to ann shows both
// what arrives and what is deleted.
class BackupWindowsTest : public LearnerWindowFixture {
protected:
    void SetUp() override {
        LearnerWindowFixture::SetUp();
        writeList("bob\r\nann\r\n");
        workspace.writeFile(QStringLiteral("prog/Res/bob/a.xml"), "0123456789");
        // With a.xml this makes 2010 bytes for bob, of which only 10 are not audio; the size test
        // relies on both numbers.
        workspace.writeFile(QStringLiteral("prog/Res/bob/Rec1.wav"), QByteArray(2000, 'w'));
        workspace.writeFile(QStringLiteral("prog/Res/ann/old.xml"), "old");
    }

    // The index is set last, because a combo box cannot hold an index for which it has no entry
    // yet.
    template <typename Window>
    std::unique_ptr<Window> open(int learnerIndex) {
        auto window = std::make_unique<Window>(*services);
        window->load();
        window->activate();
        window->comboUsers()->setCurrentIndex(learnerIndex);
        return window;
    }
    // Leaves its Completed message and its save dialog in the records; a test that counts either
    // afterwards has to clear them first.
    void backupBobTo(const QString& file) {
        dialogs.files.push_back({{file}});
        open<FormBackup>(2)->cmdBackupClick();
    }
    QString ndf(const char* name) const { return workspace.filePath(QString::fromLatin1(name)); }
    QByteArray resFile(const char* relative) const {
        return workspace.readFile(QStringLiteral("prog/Res/") + QString::fromLatin1(relative));
    }
};

TEST_F(BackupWindowsTest, TheLearnerListAndTheSizeOfTheChosenFolder) {
    const auto window = open<FormBackup>(0);
    QStringList entries;
    for (int i = 0; i < window->comboUsers()->count(); ++i)
        entries << window->comboUsers()->itemText(i);
    EXPECT_EQ(entries, (QStringList{"Select a User Name", "default", "bob", "ann"}));
    // isHidden reads the label's own state, whereas isVisible would also depend on the window
    // being on screen.
    EXPECT_TRUE(window->labelFileSize()->isHidden());

    window->comboUsers()->setCurrentIndex(2);
    window->comboUsersClick();
    EXPECT_FALSE(window->labelFileSize()->isHidden());
    // 2010 bytes are shown as 1, so the part beyond a whole 1024 is cut off and not rounded up.
    EXPECT_EQ(window->labelFileSize()->text(), QStringLiteral("1 Kb"));
    window->checkAudio()->setChecked(false);
    window->comboUsersClick();
    // Without audio only the 10 bytes of a.xml count, and a size this small is shown without a
    // unit.
    EXPECT_EQ(window->labelFileSize()->text(), QStringLiteral("10"));
}

TEST_F(BackupWindowsTest, BackupOfNoLearnerOrACancelledChoiceWritesNothing) {
    open<FormBackup>(0)->cmdBackupClick();
    EXPECT_EQ(messages(), QStringList{FormBackup::SelectFirst});
    open<FormBackup>(2)->cmdBackupClick();  // the save dialog is cancelled
    ASSERT_EQ(dialogs.saved.size(), 1u);
    EXPECT_EQ(dialogs.saved[0].filter, QStringLiteral("All (*.ndf)| *.ndf"));
    EXPECT_TRUE(dialogs.saved[0].overwritePrompt);
    // Still the one message from the first click: cancelling the dialog adds none.
    EXPECT_EQ(messages().size(), 1);
}

TEST_F(BackupWindowsTest, BackupThenRestoreIntoAnotherLearnerByteForByte) {
    // The name is given without an ending; the check below expects the window to have added .ndf.
    backupBobTo(ndf("copy"));
    EXPECT_EQ(messages(), QStringList{FormBackup::Completed});
    ASSERT_TRUE(QFile::exists(ndf("copy.ndf")));

    dialogs.files.push_back({{ndf("copy.ndf")}});
    // Drops the backup's own Completed message, so that the list below holds only what the restore
    // says.
    boxes.shown.clear();
    boxes.answers = {core::msgbox::Yes};  // delete the folder's files
    open<FormRestore>(3)->cmdRestoreClick();
    EXPECT_EQ(messages(), (QStringList{FormRestore::DeleteQuestion, FormRestore::Completed}));
    EXPECT_EQ(resFile("ann/a.xml"), "0123456789");
    EXPECT_EQ(resFile("ann/Rec1.wav"), QByteArray(2000, 'w'));
    // The backup has no old.xml, so its absence shows that the Yes answer emptied the folder
    // first.
    EXPECT_FALSE(QFile::exists(res(QStringLiteral("ann/old.xml"))));
    ASSERT_EQ(dialogs.opened.size(), 1u);
    EXPECT_TRUE(dialogs.opened[0].fileMustExist);
}

TEST_F(BackupWindowsTest, CancellingTheRestoreAsksNothingAndDeletesNothing) {
    // No file name is queued, which the window sees as a cancelled open dialog.
    open<FormRestore>(3)->cmdRestoreClick();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(resFile("ann/old.xml"), "old");
}

TEST_F(BackupWindowsTest, AHostileBackupIsRefusedBeforeAnyQuestion) {
    // Builds a backup with one entry: a four-byte little-endian name length of 7, the seven
    // characters of the name, a content length of 1 and the content. The name climbs out of the
    // learner's folder.
    QByteArray bytes(4, '\0');
    qToLittleEndian<qint32>(7, bytes.data());
    bytes += "../evil";
    bytes += QByteArray::fromHex("01000000") + "x";
    workspace.writeFile(QStringLiteral("evil.ndf"), bytes);
    dialogs.files.push_back({{ndf("evil.ndf")}});
    // Taken after evil.ndf is written, so that the file itself does not count as a change.
    const auto before = everythingAround();
    open<FormRestore>(3)->cmdRestoreClick();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("not safe"))) << messages()[0].toStdString();
    EXPECT_EQ(everythingAround(), before);
    EXPECT_EQ(resFile("ann/old.xml"), "old");
}

TEST_F(BackupWindowsTest, AProtectedLearnerIsAskedForThePasswordFirst) {
    ASSERT_TRUE(settings->setLearnerPassword(kEdition, QStringLiteral("ann"), QStringLiteral("pw")));
    backupBobTo(ndf("b.ndf"));
    boxes.shown.clear();
    // No value stands for a cancelled password prompt. The accepted password must come last, since
    // a.xml stays in ann's folder once it has been restored.
    const struct {
        std::optional<QString> typed;
        bool restored;
    } cases[] = {{std::nullopt, false}, {QStringLiteral("wrong"), false}, {QStringLiteral("pw"), true}};
    for (const auto& c : cases) {
        // An attempt that stops at the password may leave its file name in the queue, where the
        // next one would find it.
        dialogs.files.clear();
        dialogs.files.push_back({{ndf("b.ndf")}});
        // The window is kept in a variable because askPassword has to be replaced before the
        // click.
        auto window = open<FormRestore>(3);
        QStringList asked;
        window->askPassword = [&](const QString& learner) {
            asked << learner;
            return c.typed;
        };
        boxes.answers = {core::msgbox::No};
        window->cmdRestoreClick();
        // Asked exactly once and for the chosen learner, whatever was typed.
        EXPECT_EQ(asked, QStringList{"ann"});
        EXPECT_EQ(QFile::exists(res(QStringLiteral("ann/a.xml"))), c.restored)
            << c.typed.value_or("-").toStdString();
    }
    // The messages are not cleared inside the loop, so the one from the second case is still
    // there.
    EXPECT_TRUE(messages().contains(learners::LearnerAccounts::WrongPassword));
    EXPECT_EQ(resFile("ann/old.xml"), "old");  // No kept the files
}

// A learner's folder that is, or passes through, a link leading out of "Res" is neither restored
// into nor backed up: the window says so before any dialog, and the folder the link leads to
// keeps its files.
TEST_F(BackupWindowsTest, ALearnerFolderThatLeadsOutThroughALinkIsRefused) {
    backupBobTo(ndf("b.ndf"));
    // Puts eve at index 4 of the combo box, after ann.
    writeList("bob\r\nann\r\neve\r\n");
    workspace.writeFile(QStringLiteral("elsewhere/precious.xml"), "mine");
    // The links of a case are made in the order listed, so hop exists before eve points to it. A
    // link can be made to a missing target, which the third case uses.
    const struct {
        const char* label;
        std::vector<std::pair<const char*, const char*>> links;  // link, what it leads to
    } cases[] = {
        {"a link out", {{"prog/Res/eve", "elsewhere"}}},
        {"a link to a link in Res that leads out",
         {{"prog/Res/hop", "elsewhere"}, {"prog/Res/eve", "prog/Res/hop"}}},
        {"a link that leads nowhere", {{"prog/Res/eve", "elsewhere/missing"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Removes the link and not the folder it leads to. In the first round neither name exists
        // and the calls simply fail.
        QFile::remove(res(QStringLiteral("eve")));
        QFile::remove(res(QStringLiteral("hop")));
        for (const auto& [link, target] : c.links)
            ASSERT_TRUE(QFile::link(workspace.filePath(QString::fromLatin1(target)),
                                    workspace.filePath(QString::fromLatin1(link))));
        // Taken once the links stand, so that only what the windows do can make a difference.
        const QStringList before = everythingAround();
        boxes.shown.clear();
        boxes.answers = {core::msgbox::Yes};
        dialogs.opened.clear();
        dialogs.saved.clear();
        dialogs.files.clear();
        // One name for each window, and Yes for the delete question: a window that wrongly went
        // ahead would not be halted by a cancelled dialog, and the checks below would show it.
        dialogs.files.push_back({{ndf("b.ndf")}});
        dialogs.files.push_back({{ndf("eve-copy")}});
        open<FormRestore>(4)->cmdRestoreClick();
        open<FormBackup>(4)->cmdBackupClick();
        // One refusal from the restore window and one from the backup window.
        ASSERT_EQ(messages().size(), 2);
        for (const QString& message : messages()) {
            EXPECT_TRUE(message.contains(QStringLiteral("eve")) && message.contains(QStringLiteral("link")))
                << message.toStdString();
        }
        EXPECT_TRUE(dialogs.opened.empty());
        EXPECT_TRUE(dialogs.saved.empty());
        EXPECT_EQ(everythingAround(), before);
        EXPECT_EQ(workspace.readFile(QStringLiteral("elsewhere/precious.xml")), QByteArray("mine"));
    }
}

// A learner's folder that is a link stays unused wherever the link points, inside "Res" too:
// "default" made a link to bob's folder is neither restored into (which would delete bob's
// files and write the backup's over them) nor backed up, and neither is a learner reached
// through a "Res" folder that is itself a link. Nothing changes anywhere.
TEST_F(BackupWindowsTest, ALearnerFolderThatIsALinkIsRefusedWhereverItPoints) {
    backupBobTo(ndf("b.ndf"));
    // A handmade backup with one entry: name length 6 for bob.xm, content length 3 for new. The
    // lengths come from fromHex because a plain literal would end at its first zero byte.
    workspace.writeFile(QStringLiteral("ann.ndf"), QByteArray::fromHex("06000000") + "bob.xm" +
                                                       QByteArray::fromHex("03000000") + "new");
    workspace.writeFile(QStringLiteral("prog/Res/bob/bob.xml"), "bob's progress");
    // The cases run on the same folders and in this order. The second moves the whole Res folder
    // to realRes, which is why the checks after the loop read bob's files there.
    const struct {
        const char* what;
        std::function<void()> link;
    } cases[] = {
        {"default is a link to bob's folder",
         [&] {
             // QFile::link does not replace an existing name, so the real folder has to go first.
             QDir(res(QStringLiteral("default"))).removeRecursively();
             ASSERT_TRUE(QFile::link(res(QStringLiteral("bob")), res(QStringLiteral("default"))));
         }},
        {"default lies in a Res folder that is a link",
         [&] {
             // The folder keeps its files under the new name, and a link takes its old place, so
             // the usual paths still lead to them.
             ASSERT_TRUE(QDir().rename(res(), workspace.filePath(QStringLiteral("realRes"))));
             ASSERT_TRUE(QFile::link(workspace.filePath(QStringLiteral("realRes")),
                                     workspace.filePath(QStringLiteral("prog/Res"))));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.link();
        const QStringList before = everythingAround();
        boxes.shown.clear();
        boxes.answers = {core::msgbox::Yes};
        dialogs.opened.clear();
        dialogs.saved.clear();
        dialogs.files.clear();
        dialogs.files.push_back({{ndf("ann.ndf")}});
        dialogs.files.push_back({{ndf("default-copy")}});
        // Index 1 is default, the learner that both cases put behind a link.
        open<FormRestore>(1)->cmdRestoreClick();
        open<FormBackup>(1)->cmdBackupClick();
        ASSERT_EQ(messages().size(), 2);
        for (const QString& message : messages())
            EXPECT_TRUE(message.contains(QStringLiteral("link"))) << message.toStdString();
        EXPECT_TRUE(dialogs.opened.empty());
        EXPECT_TRUE(dialogs.saved.empty());
        EXPECT_EQ(everythingAround(), before);
    }
    // Reads the contents themselves: the Yes answer would have let a restore delete these files
    // through the link.
    EXPECT_EQ(workspace.readFile(QStringLiteral("realRes/bob/bob.xml")), QByteArray("bob's progress"));
    EXPECT_EQ(workspace.readFile(QStringLiteral("realRes/bob/a.xml")), QByteArray("0123456789"));
}

}  // namespace
