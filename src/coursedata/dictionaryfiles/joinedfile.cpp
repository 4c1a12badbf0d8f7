/*
 * Looks names up in an index file and takes the entries they point to out of the matching data
 * file, onto disk or into memory. The public functions turn the name into its index form with
 * lookupKey and resolve the path texts first, so a name meets the same index record whether it is
 * only located or also extracted. Search and extraction also share the short record layout and the
 * rule for the last record, which must stay the same in both.
 */
#include "coursedata/dictionaryfiles/joinedfile.h"

#include "coursedata/archives/archiveextraction.h"
#include "platform/files/winpath.h"
#include "platform/text/texttrim.h"

namespace coursedata {
namespace {

ArchiveSource dictionarySource(const QString& indexPathText, const QString& dataPathText, bool complement) {
    ArchiveSource source;
    source.indexPath = platform::resolvePath(indexPathText);
    source.dataPath = platform::resolvePath(dataPathText);
    source.layout = ShortIndexLayout;
    source.complement = complement;
    source.lastRecord = LastIndexRecord::ClosesIndex;
    return source;
}

// VelmoraDic.UnderscoreToDash for the names looked up by name.
QString lookupKey(const QString& entryName, JoinedLookup lookup) {
    QString key = entryName;
    // By name, "ice_cream" is looked up as "ice-cream"; by path it stays "ice_cream".
    if (lookup == JoinedLookup::ByName)
        key.replace(u'_', u'-');
    return key;
}

}  // namespace

JoinedEntry findJoinedEntry(const QString& entryName, const QString& indexPathText, JoinedLookup lookup) {
    JoinedEntry entry;
    // Set before the search, so the return for a name without a record already carries the right
    // answer.
    entry.record = lookup == JoinedLookup::ByName ? 0 : -1;
    if (platform::trimSpaces(entryName).isEmpty()) {
        // Replaces the 0 set above for ByName; the index is not searched for a blank name.
        entry.record = -1;
        return entry;
    }
    // The data file's length is not needed: the last record is never an entry here.
    const auto found = searchIndex(platform::resolvePath(indexPathText), lookupKey(entryName, lookup),
                                   ShortIndexLayout, -1, LastIndexRecord::ClosesIndex);
    if (!found)
        return entry;
    entry.record = found->recordNumber;
    entry.position = found->offset;
    entry.splitCode = found->splitCode;
    entry.storedLength = found->entryLength;
    return entry;
}

QString extractJoinedFile(const QString& entryName, const QString& outputPath, const QString& indexPathText,
                          const QString& dataPathText, bool complement, JoinedLookup lookup) {
    return extractEntry(dictionarySource(indexPathText, dataPathText, complement),
                        lookupKey(entryName, lookup), outputPath);
}

std::optional<QByteArray> readJoinedFile(const QString& entryName, const QString& indexPathText,
                                         const QString& dataPathText, bool complement, JoinedLookup lookup) {
    return extractEntryBytes(dictionarySource(indexPathText, dataPathText, complement),
                             lookupKey(entryName, lookup));
}

}  // namespace coursedata
