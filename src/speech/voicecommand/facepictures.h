#pragma once
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

namespace platform {
class ResourceLibrary;
}

namespace speech {

// `MouthImgList`: the agent's face pictures from the edition resource library, in the list's
// order (position 1 "MICFULL", the mouth pictures, "miceyecl", "miceyena"), magenta made
// transparent. Loaded only when the library holds "MIC11"; a picture that cannot be loaded is
// logged and left out, the others still load.
class FacePictures {
public:
    // The names of positions 1 to 24.
    static const QStringList& names();

    void load(const platform::ResourceLibrary* library);
    bool isEmpty() const { return pictures_.empty(); }
    // The picture of that name (any letter case); null when it was not loaded.
    QImage picture(const QString& name) const;
    // The mouth pictures (positions 2 to 22) that were loaded, in order.
    std::vector<QImage> mouths() const;

private:
    std::vector<std::pair<QString, QImage>> pictures_;
};

}  // namespace speech
