#pragma once
#include <QByteArray>
#include <QByteArrayView>

namespace platform {

// Reads bit fields of a byte buffer, most significant bit first. Bits past the end of the
// data read as 0.
class Bitstream {
public:
    // Copies `length` bytes of `data` from `offset` (fewer when the data ends earlier) and
    // starts at the first bit.
    void setData(QByteArrayView data, qint32 offset, qint32 length);

    // Moves on by `bits` (used for skips that end inside the current byte).
    void skipBits(qint32 bits);

    // The next `bits` bits (at most 32) as a number.
    quint32 readBits(qint32 bits);

private:
    quint8 currentByte() const;

    QByteArray buffer_;
    qint32 byteIndex_ = 0;
    qint32 bitsLeft_ = 8;  // unread bits of the current byte
};

}  // namespace platform
