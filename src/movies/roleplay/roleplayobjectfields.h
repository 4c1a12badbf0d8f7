#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "coursedata/pageobjects/pageobject.h"

// What the role-play object's dialog (`RolePlayObjectDialog`) shows and writes of a Role Play object
// (type 15).
namespace movies {

// The dialog's twelve icons, in the order of its buttons `ButtonMyIcon(0..11)`.
const QStringList& rolePlayIcons();

// The button the stored icon presses: the one whose name equals the trimmed name without
// regard to letter case; 0 ("Sound") when none does.
int rolePlayIconIndex(const QString& picID);

struct RolePlayObjectFields {
    QString soundFile;       // `TextSoundFileName`
    QString names;           // `TextNames`
    QString personajNumber;  // `TextPersonajNumber`
    int icon = 0;            // the pressed icon button
    qint32 colour = 0;       // `LabelBackColor`'s back colour
    int kind = 0;            // `ComboRolePlayType`: 0 "default", 1 "Role Play Test"
};

// What the dialog opens with: the sound part and the names part of Text, BackColor as the
// personaj number, Color, the icon and the kind (EndPosition).
RolePlayObjectFields readRolePlayObjectFields(const coursedata::PageObject& object);

// "Ok": Text = sound ":" names with a final ",", the icon's names, BackColor, Color and the
// kind (no kind chosen, -1, stores 0). A personaj number that is no whole number, a sound file
// name holding ":" (where the definition's sound part ends), or a text that does not fit its
// field, is refused with the message to show; the object is then left unchanged.
std::optional<QString> writeRolePlayObjectFields(const RolePlayObjectFields& fields,
                                                 coursedata::PageObject& object);

}  // namespace movies
