#pragma once
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "platform/spelling/userdictionary.h"

class Hunspell;

namespace platform {

// The spelling engine the page texts are checked with: Hunspell with one language's dictionary
// (<folder>/<language>.aff and .dic) and the user's own dictionary file loaded on top of it. It
// answers what the spell check needs: is a word correct, its suggestions in the engine's order,
// and a word added to the user's dictionary.
class SpellChecker {
public:
    // Where the hunspell-en-us package installs its files.
    static QString defaultDictionaryFolder() { return QStringLiteral("/usr/share/hunspell"); }
    static QString defaultLanguage() { return QStringLiteral("en_US"); }

    // Loads the dictionary, then the words of `userDictionaryFile` (none when empty). A
    // dictionary that cannot be loaded leaves the checker not loaded (and says so in the log).
    SpellChecker(const QString& dictionaryFolder, const QString& userDictionaryFile,
                 const QString& language = defaultLanguage());
    ~SpellChecker();
    SpellChecker(const SpellChecker&) = delete;
    SpellChecker& operator=(const SpellChecker&) = delete;

    bool isLoaded() const { return engine_ != nullptr; }
    // The words of the user's dictionary as it was read, with those added since.
    QStringList userWords() const { return userWords_.value_or(QStringList()); }
    QString userDictionaryFile() const { return userDictionaryFile_; }

    // Without a loaded dictionary no word is correct and none has suggestions.
    bool isCorrect(const QString& word) const;
    QStringList suggestions(const QString& word) const;

    // The word appended to the user's dictionary file and known to the engine from now on; when
    // the file cannot be read or written, neither happens.
    UserWordAdded addToUserDictionary(const QString& word);

private:
    // The word in the dictionary's own encoding; none when that encoding cannot hold it.
    std::optional<std::string> encode(const QString& word) const;
    QString decode(const std::string& text) const;

    std::unique_ptr<Hunspell> engine_;
    bool utf8_ = true;
    QString userDictionaryFile_;
    std::optional<QStringList> userWords_;
};

}  // namespace platform
