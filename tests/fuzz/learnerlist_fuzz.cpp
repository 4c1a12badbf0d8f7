// The learner list from outside: "Users.inf" (written by the Windows program, or by hand) is
// read as the learner window reads it, each learner's folder is made and found, the list is
// written back, a name typed in the window is added, and a learner is deleted.
//
// Input: a flags byte (which listed learner is deleted), the name typed (length-prefixed,
// UTF-8), then "Users.inf" whole.
//
// Properties: every listed learner is a usable name, listed once, never "default"; each has a
// folder of its own, directly inside the "Res" folder; the list written back reads as the same
// list, in the same bytes when written again; a typed name that passes the checks and is not
// listed yet is read back after the others, as the list keeps it, which passes the checks
// too; deleting a learner removes that folder alone.
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "fuzz/support/fuzzinput.h"
#include "fuzz/support/fuzzprogramstate.h"
#include "learners/accounts/learnerstore.h"

namespace {

using learners::LearnerStore;

// Learners whose folders are made per input.
constexpr int MostFolders = 6;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::startApplication();
    fuzzing::ProgramState& state = fuzzing::ProgramState::instance();
    fuzzing::InputParts parts(data, size);
    const quint8 flags = parts.byte();
    const QString typed = QString::fromUtf8(parts.next());
    const QByteArray file = parts.rest();

    const QString res = fuzzing::freshFolder(QStringLiteral("program/Res"));
    QDir().mkpath(state.learnerFolder());
    const LearnerStore store(state.paths());
    FUZZ_CHECK(QFileInfo(store.resFolderPath()).canonicalFilePath() == QFileInfo(res).canonicalFilePath());
    fuzzing::writeFile(QStringLiteral("program/Res/Users.inf"), file);

    const QStringList names = store.readList();
    QSet<QString> folders;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        FUZZ_CHECK(LearnerStore::nameProblem(name).isEmpty());
        FUZZ_CHECK(!learners::sameLearner(name, learners::DefaultLearner));
        FUZZ_CHECK(learners::indexOfLearner(names, name) == i);
        if (i >= MostFolders)
            continue;
        FUZZ_CHECK(store.createLearnerFolder(name));
        const QFileInfo folder(store.learnerFolderPath(name));
        FUZZ_CHECK(folder.isDir() && QFileInfo(folder.absolutePath()).canonicalFilePath() ==
                                         QFileInfo(res).canonicalFilePath());
        FUZZ_CHECK(!folders.contains(folder.canonicalFilePath()));
        folders.insert(folder.canonicalFilePath());
        fuzzing::writeFile(QStringLiteral("program/Res/") + folder.fileName() + QStringLiteral("/Book1.xml"),
                           "<x/>");
    }

    const QString listFile = store.listFilePath();
    FUZZ_CHECK(store.writeList(names));
    const QByteArray written = fuzzing::readFile(listFile);
    FUZZ_CHECK(store.readList() == names);
    FUZZ_CHECK(store.writeList(store.readList()) && fuzzing::readFile(listFile) == written);

    // A new learner goes by the name as the list keeps it.
    const QString stored = LearnerStore::storedName(typed);
    if (LearnerStore::nameProblem(typed).isEmpty() &&
        !learners::sameLearner(stored, learners::DefaultLearner) &&
        learners::indexOfLearner(names, stored) < 0) {
        FUZZ_CHECK(LearnerStore::nameProblem(stored).isEmpty() && LearnerStore::storedName(stored) == stored);
        FUZZ_CHECK(store.writeList(names + QStringList{stored}));
        FUZZ_CHECK(store.readList() == names + QStringList{stored});
        FUZZ_CHECK(store.writeList(names));
    }

    const int deleted = names.isEmpty() ? -1 : flags % qMin<qsizetype>(names.size(), MostFolders);
    if (deleted < 0)
        return 0;
    const QStringList before = fuzzing::listTree(res);
    const QString gone = QFileInfo(store.learnerFolderPath(names[deleted])).fileName();
    const LearnerStore::Removal removal = store.removeLearnerFiles(names[deleted]);
    FUZZ_CHECK(!removal.refused && removal.notRemoved.isEmpty() && removal.folderRemoved);
    QStringList expected;
    for (const QString& entry : before)
        if (entry != gone && !entry.startsWith(gone + u'/'))
            expected.append(entry);
    FUZZ_CHECK(fuzzing::listTree(res) == expected);
    return 0;
}
