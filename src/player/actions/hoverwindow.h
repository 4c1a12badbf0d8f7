#pragma once
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include "coursedata/pageobjects/pageobject.h"

namespace player {

// The meaning label `LabelMeaning` as the hover sets it: it sizes itself to its caption and
// keeps the font, size, boldness and alignment it was last given.
struct LabelFont {
    QString family;
    int pointSize = 12;
    bool bold = true;
    bool operator==(const LabelFont&) const = default;
};

// What the hover feedback asks of the page window. Everything it draws goes onto the page
// surface, never into the back buffer, so the next repaint of the page takes it away.
class HoverWindow {
public:
    virtual ~HoverWindow() = default;

    // The object's rectangle outlined on the page surface in `colour` (turned by Point.X
    // degrees in edition 24 when that is not 0), less the scroll values.
    virtual void drawOutline(const coursedata::PageObject& object, const QColor& colour) = 0;
    // `Module1.DrawPageObject` of the record onto the page surface, less the scroll values.
    virtual void drawOnSurface(const coursedata::PageObject& object) = 0;
    // `FormMain.DrawResourceBitmap`: the frames of the hover film strip (0 when a picture is
    // missing).
    virtual int frameCount(const QString& picID, const QString& picMove) = 0;
    // `TimerMoveAnimate` with `CurrentObject` = the object, and its stop.
    virtual void startFilmStrip(const coursedata::PageObject& object) = 0;
    virtual void stopFilmStrip() = 0;

    // `LabelMeaning`.
    virtual void setLabelFont(const LabelFont& font) = 0;
    virtual void setLabelFontFamily(const QString& family) = 0;  // size and boldness stay
    virtual void setLabelCaption(const QString& caption) = 0;
    virtual QString labelCaption() const = 0;
    virtual void setLabelAlignment(Qt::Alignment alignment) = 0;
    virtual QSize labelSize() const = 0;
    virtual void moveLabel(int x, int y) = 0;
    virtual void setLabelVisible(bool visible) = 0;
    // `LabelMeaning2`: its text, and shown.
    virtual void setLabelMeaning2(const QString& text) = 0;
    virtual void showLabelMeaning2() = 0;

    // State of the page window that the feedback reads.
    virtual int surfaceWidth() const = 0;       // `PictureMain`'s width
    virtual int measureWidth() const = 0;       // `PictureProccess`' width: meanings are wrapped to it
    virtual bool checkAnswersDown() const = 0;  // `CheckCorrectAnswer` is down
    virtual bool translateDown() const = 0;     // `ButtonTranslate` is pressed (down)
    virtual int translateValue() const = 0;     // `ButtonTranslate`'s Value
};

}  // namespace player
