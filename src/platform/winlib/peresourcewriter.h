#pragma once
#include <QByteArray>
#include <QString>
#include <map>

namespace platform {

// Makes a small Windows library (a resource-only DLL image with one ".rsrc" section) that
// holds the resources given to it: the demo course's resource library and test fixtures.
// The directory follows the layout the Windows resource compiler writes: names stored in
// upper case (the Windows loader upper-cases the name it looks for and compares exactly),
// named entries before id entries, each group sorted, name strings and data after the tables.
class PeResourceWriter {
public:
    enum class Format {
        Pe32,  // 32-bit x86 image, as the program's own libraries are
        Pe32Plus,  // 64-bit x64 image
    };

    // Adds a resource. `name` is a name text, or "#123" for the id 123. A second resource of
    // the same type, name (in any case) and language replaces the first.
    void add(quint16 type, const QString& name, const QByteArray& data, quint16 language = 0);

    QByteArray build(Format format = Format::Pe32) const;

    // Saves the image atomically; false (and a log line) when it could not be written.
    bool writeFile(const QString& nativePath, Format format = Format::Pe32) const;

private:
    // A resource name: ids sort after texts, as in the directory.
    struct Name {
        bool isId = false;
        quint16 id = 0;
        QString text;  // upper case
        bool operator<(const Name& other) const;
    };
    using Languages = std::map<quint16, QByteArray>;
    using Names = std::map<Name, Languages>;

    QByteArray resourceSection(quint32 sectionRva) const;

    std::map<quint16, Names> types_;
};

}  // namespace platform
