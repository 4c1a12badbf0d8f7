#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// The user's own dictionary: a text file (UTF-8) of one word a line, kept by the program in the
// user's config folder and loaded into the spelling engine when it starts.

// The words of the file, blank lines left out; an empty list when the file does not exist yet,
// none when it exists but cannot be read.
std::optional<QStringList> readUserDictionary(const QString& path);

enum class UserWordAdded {
    Added,
    Unreadable,  // the file exists but cannot be read: it is left as it was
    Unwritable,  // the file (or its folder) cannot be written: it is left as it was
};

// Appends `word` as a line of its own at the end of the file (made, with its folder, when
// missing). The file is never rewritten: the words already in it stay whatever happens.
UserWordAdded appendUserWord(const QString& path, const QString& word);

}  // namespace platform
