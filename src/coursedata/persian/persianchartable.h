#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>

namespace coursedata {

// The legacy Persian fonts of the table, in the order of their blocks in the file. The
// second block belongs to no font the program names.
enum class PersianFont { Vajeh = 0, Unnamed = 1, Tarkib = 2, Lohnegar = 3, Parwin = 4, Flash = 5 };

// The glyph codes of one legacy font. The positional forms are indexed by letter: the letter
// at position p (1..36) of `formLetters` is drawn with character 37 - p of each form.
struct PersianFontBlock {
    QByteArray isolated;  // 37 bytes
    QByteArray final;     // 37 bytes
    QByteArray initial;   // 36 bytes
    QByteArray medial;    // 36 bytes
    QByteArray glyphs;    // 17 single glyphs, numbered 0 to 16
};

// "CharMicrosoft.bin": the letter classes and glyph codes of the legacy Persian fonts. Every
// character is a Windows-1256 byte; the letter sets hold their fields as stored, padding
// included, because membership means occurring anywhere in the field.
struct PersianCharTable {
    static constexpr int RecordSize = 1239;

    QByteArray formLetters;                      // 36 bytes: the letters that have positional forms
    QByteArray separators;                       // 35 bytes: characters that end a word
    QByteArray precedingJoiners;                 // 37 bytes: letters that join the letter before them
    QByteArray rightOnlyJoiners;                 // 11 bytes: letters that never join the letter after them
    QByteArray dualJoiners;                      // 27 bytes: letters that join on both sides
    char ligatureSecond = 0;                     // alef
    char ligatureFirst = 0;                      // lam
    char specialChar = 0;                        // drawn with glyph 2
    QByteArray specialText1;                     // its first character is drawn with glyph 3
    QByteArray specialText2;                     // a character equal to the whole text is drawn with glyph 4
    QByteArray mirrorPair;                       // 2 bytes that replace each other
    std::array<PersianFontBlock, 6> fontBlocks;  // indexed by PersianFont
    char kashida = 0;                            // the stretching character justification inserts

    // A table counts as loaded once its letters hold anything but NUL characters.
    bool isLoaded() const;
    const PersianFontBlock& block(PersianFont font) const { return fontBlocks[static_cast<int>(font)]; }
};

// Reads record 1 of the file. Nothing when the data is shorter than the record's fields or
// the two variable texts would not fit the 1239-byte record.
std::optional<PersianCharTable> parsePersianCharTable(QByteArrayView data);

// Writes the record in the layout parsePersianCharTable reads (fields cut or NUL-padded to
// their widths, the record NUL-padded to 1239 bytes). For fixtures and tools: the program
// only reads the table.
QByteArray writePersianCharTable(const PersianCharTable& table);

// The font of a name, without regard to case; only the five fonts of the table have one.
std::optional<PersianFont> persianFontByName(const QString& fontName);

}  // namespace coursedata
