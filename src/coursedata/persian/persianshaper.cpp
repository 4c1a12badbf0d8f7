/*
 * Shapes logical Persian text into the glyph codes of a legacy font, and lengthens logical words
 * for justification. convertPersianText settles the cases that need no shaping, encodes the line
 * to Windows-1256 bytes and hands it to shapeLine, which picks a glyph for each letter from its
 * neighbours and leaves other characters to mapOtherChar. The output is built from its end to its
 * start, which puts it in visual order. Stretching works on logical text, so it has to come before
 * shaping.
 */
#include "coursedata/persian/persianshaper.h"

#include "coursedata/persian/persiancharclass.h"
#include "platform/text/codepages.h"

namespace coursedata {
namespace {

using platform::CodePage;

constexpr char Keheh = '\x98';                 // 152
constexpr char Kaf = '\xdf';                   // 223
constexpr char Tatweel = '\xdc';               // 220
constexpr char ParwinJoinedLigature = '\xe7';  // 231: Parwin's lam-alef after a joining letter

// Blank as the program understood it: nothing but spaces.
bool isBlank(const QString& text) {
    // An empty text counts as blank; a tab or a line break does not.
    for (const QChar c : text) {
        if (c != u' ')
            return false;
    }
    return true;
}

// A field's character; a table made by hand may hold shorter fields than the file's.
char byteAt(const QByteArray& field, qsizetype index) {
    return index >= 0 && index < field.size() ? field[index] : '\0';
}

// One position of the line being shaped: its character and class.
struct Neighbour {
    char c = '\0';
    PersianCharClass k;
};

}  // namespace

// Only a reference is kept: the table may be loaded after the shaper is made, and must outlive it.
PersianShaper::PersianShaper(const PersianCharTable& table) : table_(table) {
}

QString PersianShaper::convertPersianText(const QString& text, const QString& fontName, bool convert) const {
    if (!convert)
        return text;
    if (isBlank(text))
        return {};
    if (isBlank(fontName))
        return text;
    const std::optional<PersianFont> font = persianFontByName(fontName);
    // Lohnegar has a block but is not shaped here. The name is tested before the table, so an
    // unknown font gives "" even when no table is loaded.
    if (!font || *font == PersianFont::Lohnegar)
        return {};
    if (!table_.isLoaded())
        return text;
    QByteArray bytes = platform::encodeText(text, CodePage::Windows1256);
    // Keheh is looked up in the table's sets, and drawn, as kaf.
    bytes.replace(Keheh, Kaf);
    return platform::decodeText(shapeLine(bytes, *font), CodePage::Windows1256);
}

QByteArray PersianShaper::shapeLine(const QByteArray& text, PersianFont font) const {
    const PersianFontBlock& block = table_.block(font);
    // The added spaces give every real character a neighbour on each side; they are never output.
    const QByteArray s = ' ' + text + ' ';
    QByteArray out;
    QByteArray latinRun;  // Latin letters and digits keep their own, left-to-right order
    // The waiting Latin run precedes `piece` in logical order, so it is prepended first and ends
    // up to the right of it.
    const auto put = [&](const QByteArray& piece) {
        out.prepend(latinRun);
        out.prepend(piece);
        latinRun.clear();
    };

    Neighbour p2;
    Neighbour p{s[0], classifyPersianChar(table_, s[0])};
    Neighbour cur{s[1], classifyPersianChar(table_, s[1])};
    for (qsizetype i = 1; i + 1 < s.size(); ++i) {
        const Neighbour next{s[i + 1], classifyPersianChar(table_, s[i + 1])};
        const qsizetype letter = table_.formLetters.indexOf(cur.c);
        if (letter >= 0) {
            // A letter between two separators stays isolated. Three dual joiners that are also in
            // `precedingJoiners`, standing between separators, become initial, medial and final.
            // If the middle one is right-only instead of dual, it becomes final and the third
            // isolated, since nothing joins on to a right-only letter. A character in none of the
            // sets counts as a letter here, not as a separator.
            const QByteArray* form = &block.isolated;
            if (p.k.separator && !next.k.separator) {
                form = &block.initial;
            } else if (!p.k.separator && next.k.separator) {
                form = cur.k.joins && !p.k.rightOnly ? &block.final : &block.isolated;
            } else if (!p.k.separator && !next.k.separator) {
                if (cur.k.dual && !p.k.rightOnly)
                    form = &block.medial;
                else if (cur.k.joins && cur.k.rightOnly && !cur.k.dual && !p.k.rightOnly)
                    form = &block.final;
                else
                    form = &block.initial;
            }
            // The forms are stored in reverse: letter 0 takes byte 35 and letter 35 takes byte 0.
            char glyph = byteAt(*form, 35 - letter);
            if (cur.c == table_.ligatureFirst && next.c == table_.ligatureSecond) {
                glyph = ' ';  // the ligature's placeholder, replaced when the alef comes
            } else if (cur.c == table_.ligatureSecond && p.c == table_.ligatureFirst) {
                // The lam's placeholder is the first byte of `out`, because nothing was put since.
                // Lam and alef must both be in `formLetters` to get here.
                if (!out.isEmpty())
                    out.remove(0, 1);
                // The character before the lam decides whether the ligature stands alone or joins.
                if (p2.k.rightOnly || p2.k.separator)
                    glyph = byteAt(block.glyphs, 0);
                else
                    glyph = font == PersianFont::Parwin ? ParwinJoinedLigature : byteAt(block.glyphs, 1);
            }
            put(QByteArray(1, glyph));
        } else if (isLatinLetterOrDigit(cur.c)) {
            // Any other character ends the run, so of "12 34" the 34 comes out on the left.
            latinRun.append(cur.c);
        } else {
            put(mapOtherChar(cur.c, font));
        }
        p2 = p;
        p = cur;
        // The window moves by one; the closing space is only ever `next`.
        cur = next;
    }
    out.prepend(latinRun);
    return out;
}

// The table's own characters are tested before the fixed codes and so win over them.
QByteArray PersianShaper::mapOtherChar(char c, PersianFont font) const {
    const PersianFontBlock& block = table_.block(font);
    const auto glyph = [&](int n) { return QByteArray(1, byteAt(block.glyphs, n)); };
    const bool parwin = font == PersianFont::Parwin;
    if (c == table_.specialChar)
        return glyph(2);
    const char mirrorFirst = byteAt(table_.mirrorPair, 0);
    const char mirrorSecond = byteAt(table_.mirrorPair, 1);
    if (c == mirrorSecond)
        return QByteArray(1, mirrorFirst);
    if (c == mirrorFirst)
        return QByteArray(1, mirrorSecond);
    if (!table_.specialText1.isEmpty() && c == table_.specialText1[0])
        return glyph(3);
    // Only a one-byte text can equal a single character.
    if (table_.specialText2.size() == 1 && c == table_.specialText2[0])
        return glyph(4);
    // Where char is signed, codes above 127 would be negative and miss their labels without the
    // cast.
    switch (static_cast<unsigned char>(c)) {
        case 157: return glyph(6);
        case '.': return parwin ? QByteArray(".") : glyph(7);
        case '-':
        case 150: return parwin ? QByteArray("-") : glyph(8);
        case '/': return glyph(9);
        case '!': return glyph(10);
        case '_': return glyph(11);
        case 186: return QByteArray(";");
        case 187: return glyph(12);
        case 171: return glyph(13);
        case 243: return QByteArray(1, '\xb4');
        case 215: return QByteArray("*");
        case '[': return glyph(15);
        case ']': return glyph(16);
        // One byte becomes three, so the output can be longer than the line.
        case 133: return QByteArray("...");
        case static_cast<unsigned char>(Tatweel):
            switch (font) {
                case PersianFont::Vajeh: return QByteArray(1, '\x83');
                case PersianFont::Tarkib: return QByteArray(1, '\x7f');
                default: return QByteArray("_");
            }
        case 195:
        case 193: return glyph(14);
        case ':': return parwin ? QByteArray("&") : QByteArray(":");
        case '\t': return QByteArray(" ");
        case 240: return QByteArray(1, '\xc8');
        default: return QByteArray(1, c);
    }
}

QString PersianShaper::convertPersianLines(const QString& text, const QString& fontName, bool convert) const {
    const QString crlf = QStringLiteral("\r\n");
    // The added break lets the loop find the last line too, and the final chop takes it off again.
    // "a" plus a break is handled as the lines "a" and "", and keeps its one break.
    const QString all = text + crlf;
    QString result;
    qsizetype start = 0;
    for (qsizetype end = all.indexOf(crlf); end >= 0; end = all.indexOf(crlf, start)) {
        result += convertPersianText(all.mid(start, end - start), fontName, convert) + crlf;
        start = end + 2;
    }
    result.chop(2);
    return result;
}

QString PersianShaper::stretchPersianWord(const QString& word, const QString& fontName,
                                          bool& stretched) const {
    stretched = false;
    if (isBlank(word) || isBlank(fontName) || word.size() < 3)
        return word;
    if (!persianFontByName(fontName))
        return {};
    if (!table_.isLoaded())
        return word;
    // Characters one by one, so that the word keeps every character it holds.
    const QByteArray bytes = platform::encodeText(word, CodePage::Windows1256);
    // The pair that ends in the last byte is not tried. PersianWrap passes a word with its space,
    // so three letters and a space give the pairs 0-1 and 1-2.
    for (qsizetype i = 0; i + 2 < bytes.size(); ++i) {
        const char p = bytes[i];
        const char c = bytes[i + 1];
        // A character between these two would keep shapeLine from seeing the ligature.
        if (p == table_.ligatureFirst && c == table_.ligatureSecond)
            continue;
        const PersianCharClass pk = classifyPersianChar(table_, p);
        const PersianCharClass ck = classifyPersianChar(table_, c);
        // A tatweel listed in `dualJoiners` can be stretched on either side, whatever class its
        // neighbour has.
        if ((pk.dual && (ck.dual || ck.rightOnly)) || (c == Tatweel && ck.dual) ||
            (p == Tatweel && pk.dual)) {
            stretched = true;
            QString result = word;
            // Byte `i` must be character `i` of the word for this position to hold. Each call adds
            // one kashida at most.
            result.insert(i + 1,
                          platform::decodeText(QByteArrayView(&table_.kashida, 1), CodePage::Windows1256));
            return result;
        }
    }
    return word;
}

}  // namespace coursedata
