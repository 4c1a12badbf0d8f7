/*
 * Checks the text rules for progress entries, with literal inputs and results and no book or file:
 * cutting a path into tags, making a unit's tag from its code, and reading or replacing one
 * comma-separated field of an entry. Fields count from 1, and a number past the last field is an
 * ordinary case for reading and for setting.
 */
#include <gtest/gtest.h>

#include "coursedata/progress/progresspath.h"

using namespace coursedata;

namespace {

TEST(ProgressPath, CutAtEveryClosingBracket) {
    // Text before a tag stays with the piece that its ">" closes; without any ">" there is no
    // piece.
    const std::pair<const char*, QStringList> rows[] = {
        {"<Root><Unit01><L2><Exercise2>", {"<Root>", "<Unit01>", "<L2>", "<Exercise2>"}},
        {"<Root><L2>tail", {"<Root>", "<L2>"}},  // text after the last ">" is ignored
        {"x<Root>y<L2>", {"x<Root>", "y<L2>"}},
        {"", {}},
        {"no tags", {}},
    };
    for (const auto& [path, tags] : rows)
        EXPECT_EQ(splitProgressPath(QString::fromLatin1(path)), tags) << path;
}

TEST(ProgressPath, OneUnitTagRule) {
    // Everything after the U is kept as it stands, so neither two characters nor digits are
    // required.
    EXPECT_EQ(progressUnitTag(QStringLiteral("U01")), QStringLiteral("<Unit01>"));
    EXPECT_EQ(progressUnitTag(QStringLiteral("U123")), QStringLiteral("<Unit123>"));
    EXPECT_EQ(progressUnitTag(QStringLiteral("UAA")), QStringLiteral("<UnitAA>"));
}

TEST(ProgressPath, ReadFields) {
    struct Row {
        const char* text;
        int field;
        const char* value;
    };
    // An empty field and an absent one read alike: field 3 of "clip.wav,True,,9000" and field 4 of
    // "a,b,c" both give empty text.
    const Row rows[] = {
        {"clip.wav,True,1500,9000", 1, "clip.wav"}, {"clip.wav,True,1500,9000", 2, "True"},
        {"clip.wav,True,1500,9000", 3, "1500"},     {"clip.wav,True,1500,9000", 4, "9000"},
        {"clip.wav,True,,9000", 3, ""},             {"a,b,c", 4, ""},
        {"a,b,c,d,e", 4, "d"},                      {"", 2, ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(entryField(QString::fromLatin1(row.text), row.field), QString::fromLatin1(row.value))
            << row.text << " field " << row.field;
}

TEST(ProgressPath, SetFields) {
    struct Row {
        const char* text;
        int field;
        const char* value;
        const char* result;
    };
    // Setting beyond the end fills the gap with empty fields: "a" with field 3 set to x becomes
    // "a,,x".
    const Row rows[] = {
        {"a,b,c,d", 4, "9", "a,b,c,9"},
        {"a,b,c", 4, "9", "a,b,c,9"},  // a three-field text gets its fourth field
        {"a,b,c,d", 2, "True", "a,True,c,d"},
        {"a,b,c,d", 3, "2000", "a,b,2000,d"},
        {"a,b,c,d,e", 4, "9", "a,b,c,9,e"},
        {"a,b,", 2, "x", "a,x"},  // a comma at the end of the result is dropped
        {"a", 3, "x", "a,,x"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(withEntryField(QString::fromLatin1(row.text), row.field, QString::fromLatin1(row.value)),
                  QString::fromLatin1(row.result))
            << row.text << " field " << row.field;
}

}  // namespace
