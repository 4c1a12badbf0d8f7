/*
 * Translates between a Role Play object and the plain fields its dialog shows. Reading splits the
 * object's text at the first ":" and finds the icon's position by name; writing checks the fields
 * first, then joins them again and sets the object's members. The icon list links both ways, as
 * its order gives the index and its names are what the object stores.
 */
#include "movies/roleplay/roleplayobjectfields.h"

#include "coursedata/pageobjects/pageobjectfields.h"
#include "movies/linkdialog/movielinkfields.h"
#include "movies/roleplay/roleplaydefinition.h"

namespace movies {

const QStringList& rolePlayIcons() {
    static const QStringList icons{
        QStringLiteral("Sound"),         QStringLiteral("Sound2"),         QStringLiteral("SoundBook2"),
        QStringLiteral("RolePlay"),      QStringLiteral("SoundBook1blue"), QStringLiteral("SoundBook2Green"),
        QStringLiteral("SoundBook3Red"), QStringLiteral("RETape"),         QStringLiteral("SoundQuillon1"),
        QStringLiteral("SoundQuillon2"), QStringLiteral("SoundGorsewyn1"), QStringLiteral("TestRolePlay"),
    };
    return icons;
}

// The index is also the dialog's button number, so the order of rolePlayIcons must match the
// buttons.
int rolePlayIconIndex(const QString& picID) {
    const QString name = coursedata::trimmedFieldText(picID);
    for (int i = 0; i < rolePlayIcons().size(); ++i) {
        if (rolePlayIcons()[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}

RolePlayObjectFields readRolePlayObjectFields(const coursedata::PageObject& object) {
    RolePlayObjectFields fields;
    const QString text = coursedata::trimmedFieldText(object.text);
    // A text without ":" counts as the sound name as a whole: "X.wav:Man,Woman," gives "X.wav",
    // and so does "X.wav" alone, with empty names.
    fields.soundFile = text.section(u':', 0, 0);
    fields.names = rolePlayNamesText(text);
    fields.personajNumber = QString::number(object.backColor);
    fields.colour = object.color;
    fields.icon = rolePlayIconIndex(object.picID);
    fields.kind = coursedata::rolePlayType(object);
    return fields;
}

std::optional<QString> writeRolePlayObjectFields(const RolePlayObjectFields& fields,
                                                 coursedata::PageObject& object) {
    // All the checks come before the first assignment, so a refusal cannot leave the object half
    // written. An empty text, "1.5" or a number beyond 32 bits leaves whole false.
    bool whole = false;
    const qint32 personaj = fields.personajNumber.trimmed().toInt(&whole);
    if (!whole)
        return QStringLiteral("The personaj number must be a whole number.");
    // The definition's sound part ends at its first ":".
    if (fields.soundFile.contains(u':'))
        return QStringLiteral("The wave file name cannot hold \":\".");
    const QString text = formatRolePlayDefinition(fields.soundFile, fields.names);
    if (std::optional<QString> refused =
            fieldTextRefusal(QStringLiteral("role-play definition"), text, coursedata::PageObjectTextWidth))
        return refused;
    // An index outside the list falls back to the first icon.
    const QString icon = rolePlayIcons().value(fields.icon, rolePlayIcons().front());
    object.text = text;
    // One icon name gives three picture names: "Sound" also sets "SoundDown" and "SoundMove".
    object.picID = icon;
    object.picDown = icon + QStringLiteral("Down");
    object.picMove = icon + QStringLiteral("Move");
    object.backColor = personaj;
    object.color = fields.colour;
    object.endPosition = fields.kind < 0 ? PageRolePlayKind : fields.kind;
    return std::nullopt;
}

}  // namespace movies
