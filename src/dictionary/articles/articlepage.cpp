/*
 * Assembles article pages in memory by cutting pieces out of stored pages at their end markers.
 * buildArticlePage sorts the references, fetches each page through a cache that lives for one
 * build, takes the head from the first reference's page and appends one article per reference. The
 * French meaning page uses none of this: it is a fixed frame around the given text.
 */
#include "dictionary/articles/articlepage.h"

#include <QHash>

#include "coursedata/dictionaryfiles/dictionarytext.h"
#include "dictionary/logging.h"

namespace dictionary {
namespace {

const QString EndMarker = QStringLiteral("<!--end-->");

// Each page once per build, however many references point into it.
class PageCache {
public:
    explicit PageCache(const ArticlePageLoader& loader) : loader_(loader) {}

    // A failed load is stored as an empty optional too, so a missing page is asked for and logged
    // once per build. The returned reference points into the hash and may not outlive the next
    // call, which can insert and move the entries.
    const std::optional<QString>& page(const QString& pageName) {
        auto it = pages_.find(pageName);
        if (it == pages_.end()) {
            std::optional<QString> text;
            if (const std::optional<QByteArray> bytes = loader_ ? loader_(pageName) : std::nullopt)
                text = coursedata::bytesToText(*bytes);
            else
                qCWarning(lcDictionary) << "article page" << pageName << "is not in the archive";
            it = pages_.insert(pageName, text);
        }
        return *it;
    }

private:
    const ArticlePageLoader& loader_;
    QHash<QString, std::optional<QString>> pages_;
};

// The page's text up to and including the "<" of its first end marker; "" when it has none.
QString headOf(const QString& page, const QString& pageName) {
    const qsizetype end = page.indexOf(EndMarker);
    if (end < 0) {
        qCWarning(lcDictionary) << "article page" << pageName << "has no end marker; the page has no head";
        return {};
    }
    return page.left(end + 1);
}

// The reference's article as a table of its own; "" when its anchor or its end is missing.
QString articleOf(const QString& page, const ArticleReference& reference) {
    QString needle = QStringLiteral("NAME=\"") + reference.anchor();
    // A whole anchor must be followed by the closing quote. Otherwise the needle stays open and
    // matches the first name that begins with the anchor, so "ab" would also find "abcd".
    if (reference.anchorIsWhole())
        needle += u'"';
    const qsizetype start = page.indexOf(needle);
    if (start < 0) {
        qCInfo(lcDictionary) << "no article" << reference.anchor() << "on page" << reference.pageName();
        return {};
    }
    // The search starts at the anchor because markers before it close the head or earlier
    // articles.
    const qsizetype end = page.indexOf(EndMarker, start);
    if (end < 0) {
        qCWarning(lcDictionary) << "article" << reference.anchor() << "of page" << reference.pageName()
                                << "has no end marker";
        return {};
    }
    // The slice begins at NAME=, inside the page's anchor tag, so the opening "<A " is supplied
    // here. It stops before the end marker, which is added back.
    QString piece = QStringLiteral("<TABLE><TR><TD><A ") + page.mid(start, end - start) + EndMarker;
    return piece.replace(QStringLiteral("htm#"), QStringLiteral("htm@"));
}

}  // namespace

QString buildArticlePage(ArticleReferences references, const ArticlePageLoader& pageLoader) {
    sortReferences(references);
    PageCache pages(pageLoader);
    QString head;
    QString articles;
    for (qsizetype i = 0; i < qsizetype(references.size()); ++i) {
        const ArticleReference& reference = references[i];
        const std::optional<QString>& page = pages.page(reference.pageName());
        if (!page)
            continue;
        // Only the first reference may give the head. When its page cannot be loaded, later pages
        // do not stand in for it.
        if (i == 0)
            head = headOf(*page, reference.pageName());
        articles += articleOf(*page, reference);
    }
    // The head ends in the "<" of its end marker; the marker is completed after it.
    if (!head.isEmpty())
        head += QStringLiteral("!--end-->");
    return head + articles;
}

QString buildFrenchMeaningPage(const QString& meaning) {
    return QStringLiteral(
               "<html dir='rtl'><head><meta http-equiv='Content-Type' content='text/html; "
               "charset=windows-1256'><meta http-equiv='Content-Language' content='fa'><title>New Page "
               "1</title></head><body bgcolor='#ff8c94'><p><b><font face='Tahoma' size='2'>") +
           meaning + QStringLiteral("</font></b></p></body></html>");
}

}  // namespace dictionary
