#include <gtest/gtest.h>

#include "platform/text/codepages.h"

using platform::CodePage;

TEST(CodePages, EveryByteRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    for (CodePage cp : {CodePage::Windows1252, CodePage::Windows1256}) {
        const QString text = platform::decodeText(all, cp);
        ASSERT_EQ(text.size(), 256);
        EXPECT_EQ(platform::encodeText(text, cp), all);
    }
}

struct KnownMapping {
    CodePage codePage;
    unsigned char byte;
    char16_t character;
};

class CodePageMapping : public ::testing::TestWithParam<KnownMapping> {};

TEST_P(CodePageMapping, DecodesAndEncodesBothWays) {
    const KnownMapping m = GetParam();
    const QByteArray bytes(1, static_cast<char>(m.byte));
    EXPECT_EQ(platform::decodeText(bytes, m.codePage), QString(QChar(m.character)));
    EXPECT_EQ(platform::encodeText(QString(QChar(m.character)), m.codePage), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Known, CodePageMapping,
    ::testing::Values(KnownMapping{CodePage::Windows1256, 0xC7, 0x0627},  // alef
                      KnownMapping{CodePage::Windows1256, 0x81, 0x067E},  // peh
                      KnownMapping{CodePage::Windows1252, 0x80, 0x20AC},  // euro sign
                      KnownMapping{CodePage::Windows1252, 0x81, 0x0081},  // undefined: kept as is
                      KnownMapping{CodePage::Windows1252, 0xE9, 0x00E9},
                      KnownMapping{CodePage::Windows1256, 0x41, 0x0041}));

TEST(CodePages, CharactersThePageLacksBecomeTheReplacement) {
    // A Persian letter has no place in 1252, a Chinese character in neither page.
    EXPECT_EQ(platform::encodeText(QStringLiteral("a\u0627b"), CodePage::Windows1252), "a?b");
    EXPECT_EQ(platform::encodeText(QStringLiteral("\u4E2D"), CodePage::Windows1252), "?");
    EXPECT_EQ(platform::encodeText(QStringLiteral("\u4E2D"), CodePage::Windows1256), "?");
    EXPECT_EQ(platform::encodeText(QStringLiteral("\u4E2D"), CodePage::Windows1256, '_'), "_");
}

TEST(CodePages, PersianLettersAndDigitsTheWindows1256PageLacksGetWindowsBestFit) {
    // Farsi yeh is written as Arabic yeh (0xED); Persian and Arabic-Indic digits as ASCII digits.
    EXPECT_EQ(platform::encodeText(QStringLiteral("\u0645\u06CC \u06F1\u06F4\u06F0\u06F3 \u0661\u0669"),
                                   CodePage::Windows1256),
              QByteArray("\xE3\xED 1403 19"));
    // Keheh is in the page itself (0x98).
    EXPECT_EQ(platform::encodeText(QStringLiteral("\u06A9"), CodePage::Windows1256), QByteArray("\x98"));
    // The Windows-1252 page gets no Persian best fit.
    EXPECT_EQ(platform::encodeText(QStringLiteral("\u06F1"), CodePage::Windows1252), "?");
}
