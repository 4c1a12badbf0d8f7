/*
 * Finds the resources in the bytes of a PE image without loading it as a module. Constructing a
 * PeResourceDirectory runs PeImageParser once: it goes from the headers to the section table,
 * turns the address of the resource directory into a file offset and walks the tree by type, name
 * and language. Each resource it can place goes to add, which files it by number or by case-folded
 * name for find. Entries hold offsets and sizes, not bytes, so they mean something only beside the
 * same image; PeResources keeps the two together.
 */
#include "platform/winlib/peresources.h"

#include <QSet>
#include <QtEndian>
#include <algorithm>

#include "platform/text/casefolding.h"

namespace platform {

namespace {

constexpr quint32 HighBit = 0x80000000u;  // a string name, or a subdirectory
constexpr quint64 DirectoryHeaderSize = 16;
constexpr quint64 DirectoryEntrySize = 8;
constexpr quint64 DataEntrySize = 16;
constexpr quint64 SectionHeaderSize = 40;

struct Section {
    quint32 virtualAddress = 0;
    quint32 rawSize = 0;
    quint32 rawOffset = 0;
};

struct DirectoryEntry {
    quint32 name = 0;
    quint32 target = 0;
};

}  // namespace

// Accepts '#' and one to five decimal digits, so the sum cannot overflow. "#007" gives 7; "#70000"
// passes the length test but exceeds 16 bits and gives nothing. find takes a text refused here as
// an ordinary name.
std::optional<quint16> resourceIdOfName(const QString& name) {
    if (!name.startsWith(u'#') || name.size() < 2 || name.size() > 6)
        return std::nullopt;
    uint id = 0;
    for (QChar c : QStringView(name).mid(1)) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        id = id * 10 + (c.unicode() - u'0');
    }
    if (id > 0xFFFF)
        return std::nullopt;
    return static_cast<quint16>(id);
}

// Walks the headers and the resource tree of an image once and fills a directory.
class PeImageParser {
public:
    PeImageParser(QByteArrayView image, PeResourceDirectory& out)
        : image_(image), out_(out), size_(static_cast<quint64>(image.size())) {}

    void run() {
        std::optional<quint32> rsrcRva = readHeaders();
        if (!rsrcRva)
            return;
        // The directory tree may fill the rest of the section's file data from its start.
        for (const Section& s : sections_) {
            // An address in memory becomes a file offset through its section: with virtualAddress
            // 0x5000 and rawOffset 0x2000, 0x5010 gives delta 0x10 and offset 0x2010. For an
            // address below the section the subtraction wraps, which the first half of the next
            // test catches.
            const quint64 delta = quint64(*rsrcRva) - s.virtualAddress;
            if (*rsrcRva < s.virtualAddress || delta >= s.rawSize)
                continue;
            rsrcBase_ = quint64(s.rawOffset) + delta;
            if (rsrcBase_ >= size_)
                break;
            // The smaller of what the section declares and what the file still holds, so a file
            // cut short is not read past its end.
            rsrcLimit_ = std::min<quint64>(s.rawSize - delta, size_ - rsrcBase_);
            if (rsrcLimit_ < DirectoryHeaderSize)
                break;
            // Set before the walk, so it holds even when the tree yields no entries.
            out_.resourceSection_ = true;
            readTypes();
            return;
        }
    }

private:
    // Compares by subtraction, after offset is known to be within size_, because offset + length
    // could wrap round.
    bool inImage(quint64 offset, quint64 length) const { return offset <= size_ && length <= size_ - offset; }
    bool inRsrc(quint64 offset, quint64 length) const {
        return offset <= rsrcLimit_ && length <= rsrcLimit_ - offset;
    }
    // at, u16 and u32 check nothing themselves: the caller must first have passed inImage or
    // inRsrc for the bytes it reads.
    const char* at(quint64 offset) const { return image_.data() + offset; }
    quint16 u16(quint64 offset) const { return qFromLittleEndian<quint16>(at(offset)); }
    quint32 u32(quint64 offset) const { return qFromLittleEndian<quint32>(at(offset)); }

    // The RVA of the resource directory, when the headers are sound and name one.
    std::optional<quint32> readHeaders() {
        if (!inImage(0, 64) || u16(0) != 0x5A4D)  // "MZ"
            return std::nullopt;
        const quint64 pe = u32(0x3C);
        // The 24 bytes are the signature (4) and the COFF header (20), which covers the reads of
        // the section count and optional header size below.
        if (!inImage(pe, 24) || u32(pe) != 0x00004550)  // "PE\0\0"
            return std::nullopt;
        const quint64 coff = pe + 4;
        const quint16 sectionCount = u16(coff + 2);
        const quint16 optionalSize = u16(coff + 16);
        const quint64 optional = coff + 20;
        if (!inImage(optional, 2))
            return std::nullopt;
        quint64 rvaCountAt = 0;
        switch (u16(optional)) {
        case 0x10b: rvaCountAt = 92; break;  // PE32
        case 0x20b: rvaCountAt = 108; break;  // PE32+
        default: return std::nullopt;
        }
        const quint64 directoriesAt = rvaCountAt + 4;
        // The first test also puts the directory count, the four bytes before directoriesAt,
        // inside the optional header.
        if (optionalSize < directoriesAt || !inImage(optional, optionalSize))
            return std::nullopt;
        // The section table starts where the optional header's declared size ends, not at a fixed
        // place.
        const quint64 table = optional + optionalSize;
        if (!inImage(table, sectionCount * SectionHeaderSize))
            return std::nullopt;
        for (quint64 i = 0; i < sectionCount; ++i) {
            const quint64 h = table + i * SectionHeaderSize;
            sections_.append({u32(h + 12), u32(h + 16), u32(h + 20)});
        }
        // From here on the file counts as a PE image, even if it names no resource directory.
        out_.peImage_ = true;

        constexpr quint64 ResourceIndex = 2;
        const quint64 resourceDirectory = directoriesAt + ResourceIndex * 8;
        // Both the count and the header's size must reach the third directory: for PE32 it starts
        // at 96 + 16 = 112, so the header needs 120 bytes.
        if (u32(optional + rvaCountAt) <= ResourceIndex || optionalSize < resourceDirectory + 8)
            return std::nullopt;
        const quint32 rva = u32(optional + resourceDirectory);
        if (rva == 0)
            return std::nullopt;
        return rva;
    }

    // The entries of the directory table at `offset` of the resource section; none for a
    // table read before (a loop or a shared table) or one that lies outside. A count larger
    // than the section can hold is cut to what it holds.
    QList<DirectoryEntry> directory(quint32 offset) {
        if (visited_.contains(offset) || !inRsrc(offset, DirectoryHeaderSize))
            return {};
        visited_.insert(offset);
        const quint64 table = rsrcBase_ + offset;
        // Entries with string names and entries with numbers are counted in two separate fields
        // but stand in one run.
        const quint64 declared = quint64(u16(table + 12)) + u16(table + 14);
        // With 100 bytes left from the table's start, (100 - 16) / 8 leaves room for 10 entries.
        const quint64 fits = (rsrcLimit_ - offset - DirectoryHeaderSize) / DirectoryEntrySize;
        const quint64 count = std::min(declared, fits);
        QList<DirectoryEntry> entries;
        entries.reserve(static_cast<qsizetype>(count));
        for (quint64 i = 0; i < count; ++i) {
            const quint64 e = table + DirectoryHeaderSize + i * DirectoryEntrySize;
            entries.append({u32(e), u32(e + 4)});
        }
        return entries;
    }

    void readTypes() {
        for (const DirectoryEntry& e : directory(0)) {
            if ((e.name & HighBit) || e.name > 0xFFFF || !(e.target & HighBit))
                continue;  // named types are not used; a type must lead to names
            // Without its high bit the target is an offset from the start of the resource
            // directory, as directory expects.
            readNames(static_cast<quint16>(e.name), e.target & ~HighBit);
        }
    }

    void readNames(quint16 type, quint32 offset) {
        for (const DirectoryEntry& e : directory(offset)) {
            if (!(e.target & HighBit))
                continue;  // a name must lead to its languages
            PeResourceDirectory::Entry entry;
            entry.type = type;
            if (e.name & HighBit) {
                std::optional<QString> name = nameString(e.name & ~HighBit);
                if (!name)
                    continue;
                entry.name = *name;
            } else {
                if (e.name > 0xFFFF)
                    continue;
                entry.hasId = true;
                entry.id = static_cast<quint16>(e.name);
            }
            // The first language wins, as the Windows loader takes it for a neutral request.
            const QList<DirectoryEntry> languages = directory(e.target & ~HighBit);
            // The tree must end here: a language entry has to lead to a data entry, not to another
            // table.
            if (languages.isEmpty() || (languages.first().target & HighBit))
                continue;
            if (!readData(languages.first().target, entry))
                continue;
            out_.add(entry);
        }
    }

    std::optional<QString> nameString(quint32 offset) const {
        if (!inRsrc(offset, 2))
            return std::nullopt;
        // The length counts UTF-16 units, not bytes, hence the doubling in the check below.
        const quint64 length = u16(rsrcBase_ + offset);
        if (!inRsrc(quint64(offset) + 2, length * 2))
            return std::nullopt;
        QString name(static_cast<qsizetype>(length), Qt::Uninitialized);
        const quint64 first = rsrcBase_ + offset + 2;
        for (quint64 i = 0; i < length; ++i)
            name[static_cast<qsizetype>(i)] = QChar(u16(first + i * 2));
        return name;
    }

    bool readData(quint32 offset, PeResourceDirectory::Entry& entry) const {
        if (!inRsrc(offset, DataEntrySize))
            return false;
        // Unlike the offsets in the tree, this is an address in the loaded image, so it is mapped
        // through the sections again and the data may lie in a different section from the tree.
        const quint32 rva = u32(rsrcBase_ + offset);
        const quint32 size = u32(rsrcBase_ + offset + 4);
        for (const Section& s : sections_) {
            const quint64 delta = quint64(rva) - s.virtualAddress;
            if (rva < s.virtualAddress || delta >= s.rawSize)
                continue;
            const quint64 start = quint64(s.rawOffset) + delta;
            // Data that runs past its section or the file is refused whole, not shortened, and
            // readNames then leaves the resource out.
            if (size > s.rawSize - delta || !inImage(start, size))
                return false;
            entry.data = {static_cast<qsizetype>(start), static_cast<qsizetype>(size)};
            return true;
        }
        return false;
    }

    QByteArrayView image_;
    PeResourceDirectory& out_;
    const quint64 size_;
    QList<Section> sections_;
    quint64 rsrcBase_ = 0;  // file offset of the resource directory
    quint64 rsrcLimit_ = 0;  // bytes of file data from there to the end of its section
    QSet<quint32> visited_;
};

PeResourceDirectory::PeResourceDirectory(QByteArrayView image) {
    // The parser lives for this call alone and writes through its reference to this object; when
    // the headers are refused, no entry is added.
    PeImageParser(image, *this).run();
}

void PeResourceDirectory::add(const Entry& entry) {
    // The maps store positions in entries_, so entries must not be removed or reordered once
    // added.
    const qsizetype index = entries_.size();
    entries_.append(entry);
    // The first of two names that match alike keeps its place, as a walk of the directory
    // would find it first.
    if (entry.hasId) {
        // The type takes the upper 16 bits and the number the lower: type 2 with id 5 gives
        // 0x20005.
        const quint32 key = quint32{entry.type} << 16 | entry.id;
        if (!byId_.contains(key))
            byId_.insert(key, index);
    } else {
        const QPair<quint16, QString> key(entry.type, caseFoldedKey(entry.name));
        if (!byName_.contains(key))
            byName_.insert(key, index);
    }
}

// In the order of the directory walk, with numbers written as "#5", the form find accepts. Names
// that match alike are all listed, though find returns the first.
QStringList PeResourceDirectory::names(quint16 type) const {
    QStringList result;
    for (const Entry& e : entries_) {
        if (e.type == type)
            result.append(e.hasId ? u'#' + QString::number(e.id) : e.name);
    }
    return result;
}

std::optional<ResourceSpan> PeResourceDirectory::find(quint16 type, const QString& name) const {
    const std::optional<quint16> id = resourceIdOfName(name);
    // Positions start at 0, so -1 can stand for a missing key.
    const qsizetype index = id ? byId_.value(quint32{type} << 16 | *id, -1)
                               : byName_.value(qMakePair(type, caseFoldedKey(name)), -1);
    if (index < 0)
        return std::nullopt;
    return entries_[index].data;
}

// Both members are made from the same bytes, which is what makes the offsets in directory_ valid
// for image_.
PeResources::PeResources(const QByteArray& image) : image_(image), directory_(image) {
}

std::optional<QByteArray> PeResources::resource(quint16 type, const QString& name) const {
    const std::optional<ResourceSpan> span = directory_.find(type, name);
    if (!span)
        return std::nullopt;
    // readData has already checked the span against the image, so mid has no need to shorten it.
    return image_.mid(span->offset, span->size);
}

}  // namespace platform
