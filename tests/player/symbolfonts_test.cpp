#include "player/painter/symbolfonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include "coursedata/pageobjects/pageobjectcodec.h"
#include "platform/text/codepages.h"

namespace {

using player::SymbolFont;

// Every sign a page can hold in a symbol font has a symbol, and the font drawn instead has it.
TEST(SymbolFonts, EverySignHasASymbolInTheFallbackFont) {
    const QFont fallback(QString::fromLatin1(player::SymbolFallbackFamily));
    ASSERT_EQ(QFontInfo(fallback).family(), QString::fromLatin1(player::SymbolFallbackFamily));
    const QFontMetrics metrics(fallback);
    struct Case {
        SymbolFont font;
        quint8 code;
    };
    // The check-mark dialog's eight signs, the answer marks, Webdings' tick and cross.
    const Case cases[] = {{SymbolFont::Wingdings, 0xFC}, {SymbolFont::Wingdings, 0xFB},
                          {SymbolFont::Wingdings, 0x75}, {SymbolFont::Wingdings, 0x6C},
                          {SymbolFont::Wingdings, 0x6E}, {SymbolFont::Wingdings, 0xAB},
                          {SymbolFont::Wingdings, 0xEC}, {SymbolFont::Wingdings, 0xA4},
                          {SymbolFont::Webdings, 0x61},  {SymbolFont::Webdings, 0x72}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const char16_t symbol = player::symbolForCode(c.font, c.code);
        ASSERT_NE(symbol, 0);
        EXPECT_TRUE(metrics.inFont(QChar(symbol)));
        // The text as a page object file gives it: the byte read in the file's code page.
        const QString stored =
            platform::decodeText(QByteArray(1, char(c.code)), coursedata::PageObjectCodePage);
        EXPECT_EQ(player::toUnicodeSymbols(c.font, stored), QString(QChar(symbol)));
    }
}

TEST(SymbolFonts, FaceNamesAndUnknownCodes) {
    EXPECT_EQ(player::symbolFontOf(QStringLiteral("WingDings")), SymbolFont::Wingdings);
    EXPECT_EQ(player::symbolFontOf(QStringLiteral(" webdings ")), SymbolFont::Webdings);
    EXPECT_EQ(player::symbolFontOf(QStringLiteral("Arial")), SymbolFont::None);
    EXPECT_EQ(player::symbolForCode(SymbolFont::Wingdings, 'J'), 0);
    EXPECT_EQ(player::toUnicodeSymbols(SymbolFont::Wingdings, QStringLiteral("J")), QStringLiteral("J"));
    EXPECT_EQ(player::toUnicodeSymbols(SymbolFont::None, QStringLiteral("\u00FC")), QStringLiteral("\u00FC"));
}

}  // namespace
