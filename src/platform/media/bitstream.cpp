/*
 * Walks a copied buffer with a byte index and a count of unread bits in that byte.
 */
#include "platform/media/bitstream.h"

#include <algorithm>

namespace platform {

void Bitstream::setData(QByteArrayView data, qint32 offset, qint32 length) {
    buffer_.clear();
    // A bad offset or length leaves the buffer empty, so every read gives 0.
    if (offset >= 0 && offset <= data.size() && length > 0)
        buffer_ = data.sliced(offset, std::min<qsizetype>(length, data.size() - offset)).toByteArray();
    byteIndex_ = 0;
    bitsLeft_ = 8;
}

void Bitstream::skipBits(qint32 bits) {
    byteIndex_ += bits / 8;
    bitsLeft_ -= bits % 8;
}

quint8 Bitstream::currentByte() const {
    return byteIndex_ >= 0 && byteIndex_ < buffer_.size() ? static_cast<quint8>(buffer_[byteIndex_]) : 0;
}

quint32 Bitstream::readBits(qint32 bits) {
    const quint32 lowBits = currentByte() & ((1u << bitsLeft_) - 1);
    if (bits < bitsLeft_) {
        const quint32 result = lowBits >> (bitsLeft_ - bits);
        bitsLeft_ -= bits;
        return result;
    }
    // Takes the rest of this byte, then whole bytes, then the top of the next. With 4 bits left of
    // 10110101 and 11000000 following, reading 6 gives 0101 then 11, which is 23.
    quint32 result = lowBits;
    bits -= bitsLeft_;
    ++byteIndex_;
    bitsLeft_ = 8;
    while (bits >= 8) {
        result = (result << 8) | currentByte();
        ++byteIndex_;
        bits -= 8;
    }
    if (bits > 0) {
        result = (result << bits) | (currentByte() >> (8 - bits));
        bitsLeft_ -= bits;
    }
    return result;
}

}  // namespace platform
