#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "platform/text/codepages.h"

namespace platform {

// Reads the fixed-layout binary records of the course and learner files:
// little-endian integers and floats, 16-bit Booleans and fixed-width text fields
// of one byte per character. A read past the end yields zero or empty text and
// clears ok(), so a short record is noticed once at the end instead of at every field.
class RecordReader {
public:
    // Given a QByteArray, the reader keeps its own (implicitly shared) copy, so a temporary
    // will do; given a view, the caller keeps the bytes alive while the reader reads.
    explicit RecordReader(const QByteArray& data, CodePage codePage = CodePage::Windows1252);
    explicit RecordReader(QByteArrayView data, CodePage codePage = CodePage::Windows1252);
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    quint8 readByte();
    qint16 readInt16();
    qint32 readInt32();
    bool readBool16();  // any non-zero value reads True
    QString readText(int width);  // the whole field, padding included
    QString readTrimmedText(int width);  // the field without its trailing space padding
    QByteArray readBytes(int count);
    void skip(int count);

    bool ok() const { return ok_; }
    qsizetype position() const { return position_; }
    qsizetype remaining() const { return data_.size() - position_; }
    void seek(qsizetype position);

private:
    bool take(qsizetype count, const char** start);

    QByteArray owned_;
    QByteArrayView data_;
    CodePage codePage_;
    qsizetype position_ = 0;
    bool ok_ = true;
};

}  // namespace platform
