/*
 * Sorts a link address into pronunciation, article or browse by its text alone. The "wav" ending
 * is tested first, so it wins even when the address also holds ".htm@".
 */
#include "dictionary/articles/articlelinks.h"

namespace dictionary {
namespace {

const QString ArticleMark = QStringLiteral(".htm@");

QString lastPart(const QString& address) {
    // Without a separator both searches give -1, so the cut starts at 0 and keeps the whole
    // address.
    const qsizetype cut = std::max(address.lastIndexOf(u'\\'), address.lastIndexOf(u'/'));
    return address.mid(cut + 1);
}

}  // namespace

ArticleLink classifyLink(const QString& address) {
    ArticleLink link;
    if (address.right(3).toUpper() == QStringLiteral("WAV")) {
        link.kind = ArticleLink::Kind::Pronunciation;
        link.waveName = lastPart(address);
        return link;
    }
    if (!address.contains(ArticleMark))
        return link;
    const QString target = lastPart(address);
    const qsizetype mark = target.indexOf(ArticleMark);
    if (mark < 0)  // the mark lies in a folder's name, not in the page's
        return link;
    link.kind = ArticleLink::Kind::Article;
    // For "0123.htm@abcd" the mark is at 4 and 5 long: the page is "0123", the anchor starts at 9.
    link.pageName = target.left(mark);
    link.anchor = target.mid(mark + ArticleMark.size());
    return link;
}

}  // namespace dictionary
