#include <gtest/gtest.h>

#include <QDir>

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
    const TextCase separator[] = {
        {"C:\\a", "C:\\a\\"}, {"C:\\a\\", "C:\\a\\"}, {"/a/b/", "/a/b/"}, {"a/  ", "a/"},
        {"a  ", "a\\"}, {"  a", "  a\\"}, {"", "\\"},
    };
    for (const TextCase& c : separator) {
        QString path = q(c.in);
        core::addTrailingSeparator(path);
        EXPECT_EQ(path, q(c.out)) << c.in;
    }

    const TextCase slash[] = {{" a ", "a/"}, {"a\\", "a\\"}, {"a/", "a/"}, {"", "/"}};
    for (const TextCase& c : slash) {
        QString path = q(c.in);
        core::addTrailingSlash(path);
        EXPECT_EQ(path, q(c.out)) << c.in;
    }

    const TextCase backslash[] = {{"", "\\"}, {"a", "a\\"}, {"a\\", "a\\"}, {"a/", "a/"}};
    for (const TextCase& c : backslash)
        EXPECT_EQ(core::addBackslash(q(c.in)), q(c.out)) << c.in;
}

TEST(SystemPathText, FileNameFolderAndExtension) {
    const TextCase names[] = {
        {"C:\\a\\b.txt", "b.txt"}, {"b.txt", "b.txt"}, {"C:\\a\\", ""}, {"/x/y", "y"}, {"", ""},
    };
    for (const TextCase& c : names)
        EXPECT_EQ(core::getFileName(q(c.in)), q(c.out)) << c.in;

    const TextCase folders[] = {
        {"C:\\a\\b.txt", "C:\\a\\"}, {"b.txt", ""}, {"\\b", "\\"}, {"/x/y", "/x/"},
    };
    for (const TextCase& c : folders)
        EXPECT_EQ(core::getFolderPath(q(c.in)), q(c.out)) << c.in;
    EXPECT_EQ(core::getFolderPath(QString()), QDir::currentPath() + u'/');

    const TextCase extensions[] = {
        {"C:\\dir\\FILE.WAV", "WAV"}, {"x.tar.gz", "gz"}, {"file.", ""}, {"file", ""},
        {"C:\\a.b\\file", ""}, {"/a.b/c", ""}, {".hidden", "hidden"},
    };
    for (const TextCase& c : extensions)
        EXPECT_EQ(core::getFileExtension(q(c.in)), q(c.out)) << c.in;
}

TEST(SystemPathText, UncPaths) {
    const std::pair<const char*, bool> unc[] = {
        {"\\\\s", true}, {"//s", true}, {"\\/s", true}, {"/\\s", true},
        {"\\\\", true}, {"\\", false}, {"\\a", false}, {"", false}, {"C:\\", false},
    };
    for (const auto& [path, expected] : unc)
        EXPECT_EQ(core::isUncPath(q(path)), expected) << path;

    EXPECT_EQ(core::getUncShareName(q("\\\\srv\\share\\dir\\f")), q("\\\\srv\\share"));
    EXPECT_EQ(core::getUncShareName(q("\\\\srv\\share")), q("\\\\srv\\share"));
    EXPECT_EQ(core::getUncShareName(q("\\\\srv")), q("\\\\srv"));
    EXPECT_EQ(core::getUncShareName(q("C:\\a\\b")), std::nullopt);
}

TEST(SystemPathText, PathLengthAndNul) {
    EXPECT_TRUE(core::isPathLengthValid(QString(259, u'a')));
    EXPECT_FALSE(core::isPathLengthValid(QString(260, u'a')));

    QString buffer = q("C:\\WIN");
    buffer += QChar(u'\0');
    buffer += q("junk");
    EXPECT_EQ(core::cutAtNul(buffer), q("C:\\WIN"));
    EXPECT_EQ(core::cutAtNul(q("abc")), q("abc"));
}

TEST(SystemQuotedText, StripTrimAndQuote) {
    const TextCase strip[] = {
        {"  \"a b\"  ", "a b"}, {"\"a", "\"a"}, {"a\"", "a\""}, {"\"", "\""}, {"\"\"", ""}, {" a ", "a"},
    };
    for (const TextCase& c : strip)
        EXPECT_EQ(core::stripQuotes(q(c.in)), q(c.out)) << c.in;

    const TextCase trim[] = {{" \"a\" ", "a"}, {"\"a", "a"}, {"a\"", "a"}, {"\"", ""}, {"a", "a"}};
    for (const TextCase& c : trim) {
        QString text = q(c.in);
        core::trimQuotes(text);
        EXPECT_EQ(text, q(c.out)) << c.in;
    }

    EXPECT_EQ(core::quoteText(q(" a ")), q("\"a\""));
    EXPECT_EQ(core::quoteText(q(" \"a\" ")), q("\"a\""));
    EXPECT_EQ(core::quoteText(q(" \"a\" "), true), q("\"\"a\"\""));
    EXPECT_EQ(core::quoteText(q(" a "), false, false), q("\" a \""));
}

TEST(SystemQuotedText, FindOutsideQuotes) {
    struct Case {
        const char* text;
        const char* sought;
        qsizetype start;
        Qt::CaseSensitivity compare;
        qsizetype expected;
    };
    const Case cases[] = {
        {"a,b", ",", 0, Qt::CaseSensitive, 1},
        {"a,b,c", ",", 2, Qt::CaseSensitive, 3},
        {"\"a,b\",c", ",", 0, Qt::CaseSensitive, 5},  // past the quoted section
        {"x\"q\"y,z", ",", 0, Qt::CaseSensitive, 5},  // quotes closed before the match
        {"\"a,b\" \"c,d\",e", ",", 0, Qt::CaseSensitive, -1},  // another section opens first
        {"\"a,b\"", ",", 0, Qt::CaseSensitive, -1},  // no match after the section
        {"\"a,b", ",", 0, Qt::CaseSensitive, -1},  // the section never closes
        {"abc", ",", 0, Qt::CaseSensitive, -1},
        {"xAy", "a", 0, Qt::CaseInsensitive, 1},
        {"xAy", "a", 0, Qt::CaseSensitive, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::findOutsideQuotes(c.start, q(c.text), q(c.sought), c.compare), c.expected)
            << c.text;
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
            bool error = !expected.error;
            EXPECT_EQ(core::nextCommaField(line, position, error), q(expected.text)) << c.line;
            EXPECT_EQ(error, expected.error) << c.line << " / " << expected.text;
        }
        EXPECT_EQ(position, line.size()) << c.line;
    }
}

}  // namespace
