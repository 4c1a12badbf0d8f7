/*
 * Converts page objects to and from their fixed binary record. The record carries no field names
 * or lengths, only values in a set order, so encodePageObject and decodePageObject must list the
 * same fields, types and widths in the same sequence. decodePageObjects cuts a file's bytes into
 * records and hands them one by one to decodePageObject.
 */
#include "coursedata/pageobjects/pageobjectcodec.h"

#include "coursedata/logging.h"
#include "platform/records/recordreader.h"
#include "platform/records/recordwriter.h"

namespace coursedata {

QByteArray encodePageObject(const PageObject& o, platform::CodePage codePage) {
    platform::RecordWriter w(codePage);
    // The two type bytes and four coordinates take 18 bytes, so the text starts at offset 18 and
    // the first picture name at 1038.
    w.writeByte(o.fileType);
    w.writeByte(o.type);
    w.writeInt32(o.left);
    w.writeInt32(o.top);
    w.writeInt32(o.right);
    w.writeInt32(o.bottom);
    w.writeText(o.text, PageObjectTextWidth);
    w.writeText(o.picID, PageObjectPictureNameWidth);
    w.writeText(o.picMove, PageObjectPictureNameWidth);
    w.writeText(o.picDown, PageObjectPictureNameWidth);
    w.writeText(o.picmask, PageObjectPictureNameWidth);
    // The font sub-record is written without padding: 30 bytes of name, 2 of size and 2 for each
    // of three flags, from offset 1138 up to the lock flag at 1176.
    w.writeText(o.font.fontName, PageObjectFontNameWidth);
    w.writeInt16(o.font.fontSize);
    w.writeBool16(o.font.fontUnderline);
    w.writeBool16(o.font.fontBold);
    w.writeBool16(o.font.fontItalic);
    w.writeBool16(o.lock);
    w.writeInt32(o.color);
    w.writeInt32(o.backColor);
    w.writeInt32(o.pointX);
    w.writeInt32(o.pointY);
    w.writeInt16(o.solid);
    w.writeInt16(o.associate);
    w.writeInt16(o.personajID);
    w.writeInt32(o.endPosition);
    w.writeInt32(o.popupMenu);
    w.writeInt32(o.startPosition2);
    w.writeInt32(o.endPosition2);
    w.writeBool16(o.invisible);
    w.writeBool16(o.invisibleErshad);
    w.writeText(o.reserved, PageObjectReservedWidth);
    // Catches a field added or widened without the record size being changed, but only in builds
    // where Q_ASSERT is active.
    Q_ASSERT(w.size() == PageObjectRecordSize);
    return w.data();
}

PageObject decodePageObject(QByteArrayView record, platform::CodePage codePage) {
    // A field added, dropped or moved here alone would make the fields after it read the wrong
    // bytes, without any error.
    platform::RecordReader r(record, codePage);
    PageObject o;
    o.fileType = r.readByte();
    o.type = r.readByte();
    o.left = r.readInt32();
    o.top = r.readInt32();
    o.right = r.readInt32();
    o.bottom = r.readInt32();
    // Texts may not survive a round trip exactly: those longer than their field were cut on
    // writing, and trailing space padding is dropped here.
    o.text = r.readTrimmedText(PageObjectTextWidth);
    o.picID = r.readTrimmedText(PageObjectPictureNameWidth);
    o.picMove = r.readTrimmedText(PageObjectPictureNameWidth);
    o.picDown = r.readTrimmedText(PageObjectPictureNameWidth);
    o.picmask = r.readTrimmedText(PageObjectPictureNameWidth);
    o.font.fontName = r.readTrimmedText(PageObjectFontNameWidth);
    o.font.fontSize = r.readInt16();
    o.font.fontUnderline = r.readBool16();
    o.font.fontBold = r.readBool16();
    o.font.fontItalic = r.readBool16();
    o.lock = r.readBool16();
    o.color = r.readInt32();
    o.backColor = r.readInt32();
    o.pointX = r.readInt32();
    o.pointY = r.readInt32();
    o.solid = r.readInt16();
    o.associate = r.readInt16();
    o.personajID = r.readInt16();
    o.endPosition = r.readInt32();
    o.popupMenu = r.readInt32();
    o.startPosition2 = r.readInt32();
    o.endPosition2 = r.readInt32();
    o.invisible = r.readBool16();
    o.invisibleErshad = r.readBool16();
    o.reserved = r.readTrimmedText(PageObjectReservedWidth);
    return o;
}

std::vector<PageObject> decodePageObjects(QByteArrayView bytes, platform::CodePage codePage) {
    // Integer division drops the partial record: 3000 bytes hold 2 records and leave 512 bytes
    // over. Empty input gives an empty list and no warning.
    const qsizetype count = bytes.size() / PageObjectRecordSize;
    if (bytes.size() % PageObjectRecordSize != 0)
        qCWarning(lcCoursedata) << "page object file ends in a partial record of"
                                << bytes.size() % PageObjectRecordSize << "bytes, ignored";
    std::vector<PageObject> objects;
    objects.reserve(count);
    // File order is kept, so the object at index i was read from offset i * 1244. The count taken
    // above keeps each slice inside the bytes.
    for (qsizetype i = 0; i < count; ++i)
        objects.push_back(
            decodePageObject(bytes.sliced(i * PageObjectRecordSize, PageObjectRecordSize), codePage));
    return objects;
}

}  // namespace coursedata
