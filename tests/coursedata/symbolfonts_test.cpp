#include "coursedata/pageobjects/symbolfonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include "coursedata/pageobjects/pageobjectcodec.h"
#include "platform/text/codepages.h"

namespace {

using coursedata::SymbolFont;

// Every sign a page can hold in a symbol font has a symbol, and the font drawn instead has it.
TEST(SymbolFonts, EverySignHasASymbolInTheFallbackFont) {
    const QFont fallback(QString::fromLatin1(coursedata::SymbolFallbackFamily));
    ASSERT_EQ(QFontInfo(fallback).family(), QString::fromLatin1(coursedata::SymbolFallbackFamily));
    const QFontMetrics metrics(fallback);
    struct Case {
        coursedata::SymbolFont font;
        quint8 code;
    };
    // The check-mark dialog's eight signs, the answer marks, Webdings' tick and cross.
    const Case cases[] = {
        {coursedata::SymbolFont::Wingdings, 0xFC}, {coursedata::SymbolFont::Wingdings, 0xFB},
        {coursedata::SymbolFont::Wingdings, 0x75}, {coursedata::SymbolFont::Wingdings, 0x6C},
        {coursedata::SymbolFont::Wingdings, 0x6E}, {coursedata::SymbolFont::Wingdings, 0xAB},
        {coursedata::SymbolFont::Wingdings, 0xEC}, {coursedata::SymbolFont::Wingdings, 0xA4},
        {coursedata::SymbolFont::Webdings, 0x61},  {coursedata::SymbolFont::Webdings, 0x72}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const char16_t symbol = coursedata::symbolForCode(c.font, c.code);
        ASSERT_NE(symbol, 0);
        EXPECT_TRUE(metrics.inFont(QChar(symbol)));
        // The text as a page object file gives it: the byte read in the file's code page.
        const QString stored =
            platform::decodeText(QByteArray(1, char(c.code)), coursedata::PageObjectCodePage);
        EXPECT_EQ(coursedata::toUnicodeSymbols(c.font, stored), QString(QChar(symbol)));
    }
}

TEST(SymbolFonts, FaceNamesAndUnknownCodes) {
    EXPECT_EQ(coursedata::symbolFontOf(QStringLiteral("WingDings")), coursedata::SymbolFont::Wingdings);
    EXPECT_EQ(coursedata::symbolFontOf(QStringLiteral(" webdings ")), coursedata::SymbolFont::Webdings);
    EXPECT_EQ(coursedata::symbolFontOf(QStringLiteral("Arial")), coursedata::SymbolFont::None);
    EXPECT_EQ(coursedata::symbolForCode(coursedata::SymbolFont::Wingdings, 'J'), 0);
    EXPECT_EQ(coursedata::toUnicodeSymbols(coursedata::SymbolFont::Wingdings, QStringLiteral("J")),
              QStringLiteral("J"));
    EXPECT_EQ(coursedata::toUnicodeSymbols(coursedata::SymbolFont::None, QStringLiteral("\u00FC")),
              QStringLiteral("\u00FC"));
}

}  // namespace
