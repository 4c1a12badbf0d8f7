#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QPair>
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

// Where the data of one resource lies in its image (the library file).
struct ResourceSpan {
    qsizetype offset = 0;
    qsizetype size = 0;
};

// The resource directory of a Windows library (a PE32 or PE32+ image): the resources it
// holds and where their data lies, read once from the image, which need not be kept. The
// file comes from outside: every offset and count is checked against the image, each
// directory table is read at most once (so a looped or shared tree ends), and a damaged part
// gives no entry rather than a failure. Only resources whose data lies inside the image are
// listed. A name is found through a hash index, not by a walk of the directory.
class PeResourceDirectory {
public:
    PeResourceDirectory() = default;
    explicit PeResourceDirectory(QByteArrayView image);

    // True when the headers are those of a PE image.
    bool isPeImage() const { return peImage_; }
    // True when the image has a resource section whose root directory could be read (it
    // may hold no resources).
    bool hasResourceSection() const { return resourceSection_; }

    // Names of the resources of a type in directory order; ids are written "#123".
    QStringList names(quint16 type) const;
    // Where the data of the named resource in its first language lies. Names match without
    // regard to case; "#123" matches the id 123. Of two names that differ only in case, the
    // first in directory order is found.
    std::optional<ResourceSpan> find(quint16 type, const QString& name) const;

private:
    struct Entry {
        quint16 type = 0;
        bool hasId = false;
        quint16 id = 0;
        QString name;  // when it has no id
        ResourceSpan data;
    };
    void add(const Entry& entry);

    QList<Entry> entries_;
    QHash<QPair<quint16, QString>, qsizetype> byName_;  // (type, caseFoldedKey(name)) -> entry
    QHash<quint32, qsizetype> byId_;                    // type << 16 | id -> entry
    bool peImage_ = false;
    bool resourceSection_ = false;

    friend class PeImageParser;
};

// The resources of a Windows library held in memory, image and directory.
class PeResources {
public:
    PeResources() = default;
    explicit PeResources(const QByteArray& image);

    bool isPeImage() const { return directory_.isPeImage(); }
    bool hasResourceSection() const { return directory_.hasResourceSection(); }
    QStringList names(quint16 type) const { return directory_.names(type); }
    // The data of the named resource in its first language (PeResourceDirectory::find).
    std::optional<QByteArray> resource(quint16 type, const QString& name) const;

private:
    QByteArray image_;
    PeResourceDirectory directory_;
};

}  // namespace platform
