#include "skins/pictures/skinpicture.h"

#include <utility>

namespace skins {

SkinPicture::SkinPicture(QImage picture) : image_(std::move(picture)) {
}

SkinPicture SkinPicture::onFirstUse(QSize size, std::function<QImage()> make) {
    SkinPicture picture;
    picture.make_ = std::move(make);
    picture.size_ = size;
    return picture;
}

const QImage& SkinPicture::image() const {
    if (make_) {
        // Taken out first: the picture is made once even if making it asks for it again.
        const std::function<QImage()> make = std::exchange(make_, nullptr);
        image_ = make();
    }
    return image_;
}

QSize SkinPicture::size() const {
    return make_ ? size_ : image_.size();
}

}  // namespace skins
