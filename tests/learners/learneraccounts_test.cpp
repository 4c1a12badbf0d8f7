#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

#include "learnersfixture.h"
#include "support/editionbehaviours.h"
#include "support/learnerdatatakenover.h"

using learners::LearnerAccounts;
using learners::LearnerMessage;

namespace {

class LearnerAccountsTest : public LearnersFixture {
protected:
    LearnerMessage numbered(int number) const { return {number, {}}; }
    LearnerMessage text(const QString& t) const { return {0, t}; }
};

TEST_F(LearnerAccountsTest, TheCurrentLearnerIsFoundWithoutRegardToCaseOrSpaces) {
    writeList("Sara\r\nBob\r\n");
    accounts->load();
    EXPECT_EQ(accounts->entries(), (QStringList{"default", "Sara", "Bob"}));
    core::appState().currentUser = QStringLiteral(" bob ");
    EXPECT_EQ(accounts->currentIndex(), 2);
    core::appState().currentUser = QStringLiteral("Nobody");
    EXPECT_EQ(accounts->currentIndex(), -1);
}

TEST_F(LearnerAccountsTest, HostileNamesAreRefusedAndNothingIsMadeOrRemoved) {
    writeList("Sara\r\n");
    workspace.writeFile(QStringLiteral("prog/Res/Sara/Book1.xml"), "x");
    accounts->load();
    const QStringList before = everythingAround();
    const QString hostile[] = {
        "",
        " ",
        ".",
        "..",
        "a/b",
        "a\\b",
        "..\\x",
        "../x",
        "../../x",
        QStringLiteral("a\tb"),
        QStringLiteral("a") + QChar(0x07),
        QString::fromUtf8("Søren"),
        "SARA",
        "Default",
    };
    for (const QString& name : hostile) {
        EXPECT_FALSE(accounts->add(name).isEmpty()) << name.toStdString();
        EXPECT_FALSE(accounts->createAccount(name, "pw", "pw").isEmpty()) << name.toStdString();
    }
    EXPECT_EQ(everythingAround().join(u'\n').toStdString(), before.join(u'\n').toStdString());
    EXPECT_EQ(accounts->entries(), (QStringList{"default", "Sara"}));
}

TEST_F(LearnerAccountsTest, AddingSaysWhatIsWrongWithTheName) {
    writeList("Sara\r\n");
    accounts->load();
    EXPECT_EQ(accounts->add(""), numbered(LearnerAccounts::EnterAName));
    EXPECT_EQ(accounts->add("<type a user name and PRESS ENTER>"), numbered(LearnerAccounts::EnterAName));
    EXPECT_EQ(accounts->add(" sara"), numbered(LearnerAccounts::NameExists));
    EXPECT_EQ(accounts->add(" Bob "), LearnerMessage());
    EXPECT_EQ(accounts->entries(), (QStringList{"default", "Sara", "Bob"}));
    EXPECT_TRUE(QFileInfo(res("Bob")).isDir());
    // The list file follows only at Ok.
    EXPECT_EQ(listBytes(), QByteArray("Sara\r\n"));
    EXPECT_EQ(accounts->confirm(2), LearnerMessage());
    EXPECT_EQ(listBytes(), QByteArray("Sara\r\nBob\r\n"));
    EXPECT_EQ(accounts->chosenLearner(), QStringLiteral("Bob"));
}

TEST_F(LearnerAccountsTest, OkWithoutASelectionOrWithAListThatCannotBeSavedKeepsTheLearner) {
    accounts->load();
    EXPECT_EQ(accounts->confirm(-1), numbered(LearnerAccounts::SelectALearner));
    core::appState().paths.programFolder = workspace.folderText() + QStringLiteral("prog/Res/default/x/");
    workspace.writeFile(QStringLiteral("prog/Res/default/x"), "a file where a folder should be");
    EXPECT_EQ(accounts->confirm(0).number, 0);
    EXPECT_FALSE(accounts->confirm(0).text.isEmpty());
    EXPECT_FALSE(accounts->chosenLearner().has_value());
}

TEST_F(LearnerAccountsTest, DeletingAsksFirstAndNeverTakesDefault) {
    writeList("Sara\r\n");
    workspace.writeFile(QStringLiteral("prog/Res/Sara/Book1.xml"), "x");
    accounts->load();
    EXPECT_EQ(accounts->deleteStep(-1), LearnerAccounts::DeleteStep::Nothing);
    EXPECT_EQ(accounts->deleteStep(0), LearnerAccounts::DeleteStep::RefuseDefault);
    EXPECT_EQ(accounts->deleteStep(1), LearnerAccounts::DeleteStep::AskFirst);
    EXPECT_EQ(accounts->remove(1), LearnerMessage());
    EXPECT_EQ(accounts->entries(), QStringList{"default"});
    EXPECT_FALSE(QFileInfo::exists(res("Sara")));
    EXPECT_TRUE(QFileInfo(res("default")).isDir());
}

TEST_F(LearnerAccountsTest, ANewAccountIsListedAtOnceWithItsPasswordAndProgressFile) {
    workspace.writeFile(QStringLiteral("prog/Res/Xml/Book1.xml"), "<template/>");
    writeList("Sara\r\n");
    accounts->load();
    EXPECT_EQ(accounts->createAccount("Bob", "secret", "secreT"), text(LearnerAccounts::PasswordsDiffer));
    EXPECT_EQ(accounts->createAccount("sara", "secret", "secret"), text(LearnerAccounts::ChooseAnotherName));
    EXPECT_EQ(accounts->createdIndex(), -1);

    EXPECT_EQ(accounts->createAccount(" Bob", "secret", "secret"), LearnerMessage());
    EXPECT_EQ(accounts->createdIndex(), 2);
    EXPECT_EQ(listBytes(), QByteArray("Sara\r\nBob\r\n"));
    EXPECT_EQ(workspace.readFile(QStringLiteral("prog/Res/Bob/Book1.xml")), QByteArray("<template/>"));

    EXPECT_EQ(accounts->select(2, "wrong"), text(LearnerAccounts::WrongPassword));
    EXPECT_FALSE(accounts->chosenLearner().has_value());
    EXPECT_EQ(accounts->select(2, "secret"), LearnerMessage());
    EXPECT_EQ(accounts->chosenLearner(), QStringLiteral("Bob"));
    EXPECT_EQ(accounts->select(0, ""), LearnerMessage()) << "default needs no password";
    EXPECT_EQ(accounts->select(-1, ""), numbered(LearnerAccounts::SelectALearner));
}

// A new account whose learner list cannot be saved is not made: the box says that the new
// learner could not be made and why (naming the program that took the data), the window stays
// open (no new entry), and nothing of the learner is left behind for a list that does not name
// it: no folder, no progress file, no password. The list cannot be saved when something stands
// in its file's place, or when another program took the learners' data that this one reaches
// through a link (the program folder behind a link, its lock taken by that path), however the
// data was lost.
TEST_F(LearnerAccountsTest, ANewAccountWhoseListCannotBeSavedLeavesNothing) {
    using Taken = testsupport::LearnerDataTakenOver;
    const struct {
        const char* how;
        std::optional<Taken::Loss> takenThroughALink;
    } rows[] = {
        {"a folder in the list's place", std::nullopt},
        {"the data taken over, reached through a link: its lock file deleted", Taken::Loss::LockFileDeleted},
        {"the data taken over, reached through a link: renamed away", Taken::Loss::FolderRenamedAway},
        {"the data taken over, reached through a link: removed and made again",
         Taken::Loss::FolderRemovedAndMadeAgain},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.how);
        const bool takenThroughALink = row.takenThroughALink.has_value();
        testsupport::TempWorkspace data;
        const testsupport::LinkedLearnerData linked(data.path());
        ASSERT_TRUE(linked.made());
        core::appState().paths.programFolder = linked.path(QString(), takenThroughALink);
        data.writeFile(QStringLiteral("real/Res/Xml/Book1.xml"), "<template/>");
        data.writeFile(QStringLiteral("real/Res/Users.inf"), "Sara\r\n");
        accounts->load();
        const QStringList entries = accounts->entries();
        std::optional<testsupport::LearnerDataTakenOver> taken;
        if (takenThroughALink) {
            taken.emplace(linked.path(QStringLiteral("Res"), true));
            ASSERT_TRUE(taken->keepAndLose(*row.takenThroughALink));
        } else {
            ASSERT_TRUE(QFile::remove(data.filePath(QStringLiteral("real/Res/Users.inf"))));
            data.makeFolder(QStringLiteral("real/Res/Users.inf"));
        }
        const LearnerMessage message = accounts->createAccount(QStringLiteral("Neda"), "pw", "pw");
        EXPECT_TRUE(message.text.startsWith(QStringLiteral("The new learner Neda could not be made. ")))
            << message.text.toStdString();
        if (takenThroughALink) {
            EXPECT_TRUE(message.text.contains(QLatin1String(Taken::OtherProgram))) << message.text.toStdString();
        }
        EXPECT_EQ(accounts->createdIndex(), -1);
        EXPECT_EQ(accounts->entries(), entries);
        EXPECT_FALSE(QFileInfo::exists(data.filePath(QStringLiteral("real/Res/Neda"))));
        EXPECT_FALSE(settings->hasLearnerPassword(kEdition, QStringLiteral("Neda")));
    }
}

// A new account whose password cannot be stored (something stands in the settings file's place)
// is not made either: the list, saved first, lets the learner go again, so that no learner is
// listed without the password asked for; no folder is made.
TEST_F(LearnerAccountsTest, ANewAccountWhosePasswordCannotBeStoredIsNotListed) {
    writeList("Sara\r\n");
    workspace.makeFolder(QStringLiteral("user.reg"));
    accounts->load();
    const LearnerMessage message = accounts->createAccount(QStringLiteral("Neda"), "pw", "pw");
    EXPECT_TRUE(message.text.startsWith(QStringLiteral("The new learner Neda could not be made. The password could "
                                                       "not be stored in ")))
        << message.text.toStdString();
    EXPECT_EQ(accounts->createdIndex(), -1);
    EXPECT_EQ(accounts->entries(), (QStringList{"default", "Sara"}));
    EXPECT_EQ(listBytes(), QByteArray("Sara\r\n"));
    EXPECT_FALSE(QFileInfo::exists(res(QStringLiteral("Neda"))));
}

// A learner whose folder is a link (here "eve" made a link to bob's folder, or "default" one)
// cannot be chosen, in either style of the window: the window says why, and no learner is
// chosen.
TEST_F(LearnerAccountsTest, ALearnerWhoseFolderIsALinkIsNotChosen) {
    writeList("bob\r\neve\r\n");
    workspace.makeFolder(QStringLiteral("prog/Res/bob"));
    ASSERT_TRUE(QFile::link(res(QStringLiteral("bob")), res(QStringLiteral("eve"))));
    ASSERT_TRUE(settings->setLearnerPassword(kEdition, QStringLiteral("eve"), QStringLiteral("pw")));
    core::appState().currentUser = QStringLiteral("bob");
    accounts->load();
    for (const LearnerMessage& message : {accounts->select(2, QStringLiteral("pw")), accounts->confirm(2)}) {
        EXPECT_EQ(message.number, 0);
        EXPECT_TRUE(message.text.contains(QStringLiteral("eve")) && message.text.contains(QStringLiteral("link")))
            << message.text.toStdString();
        EXPECT_FALSE(accounts->chosenLearner().has_value());
    }
    QDir(res(QStringLiteral("default"))).removeRecursively();
    ASSERT_TRUE(QFile::link(res(QStringLiteral("bob")), res(QStringLiteral("default"))));
    EXPECT_FALSE(accounts->select(0, QString()).text.isEmpty());
    EXPECT_FALSE(accounts->chosenLearner().has_value());
    EXPECT_EQ(accounts->select(1, QString()), LearnerMessage());
    EXPECT_EQ(accounts->chosenLearner(), QStringLiteral("bob"));
}

// The list file holds names in Windows-1256, which writes Persian and Arabic-Indic digits as
// ASCII digits and the Arabic yeh as the Persian one. A new learner goes by that name from the
// start: its folder, its password and its entry still agree once the list is read again, and a
// name the list would write as an existing learner's is that learner. ("٥" is the fuzzer's.)
TEST_F(LearnerAccountsTest, ANewLearnerGoesByTheNameTheListKeeps) {
    const struct {
        const char16_t* typed;
        const char16_t* kept;
    } cases[] = {
        {u"\u0665", u"5"},
        {u"Sara\u06F2", u"Sara2"},
        {u" \u0639\u0644\u064A ", u"\u0639\u0644\u06CC"},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        const QString kept = QString::fromUtf16(c.kept);
        SCOPED_TRACE(kept.toStdString());
        writeList("");
        accounts->load();
        EXPECT_EQ(accounts->createAccount(typed, "pw", "pw"), LearnerMessage());
        EXPECT_EQ(accounts->createAccount(kept, "pw", "pw"), text(LearnerAccounts::ChooseAnotherName));
        EXPECT_EQ(accounts->add(typed), numbered(LearnerAccounts::NameExists));
        accounts->load();
        EXPECT_EQ(accounts->entries(), (QStringList{"default", kept}));
        EXPECT_TRUE(QFileInfo(res(kept)).isDir());
        EXPECT_EQ(accounts->select(1, "pw"), LearnerMessage());
        EXPECT_EQ(accounts->chosenLearner(), kept);
        ASSERT_TRUE(QDir(res(kept)).removeRecursively());
    }
}

TEST_F(LearnerAccountsTest, AnExistingFolderIsKeptAsItIs) {
    workspace.writeFile(QStringLiteral("prog/Res/Xml/Book1.xml"), "<template/>");
    workspace.writeFile(QStringLiteral("prog/Res/Bob/Book1.xml"), "<scores/>");
    accounts->load();
    EXPECT_EQ(accounts->createAccount("Bob", "", ""), LearnerMessage());
    EXPECT_EQ(workspace.readFile(QStringLiteral("prog/Res/Bob/Book1.xml")), QByteArray("<scores/>"));
}

TEST_F(LearnerAccountsTest, TheTemplatesOfANewLearner) {
    using Names = QList<std::pair<QString, QString>>;
    EXPECT_EQ(accounts->progressTemplates(), (Names{{"Book1.xml", "Book1.xml"}}));
    const testsupport::EditionChoice everyBook =
        testsupport::editionWith(&core::EditionBehaviour::progressTemplatesOfEveryBook);
    everyBook.run();
    EXPECT_EQ(accounts->progressTemplates(), (Names{{"intro.xml", "Intro.xml"},
                                                    {"Book1.xml", "Book1.xml"},
                                                    {"Book2.xml", "Book2.xml"},
                                                    {"Book3.xml", "Book3.xml"}}));
    settings->setEditionSetting(everyBook.editionId, QStringLiteral("Limited"), QStringLiteral("True"));
    EXPECT_EQ(accounts->progressTemplates(), (Names{{"Book1.xml", "Book1.xml"}}));
}

}  // namespace
