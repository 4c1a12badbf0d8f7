/*
 * Checks how an article page is put together from references and how the addresses clicked in it
 * are sorted into kinds. A test fills an in-memory page store, hands its loader to
 * buildArticlePage with a list of references and compares the HTML that comes back: the head of
 * the first reference's page, then one table per article found. The store notes each page asked
 * for, so repeated reads show up. The two halves meet in the link form: the builder writes
 * "page.htm@anchor", and classifyLink takes that form for an article.
 */
#include "dictionary/articles/articlepage.h"

#include <gtest/gtest.h>

#include <map>

#include "dictionary/articles/articlelinks.h"
#include "support/logcapture.h"

using dictionary::ArticleLink;
using dictionary::ArticleReference;
using dictionary::buildArticlePage;

namespace {

// A record is a 4-character sort prefix, a 4-character page name and the anchor field, whose last
// character is dropped: "00030001bank0001x" sorts as 0003 and names bank0001 on page 0001. The
// calls below split their literals at these borders.
ArticleReference record(const char* text) {
    return ArticleReference::fromRecord(QByteArray(text));
}

// Pages by name, counting their loads.
struct Pages {
    explicit Pages(std::map<QString, QByteArray> stored) : pages(std::move(stored)) {}

    std::map<QString, QByteArray> pages;
    std::vector<QString> loads;

    // The returned function holds a pointer to this object, so the Pages must outlive it. A
    // request is noted before the lookup, so a page that is not stored counts as a load too.
    dictionary::ArticlePageLoader loader() {
        return [this](const QString& name) -> std::optional<QByteArray> {
            loads.push_back(name);
            const auto it = pages.find(name);
            return it == pages.end() ? std::nullopt : std::optional<QByteArray>(it->second);
        };
    }
};

// The head runs through the first end marker, and each article from its A NAME through the next
// one. The closing html tag lies after the last marker, so it belongs to no article and is missing
// from the pages expected below.
const QByteArray Bank =
    "<html><b>head</b><!--end-->"
    "<A NAME=\"bank0001\">bank, shore <a href=\"0002.htm#river001\">river</a><!--end-->"
    "<A NAME=\"bank0002\">bank, money<!--end-->"
    "<A NAME=\"bank0003\">bank, tilt <a href=\"x.WAV\">say</a><!--end--></html>";

TEST(ArticlePage, ThreeReferencesIntoOnePageGiveThreeTablesInPrefixOrder) {
    Pages pages({{QStringLiteral("0001"), Bank}});
    const QString page = buildArticlePage({record("0003"
                                                  "0001"
                                                  "bank0001x"),
                                           record("0001"
                                                  "0001"
                                                  "bank0003x"),
                                           record("0002"
                                                  "0001"
                                                  "bank0002x"),
                                           record("0002"
                                                  "0001"
                                                  "bank0002x")},
                                          pages.loader());
    // Prefixes 0001, 0002 and 0003 put bank0003 first and bank0001 last, against the order of the
    // list. In the link to another article "#" has become "@"; the link to the sound is unchanged.
    EXPECT_EQ(page, QStringLiteral(
                        "<html><b>head</b><!--end-->"
                        "<TABLE><TR><TD><A NAME=\"bank0003\">bank, tilt <a href=\"x.WAV\">say</a><!--end-->"
                        "<TABLE><TR><TD><A NAME=\"bank0002\">bank, money<!--end-->"
                        "<TABLE><TR><TD><A NAME=\"bank0001\">bank, shore "
                        "<a href=\"0002.htm@river001\">river</a><!--end-->"));
    EXPECT_EQ(pages.loads.size(), 1u);  // the duplicate reference is dropped; the page is read once
}

TEST(ArticlePage, MissingPiecesAreSkippedAndTheOrderKept) {
    Pages pages({{QStringLiteral("0001"), Bank},
                 {QStringLiteral("0002"), "<h2>other<!--end--><A NAME=\"river001\">river<!--end-->"},
                 {QStringLiteral("0003"), "<A NAME=\"noend001\">no end marker anywhere"}});
    testsupport::LogCapture log;
    // The first three references fail in different ways: no such anchor on the page, no such page,
    // and an article without an end marker. The last two are good and keep their order.
    const QString page = buildArticlePage({record("0001"
                                                  "0001"
                                                  "nothere1x"),
                                           record("0002"
                                                  "0004"
                                                  "anything"),
                                           record("0003"
                                                  "0003"
                                                  "noend001x"),
                                           record("0004"
                                                  "0002"
                                                  "river001x"),
                                           record("0005"
                                                  "0001"
                                                  "bank0002x")},
                                          pages.loader());
    // The head still comes from page 0001, the first reference's page, though that reference's own
    // article was not found. The head of page 0002 is not used.
    EXPECT_EQ(page, QStringLiteral("<html><b>head</b><!--end-->"
                                   "<TABLE><TR><TD><A NAME=\"river001\">river<!--end-->"
                                   "<TABLE><TR><TD><A NAME=\"bank0002\">bank, money<!--end-->"));
    // At least one line for each of the three skipped references; more are allowed.
    EXPECT_GE(log.lines().size(), 3);
}

TEST(ArticlePage, AFirstPageWithoutHeadGivesAPageWithoutOne) {
    Pages pages({{QStringLiteral("0001"), Bank}, {QStringLiteral("0003"), "no marker"}});
    const QString expected = QStringLiteral("<TABLE><TR><TD><A NAME=\"bank0002\">bank, money<!--end-->");
    // Adjacent literals join, so the loop runs twice, with "00000009whatever1" and
    // "00000003whatever1". Prefix 0000 sorts them before the good record, which makes theirs the
    // page the head is looked for in; the head of page 0001 does not step in for it.
    for (const char* first : {"0000"
                              "0009"
                              "whatever1",
                              "0000"
                              "0003"
                              "whatever1"}) {  // missing; no marker
        testsupport::LogCapture log;
        EXPECT_EQ(buildArticlePage({record(first), record("0001"
                                                          "0001"
                                                          "bank0002x")},
                                   pages.loader()),
                  expected)
            << first;
        EXPECT_FALSE(log.lines().isEmpty());
    }
    EXPECT_EQ(buildArticlePage({}, pages.loader()), QString());
}

TEST(ArticlePage, RecordsMatchTheirAnchorAsAPrefixLinksMatchItWhole) {
    Pages pages({{QStringLiteral("0001"), Bank}});
    // A record's anchor is its field less the last character, the start of an anchor's name.
    EXPECT_TRUE(buildArticlePage({record("0001"
                                         "0001"
                                         "bank000x")},
                                 pages.loader())
                    .contains(u"bank, shore"));
    // A link names the article whole: bank0003, not the first name that begins "bank000".
    const QString linked = buildArticlePage(
        {ArticleReference::fromLink(QStringLiteral("0001"), QStringLiteral("bank0003"))}, pages.loader());
    EXPECT_TRUE(linked.contains(u"bank, tilt"));
    EXPECT_FALSE(linked.contains(u"bank, shore"));
    // The same "bank000" as a link equals no name in full, so no table is written.
    EXPECT_FALSE(
        buildArticlePage({ArticleReference::fromLink(QStringLiteral("0001"), QStringLiteral("bank000"))},
                         pages.loader())
            .contains(u"TABLE"));
}

TEST(ArticlePage, PagesAreReadInTheDictionaryCodePage) {
    // 0xE9 is "é" and 0xC7 the Persian alef in Windows-1256.
    Pages pages(
        {{QStringLiteral("0001"), QByteArray("<!--end--><A NAME=\"caf00001\">caf\xE9 \xC7<!--end-->")}});
    // Both bytes have to come out right: read as Latin-1, 0xE9 would still give "é", but 0xC7
    // would give "Ç" in place of the alef.
    EXPECT_TRUE(buildArticlePage({record("0001"
                                         "0001"
                                         "caf00001x")},
                                 pages.loader())
                    .contains(QString::fromUtf16(u"caf\u00E9 \u0627")));
}

TEST(ArticlePage, FrenchMeaningPage) {
    // The whole page is compared, so a change to any tag or attribute fails here; the meaning
    // stands between the font tags.
    EXPECT_EQ(dictionary::buildFrenchMeaningPage(QString::fromUtf16(u"\u0633\u06CC\u0628")),
              QString::fromUtf16(
                  u"<html dir='rtl'><head><meta http-equiv='Content-Type' content='text/html; "
                  u"charset=windows-1256'>"
                  u"<meta http-equiv='Content-Language' content='fa'><title>New Page 1</title></head>"
                  u"<body bgcolor='#ff8c94'><p><b><font face='Tahoma' size='2'>\u0633\u06CC\u0628"
                  u"</font></b></p></body></html>"));
}

TEST(ArticleLinks, Classification) {
    // The page name is the last part of the path without ".htm", and the anchor follows the "@". A
    // wave name keeps its extension and its case, and ".WAV" counts as ".wav". An "@" alone does
    // not make an article: the mail address and the web address with "a.htm@x" in the middle of
    // its path are browsed, and so is the "#" form.
    const struct {
        const char* address;
        ArticleLink::Kind kind;
        const char* a;  // the wave name, or the page
        const char* b;  // the anchor
    } cases[] = {
        {"C:\\Temp\\0123.htm@abcd", ArticleLink::Kind::Article, "0123", "abcd"},
        {"file:///tmp/run/0123.htm@abcd", ArticleLink::Kind::Article, "0123", "abcd"},
        {"file:///tmp/Gif/bank0001.WAV", ArticleLink::Kind::Pronunciation, "bank0001.WAV", ""},
        {"C:\\Temp\\cat00001.wav", ArticleLink::Kind::Pronunciation, "cat00001.wav", ""},
        {"mailto:a@b", ArticleLink::Kind::Browse, "", ""},
        {"https://example.org/a.htm@x/page.html", ArticleLink::Kind::Browse, "", ""},
        {"0123.htm#abcd", ArticleLink::Kind::Browse, "", ""},
    };
    for (const auto& c : cases) {
        const ArticleLink link = dictionary::classifyLink(QString::fromLatin1(c.address));
        EXPECT_EQ(link.kind, c.kind) << c.address;
        // Just the fields that belong to the kind are compared; for a Browse row the kind is the
        // whole check, and its empty strings are not looked at.
        if (c.kind == ArticleLink::Kind::Pronunciation) {
            EXPECT_EQ(link.waveName, QLatin1String(c.a)) << c.address;
        } else if (c.kind == ArticleLink::Kind::Article) {
            EXPECT_EQ(link.pageName, QLatin1String(c.a)) << c.address;
            EXPECT_EQ(link.anchor, QLatin1String(c.b)) << c.address;
        }
    }
}

}  // namespace
