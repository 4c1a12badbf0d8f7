#pragma once
#include <QByteArray>
#include <QString>

#include "platform/text/codepages.h"

namespace platform {

// Writes records in the layout RecordReader reads: little-endian numbers,
// Booleans as 16-bit 0 (False) and -1 (True), text fields padded with spaces
// to their width and cut when longer.
class RecordWriter {
public:
    explicit RecordWriter(CodePage codePage = CodePage::Windows1252);

    void writeByte(quint8 value);
    void writeInt16(qint16 value);
    void writeInt32(qint32 value);
    void writeBool16(bool value);
    void writeText(const QString& text, int width);
    void writeBytes(const QByteArray& bytes);

    const QByteArray& data() const { return data_; }
    qsizetype size() const { return data_.size(); }

private:
    QByteArray data_;
    CodePage codePage_;
};

}  // namespace platform
