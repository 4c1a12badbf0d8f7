#pragma once
#include <QImage>
#include <QSize>
#include <functional>

namespace skins {

// A picture of a control's look that may not be drawn yet: a picture at hand, or one made the
// first time it is asked for (a bitmap of the resource library decoded, a plain picture
// drawn), with its size known before. A control keeps the pictures of the states it shows
// later (pressed, under the cursor, disabled) this way, so that a window's start decodes only
// what it shows first.
class SkinPicture {
public:
    SkinPicture() = default;
    // A picture at hand (a null picture: none). Implicit: a control takes either.
    SkinPicture(QImage picture);
    // A picture `make` gives when it is first asked for, `size` large before that. `make`
    // is called at most once; it may give a null picture (the picture could not be read).
    static SkinPicture onFirstUse(QSize size, std::function<QImage()> make);

    // The picture, made now when it has not been.
    const QImage& image() const;
    // The size without making the picture: the one it was given, or the picture's own once
    // it has been made.
    QSize size() const;
    // Whether there is no picture at all (nothing given, or a null one at hand).
    bool isEmpty() const { return !make_ && image_.isNull(); }
    bool isMade() const { return !make_; }

private:
    mutable QImage image_;
    mutable std::function<QImage()> make_;
    QSize size_;
};

}  // namespace skins
