#pragma once
#include <QObject>

#include "player/actions/filmstrip.h"
#include "player/actions/hoverwindow.h"

namespace player {

struct PageContext;
class PageScroll;
struct PageWindowControls;

// The hover feedback's share of the page window: what it draws on the page surface (outlines,
// objects, the film strip of `TimerMoveAnimate`), the meaning labels `LabelMeaning` and
// `LabelMeaning2`, and the state of the window it reads.
class PageHoverSurface : public QObject, public HoverWindow {
    Q_OBJECT
public:
    PageHoverSurface(PageWindowControls& controls, const PageScroll& scroll, PageContext& context,
                     QObject* parent = nullptr);

    const FilmStrip& filmStrip() const { return filmStrip_; }

    void drawOutline(const coursedata::PageObject& object, const QColor& colour) override;
    void drawOnSurface(const coursedata::PageObject& object) override;
    int frameCount(const QString& picID, const QString& picMove) override;
    void startFilmStrip(const coursedata::PageObject& object) override;
    void stopFilmStrip() override;
    void setLabelFont(const LabelFont& font) override;
    void setLabelFontFamily(const QString& family) override;
    void setLabelCaption(const QString& caption) override;
    QString labelCaption() const override { return labelCaption_; }
    void setLabelAlignment(Qt::Alignment alignment) override;
    QSize labelSize() const override;
    void moveLabel(int x, int y) override;
    void setLabelVisible(bool visible) override;
    void setLabelMeaning2(const QString& text) override;
    void showLabelMeaning2() override;
    int surfaceWidth() const override;
    int measureWidth() const override;
    bool checkAnswersDown() const override;
    bool translateDown() const override;
    int translateValue() const override;

private:
    void filmStripTick();

    PageWindowControls& controls_;
    const PageScroll& scroll_;
    PageContext& context_;
    FilmStrip filmStrip_;
    QString labelCaption_;
};

}  // namespace player
