#include "platform/winlib/peresourcewriter.h"

#include <vector>

#include "platform/files/atomicsave.h"
#include "platform/logging.h"
#include "platform/records/recordwriter.h"
#include "platform/winlib/peresources.h"

namespace platform {

namespace {

constexpr quint32 FileAlignment = 0x200;
constexpr quint32 SectionAlignment = 0x1000;
constexpr quint32 HeadersSize = 0x200;  // DOS header, PE headers and the one section header
constexpr quint32 RsrcRva = SectionAlignment;  // the section follows the headers' page
constexpr quint32 NameOrSubdirectoryBit = 0x80000000u;

quint32 alignUp(quint32 value, quint32 alignment) {
    return (value + alignment - 1) / alignment * alignment;
}

quint32 directorySize(std::size_t entries) {
    return 16 + 8 * static_cast<quint32>(entries);
}

// Little-endian fields of any width through the project's record writer.
struct Fields {
    RecordWriter w;
    void u16(quint32 v) { w.writeInt16(static_cast<qint16>(v)); }
    void u32(quint32 v) { w.writeInt32(static_cast<qint32>(v)); }
    void u64(quint64 v) {
        u32(static_cast<quint32>(v));
        u32(static_cast<quint32>(v >> 32));
    }
    void padTo(quint32 size) {
        if (w.size() < size)
            w.writeBytes(QByteArray(size - w.size(), '\0'));
    }
    void directoryHeader(std::size_t named, std::size_t ids) {
        u32(0);  // characteristics
        u32(0);  // time stamp
        u32(0);  // major and minor version
        u16(static_cast<quint32>(named));
        u16(static_cast<quint32>(ids));
    }
};

}  // namespace

bool PeResourceWriter::Name::operator<(const Name& other) const {
    if (isId != other.isId)
        return !isId;
    if (isId)
        return id < other.id;
    return text < other.text;
}

void PeResourceWriter::add(quint16 type, const QString& name, const QByteArray& data, quint16 language) {
    Name key;
    if (std::optional<quint16> id = resourceIdOfName(name)) {
        key.isId = true;
        key.id = *id;
    } else {
        key.text = name.toUpper();
    }
    types_[type][key][language] = data;
}

// The section's layout: the directory tables level by level (types, names, languages), the
// data entries, the name strings, then the data of each resource on an 8-byte boundary.
QByteArray PeResourceWriter::resourceSection(quint32 sectionRva) const {
    quint32 pos = directorySize(types_.size());
    std::vector<quint32> nameTables, languageTables, dataEntries, strings, data;
    for (const auto& [type, names] : types_) {
        nameTables.push_back(pos);
        pos += directorySize(names.size());
    }
    for (const auto& [type, names] : types_) {
        for (const auto& [name, languages] : names) {
            languageTables.push_back(pos);
            pos += directorySize(languages.size());
        }
    }
    for (const auto& [type, names] : types_) {
        for (const auto& [name, languages] : names) {
            for (std::size_t i = 0; i < languages.size(); ++i) {
                dataEntries.push_back(pos);
                pos += 16;
            }
        }
    }
    for (const auto& [type, names] : types_) {
        for (const auto& [name, languages] : names) {
            if (!name.isId) {
                strings.push_back(pos);
                pos += 2 + 2 * static_cast<quint32>(name.text.size());
            }
        }
    }
    for (const auto& [type, names] : types_) {
        for (const auto& [name, languages] : names) {
            for (const auto& [language, bytes] : languages) {
                pos = alignUp(pos, 8);
                data.push_back(pos);
                pos += static_cast<quint32>(bytes.size());
            }
        }
    }

    Fields f;
    f.directoryHeader(0, types_.size());
    std::size_t next = 0;
    for (const auto& [type, names] : types_) {
        f.u32(type);
        f.u32(nameTables[next++] | NameOrSubdirectoryBit);
    }
    next = 0;
    std::size_t nextString = 0;
    for (const auto& [type, names] : types_) {
        std::size_t named = 0;
        for (const auto& entry : names)
            named += entry.first.isId ? 0 : 1;
        f.directoryHeader(named, names.size() - named);
        for (const auto& [name, languages] : names) {
            f.u32(name.isId ? name.id : strings[nextString++] | NameOrSubdirectoryBit);
            f.u32(languageTables[next++] | NameOrSubdirectoryBit);
        }
    }
    next = 0;
    for (const auto& [type, names] : types_) {
        for (const auto& [name, languages] : names) {
            f.directoryHeader(0, languages.size());
            for (const auto& entry : languages) {
                f.u32(entry.first);
                f.u32(dataEntries[next++]);
            }
        }
    }
    next = 0;
    for (const auto& [type, names] : types_) {
        for (const auto& [name, languages] : names) {
            for (const auto& [language, bytes] : languages) {
                f.u32(sectionRva + data[next++]);
                f.u32(static_cast<quint32>(bytes.size()));
                f.u32(0);  // code page
                f.u32(0);  // reserved
            }
        }
    }
    for (const auto& [type, names] : types_) {
        for (const auto& [name, languages] : names) {
            if (name.isId)
                continue;
            f.u16(static_cast<quint32>(name.text.size()));
            for (QChar c : name.text)
                f.u16(c.unicode());
        }
    }
    next = 0;
    for (const auto& [type, names] : types_) {
        for (const auto& [name, languages] : names) {
            for (const auto& [language, bytes] : languages) {
                f.padTo(data[next++]);
                f.w.writeBytes(bytes);
            }
        }
    }
    Q_ASSERT(f.w.size() == pos);
    return f.w.data();
}

QByteArray PeResourceWriter::build(Format format) const {
    const bool plus = format == Format::Pe32Plus;
    const QByteArray rsrc = resourceSection(RsrcRva);
    const quint32 rsrcSize = static_cast<quint32>(rsrc.size());
    const quint32 rawSize = alignUp(rsrcSize, FileAlignment);

    Fields f;
    f.u16(0x5A4D);  // "MZ"
    f.padTo(0x3C);
    f.u32(0x40);  // the PE headers follow the DOS header
    f.u32(0x00004550);  // "PE\0\0"

    f.u16(plus ? 0x8664 : 0x014C);  // machine: x64 or i386
    f.u16(1);  // sections
    f.u32(0);  // time stamp
    f.u32(0);  // symbol table
    f.u32(0);  // symbols
    f.u16(plus ? 240 : 224);  // optional header size
    // Executable DLL; i386 images are 32-bit with stripped line numbers and symbols, x64
    // ones large-address aware.
    f.u16(plus ? 0x2022 : 0x210E);

    f.u16(plus ? 0x20B : 0x10B);
    f.u16(14);  // linker version 14.0
    f.u32(0);  // code size
    f.u32(rawSize);  // initialised data size
    f.u32(0);  // uninitialised data size
    f.u32(0);  // no entry point: a resource-only library
    f.u32(RsrcRva);  // base of code
    if (plus) {
        f.u64(0x180000000ull);  // image base
    } else {
        f.u32(RsrcRva);  // base of data
        f.u32(0x10000000);  // image base
    }
    f.u32(SectionAlignment);
    f.u32(FileAlignment);
    f.u16(6);  // operating system version 6.0
    f.u16(0);
    f.u16(0);  // image version
    f.u16(0);
    f.u16(6);  // subsystem version 6.0
    f.u16(0);
    f.u32(0);  // Win32 version value
    f.u32(RsrcRva + alignUp(rsrcSize, SectionAlignment));  // image size
    f.u32(HeadersSize);
    f.u32(0);  // check sum
    f.u16(2);  // Windows GUI subsystem
    f.u16(0x0100);  // NX compatible
    for (quint64 value : {0x100000ull, 0x1000ull, 0x100000ull, 0x1000ull}) {  // stack, heap
        if (plus)
            f.u64(value);
        else
            f.u32(static_cast<quint32>(value));
    }
    f.u32(0);  // loader flags
    f.u32(16);  // data directories
    for (int i = 0; i < 16; ++i) {
        f.u32(i == 2 ? RsrcRva : 0);
        f.u32(i == 2 ? rsrcSize : 0);
    }

    f.w.writeBytes(QByteArray(".rsrc\0\0\0", 8));
    f.u32(rsrcSize);  // virtual size
    f.u32(RsrcRva);
    f.u32(rawSize);
    f.u32(HeadersSize);  // file offset of the data
    f.u32(0);  // relocations
    f.u32(0);  // line numbers
    f.u16(0);
    f.u16(0);
    f.u32(0x40000040);  // initialised data, readable

    f.padTo(HeadersSize);
    f.w.writeBytes(rsrc);
    f.padTo(HeadersSize + rawSize);
    return f.w.data();
}

bool PeResourceWriter::writeFile(const QString& nativePath, Format format) const {
    QString error;
    if (saveFileAtomically(nativePath, build(format), FileAccess::Shared, &error))
        return true;
    qCWarning(lcPlatform) << "Could not write the resource library" << nativePath << ":" << error;
    return false;
}

}  // namespace platform
