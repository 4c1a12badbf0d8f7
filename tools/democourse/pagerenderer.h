#pragma once
#include <QImage>
#include <QString>
#include <map>
#include <vector>

#include "coursedata/pageobjects/pageobject.h"
#include "democourse/coursesource.h"
#include "democourse/speech.h"

// Draws a demo page as its page picture and places its page objects over what it drew: the
// picture, the authored objects (sounds, dialogue lines, links, messages) and the correct
// answers (text boxes, check boxes), plus the pictures its message objects open.
namespace democourse {

struct MessagePicture {
    QString name;  // archive key
    QImage picture;
};

struct RenderedPage {
    QImage picture;
    std::vector<coursedata::PageObject> content;  // the page's "Con" records
    std::vector<coursedata::PageObject> answers;  // its "Can" records
    std::vector<MessagePicture> messages;
    QString error;  // what did not fit; the page is unusable then
};

// The line times of each sound of the book, by sound name.
using SoundTimes = std::map<QString, std::vector<LineTime>>;

// A page is a printed book's page, three by four: as wide as the product-line page window
// shows (908 pixels), which scrolls down its length; the flip album shows two such pages side
// by side, each stretched into its half of an open book of those proportions.
inline constexpr int PageWidth = 908;
inline constexpr int PageHeight = (PageWidth * 4 + 1) / 3;

RenderedPage renderPage(const Book& book, const Unit& unit, const Page& page, const SoundTimes& times);

}  // namespace democourse
