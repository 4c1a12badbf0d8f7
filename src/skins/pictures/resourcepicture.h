#pragma once
#include <QImage>
#include <QString>

#include "skins/pictures/skinpicture.h"

namespace platform {
class ResourceLibrary;
}

namespace skins {

// `Module1.LoadResourcePicture`: the skin picture of that name from the edition resource
// library (core::appState().edition.resourceDllHandle), as a picture of its own that the
// caller keeps. The caller passes the whole name; it matches without regard to case. A name
// the library lacks, or no library at all, gives an empty (null) picture and no message.
// The library keeps recently decoded pictures (platform::ResourceLibrary), so a window that
// dresses itself again mostly gets pictures already decoded.
QImage loadResourcePicture(const platform::ResourceLibrary* library, const QString& name);

// The same picture, decoded the first time it is asked for (as loadResourcePicture, with its
// messages then); its size is read from the bitmap's header now. A name the library lacks, or
// no library, gives no picture at once. The picture keeps the library open.
SkinPicture resourcePictureOnUse(const platform::ResourceLibrary* library, const QString& name);

}  // namespace skins
