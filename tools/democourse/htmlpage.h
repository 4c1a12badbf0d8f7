#pragma once
#include <QByteArray>
#include <QImage>

#include "democourse/coursesource.h"

// The pages of a lesson part whose pages are HTML pages (the Grammar part of the product-line
// books): the page's heading, texts and links as the page window's browser shows them. The
// player puts the course's one background picture ("file.jpg") into the body tag.
namespace democourse {

// The page in UTF-8, declared as such. A link leads to its page with the link form the page
// window follows (the page code + "_GO").
QByteArray renderHtmlPage(const Book& book, const Unit& unit, const Page& page);

// The background of every HTML page: a tile of quiet paper.
QImage htmlBackground();

}  // namespace democourse
