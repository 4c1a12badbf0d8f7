#pragma once
#include <QString>

#include "coursedata/bookmarks/bookmarklist.h"

namespace player {

// What the bookmark list needs from the windows above it to open a bookmarked page: the
// all-packs start page prepares the book's button and runs its menu entry, then the page window
// loads and shows the page (with the page history). The app wires it.
class BookmarkListHost {
public:
    virtual ~BookmarkListHost() = default;

    // `pageFile` is the trimmed page code; the page window opens it as pageFile + ".jpg" with
    // scroll values 0 and 0.
    virtual void openBookmarkedPage(const coursedata::BookmarkLaunch& launch, const QString& pageFile) = 0;
};

}  // namespace player
