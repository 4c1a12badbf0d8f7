/*
 * Puts list files and learner folders on disk, calls the learner store on them and checks what it
 * returns as well as what is left on disk. The list tests read and write Users.inf, also where the
 * write has to fail; the folder tests make, fill and empty learner folders, including ones that
 * are links or belong to data another program took. The fixture makes the store once per test, and
 * tests that need another place change programFolder in the shared app state, which the store's
 * next call follows. The disk is checked by path through the helpers, so a wrong answer from the
 * store cannot hide a wrong file.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "learnersfixture.h"
#include "support/learnerdatatakenover.h"
#include "support/logcapture.h"
#include "support/refusingdisk.h"

using learners::LearnerStore;

namespace {

using LearnerStoreTest = LearnersFixture;

TEST_F(LearnerStoreTest, ReadsTheListInFileOrderLeavingOutWhatCannotBeALearner) {
    struct Row {
        const char* what;
        QByteArray file;
        QStringList names;
    };
    // Where two lines differ only in case the first spelling wins: Sara, SARA, Bob gives Sara,
    // Bob. In the row of path-like names a backslash rules a name out just as a slash does, and a
    // bad line costs only itself: Sara, the last line, is still read.
    const Row rows[] = {
        {"two lines", "Sara\r\nBob\r\n", {"Sara", "Bob"}},
        {"no line end at the end", "Sara\r\nBob", {"Sara", "Bob"}},
        {"names are trimmed", "  Sara \r\nBob \r\n", {"Sara", "Bob"}},
        {"empty lines", "\r\nSara\r\n\r\n", {"Sara"}},
        {"default is never a stored learner", "default\r\nDefault \r\nSara\r\n", {"Sara"}},
        {"a case-only duplicate", "Sara\r\nSARA\r\nBob\r\n", {"Sara", "Bob"}},
        {"names that would leave the folder", "..\r\na/b\r\na\\b\r\n..\\x\r\n.\r\nSara\r\n", {"Sara"}},
        {"Persian in Windows-1256", "\xD3\xC7\xD1\xC7\r\n", {QString::fromUtf8("سارا")}},
    };
    for (const Row& r : rows) {
        // One store reads all rows, so the names have to come from the file at each call; a list
        // remembered from an earlier row would fail a later one.
        writeList(r.file);
        EXPECT_EQ(store->readList(), r.names) << r.what;
    }
    // A list file that does not exist reads as no learners, the same answer an empty file would
    // give.
    QFile::remove(res(QStringLiteral("Users.inf")));
    EXPECT_EQ(store->readList(), QStringList()) << "a missing list";
}

TEST_F(LearnerStoreTest, WritesOneNamePerLineAndNeverDefault) {
    ASSERT_TRUE(
        store->writeList({QStringLiteral("default"), QStringLiteral("Sara"), QString::fromUtf8("سارا")}));
    // Three names went in and two lines come out: default is dropped, and the last name gets its
    // line end too. The Persian name takes one byte per letter, four in all, as the list is not
    // UTF-8.
    EXPECT_EQ(listBytes(), QByteArray("Sara\r\n\xD3\xC7\xD1\xC7\r\n"));
    ASSERT_TRUE(store->writeList({QStringLiteral("default")}));
    EXPECT_EQ(listBytes(), QByteArray());
    // Tells a list file that is empty from one that was removed: with no learner left to store,
    // the file stays.
    EXPECT_TRUE(QFileInfo::exists(res(QStringLiteral("Users.inf"))));
}

TEST_F(LearnerStoreTest, AListThatCannotBeWrittenSaysWhyAndStaysAsItWas) {
    writeList("Sara\r\n");
    // The file's folder cannot take a new file: a file stands where the folder should be.
    core::appState().paths.programFolder = workspace.folderText() + QStringLiteral("prog/Res/Users.inf/");
    QString error;
    EXPECT_FALSE(store->writeList({QStringLiteral("Bob")}, &error));
    EXPECT_FALSE(error.isEmpty());
    // listBytes goes by the workspace path and not by programFolder, so it still reads the first
    // list after programFolder was changed.
    EXPECT_EQ(listBytes(), QByteArray("Sara\r\n"));
}

// On a disk that refuses writes the list keeps every learner it held and the store says why.
TEST_F(LearnerStoreTest, ARefusingDiskKeepsTheListWhole) {
    QStringList learners;
    for (int i = 1; i <= 30; ++i)
        learners.append(QStringLiteral("Learner%1").arg(i));
    for (const auto way : testsupport::RefusingDisk::Ways) {
        testsupport::RefusingDisk disk;
        core::appState().paths.programFolder = disk.folderText() + QStringLiteral("prog/");
        // Has to succeed before the disk starts refusing, since this is the list that must
        // survive.
        ASSERT_TRUE(store->writeList(learners));
        const QByteArray before = disk.readFile(QStringLiteral("prog/Res/Users.inf"));
        // A way that could not be set up on this machine is passed over, as the writes below would
        // then succeed.
        if (!disk.refuse(way))
            continue;
        SCOPED_TRACE(disk.how().toStdString());
        QString error;
        // The new list lacks Learner1, so it is 311 bytes against 321 before. A write that went
        // through, or stopped halfway, would therefore show in the byte comparison below.
        EXPECT_FALSE(store->writeList(learners.mid(1), &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(disk.readFile(QStringLiteral("prog/Res/Users.inf")), before);
        EXPECT_EQ(store->readList(), learners);
        // Also catches a half-written helper file left beside the list by the failed write.
        EXPECT_EQ(disk.fileNames(QStringLiteral("prog/Res")), QStringList{QStringLiteral("Users.inf")});
    }
}

TEST_F(LearnerStoreTest, NamesACodePageCannotHoldAreRefused) {
    // An empty text means that the name can be used; otherwise the text is the problem.
    // Windows-1256, in which the list is read, has both Latin and Persian letters, but neither the
    // ø nor the Chinese character below.
    EXPECT_EQ(LearnerStore::nameProblem(QStringLiteral("Sara")), QString());
    EXPECT_EQ(LearnerStore::nameProblem(QString::fromUtf8("سارا")), QString());
    EXPECT_FALSE(LearnerStore::nameProblem(QString::fromUtf8("Søren")).isEmpty());
    EXPECT_FALSE(LearnerStore::nameProblem(QString::fromUtf8("李")).isEmpty());
}

TEST_F(LearnerStoreTest, RemovingALearnerTakesOnlyTheFilesDirectlyInItsFolder) {
    workspace.writeFile(QStringLiteral("prog/Res/Sara/Book1.xml"), "x");
    workspace.writeFile(QStringLiteral("prog/Res/Sara/D0U01W01.Cav"), "x");
    workspace.writeFile(QStringLiteral("prog/Res/Sara/old/keep.txt"), "x");
    const LearnerStore::Removal removal = store->removeLearnerFiles(QStringLiteral("Sara"));
    EXPECT_FALSE(removal.refused);
    EXPECT_TRUE(removal.notRemoved.isEmpty());
    // The subfolder "old" keeps the folder from being removed. That is no failure: notRemoved
    // stays empty and refused stays false, so a caller has to look at folderRemoved to learn that
    // the folder is still there.
    EXPECT_FALSE(removal.folderRemoved);
    EXPECT_FALSE(QFileInfo::exists(res(QStringLiteral("Sara/Book1.xml"))));
    EXPECT_TRUE(QFileInfo::exists(res(QStringLiteral("Sara/old/keep.txt"))));

    workspace.writeFile(QStringLiteral("prog/Res/Bob/Book1.xml"), "x");
    // The name is trimmed and matched without regard to case, so "bob " finds the folder Bob. It
    // held nothing but one file, so the folder goes as well.
    EXPECT_TRUE(store->removeLearnerFiles(QStringLiteral("bob ")).folderRemoved);
    EXPECT_FALSE(QFileInfo::exists(res(QStringLiteral("Bob"))));
}

TEST_F(LearnerStoreTest, AFolderThatLeadsOutOfResIsNeitherEmptiedNorUsed) {
    workspace.writeFile(QStringLiteral("elsewhere/precious.txt"), "x");
    ASSERT_TRUE(QFile::link(workspace.filePath(QStringLiteral("elsewhere")), res(QStringLiteral("Eve"))));
    EXPECT_TRUE(store->removeLearnerFiles(QStringLiteral("Eve")).refused);
    EXPECT_FALSE(store->createLearnerFolder(QStringLiteral("Eve")));
    // The link is there and leads to a real folder, yet the answer is false: the question is
    // whether the learner has a folder the store would use.
    EXPECT_FALSE(store->learnerFolderExists(QStringLiteral("Eve")));
    EXPECT_TRUE(QFileInfo::exists(workspace.filePath(QStringLiteral("elsewhere/precious.txt"))));
}

// A link inside "Res" is refused as much as one that leads out: "eve" made a link to bob's
// folder is neither emptied (which would delete bob's files) nor used, and a learner in a "Res"
// folder that is itself a link is not used either.
TEST_F(LearnerStoreTest, AFolderThatIsALinkIsRefusedWhereverItPoints) {
    workspace.writeFile(QStringLiteral("prog/Res/bob/bob.xml"), "bob's");
    ASSERT_TRUE(QFile::link(res(QStringLiteral("bob")), res(QStringLiteral("eve"))));
    QString problem;
    EXPECT_FALSE(store->checkedLearnerFolder(QStringLiteral("eve"), &problem));
    EXPECT_TRUE(problem.contains(QStringLiteral("link"))) << problem.toStdString();
    EXPECT_TRUE(store->removeLearnerFiles(QStringLiteral("eve")).refused);
    EXPECT_FALSE(store->createLearnerFolder(QStringLiteral("eve")));
    EXPECT_FALSE(store->learnerFolderExists(QStringLiteral("eve")));
    EXPECT_TRUE(store->copyProgressTemplates(QStringLiteral("eve"), {{"Book1.xml", "bob.xml"}}).size() == 1);
    EXPECT_EQ(workspace.readFile(QStringLiteral("prog/Res/bob/bob.xml")), QByteArray("bob's"));
    // The counterpart to the refusals above: the same folder under its own name is accepted, so it
    // was the link that was refused and not what it leads to.
    EXPECT_TRUE(store->checkedLearnerFolder(QStringLiteral("bob")).has_value());

    // Moves the real "Res" away and puts a link in its place. Bob's folder is still an ordinary
    // one, but the path to it now passes through a link, which is enough to refuse it.
    ASSERT_TRUE(QDir().rename(res(), workspace.filePath(QStringLiteral("realRes"))));
    ASSERT_TRUE(QFile::link(workspace.filePath(QStringLiteral("realRes")), workspace.filePath(QStringLiteral("prog/Res"))));
    EXPECT_FALSE(store->checkedLearnerFolder(QStringLiteral("bob")));
    EXPECT_TRUE(store->removeLearnerFiles(QStringLiteral("bob")).refused);
    EXPECT_EQ(workspace.readFile(QStringLiteral("realRes/bob/bob.xml")), QByteArray("bob's"));
}

TEST_F(LearnerStoreTest, ANewLearnerGetsTheTemplatesFoundWithoutRegardToCase) {
    workspace.writeFile(QStringLiteral("prog/Res/XML/book1.XML"), "<template/>");
    ASSERT_TRUE(store->createLearnerFolder(QStringLiteral("Sara")));
    // The returned names are those that were not copied. Book2.xml has no template and is
    // reported, which does not undo the copy of Book1.xml; the copy bears the name asked for, not
    // the template's spelling book1.XML.
    EXPECT_EQ(store->copyProgressTemplates(QStringLiteral("Sara"),
                                           {{"Book1.xml", "Book1.xml"}, {"Book2.xml", "Book2.xml"}}),
              QStringList{QStringLiteral("Book2.xml")});
    EXPECT_EQ(workspace.readFile(QStringLiteral("prog/Res/Sara/Book1.xml")), QByteArray("<template/>"));
}

// In learner data that another program took meanwhile (the lock file deleted, or the folder
// replaced, and what stands there now locked by that program) nothing of a learner is written or removed, also where the program
// folder is reached through a link, by the lock or by the store: a new learner gets no folder and
// no progress template, and a deleted one keeps its files; the error and the log name that
// program.
TEST_F(LearnerStoreTest, NothingOfALearnerIsWrittenIntoLearnerDataAnotherProgramTook) {
    using Linked = testsupport::LinkedLearnerData;
    using Taken = testsupport::LearnerDataTakenOver;
    for (const testsupport::WayAndLoss& each : testsupport::eachWayAndLoss()) {
        const Linked::Way& way = each.way;
        const Taken::Loss loss = each.loss;
        SCOPED_TRACE(testing::Message() << way.name << ", " << Taken::lossName(loss));
        testsupport::TempWorkspace data;
        const Linked linked(data.path());
        ASSERT_TRUE(linked.made());
        // The store and the lock may reach the same folder by different paths, depending on the
        // way, so each gets its own path from linked; the checks below go by the real folder.
        core::appState().paths.programFolder = linked.forWrites(way, QString());
        data.writeFile(QStringLiteral("real/Res/XML/Book1.xml"), "<template/>");
        data.writeFile(QStringLiteral("real/Res/Eve/Book1.xml"), "eve's");
        ASSERT_TRUE(store->createLearnerFolder(QStringLiteral("Sara")));  // made before the folder was lost
        testsupport::LearnerDataTakenOver taken(linked.forLock(way, QStringLiteral("Res")));
        ASSERT_TRUE(taken.keepAndLose(loss));
        const QLatin1String otherProgram(testsupport::LearnerDataTakenOver::OtherProgram);
        // Started only after the takeover, so that its lines come from the calls below.
        // copyProgressTemplates is given no error text to fill here, so the log is where its
        // reason is looked for.
        testsupport::LogCapture log;
        EXPECT_EQ(store->copyProgressTemplates(QStringLiteral("Sara"), {{"Book1.xml", "Book1.xml"}}),
                  QStringList{QStringLiteral("Book1.xml")});
        EXPECT_FALSE(QFileInfo::exists(data.filePath(QStringLiteral("real/Res/Sara/Book1.xml"))));
        EXPECT_TRUE(log.lines().join(u'\n').contains(otherProgram)) << log.lines().join(u'\n').toStdString();
        QString error;
        EXPECT_FALSE(store->createLearnerFolder(QStringLiteral("Bob"), &error));
        EXPECT_TRUE(error.contains(otherProgram)) << error.toStdString();
        EXPECT_FALSE(QFileInfo::exists(data.filePath(QStringLiteral("real/Res/Bob"))));
        const LearnerStore::Removal removal = store->removeLearnerFiles(QStringLiteral("Eve"));
        // A removal gives its reason in notKept, where createLearnerFolder uses its error
        // argument.
        EXPECT_TRUE(removal.notKept.contains(otherProgram)) << removal.notKept.toStdString();
        EXPECT_EQ(data.readFile(QStringLiteral("real/Res/Eve/Book1.xml")), QByteArray("eve's"));
    }
}

}  // namespace
