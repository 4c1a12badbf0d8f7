#pragma once
#include <QString>

#include "coursedata/persian/persianchartable.h"

namespace coursedata {

// Turns logical Persian text into the glyph codes of a legacy Persian font (Module3). Those
// fonts have no shaping of their own: every positional form, the lam-alef ligature and the
// mirrored punctuation sit at their own codes.
//
// A glyph string is a QString whose characters are the Windows-1256 characters of the glyph
// codes: platform::encodeText(glyphs, CodePage::Windows1256) gives the bytes the font draws.
//
// With no table loaded nothing is converted: the text comes back as it was given.
class PersianShaper {
public:
    explicit PersianShaper(const PersianCharTable& table);

    // The visual glyph string of one line of logical text, left to right. `convert` false or
    // a blank font name: the text unchanged; a blank text: "". Only the fonts "Vajeh",
    // "Tarkib", "Parwin" and "Flash" shape; any other name gives "".
    QString convertPersianText(const QString& text, const QString& fontName, bool convert) const;

    // convertPersianText of every line (CR LF separated); a text that ends with a line break
    // gives a result that ends with one.
    QString convertPersianLines(const QString& text, const QString& fontName, bool convert) const;

    // The logical word with the table's `Kashida` inserted at its first joint that may be
    // stretched; `stretched` tells whether one was. A blank word or font name, or a word of
    // fewer than 3 characters, comes back unchanged; a font the table has no block for gives "".
    QString stretchPersianWord(const QString& word, const QString& fontName, bool& stretched) const;

    const PersianCharTable& table() const { return table_; }

private:
    QByteArray shapeLine(const QByteArray& text, PersianFont font) const;
    QByteArray mapOtherChar(char c, PersianFont font) const;

    const PersianCharTable& table_;
};

}  // namespace coursedata
