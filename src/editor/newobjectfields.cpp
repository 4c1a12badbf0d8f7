/*
 * Works out the starting fields of a new page object and the geometry of objects made from a
 * dialog. fillNewObject is the centre: icon types go through fillIcon, the others are handled in
 * its switch, and both choose between the type's default record and built-in values. A default
 * record is tested for being unset by its picture name, its font name or a zero font size,
 * depending on the type. Icon types other than Movie write built-in picture names back into the
 * default, so it counts as set from then on. checkBoxColumn and textBoxSize work on the record
 * after its dialog has closed.
 */
#include "editor/newobjectfields.h"

#include <QFont>
#include <QFontMetrics>
#include <cmath>

#include "coursedata/pageobjects/pageobjectfields.h"
#include "coursedata/progress/progressrecorder.h"

namespace editor {
namespace {

using coursedata::PageObject;
using T = coursedata::PageObjectType;

constexpr qint32 Black = 0;
constexpr qint32 White = 0xFFFFFF;
// Red sits in the lowest byte of a colour, so this is full red and full green with no blue.
constexpr qint32 Yellow = 0xFFFF;
constexpr qint16 ThinLine = 8;  // the line-width code of one pixel

struct PictureNames {
    const char* picID;
    const char* picMove;
    const char* picDown;
    const char* picmask = nullptr;
};

// The built-in pictures of the icon types.
std::optional<PictureNames> builtInPictures(T type) {
    switch (type) {
        case T::Sound:
        case T::RolePlay: return PictureNames{"Sound", "soundMove", "SoundDown"};
        case T::Movie: return PictureNames{"Movie", "MovieMove", "MovieDown"};
        case T::Memo: return PictureNames{"Memo1_Up", "Memo1_Move", "Memo1_Down"};
        case T::Record: return PictureNames{"MIc1_Up", "MIc1_Move", "Mic1_Down", "MIc_Trabsparent"};
        case T::Message:
        case T::MessageText: return PictureNames{"Message", "MessageMove", "MessageDown"};
        case T::HLI: return PictureNames{"Answer1", "Answer1Move", "Answer1Down"};
        default: return std::nullopt;
    }
}

void setPictures(PageObject& o, const PictureNames& names) {
    o.picID = QString::fromLatin1(names.picID);
    o.picMove = QString::fromLatin1(names.picMove);
    o.picDown = QString::fromLatin1(names.picDown);
    // Without a mask name the record keeps the mask it already has; of the built-in sets only
    // Record brings one.
    if (names.picmask != nullptr)
        o.picmask = QString::fromLatin1(names.picmask);
}

void takePictures(const PageObject& d, PageObject& o, bool withMask) {
    o.picID = coursedata::trimmedFieldText(d.picID);
    o.picMove = coursedata::trimmedFieldText(d.picMove);
    o.picDown = coursedata::trimmedFieldText(d.picDown);
    if (withMask)
        o.picmask = coursedata::trimmedFieldText(d.picmask);
}

// An icon type: the default's pictures, or the built-in ones (written into the default too,
// except for a film, whose pictures are always the built-in ones).
void fillIcon(T type, PageObject& o, PageObject& d) {
    // The optional is dereferenced unchecked, so a type that isIconType accepts must have a case
    // in builtInPictures.
    const PictureNames names = *builtInPictures(type);
    // The two message types treat a blank first character as unset too, so a name of spaces gets
    // the built-in pictures.
    const bool trimmedTest = type == T::Message || type == T::MessageText;
    if (type == T::Movie) {
        setPictures(o, names);
    } else if (isUnsetField(d.picID, trimmedTest)) {
        setPictures(o, names);
        setPictures(d, names);
    } else {
        takeDefaultFields(static_cast<quint8>(type), d, o);
    }
    // A Record's text is left alone, because it holds the name of its recording.
    if (type != T::Record)
        o.text = QString();
}

void fillTextFont(PageObject& o, const PageObject& d) {
    // One test on the font name decides for size and colours as well. The built-in branch sets no
    // bold or italic, so those stay as the record has them. The other branch looks up the table by
    // o.type, which must be set before the call.
    if (isUnsetField(d.font.fontName)) {
        o.font.fontName = QStringLiteral("Arial");
        o.font.fontSize = 8;  // 8.5 rounded half to even
        o.color = Black;
        o.backColor = White;
    } else {
        takeDefaultFields(o.type, d, o);
    }
}

double valOf(const QString& field) {
    return coursedata::leadingNumber(coursedata::fieldText(field));
}

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
qint32 rounded(double value) {
    return static_cast<qint32>(std::nearbyint(value));
}

}  // namespace

bool isUnsetField(const QString& field, bool trimmedTest) {
    if (field.isEmpty())
        return true;
    // Reading the first character needs a non-empty string, which the test above ensures.
    const QChar first = field.at(0);
    return first.unicode() == 0 || (trimmedTest && first == u' ');
}

void takeDefaultFields(quint8 typeCode, const PageObject& d, PageObject& o) {
    switch (static_cast<T>(typeCode)) {
        case T::Sound:
        case T::Memo:
        case T::Message:
        case T::HLI:
        case T::RolePlay:
        case T::MessageText: takePictures(d, o, false); break;
        case T::Record: takePictures(d, o, true); break;
        case T::Text:
        case T::TextBox:
        case T::CheckBox:
            o.font = d.font;
            o.color = d.color;
            o.backColor = d.backColor;
            break;
        // The text is taken too, since it holds the tick character that goes with the font. Unlike
        // the text types, only font name and size are copied, not bold or italic.
        case T::CheckMark:
            o.text = d.text;
            o.font.fontName = d.font.fontName;
            o.font.fontSize = d.font.fontSize;
            o.color = d.color;
            o.backColor = d.backColor;
            break;
        // For shapes, lines, boxes and select areas the font size field holds the line-width code,
        // not a letter size.
        case T::Shape:
        case T::ShapeTip:
            o.font.fontSize = d.font.fontSize;
            o.color = d.color;
            o.backColor = d.backColor;
            o.solid = d.solid;
            break;
        case T::Line:
        case T::Box:
        case T::Select:
            o.font.fontSize = d.font.fontSize;
            o.color = d.color;
            break;
        default: break;
    }
}

quint8 newObjectFileKind(quint8 typeCode, bool checkAnswersDown) {
    switch (static_cast<T>(typeCode)) {
        case T::Sound:
        case T::Movie:
        case T::HyperLink:
        case T::Message:
        case T::SoundHL:
        case T::HLI:
        case T::RolePlay:
        case T::MessageText:
        case T::ShapeTip: return 1;
        default: return coursedata::getActiveFileType(checkAnswersDown);
    }
}

void fillNewObject(quint8 typeCode, PageObject& o, coursedata::DefaultPropValues& defaults, int associate) {
    // A reference into the defaults, not a copy: fillIcon may write the built-in picture names
    // through it.
    PageObject& d = defaults[typeCode];
    const T type = static_cast<T>(typeCode);
    if (coursedata::isIconType(typeCode)) {
        fillIcon(type, o, d);
        return;
    }
    switch (type) {
        case T::CheckMark:
            o.picID = QString();
            if (isUnsetField(d.font.fontName)) {
                o.text = QString(QChar(252));  // a tick in the WingDings font
                o.font.fontName = QStringLiteral("WingDings");
                o.font.fontSize = 18;
                o.color = Black;
                o.backColor = White;
            } else {
                takeDefaultFields(typeCode, d, o);
            }
            break;
        case T::Shape:
        case T::ShapeTip:
            // These types have no font name to test, so a line-width code of 0 marks the default
            // as unset. The built-in values go into the new object only; the default stays unset.
            if (d.font.fontSize == 0) {
                o.font.fontSize = ThinLine;
                o.color = Black;
                o.backColor = Yellow;
                o.solid = 0;
            } else {
                takeDefaultFields(typeCode, d, o);
            }
            break;
        case T::Line:
        case T::Box:
        case T::Select:
            if (d.font.fontSize == 0) {
                o.font.fontSize = ThinLine;
                o.color = Black;
            } else {
                takeDefaultFields(typeCode, d, o);
            }
            break;
        case T::SoundHL: o.associate = static_cast<qint16>(associate); break;
        case T::Text:
        case T::TextBox:
        case T::CheckBox: fillTextFont(o, d); break;
        default: break;
    }
}

// Each box is a copy of the dialog's record with its own rectangle. With a count of 3, side 20,
// gap 5 and a page point at y 100, the boxes span 100 to 120, 125 to 145 and 150 to 170. The
// result has at least one box, which callers rely on when they take the last one.
std::vector<PageObject> checkBoxColumn(const PageObject& dialogRecord, QPoint pagePoint, quint8 fileKind) {
    const double count = valOf(dialogRecord.picmask);
    // A count of 0.4 rounds to 0, yet one box still results, because the first is pushed before
    // the loop.
    const int n = count > 0 ? rounded(count) : 1;
    const double side = valOf(dialogRecord.picMove);
    const int gap = dialogRecord.personajID;
    std::vector<PageObject> boxes;
    PageObject box = dialogRecord;
    box.type = static_cast<quint8>(T::CheckBox);
    box.left = pagePoint.x();
    box.top = pagePoint.y();
    box.right = rounded(box.left + side);
    box.bottom = rounded(box.top + side);
    box.fileType = fileKind;
    box.lock = false;
    boxes.push_back(box);
    for (int k = 2; k <= n; ++k) {
        // Each top is worked out from the previous rounded top, so fractions are not carried on:
        // side 12.5 without a gap from 0 gives tops 0, 12 and 24.
        box.top = rounded(box.top + side + gap);
        box.bottom = rounded(box.top + side);
        boxes.push_back(box);
    }
    return boxes;
}

QSize textBoxSize(const PageObject& record) {
    QFont font(coursedata::trimmedFieldText(record.font.fontName));
    // QFont needs a point size above 0; otherwise the font keeps its default size.
    if (record.font.fontSize > 0)
        font.setPointSize(record.font.fontSize);
    font.setBold(record.font.fontBold);
    font.setItalic(record.font.fontItalic);
    const QFontMetrics metrics(font);
    const QString text = coursedata::trimmedFieldText(record.text);
    // The text is measured as a single line. Empty text gives width 0 but still the height of the
    // font.
    return {metrics.horizontalAdvance(text), metrics.height()};
}

}  // namespace editor
