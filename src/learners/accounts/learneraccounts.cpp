#include "learners/accounts/learneraccounts.h"

#include "core/editions/editionbehaviour.h"
#include "core/paths/pathmanager.h"
#include "core/settings/settingsstores.h"
#include "core/state/appstate.h"
#include "learners/accounts/learnerstore.h"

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
    added_.clear();
    removed_.clear();
    createdIndex_ = -1;
    chosen_.reset();
}

QString LearnerAccounts::storeList() {
    QString error;
    const std::optional<QStringList> stored = store_.changeList(added_, removed_, &error);
    if (!stored)
        return listNotSaved(error);
    entries_ = QStringList{DefaultLearner} + *stored;
    added_.clear();
    removed_.clear();
    return {};
}

QString LearnerAccounts::folderProblem(int index) const {
    QString problem;
    if (!store_.checkedLearnerFolder(entries_.at(index), &problem))
        return problem;
    return {};
}

int LearnerAccounts::currentIndex() const {
    return indexOfLearner(entries_, core::appState().currentUser);
}

void LearnerAccounts::choose(int index) {
    chosen_ = entries_.at(index);
}

LearnerMessage LearnerAccounts::select(int index, const QString& password) {
    if (index < 0 || index >= entries_.size())
        return {SelectALearner, {}};
    if (needsPassword(index) &&
        !settings_.checkLearnerPassword(core::appState().edition.editionId, entries_.at(index), password))
        return {0, WrongPassword};
    if (const QString problem = folderProblem(index); !problem.isEmpty())
        return {0, problem};
    choose(index);
    return {};
}

LearnerMessage LearnerAccounts::confirm(int index) {
    const QString chosen = index >= 0 && index < entries_.size() ? entries_.at(index) : QString();
    if (const QString error = storeList(); !error.isEmpty())
        return {0, error};
    // The list now also holds what other windows stored meanwhile; the chosen learner may have
    // moved in it, or have been deleted by one of them.
    index = chosen.isEmpty() ? -1 : indexOfLearner(entries_, chosen);
    if (index < 0)
        return {SelectALearner, {}};
    if (const QString problem = folderProblem(index); !problem.isEmpty())
        return {0, problem};
    choose(index);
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
    added_.append(name);
    removed_.removeIf([&name](const QString& removed) { return sameLearner(removed, name); });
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
    if (!removal.notKept.isEmpty())
        return {0, QStringLiteral("Nothing of this learner was removed: %1").arg(removal.notKept)};
    const QString removed = entries_.takeAt(index);
    added_.removeIf([&removed](const QString& added) { return sameLearner(added, removed); });
    removed_.append(removed);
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
    // What the learner asked for is a new learner: a failure says so, not only which step failed.
    const auto notMade = [&name](const QString& why) {
        return LearnerMessage{0, QStringLiteral("The new learner %1 could not be made. %2").arg(name, why)};
    };
    // The list is saved first, so that a learner it could not take leaves nothing behind: no
    // password, no folder.
    entries_.append(name);
    added_.append(name);
    if (const QString notSaved = storeList(); !notSaved.isEmpty()) {
        // The window's list is as it was.
        entries_.removeLast();
        added_.removeLast();
        return notMade(notSaved);
    }
    if (!settings_.setLearnerPassword(core::appState().edition.editionId, name, password)) {
        // A learner listed without the password asked for could be chosen by anyone: the list
        // lets the learner go again.
        if (const int index = indexOfLearner(entries_, name); index >= 0)
            entries_.removeAt(index);
        removed_.append(name);
        const QString stillListed = storeList();
        return notMade(QStringLiteral("The password could not be stored in %1.%2")
                           .arg(settings_.storeFile(), stillListed.isEmpty() ? QString() : u' ' + stillListed));
    }
    createdIndex_ = indexOfLearner(entries_, name);
    if (store_.learnerFolderExists(name))
        return {};
    if (QString error; !store_.createLearnerFolder(name, &error))
        return {0, error};
    // A template that cannot be copied is only logged: the progress store copies it again when it
    // first reads the learner's progress.
    store_.copyProgressTemplates(name, progressTemplates());
    return {};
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
