/*
 * Fills page object records in memory, one function for each kind of element on a demo page, and
 * returns them by value; nothing is written to disk and no state is kept between calls. Each
 * function starts from `base`, which sets the file kind, the type, the box and a default font, and
 * then overwrites the fields its type needs. Those with icons pass through `setIcon` as well. The
 * record's fields are shared by the types with different meanings, so `picDown` is a picture's
 * name for an icon but a start time for a spoken line.
 */
#include "democourse/demoobjects.h"

#include <QStringList>

#include "democourse/objecticons.h"

namespace democourse::objects {
namespace {

using coursedata::PageObject;
using coursedata::PageObjectFileKind;
using coursedata::PageObjectType;

constexpr qint32 kWhite = 0xFFFFFF;
// 65535 is 0x00FFFF: with red in the low byte, red and green are full and blue is zero.
constexpr qint32 kYellow = 65535;  // the back colour the check box dialog gives
constexpr qint16 kScriptLine = 14;
constexpr qint16 kCheckBoxIndent = 10;
constexpr qint16 kThinLine = 8;  // the font size that stands for a 1-pixel frame

PageObject base(PageObjectType type, PageObjectFileKind file, const QRect& box) {
    PageObject o;
    o.fileType = static_cast<quint8>(file);
    o.type = static_cast<quint8>(type);
    o.left = box.left();
    o.top = box.top();
    // QRect's own `right()` and `bottom()` give the last pixel inside the box, one less than the
    // edge stored here. A box at left 10 with width 100 is stored with right 110, not 109.
    o.right = box.left() + box.width();
    o.bottom = box.top() + box.height();
    o.font.fontName = QStringLiteral("Arial");
    // Only a default: `textBox` and `checkBox` replace it with a real letter size.
    o.font.fontSize = kThinLine;
    return o;
}

// An icon object takes its pictures by name: normal, hover, pressed and the normal one's mask.
void setIcon(PageObject& o, const char* icon) {
    o.picID = QString::fromLatin1(icon);
    o.picMove = objecticons::moveName(icon);
    o.picDown = objecticons::downName(icon);
    // Derived from `picID`, so that field must be set before this line.
    o.picmask = objecticons::maskName(o.picID);
}

QRect iconBox(QPoint at) {
    return QRect(at, objecticons::Size);
}

}  // namespace

PageObject sound(QPoint at, const QString& soundFile) {
    PageObject o = base(PageObjectType::Sound, PageObjectFileKind::Content, iconBox(at));
    o.text = soundFile;
    setIcon(o, objecticons::Sound);
    return o;
}

PageObject dialogueLine(const QRect& box, const QString& soundFile, int startMs, int endMs, int lineNumber,
                        int speaker, const QString& english, const QString& persian) {
    PageObject o = base(PageObjectType::SoundHL, PageObjectFileKind::Content, box);
    o.associate = kScriptLine;
    // The Persian text comes first, the reverse of the parameter order: "Hello" with the
    // translation X is stored as "X//Hello".
    o.text = persian + QStringLiteral("//") + english;
    o.picID = soundFile;
    // For this type the picture fields carry numbers as text: the start in `picDown`, the end in
    // `picMove`, both in milliseconds, and the line's number in `picmask`.
    o.picDown = QString::number(startMs);
    o.picMove = QString::number(endMs);
    o.picmask = QString::number(lineNumber);
    o.color = speaker;
    o.backColor = 0;  // "Show Translation" ticked
    o.endPosition = SpokenLineColour;
    return o;
}

// The subtitle file's name stands in the object's mask field, the icon's mask with it.
PageObject film(QPoint at, const QString& filmFile, const QString& subtitleFile) {
    PageObject o = base(PageObjectType::Movie, PageObjectFileKind::Content, iconBox(at));
    o.text = filmFile;
    setIcon(o, objecticons::Film);
    // Must come after `setIcon`, which writes the icon's mask into the same field and would
    // otherwise wipe out the subtitle file's name.
    o.picmask = subtitleFile;
    return o;
}

PageObject rolePlay(QPoint at, const QString& definition, int kind) {
    PageObject o = base(PageObjectType::RolePlay, PageObjectFileKind::Content, iconBox(at));
    o.text = definition;
    setIcon(o, objecticons::RolePlay);
    o.backColor = 1;
    o.endPosition = kind;
    return o;
}

// The pictures are named as the recorder window's Save names them for its first icon.
PageObject record(QPoint at, const QString& recordingName) {
    PageObject o = base(PageObjectType::Record, PageObjectFileKind::Content, iconBox(at));
    o.text = recordingName;
    o.picID = QStringLiteral("MIC1_Up");
    o.picMove = QStringLiteral("MIC1_Move");
    o.picDown = QStringLiteral("MIC1_Down");
    o.picmask = QStringLiteral("MIC_TRABSPARENT");
    return o;
}

PageObject link(const QRect& box, const QString& pageCode) {
    PageObject o = base(PageObjectType::HyperLink, PageObjectFileKind::Content, box);
    o.text = pageCode;
    return o;
}

PageObject message(QPoint at, const QString& pictureFile) {
    PageObject o = base(PageObjectType::Message, PageObjectFileKind::Content, iconBox(at));
    o.text = pictureFile;
    setIcon(o, objecticons::Message);
    return o;
}

PageObject textBox(const QRect& box, const QStringList& answers, const QString& exerciseKey) {
    PageObject o = base(PageObjectType::TextBox, PageObjectFileKind::CorrectAnswers, box);
    // Each answer is closed by a slash, the last one too: "big" and "large" become "big/large/". A
    // slash inside an answer cannot be told from the separator.
    o.text = answers.join(u'/') + u'/';
    o.picID = exerciseKey;
    o.font.fontSize = 11;
    o.font.fontBold = true;
    o.color = 0;
    o.backColor = kWhite;
    return o;
}

PageObject checkBox(const QRect& box, const QString& group, bool right, int questionCount,
                    const QString& exerciseKey) {
    PageObject o = base(PageObjectType::CheckBox, PageObjectFileKind::CorrectAnswers, box);
    o.text = group;
    o.picID = exerciseKey;
    o.picMove = QString::number(box.width());
    o.picmask = QString::number(questionCount);
    o.personajID = kCheckBoxIndent;
    o.backColor = kYellow;
    // The right option is marked with -1, not 1; a wrong one has 0.
    o.solid = right ? -1 : 0;
    o.font.fontSize = 10;
    return o;
}

}  // namespace democourse::objects
