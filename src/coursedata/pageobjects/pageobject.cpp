/*
 * Turns the raw codes and text fields of a page object into names and usable strings. The type
 * names come from one table indexed by type code, so its rows must stay in the order of
 * PageObjectType, with a row kept for the unused code 17.
 */
#include "coursedata/pageobjects/pageobject.h"

#include <array>

#include "platform/text/texttrim.h"

namespace coursedata {
namespace {

struct TypeNames {
    // Null where the code is no type; getObjectTypeDisplayName tests for this before building a
    // string.
    const char16_t* display;
    // Empty, not null, where a type has no constant name, so it can be converted without a test.
    const char16_t* constant;
};

// Indexed by type code 0 to 21.
constexpr std::array<TypeNames, 22> TypeNameTable{{
    {u"Sound", u"OTSound"},
    {u"Movie", u"OTMovie"},
    {u"Text", u"OTText"},
    {u"Memo", u"OTMemo"},
    {u"Check Mark", u"OTCheckMark"},
    {u"Shape", u"otshape"},
    {u"Line", u"otline"},
    {u"Box", u"OTBox"},
    {u"Picture", u"OTPicture"},
    {u"HyperLink", u"OTHyperlink"},
    {u"Record", u"OTRecord"},
    {u"Message", u"OTMessage"},
    {u"Sound HL", u"OTSoundHyperlink"},
    {u"H L I", u"OTHyperlinkIcon"},
    {u"Script", u"OTScript"},
    {u"Role Play", u"OTRolePlay"},
    {u"Select", u"OTSelectMode"},
    {nullptr, u""},
    {u"TextBox", u"OTTextbox"},
    {u"CheckBox", u""},
    {u"Message Text", u""},
    {u"ShapeTip", u"OTshapeTip"},
}};

}  // namespace

// Works on a copy and removes code-0 characters anywhere in the text, not just at its end; a fresh
// field of 1020 of them becomes empty.
QString fieldText(const QString& field) {
    return QString(field).remove(QChar(0));
}

// The code-0 characters go first, so that spaces standing before them become end spaces and are
// trimmed too.
QString trimmedFieldText(const QString& field) {
    return platform::trimSpaces(fieldText(field));
}

QString getObjectFileExtension(quint8 kind) {
    switch (kind) {
        case 1: return QStringLiteral("Con");
        case 2: return QStringLiteral("var");
        case 3: return QStringLiteral("Can");
        case 4: return QStringLiteral("Cav");
        default: return {};
    }
}

QString getObjectTypeName(quint8 typeCode) {
    if (typeCode >= TypeNameTable.size())
        return {};
    return QString::fromUtf16(TypeNameTable[typeCode].constant);
}

QString getObjectTypeDisplayName(quint8 typeCode) {
    if (typeCode >= TypeNameTable.size() || !TypeNameTable[typeCode].display)
        return QStringLiteral("Invalid");
    return QString::fromUtf16(TypeNameTable[typeCode].display);
}

quint8 getActiveFileType(bool checkAnswersDown) {
    return static_cast<quint8>(checkAnswersDown ? PageObjectFileKind::CorrectAnswers
                                                : PageObjectFileKind::LearnerObjects);
}

}  // namespace coursedata
