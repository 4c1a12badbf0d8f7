/*
 * Checks words against a Hunspell dictionary extended with the user's own words. The constructor
 * starts the engine, learns the dictionary's encoding and then adds the user's words. After that,
 * words go to the engine through encode and suggestions come back through decode. A new word is
 * written to the file first, and memory changes only when that succeeded.
 */
#include "platform/spelling/spellchecker.h"

#include <QFile>
#include <QFileInfo>
#include <hunspell.hxx>

#include "platform/logging.h"

namespace platform {

SpellChecker::SpellChecker(const QString& dictionaryFolder, const QString& userDictionaryFile,
                           const QString& language)
    : userDictionaryFile_(userDictionaryFile) {
    // For example, /usr/share/hunspell and en_US give /usr/share/hunspell/en_US.aff and en_US.dic.
    const QString stem = dictionaryFolder + QLatin1Char('/') + language;
    const QString aff = stem + QStringLiteral(".aff");
    const QString dic = stem + QStringLiteral(".dic");
    // Hunspell reports no failure of its own: a missing file gives an engine without words.
    if (!QFileInfo(aff).isReadable() || !QFileInfo(dic).isReadable()) {
        qCWarning(lcPlatform) << "The spelling dictionary" << stem << "(.aff, .dic) cannot be read";
        // The user's file is not read here, so userWords() starts empty whatever the file holds.
        userWords_ = QStringList();
        return;
    }
    engine_ =
        std::make_unique<Hunspell>(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData());
    // This must be settled before the loop below, since encode depends on utf8_.
    utf8_ = QString::fromStdString(engine_->get_dict_encoding())
                .compare(QStringLiteral("UTF-8"), Qt::CaseInsensitive) == 0;
    // Stays without a value when the file exists but cannot be read; no user words are then
    // loaded.
    userWords_ = userDictionaryFile.isEmpty() ? QStringList() : readUserDictionary(userDictionaryFile);
    for (const QString& word : userWords_.value_or(QStringList()))
        if (const std::optional<std::string> encoded = encode(word))
            engine_->add(*encoded);
}

// Defined here because the header only declares Hunspell, and unique_ptr needs the complete type
// to delete it.
SpellChecker::~SpellChecker() = default;

// In a dictionary that is not UTF-8, "café" can be encoded (é is U+00E9), but "œuvre" gives none
// (œ is U+0153, above 0xFF).
std::optional<std::string> SpellChecker::encode(const QString& word) const {
    if (utf8_)
        return word.toStdString();
    // Dictionaries that are not in UTF-8 are taken as ISO 8859-1, as the older ones are.
    for (const QChar c : word)
        if (c.unicode() > 0xFF)
            return std::nullopt;
    return word.toLatin1().toStdString();
}

QString SpellChecker::decode(const std::string& text) const {
    return utf8_ ? QString::fromStdString(text) : QString::fromLatin1(text.data(), qsizetype(text.size()));
}

bool SpellChecker::isCorrect(const QString& word) const {
    if (!engine_)
        return false;
    const std::optional<std::string> encoded = encode(word);
    // A word the dictionary's encoding cannot hold counts as incorrect.
    return encoded && engine_->spell(*encoded);
}

QStringList SpellChecker::suggestions(const QString& word) const {
    QStringList result;
    if (!engine_)
        return result;
    if (const std::optional<std::string> encoded = encode(word))
        for (const std::string& suggestion : engine_->suggest(*encoded))
            result << decode(suggestion);
    return result;
}

UserWordAdded SpellChecker::addToUserDictionary(const QString& word) {
    if (userDictionaryFile_.isEmpty())
        return UserWordAdded::Unwritable;
    const UserWordAdded added = appendUserWord(userDictionaryFile_, word);
    if (added != UserWordAdded::Added)
        return added;
    // After a failed read at the start there is no list to extend, and userWords() stays empty
    // even though the file gained the word.
    if (userWords_)
        userWords_->append(word);
    if (engine_)
        if (const std::optional<std::string> encoded = encode(word))
            engine_->add(*encoded);
    return added;
}

}  // namespace platform
