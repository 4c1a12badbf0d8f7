#pragma once
#include <QImage>
#include <QString>
#include <vector>

#include "coursedata/pageobjects/pageobject.h"
#include "player/painter/paintcontext.h"

namespace player {

// `Module1.DrawPageObject`: draws page objects over the page picture. Keeps no state between
// calls besides its context; every colour, pen and font it draws with is set for that object.
class PageObjectPainter {
public:
    explicit PageObjectPainter(PaintContext context = {});

    const PaintContext& context() const { return context_; }
    PaintContext& context() { return context_; }

    // Draws one object onto `target` (the back buffer, or the visible surface with the
    // context's scroll offset; RGB32, as the mask operations need), by its type code: 0 to 21
    // but 14 and 17 draw something.
    // A record with an edge more than 2^24 pixels from the page's origin is damaged and is not
    // drawn. Texts, check marks and objects with a picture get Right and Bottom written back to
    // the size of what was drawn; a picture the library lacks leaves the rectangle as it is.
    // `overlayText` is the agreeing beginning of a wrong answer, drawn in green over a
    // learner's answer box; empty from every caller but the answer check.
    void drawPageObject(coursedata::PageObject& object, QImage& target,
                        const QString& overlayText = {}) const;

    // The repaint of the back buffer after it was cleared to the page picture: every object
    // whose Lock is not set, in list order, so a later object is drawn over an earlier one.
    void drawPageObjects(std::vector<coursedata::PageObject>& objects, QImage& target) const;

private:
    PaintContext context_;
};

}  // namespace player
