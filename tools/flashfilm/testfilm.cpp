// The layout of a test film (SWF version 8, uncompressed; every number little-endian, sizes
// and positions in twips, 20 to the pixel):
//
//   header      "FWS", version 8, UI32 length of the whole file, RECT stage size,
//               UI16 frame rate (8.8 fixed point), UI16 frame count
//   frame 1     FileAttributes (tag 69): UI32 flags, only "uses the network" set, so that the
//               film is as free to reach addresses as a film can be
//               SetBackgroundColor (tag 9): RGB of the stage
//               DefineShape (tag 2): character 1, its bounds RECT, one solid fill style, no
//               line styles, then the outline: a style change that moves the pen to the
//               rectangle's top left and picks fill style 1, four straight edges (right, down,
//               left, up) and the end record
//               PlaceObject2 (tag 26): character 1 at depth 1 with an identity matrix
//               ShowFrame (tag 1)
//   each later frame: a DoAction (tag 12) with the frame's actions when it has any, then
//               ShowFrame
//   End (tag 0)
//
// The button film defines, after the shape, a DefineButton2 (tag 34): character 2, no
// menu flag, UI16 offset to its actions, one button record (states hit, down, over and up
// drawn by character 1 at depth 1, identity matrix, no colour transform), the end of records
// (0x00), then one condition action: UI16 0 (the last), the condition "released over the
// button" (OverDownToOverUp, bit 3 of the first of two condition bytes) and its actions; it
// places character 2 instead of the shape.
//
// Actions (ActionScript 1 byte code) are one byte of code, and for codes from 0x80 on a UI16
// length and that many bytes; the list ends with 0x00. Those written here:
//   0x83 GetURL     the address and the target as NUL-terminated strings
//   0x9A GetURL2    one flag byte: the form's method in bits 0-1 (2 = POST), "the target is a
//                   clip or level" in bit 6, "load variables" in bit 7; takes the target and
//                   below it the address from the stack
//   0x96 Push       values, each a type byte and the value: 0 a NUL-terminated string,
//                   7 a UI32 integer
//   0x1C GetVariable, 0x1D SetVariable, 0x4E GetMember: a variable or member by name
//   0x40 NewObject  takes a class name, a count and that many arguments; leaves the object
//   0x52 CallMethod takes a method name, the object, a count and that many arguments (the
//                   first on top); leaves the result
//   0x17 Pop
//
// A tag starts with a UI16 of its code shifted left by six and its length; a length of 63 or
// more goes in a UI32 after a length field of 0x3f. A RECT is bit-packed: a 5-bit field width,
// then Xmin, Xmax, Ymin, Ymax as signed fields of that width, padded to a whole byte. Shape
// records are bit-packed the same way. When the last frame has shown, the player starts the
// film over, so each frame's actions come again every time round.
#include "flashfilm/testfilm.h"

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <variant>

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

// Writes a frame's ActionScript 1 byte code.
class ActionWriter {
public:
    void getUrl(const QString& address, const QString& target) {
        QByteArray body = address.toLatin1();
        body.append('\0');
        body += target.toLatin1();
        body.append('\0');
        action(0x83, body);
    }
    void getUrl2(const QString& address, const QString& target, std::uint8_t flags) {
        push({address, target});
        action(0x9a, QByteArray(1, static_cast<char>(flags)));
    }
    // Pushes texts and whole numbers, the last on top.
    void push(const QList<std::variant<QString, int>>& values) {
        QByteArray body;
        for (const auto& value : values) {
            if (const auto* text = std::get_if<QString>(&value)) {
                body.append('\x00');
                body += text->toLatin1();
                body.append('\0');
            } else {
                body.append('\x07');
                appendU32(body, std::get<int>(value));
            }
        }
        action(0x96, body);
    }
    void op(std::uint8_t code) { bytes_.append(static_cast<char>(code)); }
    QByteArray bytes() const { return bytes_ + QByteArray(1, '\0'); }

private:
    void action(std::uint8_t code, const QByteArray& body) {
        op(code);
        appendU16(bytes_, static_cast<int>(body.size()));
        bytes_ += body;
    }
    QByteArray bytes_;
};

constexpr std::uint8_t PostForm = 0x02;
constexpr std::uint8_t TargetIsClip = 0x40;
constexpr std::uint8_t LoadsVariables = 0x80;
constexpr std::uint8_t GetVariable = 0x1c;
constexpr std::uint8_t SetVariable = 0x1d;
constexpr std::uint8_t GetMember = 0x4e;
constexpr std::uint8_t NewObject = 0x40;
constexpr std::uint8_t CallMethod = 0x52;
constexpr std::uint8_t Pop = 0x17;

void write(ActionWriter& out, const GetUrl& a) {
    out.getUrl(a.address, a.target);
}
void write(ActionWriter& out, const SendForm& a) {
    out.getUrl2(a.address, a.target, PostForm);
}
void write(ActionWriter& out, const LoadVariables& a) {
    out.getUrl2(a.address, QStringLiteral("_root"), LoadsVariables | TargetIsClip);
}
void write(ActionWriter& out, const LoadMovie& a) {
    out.getUrl2(a.address, a.target, TargetIsClip);
}
// socket = new XMLSocket(); socket.connect(host, port);
void write(ActionWriter& out, const ConnectXmlSocket& a) {
    const QString variable = QStringLiteral("socket");
    out.push({variable, 0, QStringLiteral("XMLSocket")});
    out.op(NewObject);
    out.op(SetVariable);
    out.push({a.port, a.host, 2, variable});
    out.op(GetVariable);
    out.push({QStringLiteral("connect")});
    out.op(CallMethod);
    out.op(Pop);
}
// flash.external.ExternalInterface.call(function, arguments...);
void write(ActionWriter& out, const CallExternal& a) {
    QList<std::variant<QString, int>> arguments;
    for (qsizetype i = a.arguments.size() - 1; i >= 0; --i)
        arguments << a.arguments[i];
    arguments << a.function << static_cast<int>(a.arguments.size() + 1) << QStringLiteral("flash");
    out.push(arguments);
    out.op(GetVariable);
    out.push({QStringLiteral("external")});
    out.op(GetMember);
    out.push({QStringLiteral("ExternalInterface")});
    out.op(GetMember);
    out.push({QStringLiteral("call")});
    out.op(CallMethod);
    out.op(Pop);
}

QByteArray actionBytes(const QList<Action>& actions) {
    ActionWriter out;
    for (const Action& action : actions)
        std::visit([&](const auto& a) { write(out, a); }, action);
    return out.bytes();
}

QByteArray fileAttributes() {
    QByteArray body;
    appendU32(body, 0x01);  // uses the network
    return tag(69, body);
}

// The button of the button film: the shape in every state, `actions` when released over it.
QByteArray defineButton(const QList<Action>& actions) {
    QByteArray records;
    records.append('\x0f');  // hit, down, over and up states
    appendU16(records, 1);   // character id of the shape
    appendU16(records, 1);   // depth
    records.append('\x00');  // matrix: identity
    records.append('\x00');  // colour transform: none
    records.append('\x00');  // end of records

    QByteArray conditions;
    appendU16(conditions, 0);   // the last condition action
    conditions.append('\x08');  // OverDownToOverUp: released over the button
    conditions.append('\x00');
    conditions += actionBytes(actions);

    QByteArray body;
    appendU16(body, 2);                                     // character id
    body.append('\x00');                                    // not a menu button
    appendU16(body, 2 + static_cast<int>(records.size()));  // from this field to the actions
    return tag(34, body + records + conditions);
}

QByteArray placeCharacter(int character) {
    QByteArray body;
    body.append('\x06');  // has a matrix, has a character
    appendU16(body, 1);   // depth
    appendU16(body, character);
    body.append('\x00');  // matrix: no scale, no rotation, no translation
    return tag(26, body);
}

// A film of at least `frameCount` frames whose first frame starts with the tags `firstFrame`.
QByteArray film(const QByteArray& firstFrame, const QList<FrameScript>& script, int frameCount) {
    for (const FrameScript& frame : script)
        frameCount = std::max(frameCount, frame.frame);
    QByteArray frames = firstFrame;
    for (int frame = 1; frame <= frameCount; ++frame) {
        for (const FrameScript& scripted : script) {
            if (scripted.frame == frame)
                frames += tag(12, actionBytes(scripted.actions));
        }
        frames += tag(1);
    }
    frames += tag(0);

    QByteArray header = "FWS";
    header.append('\x08');
    QByteArray afterLength = rect(0, StageWidth * TwipsPerPixel, 0, StageHeight * TwipsPerPixel);
    appendU16(afterLength, FrameRate << 8);
    appendU16(afterLength, frameCount);
    appendU32(header, header.size() + 4 + afterLength.size() + frames.size());
    return header + afterLength + frames;
}

QByteArray stageAndShape() {
    QByteArray background;
    appendRgb(background, StageColour);
    return fileAttributes() + tag(9, background) + defineShape();
}
}  // namespace

QByteArray scriptedFilm(const QList<FrameScript>& script) {
    return film(stageAndShape() + placeCharacter(1), script, CommandFrame);
}

QByteArray testFilm(const QList<GetUrl>& actions) {
    return scriptedFilm({{CommandFrame, QList<Action>(actions.begin(), actions.end())}});
}

QByteArray testFilm(const QString& command) {
    return testFilm(QList<GetUrl>{{QStringLiteral("FSCommand:") + command, QString()}});
}

QByteArray buttonFilm(const QString& command) {
    const QByteArray firstFrame = stageAndShape() +
                                  defineButton({GetUrl{QStringLiteral("FSCommand:") + command, QString()}}) +
                                  placeCharacter(2);
    return film(firstFrame, {}, 1);
}

}  // namespace flashfilm
