/*
 * Turns the fixed-layout record of letter classes and glyph codes into a PersianCharTable and
 * back, and finds a font's block by name. Reading and writing walk the same fields in the same
 * order and widths, with no offsets, so a change to one side has to be made on the other. Two
 * length-prefixed texts in the middle shift everything behind them, which is why their lengths are
 * checked before the reading goes on.
 */
#include "coursedata/persian/persianchartable.h"

#include "coursedata/logging.h"
#include "platform/records/recordreader.h"
#include "platform/records/recordwriter.h"

namespace coursedata {
namespace {

// The letter sets take 146 bytes, the single characters and the skipped byte 4, the two text
// lengths 4, the mirror pair 2, the six font blocks 978 (163 each), the unread fields 100 and
// `Kashida` 1. That leaves 4 of the 1239 bytes for both texts together.
constexpr int FixedPartSize = 1235;                 // the record without its two variable texts
constexpr int FontBlockSkipBefore[] = {55, 44, 1};  // unread fields between the blocks and `Kashida`

// The Flash block's form strings hold code 144 where the font draws "I".
QByteArray flashForm(QByteArray form) {
    form.replace('\x90', 'I');
    return form;
}

// Cutting comes first, so the number of NULs to add is never negative.
QByteArray fitted(const QByteArray& field, int width) {
    QByteArray bytes = field.left(width);
    bytes.append(width - bytes.size(), '\0');
    return bytes;
}

}  // namespace

bool PersianCharTable::isLoaded() const {
    for (const char c : formLetters) {
        if (c != '\0')
            return true;
    }
    return false;
}

std::optional<PersianCharTable> parsePersianCharTable(QByteArrayView data) {
    platform::RecordReader in(data);
    PersianCharTable t;
    t.formLetters = in.readBytes(36);
    t.separators = in.readBytes(35);
    t.precedingJoiners = in.readBytes(37);
    t.rightOnlyJoiners = in.readBytes(11);
    t.dualJoiners = in.readBytes(27);
    t.ligatureSecond = static_cast<char>(in.readByte());
    in.skip(1);
    t.ligatureFirst = static_cast<char>(in.readByte());
    t.specialChar = static_cast<char>(in.readByte());
    const qint16 a = in.readInt16();
    // The length is tested before it is used as a count. A first text of 3 bytes passes, and the
    // second may then hold 1 byte at most.
    if (a < 0 || FixedPartSize + a > PersianCharTable::RecordSize) {
        qCWarning(lcCoursedata) << "Persian character table: first special text of" << a << "bytes";
        return std::nullopt;
    }
    t.specialText1 = in.readBytes(a);
    const qint16 b = in.readInt16();
    if (b < 0 || FixedPartSize + a + b > PersianCharTable::RecordSize) {
        qCWarning(lcCoursedata) << "Persian character table: second special text of" << b << "bytes";
        return std::nullopt;
    }
    t.specialText2 = in.readBytes(b);
    t.mirrorPair = in.readBytes(2);
    for (PersianFontBlock& block : t.fontBlocks) {
        block.isolated = in.readBytes(37);
        block.final = in.readBytes(37);
        block.initial = in.readBytes(36);
        block.medial = in.readBytes(36);
        block.glyphs = in.readBytes(17);
    }
    PersianFontBlock& flash = t.fontBlocks[static_cast<int>(PersianFont::Flash)];
    flash.isolated = flashForm(flash.isolated);
    flash.final = flashForm(flash.final);
    flash.initial = flashForm(flash.initial);
    for (const int count : FontBlockSkipBefore)
        in.skip(count);
    t.kashida = static_cast<char>(in.readByte());
    // Single reads are not checked; the reader is asked once, after the last field, and a record
    // that ended early is dropped whole.
    if (!in.ok()) {
        qCWarning(lcCoursedata) << "Persian character table: record of" << data.size()
                                << "bytes is too short";
        return std::nullopt;
    }
    return t;
}

QByteArray writePersianCharTable(const PersianCharTable& t) {
    platform::RecordWriter out;
    out.writeBytes(fitted(t.formLetters, 36));
    out.writeBytes(fitted(t.separators, 35));
    out.writeBytes(fitted(t.precedingJoiners, 37));
    out.writeBytes(fitted(t.rightOnlyJoiners, 11));
    out.writeBytes(fitted(t.dualJoiners, 27));
    out.writeByte(static_cast<quint8>(t.ligatureSecond));
    out.writeByte(0);
    out.writeByte(static_cast<quint8>(t.ligatureFirst));
    out.writeByte(static_cast<quint8>(t.specialChar));
    // Unlike the fixed fields, the texts are written uncut, so together they may hold at most 4
    // bytes if parsePersianCharTable is to accept the record.
    out.writeInt16(static_cast<qint16>(t.specialText1.size()));
    out.writeBytes(t.specialText1);
    out.writeInt16(static_cast<qint16>(t.specialText2.size()));
    out.writeBytes(t.specialText2);
    out.writeBytes(fitted(t.mirrorPair, 2));
    for (const PersianFontBlock& block : t.fontBlocks) {
        out.writeBytes(fitted(block.isolated, 37));
        out.writeBytes(fitted(block.final, 37));
        out.writeBytes(fitted(block.initial, 36));
        out.writeBytes(fitted(block.medial, 36));
        out.writeBytes(fitted(block.glyphs, 17));
    }
    for (const int count : FontBlockSkipBefore)
        out.writeBytes(QByteArray(count, '\0'));
    out.writeByte(static_cast<quint8>(t.kashida));
    QByteArray record = out.data();
    // With both texts empty the fields end at byte 1235 and 4 NULs are added.
    if (record.size() < PersianCharTable::RecordSize)
        record.append(PersianCharTable::RecordSize - record.size(), '\0');
    return record;
}

// PersianFont::Unnamed has no entry, so its block is never reached by name.
std::optional<PersianFont> persianFontByName(const QString& fontName) {
    static const std::pair<const char*, PersianFont> names[] = {
        {"Vajeh", PersianFont::Vajeh},   {"Tarkib", PersianFont::Tarkib}, {"Lohnegar", PersianFont::Lohnegar},
        {"Parwin", PersianFont::Parwin}, {"Flash", PersianFont::Flash},
    };
    for (const auto& [name, font] : names) {
        if (fontName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return font;
    }
    return std::nullopt;
}

}  // namespace coursedata
