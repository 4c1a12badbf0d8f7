#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace core {
class PathManager;
}

namespace learners {

// The built-in learner: always there, first in every list, never stored in the list file and
// never given a password.
inline const QString DefaultLearner = QStringLiteral("default");

// Learner names are compared as the file system of the courses compares folder names: trimmed
// and without regard to letter case ("Bob " and "bob" are one learner).
bool sameLearner(const QString& a, const QString& b);
// The index of the first entry that is the same learner as `name`; -1 when none is.
int indexOfLearner(const QStringList& entries, const QString& name);

// The learner list "Users.inf" and the learners' folders beside it, in the "Res" folder the
// path manager gives (the program folder's, or the per-user one under "Limited").
//
// "Users.inf" holds one name per line, each ended by CR LF, in Windows-1256 (the ANSI code page
// of the Persian systems the courses are made for), no header; "default" is never in it.
// Every name that comes in, from the file or from a box, is trimmed and must be a usable
// learner name that Windows-1256 can hold; a learner's folder is touched only after it proved
// to be a folder of its own directly in that "Res" folder, with no link on the way.
class LearnerStore {
public:
    explicit LearnerStore(core::PathManager& paths);

    // On this machine: the list file, the "Res" folder that holds it, and a learner's folder
    // (empty for a name that cannot be a folder name).
    QString listFilePath() const;
    QString resFolderPath() const;
    QString learnerFolderPath(const QString& name) const;

    // Why the name cannot be a learner: the message to show, or empty for a usable name.
    static QString nameProblem(const QString& name);
    // The name as the list file keeps it and reads it back: trimmed, each character as
    // Windows-1256 writes it (Persian and Arabic-Indic digits as ASCII digits, the Arabic yeh
    // as the Persian one). A new learner's folder, password and list entry all go by this
    // name, so that they still agree once the list was read again.
    static QString storedName(const QString& name);

    // The stored learners in file order, trimmed. A missing file is an empty list; lines that
    // are empty, "default", not a usable name, or the same learner as an earlier line are left
    // out (and logged).
    QStringList readList() const;
    // Replaces the file atomically with these names ("default" skipped). False with the reason
    // in `error` when it could not be written; the file is then as it was.
    bool writeList(const QStringList& names, QString* error = nullptr) const;
    // Takes `removed` out of the list file and appends each of `added` that it does not hold
    // yet, as one step that no other save of the list can enter (another window, another
    // program): the names another writer stored since this list was read stay in it. The names
    // the file holds afterwards; none when it could not be read or written (the reason in
    // `error`), and the file is then as it was.
    std::optional<QStringList> changeList(const QStringList& added, const QStringList& removed,
                                          QString* error = nullptr) const;

    bool learnerFolderExists(const QString& name) const;
    // Makes the learner's folder when it is missing. False with the reason in `error` (also
    // when another program keeps the learners' data now: it is named).
    bool createLearnerFolder(const QString& name, QString* error = nullptr) const;

    struct Removal {
        bool refused = false;    // the name or its folder failed the checks; nothing was touched
        QString notKept;         // another program keeps the learners' data now (named here);
                                 // nothing was touched
        QStringList notRemoved;  // files directly in the folder that could not be removed
        bool folderRemoved = false;
    };
    // Removes the files lying directly in the learner's folder, then the folder when that left
    // it empty (sub-folders and what they hold stay).
    Removal removeLearnerFiles(const QString& name) const;

    // Gives a new learner the progress templates of the program's "Res\Xml\" folder, found
    // without regard to case: `templateNames` pairs each template's name with the name of its
    // copy. Returns the names of the templates that could not be copied (a missing template
    // included, and every one while another program keeps the learners' data now: the log
    // names it); a copy that exists already is kept.
    QStringList copyProgressTemplates(const QString& name,
                                      const QList<std::pair<QString, QString>>& templateNames) const;

    // The one check of a learner's folder, for every use of it (the store's own, backup and
    // restore, choosing the learner): the folder's real path on this machine when it is a
    // direct child of the real "Res" folder (the folder may not exist yet). None for a name that
    // cannot be a learner, for a folder that is a link or is reached through one ("Res" a link),
    // wherever it points, and for a file in the folder's place, with the message to show in
    // `problem`.
    std::optional<QString> checkedLearnerFolder(const QString& name, QString* problem = nullptr) const;

private:
    static QStringList parseList(const QByteArray& bytes);
    static QByteArray listBytes(const QStringList& names);

    core::PathManager& paths_;
};

}  // namespace learners
