/*
 * Checks the text helpers for paths and for quoted, comma-separated lines, which work on strings
 * alone, so none of the paths has to exist. Most tests run a table of input and expected text
 * through one function. Both slash and backslash count as separators, and a backslash is what gets
 * added when one is lacking. The field reader is different: it is called again and again on one
 * line and carries its place from call to call.
 */
#include <gtest/gtest.h>

#include "core/system/pathtext.h"
#include "core/system/quotedtext.h"

namespace {

struct TextCase {
    const char* in;
    const char* out;
};

QString q(const char* text) {
    return QString::fromUtf8(text);
}

TEST(SystemPathText, TrailingSeparators) {
    // Spaces at the end are dropped before the last character is looked at, so "a/  " becomes "a/"
    // and gains nothing. Spaces at the front stay.
    const TextCase separator[] = {
        {"C:\\a", "C:\\a\\"}, {"C:\\a\\", "C:\\a\\"}, {"/a/b/", "/a/b/"}, {"a/  ", "a/"},
        {"a  ", "a\\"}, {"  a", "  a\\"}, {"", "\\"},
    };
    for (const TextCase& c : separator) {
        // The function changes its argument, so each case needs a string of its own; addBackslash
        // below returns its result instead.
        QString path = q(c.in);
        core::addTrailingSeparator(path);
        EXPECT_EQ(path, q(c.out)) << c.in;
    }

    const TextCase backslash[] = {{"", "\\"}, {"a", "a\\"}, {"a\\", "a\\"}, {"a/", "a/"}};
    for (const TextCase& c : backslash)
        EXPECT_EQ(core::addBackslash(q(c.in)), q(c.out)) << c.in;
}

TEST(SystemPathText, FileNameAndExtension) {
    const TextCase names[] = {
        {"C:\\a\\b.txt", "b.txt"}, {"b.txt", "b.txt"}, {"C:\\a\\", ""}, {"/x/y", "y"}, {"", ""},
    };
    for (const TextCase& c : names)
        EXPECT_EQ(core::getFileName(q(c.in)), q(c.out)) << c.in;

    // Only a dot after the last separator counts: "C:\\a.b\\file" has none, although its folder
    // does. The last dot decides, so "x.tar.gz" gives "gz", and the letter case is kept.
    const TextCase extensions[] = {
        {"C:\\dir\\FILE.WAV", "WAV"}, {"x.tar.gz", "gz"}, {"file.", ""}, {"file", ""},
        {"C:\\a.b\\file", ""}, {"/a.b/c", ""}, {".hidden", "hidden"},
    };
    for (const TextCase& c : extensions)
        EXPECT_EQ(core::getFileExtension(q(c.in)), q(c.out)) << c.in;
}

TEST(SystemPathText, CutAtNul) {
    // Put together in pieces because q reads a C string and would stop at the NUL itself.
    QString buffer = q("C:\\WIN");
    buffer += QChar(u'\0');
    buffer += q("junk");
    EXPECT_EQ(core::cutAtNul(buffer), q("C:\\WIN"));
    EXPECT_EQ(core::cutAtNul(q("abc")), q("abc"));
}

TEST(SystemQuotedText, StripQuotes) {
    // Outer spaces go first, then the quotes, but only as a pair. A lone quote is both first and
    // last character and must still stay.
    const TextCase strip[] = {
        {"  \"a b\"  ", "a b"}, {"\"a", "\"a"}, {"a\"", "a\""}, {"\"", "\""}, {"\"\"", ""}, {" a ", "a"},
    };
    for (const TextCase& c : strip)
        EXPECT_EQ(core::stripQuotes(q(c.in)), q(c.out)) << c.in;
}

TEST(SystemQuotedText, NextCommaFieldWalksALine) {
    struct Field {
        const char* text;
        bool error;
    };
    struct Case {
        const char* line;
        std::vector<Field> fields;
    };
    // A field is in error when it is empty, when its quote is never closed, or when something
    // stands between the closing quote and the comma. In the first line the space after "d,e" is
    // enough for that. A comma at the end of a line leaves one more field, empty and in error.
    const Case cases[] = {
        {"abc, \"d,e\" ,f", {{"abc", false}, {"d,e", true}, {"f", false}}},
        {"  a b  ,\" c \",", {{"a b", false}, {"c", false}, {"", true}}},
        {",x", {{"", true}, {"x", false}}},
        {"\"x\"y, z ", {{"x", true}, {"z", false}}},
        {"\"open, field", {{"open, field", true}}},
        {"\"\",a", {{"", true}, {"a", false}}},
    };
    for (const Case& c : cases) {
        const QString line = q(c.line);
        qsizetype position = 0;
        for (const Field& expected : c.fields) {
            // Starts as the opposite of what is expected, so a call that never sets the flag
            // fails.
            bool error = !expected.error;
            EXPECT_EQ(core::nextCommaField(line, position, error), q(expected.text)) << c.line;
            EXPECT_EQ(error, expected.error) << c.line << " / " << expected.text;
        }
        EXPECT_EQ(position, line.size()) << c.line;
    }
}

}  // namespace
