#include "platform/text/casefolding.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

QString utf16(std::initializer_list<char16_t> units) {
    QString text;
    for (char16_t unit : units)
        text += QChar(unit);
    return text;
}

// Two names have the same key exactly when Qt's case-insensitive comparison finds them
// equal, lone surrogates, surrogate pairs and letters outside ASCII among them.
TEST(CaseFoldedKey, EqualExactlyWhenTheNamesCompareEqualWithoutCase) {
    const struct {
        QString a;
        QString b;
    } rows[] = {
        {QStringLiteral("Logo"), QStringLiteral("LOGO")},
        {QStringLiteral("Logo"), QStringLiteral("Log")},
        {utf16({u'B', 0xDC00}), utf16({u'b', 0xDC00})},
        {utf16({u'B', 0xDC00}), utf16({u'b', 0xFFFD})},
        {utf16({0xD800, u'A'}), utf16({0xD800, u'a'})},
        {utf16({u'A', 0xD801, 0xDC00}), utf16({u'a', 0xD801, 0xDC28})},  // Deseret capital and small long I
        {utf16({u'A', 0xD801, 0xDC00}), utf16({u'a', 0xD801})},
        {utf16({0x0400}), utf16({0x0450})},  // Cyrillic capital and small IE with grave
        {utf16({0x00C4, 0xDC00}), utf16({0x00E4, 0xDC00})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(row.a.size()).arg(row.b.size()).toStdString());
        const bool equal = row.a.compare(row.b, Qt::CaseInsensitive) == 0;
        EXPECT_EQ(platform::caseFoldedKey(row.a) == platform::caseFoldedKey(row.b), equal)
            << "names compare " << (equal ? "equal" : "different");
    }
}

}  // namespace
