#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// Resource type ids of Windows libraries that the program reads.
namespace restype {
constexpr quint16 Bitmap = 2;  // RT_BITMAP
constexpr quint16 Version = 16;  // RT_VERSION
}  // namespace restype

// "#123" as the id 123 (up to 65535), as the Windows resource functions read such a name;
// nothing for other names.
std::optional<quint16> resourceIdOfName(const QString& name);

// The resources of a Windows library (a PE32 or PE32+ image) held in memory. The file
// comes from outside: every offset and count is checked against the image, each directory
// table is read at most once (so a looped or shared tree ends), and a damaged part gives
// no entry rather than a failure. Only resources whose data lies inside the image are
// listed.
class PeResources {
public:
    PeResources() = default;
    explicit PeResources(const QByteArray& image);

    // True when the headers are those of a PE image.
    bool isPeImage() const { return peImage_; }
    // True when the image has a resource section whose root directory could be read (it
    // may hold no resources).
    bool hasResourceSection() const { return resourceSection_; }

    // Names of the resources of a type in directory order; ids are written "#123".
    QStringList names(quint16 type) const;
    // The data of the named resource in its first language. Names match without regard to
    // case; "#123" matches the id 123.
    std::optional<QByteArray> resource(quint16 type, const QString& name) const;

private:
    struct Entry {
        quint16 type = 0;
        bool hasId = false;
        quint16 id = 0;
        QString name;  // when it has no id
        qsizetype offset = 0;  // of the data in the image
        qsizetype size = 0;
    };

    QByteArray image_;
    QList<Entry> entries_;
    bool peImage_ = false;
    bool resourceSection_ = false;

    friend class PeImageParser;
};

}  // namespace platform
