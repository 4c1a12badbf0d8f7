#include "skins/pictures/resourcepicture.h"

#include "platform/winlib/resourcelibrary.h"
#include "skins/logging.h"

namespace skins {

QImage loadResourcePicture(const platform::ResourceLibrary* library, const QString& name) {
    if (library == nullptr) {
        qCDebug(lcSkins) << "No resource library for the picture" << name;
        return QImage();
    }
    QImage picture = library->picture(name);
    if (picture.isNull())
        qCDebug(lcSkins) << "No skin picture" << name;
    return picture;
}

SkinPicture resourcePictureOnUse(const platform::ResourceLibrary* library, const QString& name) {
    // Without a size there is nothing to lay out: no library, no such bitmap or one whose
    // header is damaged, each with its message now.
    const QSize size = library != nullptr ? library->pictureSize(name) : QSize();
    if (!size.isValid())
        return loadResourcePicture(library, name);
    return SkinPicture::onFirstUse(size, [kept = library->shared_from_this(), name] {
        return loadResourcePicture(kept.get(), name);
    });
}

}  // namespace skins
