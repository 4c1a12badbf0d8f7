#pragma once
#include <QString>
#include <QtGlobal>

// One object of a page: what a page shows or does on top of its picture. The same record is
// stored in the page object files and in "param1.def".
namespace coursedata {

// Type codes (the record's `type` byte). 17 is no type.
enum class PageObjectType : quint8 {
    Sound = 0,
    Movie = 1,
    Text = 2,
    Memo = 3,
    CheckMark = 4,
    Shape = 5,
    Line = 6,
    Box = 7,
    Picture = 8,
    HyperLink = 9,
    Record = 10,
    Message = 11,
    SoundHL = 12,
    HLI = 13,
    Script = 14,
    RolePlay = 15,
    Select = 16,
    TextBox = 18,
    CheckBox = 19,
    MessageText = 20,
    ShapeTip = 21,
};

// The four object files of a page (the record's `fileType` byte).
enum class PageObjectFileKind : quint8 {
    Content = 1,         // "Con": authored content
    LearnerObjects = 2,  // "var": the learner's own objects
    CorrectAnswers = 3,  // "Can"
    LearnerAnswers = 4,  // "Cav"
};

// Widths of the text fields in the record (one byte per character).
inline constexpr int PageObjectTextWidth = 1020;
inline constexpr int PageObjectPictureNameWidth = 25;
inline constexpr int PageObjectFontNameWidth = 30;
inline constexpr int PageObjectReservedWidth = 24;
inline constexpr int PageObjectRecordSize = 1244;

// The font fields form one nested sub-record.
struct PageObjectFont {
    QString fontName = QString(PageObjectFontNameWidth, QChar(0));
    qint16 fontSize = 0;
    bool fontUnderline = false;
    bool fontBold = false;
    bool fontItalic = false;
    bool operator==(const PageObjectFont&) const = default;
};

// Text fields hold the stored text without its trailing space padding; a fresh object has
// every text filled with code-0 characters and every number 0, as a new record of the
// original program had (the editor reads code 0 as "unset"). Texts longer than their field
// are cut when stored. What the general fields mean for each type: pageobjectfields.h.
struct PageObject {
    quint8 fileType = 0;  // PageObjectFileKind of the file the object belongs to
    quint8 type = 0;      // PageObjectType code
    qint32 left = 0;      // rectangle in pixels of the page picture; a line's two end points
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;
    QString text = QString(PageObjectTextWidth, QChar(0));
    QString picID = QString(PageObjectPictureNameWidth, QChar(0));
    QString picMove = QString(PageObjectPictureNameWidth, QChar(0));
    QString picDown = QString(PageObjectPictureNameWidth, QChar(0));
    QString picmask = QString(PageObjectPictureNameWidth, QChar(0));
    PageObjectFont font;
    bool lock = false;  // True: deleted; never drawn, never stored
    qint32 color = 0;   // RGB, red in the low byte (or a per-type number)
    qint32 backColor = 0;
    qint32 pointX = 0;
    qint32 pointY = 0;
    qint16 solid = 0;
    qint16 associate = 0;
    qint16 personajID = 0;
    qint32 endPosition = 0;
    qint32 popupMenu = 0;
    qint32 startPosition2 = 0;
    qint32 endPosition2 = 0;
    bool invisible = false;
    bool invisibleErshad = false;  // invisible while the content filter is on
    QString reserved = QString(PageObjectReservedWidth, QChar(0));  // kept, used by nothing

    bool operator==(const PageObject&) const = default;

    bool isType(PageObjectType t) const { return type == static_cast<quint8>(t); }

    // Marked invisible: `Invisible`, or `InvisibleErshad` while the content filter
    // (`EditionSetup::filterContent`) is on. The object stays on the page; learners do not see it.
    bool isMarkedInvisible(bool filterContent) const {
        return invisible || (invisibleErshad && filterContent);
    }
};

// A line of a page sound's script: a Sound HL object (type 12) with `Associate` 14.
inline bool isScriptLine(const PageObject& o) {
    return o.isType(PageObjectType::SoundHL) && o.associate == 14;
}

// A record's text field without the code-0 characters of an unset field.
QString fieldText(const QString& field);
// A record's text field without code-0 characters and without spaces at both ends.
QString trimmedFieldText(const QString& field);

// `Module1.GetObjectFileExtension`: 1 "Con", 2 "var", 3 "Can", 4 "Cav"; "" for any other kind.
QString getObjectFileExtension(quint8 kind);

// `Module1.GetObjectTypeName`: the type's constant name ("OTSound" ...); "" for 17, 19, 20 and
// codes that are no type.
QString getObjectTypeName(quint8 typeCode);

// The type's name as the page editor shows it ("Sound", "Check Mark" ...); "Invalid" for codes
// that are no type.
QString getObjectTypeDisplayName(quint8 typeCode);

// `FormMain.GetActiveFileType`: the file kind of a new learner object: 3 while the Check
// Answers button is down, else 2.
quint8 getActiveFileType(bool checkAnswersDown);

}  // namespace coursedata
