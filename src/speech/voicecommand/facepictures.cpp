/*
 * Loads the agent's face pictures by name and hands them out singly or as the mouth sequence.
 * load() fills one list in the order of names(), masking each picture as it goes in; picture() and
 * mouths() only read that list. Until load() has found pictures, a lookup gives a null image and
 * the mouth list is empty.
 */
#include "speech/voicecommand/facepictures.h"

#include "skins/pictures/resourcepicture.h"
#include "speech/logging.h"

namespace speech {

namespace {

// The list's mask colour.
constexpr QRgb Magenta = qRgb(255, 0, 255);

QImage masked(const QImage& picture) {
    // Format_ARGB32 stores a pixel as one QRgb, which the cast below relies on, and gives the
    // image an alpha channel.
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & RGB_MASK) == (Magenta & RGB_MASK))
                line[x] = qRgba(0, 0, 0, 0);
    }
    return image;
}

}  // namespace

const QStringList& FacePictures::names() {
    // Repeated names are kept as entries of their own, so a mouth shape comes back at several
    // places in the sequence.
    static const QStringList list{"MICFULL", "MIC11", "MIC11", "MIC11", "MIC10",    "MIC11",
                                  "MIC9",    "MIC2",  "MIC13", "MIC9",  "MIC12",    "MIC11",
                                  "MIC9",    "MIC3",  "MIC6",  "MIC7",  "MIC8",     "MIC5",
                                  "MIC4",    "MIC7",  "MIC9",  "MIC11", "miceyecl", "miceyena"};
    return list;
}

void FacePictures::load(const platform::ResourceLibrary* library) {
    pictures_.clear();
    // Without this picture the list stays empty, and no warning is logged for the others.
    if (skins::loadResourcePicture(library, QStringLiteral("MIC11")).isNull())
        return;
    for (const QString& name : names()) {
        const QImage picture = skins::loadResourcePicture(library, name);
        if (picture.isNull()) {
            qCWarning(lcSpeech) << "the agent's face picture" << name << "cannot be loaded";
            continue;
        }
        pictures_.emplace_back(name, masked(picture));
    }
}

QImage FacePictures::picture(const QString& name) const {
    for (const auto& [pictureName, picture] : pictures_)
        if (pictureName.compare(name, Qt::CaseInsensitive) == 0)
            return picture;
    return {};
}

std::vector<QImage> FacePictures::mouths() const {
    std::vector<QImage> result;
    // Chosen by name, since a left-out picture shifts the positions; all 24 loaded give 21.
    for (const auto& [name, picture] : pictures_)
        if (name.compare(QStringLiteral("MICFULL"), Qt::CaseInsensitive) != 0 && !name.startsWith(u"mice"))
            result.push_back(picture);
    return result;
}

}  // namespace speech
