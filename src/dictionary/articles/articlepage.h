#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "dictionary/lookup/articlereference.h"

namespace dictionary {

// The stored page of a 4-character page name, as the article archive holds it (bytes in the
// dictionary code page); nothing when the archive has no such page.
using ArticlePageLoader = std::function<std::optional<QByteArray>(const QString& pageName)>;

// The article page of a look-up (ShowHTML), built in memory: the references sorted and each
// kept once; the head of the first reference's page up to its first "<!--end-->"; then, per
// reference in order, the article whose anchor it names ("<TABLE><TR><TD><A " up to the next
// "<!--end-->"), with every "htm#" made "htm@" so that the window catches the article links.
// A page that cannot be loaded, an anchor not on its page or an article without its end marker
// adds nothing (logged); a first page without a head gives a page without one.
QString buildArticlePage(ArticleReferences references, const ArticlePageLoader& pageLoader);

// The page of a French word's Persian meaning, right to left, in Windows-1256.
QString buildFrenchMeaningPage(const QString& meaning);

}  // namespace dictionary
