/*
 * Says what the general fields of a page object hold for its type, as lists of field, kind of use
 * and label. fieldMeanings chooses the list by type code and builds many of them with join from
 * groups that several types share. Beside it stand isIconType, which sorts type codes, and
 * fieldNumber, which reads a number kept in a text field. The same field can hold quite different
 * things from type to type, so a field's name alone says little.
 */
#include "coursedata/pageobjects/pageobjectfields.h"

#include <cmath>

#include "coursedata/progress/progressrecorder.h"

namespace coursedata {
namespace {

using F = ObjectField;
using U = FieldUse;
using T = PageObjectType;

// These shared lists are built when the program starts, so fieldMeanings must not be called while
// another source file's static objects are being initialised. This group fits only types whose
// three fields really name pictures; script lines keep times in PicMove and PicDown, and check
// boxes a box size in PicMove.
const QList<FieldMeaning> IconPictures = {
    {F::PicID, U::PictureName, "picture"},
    {F::PicMove, U::PictureName, "hover picture"},
    {F::PicDown, U::PictureName, "pressed picture"},
};

// FontSize here is a code that getLineWidth turns into a pen width, unlike the font size of a
// check mark.
const QList<FieldMeaning> Drawing = {
    {F::FontSize, U::Number, "line thickness code (8, 16, 29 or 60)"},
    {F::Color, U::Colour, "line colour"},
    {F::BackColor, U::Colour, "fill colour"},
    {F::Solid, U::Flag, "filled"},
};

// Added for page sounds and films; script lines list the same two flags themselves.
const QList<FieldMeaning> Hiding = {
    {F::Invisible, U::Flag, "invisible"},
    {F::InvisibleErshad, U::Flag, "hidden while the content filter is on"},
};

// Keeps the parts in the order given. An empty part adds nothing, which lets a caller leave out a
// group in the middle of the argument list.
QList<FieldMeaning> join(std::initializer_list<QList<FieldMeaning>> parts) {
    QList<FieldMeaning> all;
    for (const QList<FieldMeaning>& part : parts)
        all += part;
    return all;
}

// Beware of the swapped look of the times: the end is in PicMove and the start in PicDown, both as
// text, while the second pair are plain numbers. EndPosition, a time for a page sound, is a colour
// here, and BackColor is a flag that counts as ticked when it is 0.
QList<FieldMeaning> scriptLine() {
    return {
        {F::Text, U::Text, "Persian meaning, \"//\", English line"},
        {F::PicID, U::FileName, "sound"},
        {F::PicMove, U::MillisecondsText, "end"},
        {F::PicDown, U::MillisecondsText, "start"},
        {F::Picmask, U::NumberText, "line number"},
        {F::FontName, U::FileName, "second sound"},
        {F::FontBold, U::Flag, "Hidden"},
        {F::Color, U::Number, "speaker"},
        {F::BackColor, U::Flag, "\"Show Translation\" (0 ticked)"},
        {F::PointX, U::Number, "turn in degrees"},
        {F::Solid, U::Flag, "Use Dictionary"},
        {F::EndPosition, U::Colour, "line back colour"},
        {F::StartPosition2, U::Milliseconds, "second start (0 none)"},
        {F::EndPosition2, U::Milliseconds, "second end"},
        {F::Invisible, U::Flag, "invisible"},
        {F::InvisibleErshad, U::Flag, "hidden while the content filter is on"},
    };
}

}  // namespace

QList<FieldMeaning> fieldMeanings(const PageObject& object) {
    // Must come before the switch, since a script line shares type 12 with a plain Sound HL. With
    // Associate 14 such an object gets the 16 rows of a script line, with any other value the
    // single sound row.
    if (isScriptLine(object))
        return scriptLine();
    // The cast is valid for every byte value, as the enum is based on quint8. Codes without a
    // case, Select and 17 among them, reach the default and give an empty list.
    switch (static_cast<T>(object.type)) {
        // The start time lives in BackColor and the end in EndPosition. The gap is in a 16-bit
        // field and so cannot pass 32767 milliseconds.
        case T::Sound:
            return join({{{F::Text, U::FileName, "sound"}},
                         IconPictures,
                         {{F::BackColor, U::Milliseconds, "start"},
                          {F::Solid, U::Flag, "Show Graph"},
                          {F::PersonajID, U::Milliseconds, "time gap"},
                          {F::EndPosition, U::Milliseconds, "end"}},
                         Hiding});
        case T::Movie:
            return join({{{F::Text, U::FileName, "film"}},
                         IconPictures,
                         {{F::Picmask, U::FileName, "subtitle file (\".TIT\")"}},
                         Hiding});
        case T::Text:
            return {{F::Text, U::Text, "text"},
                    {F::Font, U::Font, "font"},
                    {F::Color, U::Colour, "fore colour"},
                    {F::BackColor, U::Colour, "back colour"}};
        case T::Memo: return {{F::Text, U::Text, "text"}, {F::Font, U::Font, "font"}};
        case T::CheckMark:
            return {{F::Text, U::Text, "sign (a Webdings character)"},
                    {F::FontSize, U::Number, "size (18, 24 or 30)"},
                    {F::Color, U::Colour, "fore colour"},
                    {F::BackColor, U::Colour, "back colour (-1 none)"}};
        case T::Shape:
        case T::Line:
        case T::Box: return Drawing;
        // The tip goes ahead of the drawing rows, which are otherwise those of a plain shape.
        case T::ShapeTip: return join({{{F::Text, U::Text, "tip"}}, Drawing});
        case T::Picture:
            return {{F::PicID, U::PictureName, "picture"}, {F::Picmask, U::PictureName, "mask picture"}};
        case T::HyperLink:
        case T::HLI:
            // Both link types share these rows, and only HLI has pictures: it gets six rows, a
            // HyperLink three.
            return join({{{F::Text, U::PageCode, "target page"}},
                         object.isType(T::HLI) ? IconPictures : QList<FieldMeaning>{},
                         {{F::PointX, U::Number, "target's horizontal scroll value"},
                          {F::PointY, U::Number, "target's vertical scroll value"}}});
        case T::Record:
            return {{F::Text, U::FileName, "recording's name (less \".wav\")"},
                    {F::Picmask, U::PictureName, "\"MIC_TRABSPARENT\""}};
        case T::Message:
            return join(
                {{{F::Text, U::Text, "message"}},
                 IconPictures,
                 {{F::Solid, U::Flag, "Transparent"}, {F::Associate, U::Flag, "Active By Mouse move"}}});
        case T::SoundHL: return {{F::Text, U::FileName, "sound"}};
        // Color is the back colour here, and BackColor holds a character number, so code that
        // treats BackColor as a colour must leave this type out.
        case T::RolePlay:
            return join({{{F::Text, U::Text, "sound or film, \":\", each character's name and \",\""}},
                         IconPictures,
                         {{F::Color, U::Colour, "back colour"},
                          {F::BackColor, U::Number, "Personaj Number (the learner's character in a test)"},
                          {F::EndPosition, U::Number, "role-play type"}}});
        case T::TextBox:
            return {{F::Text, U::Text, "correct answer (\"//\" and a second text)"},
                    {F::Font, U::Font, "font"},
                    {F::Color, U::Colour, "fore colour"},
                    {F::BackColor, U::Colour, "back colour"},
                    {F::Solid, U::Flag, "Multiline"},
                    {F::PersonajID, U::Number, "alignment"}};
        // Box size and total of questions are numbers written as text in picture-name fields, so
        // they must not be looked up as pictures.
        case T::CheckBox:
            return {{F::Text, U::Text, "group (in edition 22 with a tip: tip, \":\", group)"},
                    {F::PicMove, U::NumberText, "box size in pixels"},
                    {F::Picmask, U::NumberText, "total of questions"},
                    {F::Font, U::Font, "font"},
                    {F::BackColor, U::Colour, "65535"},
                    {F::PointX, U::Flag, "Show Tip"},
                    {F::Associate, U::Number, "check box type"},
                    {F::PersonajID, U::Number, "indent (default 10)"}};
        // The "Invisible" of this type is kept in PersonajID, apart from the two flags that
        // PageObject::isMarkedInvisible looks at. Picmask names a check box, not a mask picture.
        case T::MessageText:
            return join({{{F::Text, U::Text, "message"}},
                         IconPictures,
                         {{F::Picmask, U::Text, "check box name"},
                          {F::Solid, U::Flag, "Message Link"},
                          {F::PersonajID, U::Flag, "Invisible"}}});
        default: return {};
    }
}

// Wider than the set of types that list icon pictures: Memo and Record count as icons although
// fieldMeanings gives them no hover or pressed picture. A code that is no type gives false.
bool isIconType(quint8 type) {
    switch (static_cast<T>(type)) {
        case T::Sound:
        case T::Movie:
        case T::Memo:
        case T::Record:
        case T::Message:
        case T::HLI:
        case T::RolePlay:
        case T::MessageText: return true;
        default: return false;
    }
}

qint32 fieldNumber(const QString& field) {
    // Code-0 characters are removed first, so an unset field is parsed as an empty text.
    const double value = leadingNumber(fieldText(field));
    // Values that do not fit become 0 and are not held at the limit, so 3000000000 gives 0. The
    // test has to precede the cast, because converting an out-of-range double to an integer is
    // undefined.
    if (!std::isfinite(value) || std::abs(value) > 2147483647.0)
        return 0;
    // Rounds halves to even in the default mode, so 2.5 gives 2 and 3.5 gives 4.
    return static_cast<qint32>(std::nearbyint(value));
}

}  // namespace coursedata
