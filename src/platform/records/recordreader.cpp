/*
 * Steps a position through a block of bytes and decodes the field found there. The sized reads and
 * skip all go through take(), the one place that checks the bounds and moves past a field. After a
 * failure the position stands at the end, so further reads of a byte or more fail too, and nothing
 * sets the flag back.
 */
#include "platform/records/recordreader.h"

#include <QtEndian>
#include <cstring>

namespace platform {

// The view is made of the member copy, not of the argument, and relies on owned_ being declared
// before data_.
RecordReader::RecordReader(const QByteArray& data, CodePage codePage)
    : owned_(data), data_(owned_), codePage_(codePage) {}

RecordReader::RecordReader(QByteArrayView data, CodePage codePage) : data_(data), codePage_(codePage) {}

bool RecordReader::take(qsizetype count, const char** start) {
    // Nothing is handed out in part: with 3 bytes left, a 4-byte read fails and those 3 are passed
    // over.
    if (count < 0 || remaining() < count) {
        ok_ = false;
        position_ = data_.size();
        return false;
    }
    *start = data_.data() + position_;
    position_ += count;
    return true;
}

quint8 RecordReader::readByte() {
    const char* p = nullptr;
    return take(1, &p) ? static_cast<quint8>(*p) : 0;
}

qint16 RecordReader::readInt16() {
    const char* p = nullptr;
    return take(2, &p) ? qFromLittleEndian<qint16>(p) : 0;
}

qint32 RecordReader::readInt32() {
    const char* p = nullptr;
    return take(4, &p) ? qFromLittleEndian<qint32>(p) : 0;
}

bool RecordReader::readBool16() {
    return readInt16() != 0;
}

QString RecordReader::readText(int width) {
    const char* p = nullptr;
    return take(width, &p) ? decodeText(QByteArrayView(p, width), codePage_) : QString();
}

QString RecordReader::readTrimmedText(int width) {
    QString text = readText(width);
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    text.truncate(end);
    return text;
}

QByteArray RecordReader::readBytes(int count) {
    const char* p = nullptr;
    return take(count, &p) ? QByteArray(p, count) : QByteArray();
}

void RecordReader::skip(int count) {
    const char* p = nullptr;
    take(count, &p);
}

// The end itself is a valid position. Seeking back after a failure makes bytes readable again but
// leaves ok() false.
void RecordReader::seek(qsizetype position) {
    if (position < 0 || position > data_.size()) {
        ok_ = false;
        position_ = data_.size();
        return;
    }
    position_ = position;
}

}  // namespace platform
