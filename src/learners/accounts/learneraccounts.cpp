#include "learners/accounts/learneraccounts.h"

#include "core/editions/editionbehaviour.h"
#include "core/paths/pathmanager.h"
#include "core/settings/settingsstores.h"
#include "core/state/appstate.h"
#include "learners/accounts/learnerstore.h"
#include "learners/logging.h"

namespace learners {

namespace {

QString listNotSaved(const QString& error) {
    return QStringLiteral("The list of learners could not be saved: %1").arg(error);
}

}  // namespace

LearnerAccounts::LearnerAccounts(LearnerStore& store, core::SettingsStores& settings,
                                 core::PathManager& paths)
    : store_(store), settings_(settings), paths_(paths) {
}

void LearnerAccounts::load() {
    entries_ = QStringList{DefaultLearner} + store_.readList();
    createdIndex_ = -1;
}

int LearnerAccounts::currentIndex() const {
    return indexOfLearner(entries_, core::appState().currentUser);
}

void LearnerAccounts::makeCurrent(int index) {
    core::appState().currentUser = entries_.at(index);
    core::appState().userFormShown = true;
    qCInfo(lcLearners) << "The current learner is" << entries_.at(index);
}

LearnerMessage LearnerAccounts::select(int index, const QString& password) {
    if (index < 0 || index >= entries_.size())
        return {SelectALearner, {}};
    if (needsPassword(index) &&
        !settings_.checkLearnerPassword(core::appState().edition.editionId, entries_.at(index), password))
        return {0, WrongPassword};
    makeCurrent(index);
    return {};
}

LearnerMessage LearnerAccounts::confirm(int index) {
    QString error;
    if (!store_.writeList(entries_, &error))
        return {0, listNotSaved(error)};
    if (index < 0 || index >= entries_.size())
        return {SelectALearner, {}};
    makeCurrent(index);
    return {};
}

LearnerMessage LearnerAccounts::newNameProblem(const QString& name, const LearnerMessage& whenListed) const {
    if (const QString problem = LearnerStore::nameProblem(name); !problem.isEmpty())
        return {0, problem};
    // Folders are found without regard to case, so two learners whose names differ only in
    // case would share one folder of files; so would two that differ only in what the list
    // file writes alike.
    if (indexOfLearner(entries_, LearnerStore::storedName(name)) >= 0)
        return whenListed;
    return {};
}

LearnerMessage LearnerAccounts::add(const QString& typed) {
    if (typed.trimmed().isEmpty() || typed.trimmed().toUpper() == Placeholder.toUpper())
        return {EnterAName, {}};
    if (LearnerMessage problem = newNameProblem(typed.trimmed(), {NameExists, {}}); !problem.isEmpty())
        return problem;
    const QString name = LearnerStore::storedName(typed);
    QString error;
    if (!store_.createLearnerFolder(name, &error))
        return {0, error};
    entries_.append(name);
    return {};
}

LearnerAccounts::DeleteStep LearnerAccounts::deleteStep(int index) const {
    if (index < 0 || index >= entries_.size())
        return DeleteStep::Nothing;
    return index == 0 ? DeleteStep::RefuseDefault : DeleteStep::AskFirst;
}

LearnerMessage LearnerAccounts::remove(int index) {
    if (deleteStep(index) != DeleteStep::AskFirst)
        return {};
    const LearnerStore::Removal removal = store_.removeLearnerFiles(entries_.at(index));
    if (removal.refused)
        return {0, QStringLiteral(
                       "The folder of this learner is not where learners are kept; nothing was removed.")};
    entries_.removeAt(index);
    if (!removal.notRemoved.isEmpty())
        return {0, QStringLiteral("These files of the learner could not be removed: %1")
                       .arg(removal.notRemoved.join(QStringLiteral(", ")))};
    return {};
}

LearnerMessage LearnerAccounts::createAccount(const QString& typedName, const QString& password,
                                              const QString& confirmation) {
    createdIndex_ = -1;
    if (password != confirmation)
        return {0, PasswordsDiffer};
    if (LearnerMessage problem = newNameProblem(typedName.trimmed(), {0, ChooseAnotherName});
        !problem.isEmpty())
        return problem;
    const QString name = LearnerStore::storedName(typedName);
    if (!settings_.setLearnerPassword(core::appState().edition.editionId, name, password))
        return {0, QStringLiteral("The password of the new learner could not be stored.")};

    entries_.append(name);
    createdIndex_ = entries_.size() - 1;
    QStringList problems;
    QString error;
    if (!store_.writeList(entries_, &error))
        problems.append(listNotSaved(error));
    if (!store_.learnerFolderExists(name)) {
        // A template that cannot be copied is only logged: the progress store copies it again
        // when it first reads the learner's progress.
        if (!store_.createLearnerFolder(name, &error))
            problems.append(error);
        else
            store_.copyProgressTemplates(name, progressTemplates());
    }
    return problems.isEmpty() ? LearnerMessage{} : LearnerMessage{0, problems.join(u'\n')};
}

QList<std::pair<QString, QString>> LearnerAccounts::progressTemplates() const {
    const core::AppState& s = core::appState();
    if (core::currentEditionBehaviour().progressTemplatesOfEveryBook && !paths_.isLimited())
        return {{QStringLiteral("intro.xml"), QStringLiteral("Intro.xml")},
                {QStringLiteral("Book1.xml"), QStringLiteral("Book1.xml")},
                {QStringLiteral("Book2.xml"), QStringLiteral("Book2.xml")},
                {QStringLiteral("Book3.xml"), QStringLiteral("Book3.xml")}};
    if (s.edition.xmlFileName.isEmpty())
        return {};
    return {{s.edition.xmlFileName, s.edition.xmlFileName}};
}

}  // namespace learners
