#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace core {
class PathManager;
class SettingsStores;
}  // namespace core

namespace learners {

class LearnerStore;

// What the learner windows tell the learner after a button: nothing, one of the numbered texts
// (taken with the language offset from "msg.bin" or the string resources), or a text of its own.
struct LearnerMessage {
    int number = 0;  // a numbered text; 0 when `text` is the message
    QString text;
    bool isEmpty() const { return number == 0 && text.isEmpty(); }
    bool operator==(const LearnerMessage&) const = default;
};

// The learner list as the learner windows show it and what their buttons decide, without a
// window: entry 0 is "default", then the stored learners in file order. A method that returns an
// empty message did what was asked.
class LearnerAccounts {
public:
    static constexpr int CannotDeleteDefault = 150;  // "You can't delete default user!"
    static constexpr int SelectALearner = 151;       // "Please select a user"
    static constexpr int DeleteThisLearner = 152;    // "Delete this user?"
    static constexpr int NameExists = 153;           // "This user name exist!"
    static constexpr int EnterAName = 154;           // "Please enter a user name to add"
    static inline const QString WrongPassword = QStringLiteral("invalid password, Try again!");
    static inline const QString PasswordsDiffer = QStringLiteral("Password and Confirmation must be equal.");
    static inline const QString ChooseAnotherName =
        QStringLiteral("Please choose another Username and try again");
    // The list style's name box before a name is typed.
    static inline const QString Placeholder = QStringLiteral("<Type a User Name and press Enter>");

    LearnerAccounts(LearnerStore& store, core::SettingsStores& settings, core::PathManager& paths);

    // Reads the list anew: "default" and the stored learners.
    void load();
    const QStringList& entries() const { return entries_; }
    // The entry of the current learner (appState().currentUser), or -1.
    int currentIndex() const;
    // Every learner but "default" is asked for a password on selection.
    bool needsPassword(int index) const { return index > 0 && index < entries_.size(); }

    // Select (combo style): the entry is chosen when the password is its own ("default" needs
    // none) and its folder is no link.
    LearnerMessage select(int index, const QString& password);
    // Ok (list style): stores the learners added and deleted in the window since it loaded the
    // list (what other windows or programs stored meanwhile stays, and the window's list takes
    // it in), then the selected entry is chosen.
    LearnerMessage confirm(int index);
    // The learner chosen by Select or Ok since the list was read, who is to be the current
    // learner; nothing while none was.
    const std::optional<QString>& chosenLearner() const { return chosen_; }
    // Add (list style): the typed name joins the list and gets its folder; the list file
    // follows at the next Ok.
    LearnerMessage add(const QString& typed);

    // Delete (list style): what to do with the selected entry before anything is removed.
    enum class DeleteStep { Nothing, RefuseDefault, AskFirst };
    DeleteStep deleteStep(int index) const;
    // After the learner said OK: the files in the learner's folder are removed, then the folder
    // when it is empty, and the entry leaves the list (the list file follows at the next Ok).
    // While another program keeps the learners' data nothing is removed and the message says so.
    LearnerMessage remove(int index);

    // New account: the name with its password joins the list, which is stored at once (with
    // what the window added or deleted before, and keeping what others stored), and a new
    // learner's folder gets the progress templates. `createdIndex()` is then the new entry.
    // Where the list cannot be stored the account is not made: no folder, no new entry.
    LearnerMessage createAccount(const QString& name, const QString& password, const QString& confirmation);
    int createdIndex() const { return createdIndex_; }

    // The progress templates a new learner's folder gets, as (template, copy) names: the four
    // files of edition 10's pack 11 (unless "Limited"), else the edition's progress file.
    QList<std::pair<QString, QString>> progressTemplates() const;

private:
    // Stores the window's additions and deletions in the list file; the message when it could
    // not, else empty (the window's list is then the file's).
    QString storeList();
    // Why the entry's folder cannot be used (a link), or empty.
    QString folderProblem(int index) const;
    // The message for a name that cannot be a new learner, or none.
    LearnerMessage newNameProblem(const QString& name, const LearnerMessage& whenListed) const;
    void choose(int index);

    LearnerStore& store_;
    core::SettingsStores& settings_;
    core::PathManager& paths_;
    QStringList entries_;
    QStringList added_;    // learners added in the window since the list was read
    QStringList removed_;  // learners deleted in it
    int createdIndex_ = -1;
    std::optional<QString> chosen_;
};

}  // namespace learners
