#pragma once
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace skins {

// The stored properties of one picture control on its host window: named values kept in
// the order the control writes them. Controls read with a default (a missing key gives the
// default) and write with a default (a value equal to it is left out), so a bag holds only
// what differs. Keys match without regard to case.
class PropertyBag {
public:
    QVariant readProperty(const QString& key, const QVariant& defaultValue) const;
    // With a null QVariant default every value but a null one is written.
    void writeProperty(const QString& key, const QVariant& value, const QVariant& defaultValue);
    bool contains(const QString& key) const;
    // Picture properties: a missing key reads as no (a null) picture, and no picture is not
    // written.
    QImage readPicture(const QString& key) const;
    void writePicture(const QString& key, const QImage& picture);

    // Keys in the order they were written.
    QStringList keys() const;
    bool isEmpty() const { return entries_.isEmpty(); }

    QByteArray toBytes() const;
    // Empty when the bytes are not a bag written by toBytes.
    static std::optional<PropertyBag> fromBytes(const QByteArray& bytes);

private:
    int indexOf(const QString& key) const;

    QList<QPair<QString, QVariant>> entries_;
};

}  // namespace skins
