/*
 * Checks the small text helpers for paths and quoted strings with pairs of input and expected
 * output, mostly at the edges: empty text, blanks, and separators or quotes already there.
 */
#include <gtest/gtest.h>

#include "core/text/pathtext.h"
#include "core/text/quotedtext.h"

namespace {

struct TextCase {
    const char* in;
    const char* out;
};

QString q(const char* text) {
    return QString::fromUtf8(text);
}

TEST(PathText, TrailingSeparators) {
    // Blanks at the end are dropped before the check, so "a/  " gives "a/"; those in front stay.
    const TextCase separator[] = {
        {"C:\\a", "C:\\a\\"}, {"C:\\a\\", "C:\\a\\"}, {"/a/b/", "/a/b/"}, {"a/  ", "a/"},
        {"a  ", "a\\"}, {"  a", "  a\\"}, {"", "\\"},
    };
    for (const TextCase& c : separator) {
        QString path = q(c.in);
        core::addTrailingSeparator(path);
        EXPECT_EQ(path, q(c.out)) << c.in;
    }

    // A forward slash already counts as a separator, so "a/" gains nothing.
    const TextCase backslash[] = {{"", "\\"}, {"a", "a\\"}, {"a\\", "a\\"}, {"a/", "a/"}};
    for (const TextCase& c : backslash)
        EXPECT_EQ(core::addBackslash(q(c.in)), q(c.out)) << c.in;
}

TEST(PathText, FileName) {
    const TextCase names[] = {
        {"C:\\a\\b.txt", "b.txt"}, {"b.txt", "b.txt"}, {"C:\\a\\", ""}, {"/x/y", "y"}, {"", ""},
    };
    for (const TextCase& c : names)
        EXPECT_EQ(core::getFileName(q(c.in)), q(c.out)) << c.in;
}

TEST(PathText, CutAtNul) {
    QString buffer = q("C:\\WIN");
    // Appended by itself, because a NUL inside the literal would end the text q() reads.
    buffer += QChar(u'\0');
    buffer += q("junk");
    EXPECT_EQ(core::cutAtNul(buffer), q("C:\\WIN"));
    EXPECT_EQ(core::cutAtNul(q("abc")), q("abc"));
}

TEST(QuotedText, StripQuotes) {
    // Outer blanks go first, then quotes, but only as a pair: a lone one stays.
    const TextCase strip[] = {
        {"  \"a b\"  ", "a b"}, {"\"a", "\"a"}, {"a\"", "a\""}, {"\"", "\""}, {"\"\"", ""}, {" a ", "a"},
    };
    for (const TextCase& c : strip)
        EXPECT_EQ(core::stripQuotes(q(c.in)), q(c.out)) << c.in;
}

}  // namespace
