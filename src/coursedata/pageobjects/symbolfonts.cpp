#include "coursedata/pageobjects/symbolfonts.h"

#include "coursedata/pageobjects/pageobjectcodec.h"
#include "platform/text/codepages.h"

namespace coursedata {
namespace {

struct SymbolCode {
    quint8 code;
    char16_t symbol;
};

// The Wingdings signs of the check-mark dialog and the answer marks (tick and cross).
constexpr SymbolCode WingdingsCodes[] = {
    {0xFC, u'\u2713'},  // tick (check mark, check box, right answer)
    {0xFB, u'\u2717'},  // cross (wrong answer)
    {0x75, u'\u25C6'},  // black diamond
    {0x6C, u'\u25CF'},  // black circle
    {0x6E, u'\u25A0'},  // black square
    {0xAB, u'\u2605'},  // black star
    {0xEC, u'\u2B08'},  // arrow pointing up and right
    {0xA4, u'\u25C9'},  // fisheye
};

// Webdings' own tick and cross.
constexpr SymbolCode WebdingsCodes[] = {
    {0x61, u'\u2713'},
    {0x72, u'\u2717'},
};

template <size_t N>
char16_t find(const SymbolCode (&table)[N], quint8 code) {
    for (const SymbolCode& entry : table)
        if (entry.code == code)
            return entry.symbol;
    return 0;
}

}  // namespace

SymbolFont symbolFontOf(const QString& faceName) {
    const QString name = faceName.trimmed();
    if (name.compare(u"Wingdings", Qt::CaseInsensitive) == 0)
        return SymbolFont::Wingdings;
    if (name.compare(u"Webdings", Qt::CaseInsensitive) == 0)
        return SymbolFont::Webdings;
    return SymbolFont::None;
}

char16_t symbolForCode(SymbolFont font, quint8 code) {
    switch (font) {
        case SymbolFont::Wingdings: return find(WingdingsCodes, code);
        case SymbolFont::Webdings: return find(WebdingsCodes, code);
        case SymbolFont::None: break;
    }
    return 0;
}

QString toUnicodeSymbols(SymbolFont font, const QString& text) {
    if (font == SymbolFont::None)
        return text;
    // Texts of page objects were read in their code page, so each byte is found through it.
    QString shown = text;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QByteArray byte = platform::encodeText(QString(shown[i]), coursedata::PageObjectCodePage);
        const char16_t symbol = byte.size() == 1 ? symbolForCode(font, static_cast<quint8>(byte[0])) : 0;
        if (symbol != 0)
            shown[i] = QChar(symbol);
    }
    return shown;
}

}  // namespace coursedata
