/*
 * Builds a record by appending each field to one growing block of bytes, so the order of the calls
 * is the layout of the record.
 */
#include "platform/records/recordwriter.h"

#include <QtEndian>
#include <cstring>

namespace platform {

RecordWriter::RecordWriter(CodePage codePage) : codePage_(codePage) {}

void RecordWriter::writeByte(quint8 value) {
    data_.append(static_cast<char>(value));
}

void RecordWriter::writeInt16(qint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    data_.append(bytes, 2);
}

void RecordWriter::writeInt32(qint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    data_.append(bytes, 4);
}

void RecordWriter::writeBool16(bool value) {
    writeInt16(value ? -1 : 0);
}

void RecordWriter::writeText(const QString& text, int width) {
    // The cut counts characters and the padding counts encoded bytes, which fits code pages of one
    // byte per character: "abc" at width 5 gets two spaces.
    QByteArray bytes = encodeText(text.left(width), codePage_);
    bytes.append(QByteArray(width - bytes.size(), ' '));
    data_.append(bytes);
}

void RecordWriter::writeBytes(const QByteArray& bytes) {
    data_.append(bytes);
}

}  // namespace platform
