#pragma once
#include <QColor>
#include <QImage>
#include <QWidget>

namespace skins {

// A surface that shows its picture at (0, 0) over its back colour, as the old toolkit's
// picture boxes and forms did with their Picture. Skinned windows derive from it (or hold
// one) so that the window routines find their picture; `Module1.ReleaseFormPictures` treats
// child ones as picture boxes.
class PictureWidget : public QWidget {
    Q_OBJECT
public:
    explicit PictureWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    const QImage& picture() const { return picture_; }
    // Does not change the widget's size.
    void setPicture(const QImage& picture);

    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    QColor backColor_;
};

}  // namespace skins
