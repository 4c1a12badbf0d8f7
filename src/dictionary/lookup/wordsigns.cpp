#include "dictionary/lookup/wordsigns.h"

namespace dictionary {
namespace {

struct PlainLetter {
    char16_t accented;  // a letter of the Windows-1252 code page (its code is its Unicode value)
    char16_t plain;
};

// The letters the look-up makes plain, in the order the program replaced them.
constexpr PlainLetter PlainLetters[] = {
    {u'\u00E0', u'a'}, {u'\u00E4', u'a'}, {u'\u00E2', u'a'}, {u'\u00E3', u'a'}, {u'\u00E5', u'a'},
    {u'\u00E1', u'a'}, {u'\u00C5', u'A'}, {u'\u00C1', u'A'}, {u'\u00C9', u'E'}, {u'\u00F2', u'o'},
    {u'\u00F3', u'o'}, {u'\u00F4', u'o'}, {u'\u00F5', u'o'}, {u'\u00F6', u'o'}, {u'\u00F8', u'o'},
    {u'\u00E9', u'e'}, {u'\u00E8', u'e'}, {u'\u00EA', u'e'}, {u'\u00EB', u'e'}, {u'\u00E7', u'c'},
    {u'\u00EC', u'i'}, {u'\u00ED', u'i'}, {u'\u00EE', u'i'}, {u'\u00EF', u'i'}, {u'\u00FC', u'u'},
    {u'\u00F9', u'u'}, {u'\u00FA', u'u'}, {u'\u00FB', u'u'}, {u'\u00F1', u'n'}, {u'\u00CE', u'I'},
    {u'\u00D6', u'O'}, {u'\u00DA', u'U'}, {u'\u00DC', u'U'},
};

// With `trailingSign` and the word ending in `sign`: that sign dropped and every `partner`
// made a space; otherwise every `sign` and `partner` removed.
void removeSign(QString& word, QChar sign, QChar partner, bool trailingSign) {
    if (trailingSign && word.endsWith(sign)) {
        word.chop(1);
        word.replace(partner, u' ');
    } else {
        word.remove(sign);
        word.remove(partner);
    }
}

}  // namespace

QString removeSignMain(const QString& word, bool trailingSign) {
    QString w = word;
    w.remove(u'!');
    removeSign(w, u'.', u'.', trailingSign);
    w.remove(u',');
    w.replace(u'/', u' ');
    for (const PlainLetter& letter : PlainLetters)
        w.replace(QChar(letter.accented), QChar(letter.plain));
    removeSign(w, u')', u'(', trailingSign);
    w.replace(u'"', QStringLiteral("``"));
    return w;
}

QString referenceKey(const QString& word) {
    QString key = word;
    key.remove(u'.');
    key.remove(u'!');
    key.replace(QChar(u'\u00E0'), u'a');
    key.replace(QChar(u'\u00F3'), u'o');
    key.replace(QChar(u'\u00C5'), u'A');
    key.replace(u'/', u' ');
    return key.toUpper();
}

}  // namespace dictionary
