#pragma once
#include <QDirIterator>
#include <QStringList>

#include "core/state/appstate.h"
#include "learners/accounts/learneraccounts.h"
#include "learners/accounts/learnerstore.h"
#include "support/programstatefixture.h"

// A program folder of its own with an empty "Res" folder, the learner "default" current, and
// the learner store and accounts over it.
class LearnersFixture : public testsupport::ProgramStateFixture {
protected:
    static constexpr qint32 kEdition = 6;

    void SetUp() override {
        ProgramStateFixture::SetUp();
        auto& s = core::appState();
        s.edition.editionId = kEdition;
        s.edition.xmlFileName = QStringLiteral("Book1.xml");
        s.paths.programFolder = workspace.folderText() + QStringLiteral("prog/");
        s.paths.appDataFolder = workspace.folderText() + QStringLiteral("appdata/");
        s.currentUser = learners::DefaultLearner;
        workspace.makeFolder(QStringLiteral("prog/Res/default"));
        store = std::make_unique<learners::LearnerStore>(*paths);
        accounts = std::make_unique<learners::LearnerAccounts>(*store, *settings, *paths);
    }

    QString res(const QString& relative = {}) const {
        return workspace.filePath(QStringLiteral("prog/Res/") + relative);
    }
    void writeList(const QByteArray& bytes) const {
        workspace.writeFile(QStringLiteral("prog/Res/Users.inf"), bytes);
    }
    QByteArray listBytes() const { return workspace.readFile(QStringLiteral("prog/Res/Users.inf")); }

    // Every file and folder in the workspace, which holds the program folder two levels down,
    // to show that nothing outside the "Res" folder was made or removed.
    QStringList everythingAround() const {
        QStringList all;
        QDirIterator it(workspace.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            all.append(it.next());
        all.sort();
        return all;
    }

    std::unique_ptr<learners::LearnerStore> store;
    std::unique_ptr<learners::LearnerAccounts> accounts;
};
