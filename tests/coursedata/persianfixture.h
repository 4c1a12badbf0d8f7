#pragma once
#include <QByteArray>
#include <QString>

#include "coursedata/persian/persianchartable.h"
#include "platform/text/codepages.h"

// A small synthetic "CharMicrosoft.bin": six letters with glyph codes that tell their letter
// and form apart, so a shaped string can be read back byte by byte.
namespace persianfixture {

// Windows-1256 codes of the letters of the table.
constexpr char Alef = '\xc7';   // joins the letter before it only
constexpr char Beh = '\xc8';    // joins both sides
constexpr char Lam = '\xe1';    // joins both sides
constexpr char Dal = '\xcf';    // joins the letter before it only
constexpr char Seen = '\xd3';   // joins both sides
constexpr char Kaf = '\xdf';    // joins both sides
constexpr char Keheh = '\x98';  // not in the table: shaped as Kaf
constexpr char Tatweel = '\xdc';

// Position p (1-based) of each letter in `FormLetters`.
constexpr int AlefAt = 1, BehAt = 2, LamAt = 3, DalAt = 4, SeenAt = 5, KafAt = 6;

// Glyph codes: the form's range plus the letter's position; single glyphs from 0xE0.
inline char isolated(int p) {
    return static_cast<char>(0x80 + p);
}
inline char finalForm(int p) {
    return static_cast<char>(0x90 + p);
}
inline char initial(int p) {
    return static_cast<char>(0xA0 + p);
}
inline char medial(int p) {
    return static_cast<char>(0xB0 + p);
}
inline char glyph(int n) {
    return static_cast<char>(0xE0 + n);
}

// A form string: the letter at position p sits at character 37 - p.
inline QByteArray formString(int size, char (*code)(int)) {
    QByteArray form(size, '\0');
    for (int p = 1; p <= 6; ++p)
        form[36 - p] = code(p);
    return form;
}

inline coursedata::PersianCharTable makeTable() {
    coursedata::PersianCharTable t;
    t.formLetters = QByteArray() + Alef + Beh + Lam + Dal + Seen + Kaf;
    t.formLetters.append(36 - t.formLetters.size(), '\0');
    t.separators = QByteArray(" ()[]");
    t.precedingJoiners = QByteArray() + Alef + Beh + Lam + Dal + Seen + Kaf;
    t.rightOnlyJoiners = QByteArray() + Alef + Dal;
    t.dualJoiners = QByteArray() + Beh + Lam + Seen + Kaf;
    t.ligatureFirst = Lam;
    t.ligatureSecond = Alef;
    t.specialChar = '\xc2';               // alef with madda
    t.specialText1 = QByteArray("\xc5");  // alef with hamza below
    t.specialText2 = QByteArray("\xc4");  // waw with hamza
    t.mirrorPair = QByteArray("()");
    for (coursedata::PersianFontBlock& block : t.fontBlocks) {
        block.isolated = formString(37, isolated);
        block.final = formString(37, finalForm);
        block.initial = formString(36, initial);
        block.medial = formString(36, medial);
        block.glyphs = QByteArray(17, '\0');
        for (int n = 0; n < 17; ++n)
            block.glyphs[n] = glyph(n);
    }
    t.kashida = Tatweel;
    return t;
}

// Logical text from Windows-1256 bytes, and the bytes of a glyph string.
inline QString text(const QByteArray& bytes) {
    return platform::decodeText(bytes, platform::CodePage::Windows1256);
}
inline QByteArray bytes(const QString& glyphs) {
    return platform::encodeText(glyphs, platform::CodePage::Windows1256);
}

}  // namespace persianfixture
