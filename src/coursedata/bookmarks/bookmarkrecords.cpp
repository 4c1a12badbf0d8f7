/*
 * Turns bookmark and visit records into fixed-width bytes and back. Nothing in the bytes marks
 * where a field begins, so each reader must take the fields in the order and widths its writer
 * used. A change to one side needs the same change to the other.
 */
#include "coursedata/bookmarks/bookmarkrecords.h"

#include "platform/records/recordreader.h"
#include "platform/records/recordwriter.h"

namespace coursedata {

namespace {
// With the 4-byte index, the 50-byte name and the 2-byte flag, these make 4 + 50 + 12 + 8 + 11 + 2
// = 87, which must equal kBookmarkRecordSize because records are located by multiples of it.
constexpr int kPageFileWidth = 12;
constexpr int kDateWidth = 8;
constexpr int kTimeWidth = 11;
}  // namespace

QByteArray bookmarkRecordBytes(const BookmarkRecord& record) {
    platform::RecordWriter writer(kBookmarkCodePage);
    writer.writeInt32(record.index);
    writer.writeText(record.name, kBookmarkNameWidth);
    writer.writeText(record.pageFile, kPageFileWidth);
    writer.writeText(record.date, kDateWidth);
    writer.writeText(record.time, kTimeWidth);
    writer.writeBool16(record.deleted);
    return writer.data();
}

QByteArray deletedBookmarkRecordBytes() {
    platform::RecordWriter writer(kBookmarkCodePage);
    writer.writeInt32(0);
    // 50 + 12 + 8 + 11 = 81 bytes keep the record at full length, so the records after it stay in
    // place.
    writer.writeBytes(QByteArray(kBookmarkNameWidth + kPageFileWidth + kDateWidth + kTimeWidth, '\0'));
    writer.writeBool16(true);
    return writer.data();
}

// Lets a rename overwrite the name field alone.
QByteArray bookmarkNameBytes(const QString& name) {
    platform::RecordWriter writer(kBookmarkCodePage);
    writer.writeText(name, kBookmarkNameWidth);
    return writer.data();
}

BookmarkRecord readBookmarkRecord(QByteArrayView bytes) {
    platform::RecordReader reader(bytes, kBookmarkCodePage);
    BookmarkRecord record;
    record.index = reader.readInt32();
    record.name = reader.readText(kBookmarkNameWidth);
    record.pageFile = reader.readText(kPageFileWidth);
    record.date = reader.readText(kDateWidth);
    record.time = reader.readText(kTimeWidth);
    record.deleted = reader.readBool16();
    return record;
}

QByteArray bookmarkVisitBytes(const BookmarkVisitRecord& visit) {
    platform::RecordWriter writer(kBookmarkCodePage);
    writer.writeInt32(visit.bookmarkNumber);
    writer.writeText(visit.date, kDateWidth);
    writer.writeText(visit.time, kTimeWidth);
    // Computed from what is already written, 25 - 23 = 2; the fields must never outgrow the slot.
    writer.writeBytes(QByteArray(kBookmarkVisitSlotSize - writer.size(), '\0'));
    return writer.data();
}

BookmarkVisitRecord readBookmarkVisit(QByteArrayView bytes) {
    platform::RecordReader reader(bytes, kBookmarkCodePage);
    BookmarkVisitRecord visit;
    visit.bookmarkNumber = reader.readInt32();
    visit.date = reader.readText(kDateWidth);
    visit.time = reader.readText(kTimeWidth);
    return visit;
}

}  // namespace coursedata
