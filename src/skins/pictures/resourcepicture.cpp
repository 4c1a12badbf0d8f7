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

}  // namespace skins
