#pragma once
#include <QColor>
#include <QWidget>

namespace player {

// A shape control in its design's look: the border of a rectangle, one pixel of the window-text
// colour drawn inside its bounds, nothing filled. It lets the pointer through to what lies below.
class OutlineShape : public QWidget {
    Q_OBJECT
public:
    explicit OutlineShape(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor borderColor_;
};

}  // namespace player
