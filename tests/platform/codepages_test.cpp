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
                      KnownMapping{CodePage::Windows1256, 0xED, 0x06CC},  // Persian yeh: no dots
                      KnownMapping{CodePage::Windows1256, 0x98, 0x06A9},  // Persian kaf (keheh)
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
    // The Arabic yeh is written as the page's yeh (0xED); Persian and Arabic-Indic digits as
    // ASCII digits.
    EXPECT_EQ(platform::encodeText(QStringLiteral("\u0645\u064A \u06F1\u06F4\u06F0\u06F3 \u0661\u0669"),
                                   CodePage::Windows1256),
              QByteArray("\xE3\xED 1403 19"));
    // The Windows-1252 page gets no Persian best fit.
    EXPECT_EQ(platform::encodeText(QStringLiteral("\u06F1"), CodePage::Windows1252), "?");
}

// Fields whose text must never be replaced: a text is held whole, or the characters it loses
// are named.
TEST(CodePages, ExactEncodingNamesWhatThePageCannotHold) {
    struct Row {
        QString text;
        CodePage codePage;
        std::optional<QByteArray> bytes;
        QString notHeld;
    };
    const Row rows[] = {
        {QStringLiteral("\u06A9\u062A\u0627\u0628 \u06CC\u06F2"), CodePage::Windows1256,
         QByteArray("\x98\xCA\xC7\xC8 \xED\x32"), QString()},
        {QStringLiteral("caf\u00E9"), CodePage::Windows1256, QByteArray("caf\xE9"), QString()},
        {QStringLiteral("?"), CodePage::Windows1256, QByteArray("?"), QString()},
        {QStringLiteral("a\u4E2Db\u4E2D\U0001F600"), CodePage::Windows1256, std::nullopt,
         QStringLiteral("\u4E2D\U0001F600")},
        {QStringLiteral("\u0627"), CodePage::Windows1252, std::nullopt, QStringLiteral("\u0627")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(platform::encodeTextExactly(row.text, row.codePage), row.bytes);
        EXPECT_EQ(platform::charactersNotHeld(row.text, row.codePage), row.notHeld);
    }
}
