// The layout of a test film (SWF version 6, uncompressed; every number little-endian, sizes
// and positions in twips, 20 to the pixel):
//
//   header      "FWS", version 6, UI32 length of the whole file, RECT stage size,
//               UI16 frame rate (8.8 fixed point), UI16 frame count
//   frame 1     SetBackgroundColor (tag 9): RGB of the stage
//               DefineShape (tag 2): character 1, its bounds RECT, one solid fill style, no
//               line styles, then the outline: a style change that moves the pen to the
//               rectangle's top left and picks fill style 1, four straight edges (right, down,
//               left, up) and the end record
//               PlaceObject2 (tag 26): character 1 at depth 1 with an identity matrix
//               ShowFrame (tag 1)
//   frames 2 .. CommandFrame - 1: ShowFrame each
//   frame CommandFrame: DoAction (tag 12): one ActionGetURL (0x83) a request: UI16 length,
//               then the address and the target as NUL-terminated strings (a command is the
//               address "FSCommand:" + command with an empty target); then the end of actions
//               (0x00); ShowFrame
//   End (tag 0)
//
// A tag starts with a UI16 of its code shifted left by six and its length; a length of 63 or
// more goes in a UI32 after a length field of 0x3f. A RECT is bit-packed: a 5-bit field width,
// then Xmin, Xmax, Ymin, Ymax as signed fields of that width, padded to a whole byte. Shape
// records are bit-packed the same way. When the last frame has shown, the player starts the
// film over, so the command comes again every CommandFrame frames.
#include "flashfilm/testfilm.h"

#include <bit>
#include <cstdint>
#include <initializer_list>

namespace flashfilm {
namespace {

constexpr int TwipsPerPixel = 20;

// Writes bit fields most significant bit first, as SWF packs them.
class BitWriter {
public:
    void unsignedBits(std::uint32_t value, int width) {
        for (int bit = width - 1; bit >= 0; --bit) {
            current_ = static_cast<std::uint8_t>(current_ << 1 | ((value >> bit) & 1u));
            if (++used_ == 8)
                flush();
        }
    }
    void signedBits(std::int32_t value, int width) { unsignedBits(static_cast<std::uint32_t>(value), width); }

    // Pads the last byte with zero bits.
    QByteArray bytes() {
        if (used_ > 0) {
            current_ = static_cast<std::uint8_t>(current_ << (8 - used_));
            flush();
        }
        return bytes_;
    }

private:
    void flush() {
        bytes_.append(static_cast<char>(current_));
        current_ = 0;
        used_ = 0;
    }

    QByteArray bytes_;
    std::uint8_t current_ = 0;
    int used_ = 0;
};

// The width of a signed bit field that holds every one of `values`.
int signedWidth(std::initializer_list<std::int32_t> values) {
    int width = 1;
    for (std::int32_t v : values) {
        const auto magnitude = static_cast<std::uint32_t>(v < 0 ? -(v + 1) : v);
        width = std::max(width, static_cast<int>(std::bit_width(magnitude)) + 1);
    }
    return width;
}

void appendU16(QByteArray& out, int value) {
    out.append(static_cast<char>(value & 0xff));
    out.append(static_cast<char>((value >> 8) & 0xff));
}

void appendU32(QByteArray& out, qsizetype value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.append(static_cast<char>((value >> shift) & 0xff));
}

void appendRgb(QByteArray& out, QColor colour) {
    out.append(static_cast<char>(colour.red()));
    out.append(static_cast<char>(colour.green()));
    out.append(static_cast<char>(colour.blue()));
}

QByteArray rect(int xMin, int xMax, int yMin, int yMax) {
    const int width = signedWidth({xMin, xMax, yMin, yMax});
    BitWriter bits;
    bits.unsignedBits(static_cast<std::uint32_t>(width), 5);
    for (int v : {xMin, xMax, yMin, yMax})
        bits.signedBits(v, width);
    return bits.bytes();
}

QByteArray tag(int code, const QByteArray& body = {}) {
    QByteArray out;
    if (body.size() < 0x3f) {
        appendU16(out, code << 6 | static_cast<int>(body.size()));
    } else {
        appendU16(out, code << 6 | 0x3f);
        appendU32(out, body.size());
    }
    return out + body;
}

// A straight edge along one axis: `vertical` picks the axis, `delta` the signed distance.
void straightEdge(BitWriter& bits, bool vertical, std::int32_t delta) {
    const int width = std::max(2, signedWidth({delta}));
    bits.unsignedBits(1, 1);  // edge record
    bits.unsignedBits(1, 1);  // straight
    bits.unsignedBits(static_cast<std::uint32_t>(width - 2), 4);
    bits.unsignedBits(0, 1);  // not a general (diagonal) line
    bits.unsignedBits(vertical ? 1 : 0, 1);
    bits.signedBits(delta, width);
}

QByteArray defineShape() {
    const int left = ShapeRect.left() * TwipsPerPixel;
    const int top = ShapeRect.top() * TwipsPerPixel;
    const int width = ShapeRect.width() * TwipsPerPixel;
    const int height = ShapeRect.height() * TwipsPerPixel;

    QByteArray body;
    appendU16(body, 1);  // character id
    body += rect(left, left + width, top, top + height);
    body.append('\x01');  // one fill style:
    body.append('\x00');  // solid
    appendRgb(body, ShapeColour);
    body.append('\x00');  // no line styles

    BitWriter bits;
    bits.unsignedBits(1, 4);  // fill style indexes take one bit
    bits.unsignedBits(0, 4);  // line style indexes none
    // Style change: no new styles, no line style, fill style 1 on, fill style 0 off, move.
    bits.unsignedBits(0b000101, 6);
    const int moveWidth = signedWidth({left, top});
    bits.unsignedBits(static_cast<std::uint32_t>(moveWidth), 5);
    bits.signedBits(left, moveWidth);
    bits.signedBits(top, moveWidth);
    bits.unsignedBits(1, 1);  // fill style 1: the first (only) fill
    straightEdge(bits, false, width);
    straightEdge(bits, true, height);
    straightEdge(bits, false, -width);
    straightEdge(bits, true, -height);
    bits.unsignedBits(0, 6);  // end of shape
    return tag(2, body + bits.bytes());
}

QByteArray placeShape() {
    QByteArray body;
    body.append('\x06');  // has a matrix, has a character
    appendU16(body, 1);   // depth
    appendU16(body, 1);   // character id
    body.append('\x00');  // matrix: no scale, no rotation, no translation
    return tag(26, body);
}

QByteArray doAction(const QList<GetUrl>& actions) {
    QByteArray body;
    for (const GetUrl& action : actions) {
        const QByteArray address = action.address.toLatin1();
        const QByteArray target = action.target.toLatin1();
        body.append('\x83');  // ActionGetURL
        appendU16(body, static_cast<int>(address.size() + 1 + target.size() + 1));
        body += address;
        body.append('\0');
        body += target;
        body.append('\0');
    }
    body.append('\x00');  // end of actions
    return tag(12, body);
}

}  // namespace

QByteArray testFilm(const QString& command) {
    return testFilm(QList<GetUrl>{{QStringLiteral("FSCommand:") + command, QString()}});
}

QByteArray testFilm(const QList<GetUrl>& actions) {
    QByteArray frames;
    QByteArray background;
    appendRgb(background, StageColour);
    frames += tag(9, background);
    frames += defineShape();
    frames += placeShape();
    for (int frame = 1; frame <= CommandFrame; ++frame) {
        if (frame == CommandFrame)
            frames += doAction(actions);
        frames += tag(1);
    }
    frames += tag(0);

    QByteArray header = "FWS";
    header.append('\x06');
    QByteArray afterLength = rect(0, StageWidth * TwipsPerPixel, 0, StageHeight * TwipsPerPixel);
    appendU16(afterLength, FrameRate << 8);
    appendU16(afterLength, CommandFrame);
    appendU32(header, header.size() + 4 + afterLength.size() + frames.size());
    return header + afterLength + frames;
}

}  // namespace flashfilm
