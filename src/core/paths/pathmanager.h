#pragma once
#include <QString>

#include "core/paths/pathcontext.h"

namespace core {

class SettingsStores;

// Where PathManager::filePath looks for a file.
struct FileLookup {
    // The course data (disc, hard-disk copy, or the program folder in design mode) instead of
    // the program's own "Res" folder.
    bool courseData = false;
    // For sounds and movies, which of their folders: one of PathManager's folder modes
    // (SharedSounds ... CommonMovies). Other files ignore it.
    qint16 mode = 0;
};

// Turns a bare file name into the full path text of the file, chosen by its three-letter
// extension: course data (disc, hard-disk copy, or the program folder in design mode) or the
// program's own "Res" folder, and below them the book's folder, the learner's folder or one
// fixed folder per kind of file. Every course and program file is found through it.
//
// The result is a path text in the program's form ("\" separators); platform::resolvePath
// turns it into the file of this machine. The folders, the edition, the book and the learner
// come from the manager's context, asked for at each look-up: the program's by default.
class PathManager {
public:
    // Folder modes for sounds ("WAV", "MP3") and movies ("MPG", "WMV").
    static constexpr qint16 SharedSounds = -3;
    static constexpr qint16 BookSounds = -2;
    static constexpr qint16 LearnerSounds = -1;
    static constexpr qint16 BookMovies = 0;
    static constexpr qint16 CommonMovies = 1;

    explicit PathManager(SettingsStores& settings, PathContextSource context = pathContextFromAppState);

    // The full path text of the file `name`; by default in the program's "Res" folder. An empty
    // text where no path can be given: a sound or movie mode not listed above, a learner name
    // that cannot be a folder name, or a learner's file whose folder is, or is reached through,
    // a link (the learner list too when "Res" is one).
    QString filePath(const QString& name, FileLookup lookup = {}) const;

    // "Limited": learner data lives under the application-data folder (read on every call).
    bool isLimited() const;

    // The "Res" folder that holds the learner list and the learners' folders: the program
    // folder's, or the per-user base under "Limited". Ends with "\".
    QString learnerResFolder() const;
    // The folder of the learner of that name (taken trimmed) in learnerResFolder(), with a
    // trailing "\"; empty for a name that cannot be a folder name.
    QString learnerFolder(const QString& learnerName) const;

private:
    QString filePathIn(const PathContext& context, const QString& name, FileLookup lookup) const;
    bool isLimitedIn(const PathContext& context) const;
    // The per-user base of the edition: the application-data folder + id + pack suffix + "\Res\".
    QString perUserBaseIn(const PathContext& context) const;
    QString learnerResFolderIn(const PathContext& context) const;
    QString learnerPath(const PathContext& context, const QString& name) const;
    // False when the "Res" folder `res` (a path text), or the learner's folder in it, is a link;
    // an empty name looks at "Res" alone.
    bool isPlainLearnerFolder(const QString& res, const QString& learnerName) const;

    SettingsStores& settings_;
    PathContextSource context_;
    mutable QString lastRefusedLink_;  // logged once, not at every look-up
};

}  // namespace core
