#pragma once
#include <QPoint>
#include <vector>

#include "coursedata/pageobjects/defaultpropvalues.h"
#include "coursedata/pageobjects/pageobject.h"

// What a new page object starts from: its type's default record ("param1.def") and the
// built-in names and fonts of a type whose default is unset.
namespace editor {

// A name field (PicID, FontName) of a default record counts as unset when it was never set: its
// first character is code 0, or it is empty (records read from a file lose their blank padding).
// `trimmedTest`: a blank first character counts as unset too (Message, Message Text).
bool isUnsetField(const QString& field, bool trimmedTest = false);

// The fields a new object of `typeCode` takes from its type's default record, by the per-type
// table of the defaults file: picture names (trimmed), fonts and colours, or line widths.
// Types the table does not name take nothing.
void takeDefaultFields(quint8 typeCode, const coursedata::PageObject& defaults,
                       coursedata::PageObject& target);

// The new object's file kind: 1 (authored content) for sounds, films, links, messages, sound
// links, link icons, role plays and shape tips; otherwise the active kind (3 while the Check
// Answers button is down, else 2).
quint8 newObjectFileKind(quint8 typeCode, bool checkAnswersDown);

// The fields of a new object of `typeCode` that come from its default or, where the default
// is unset, from the type's built-in names and looks; the default record gets the built-in
// picture names where the creation writes them (Sound, Memo, Record, Message, Link Icon, Role
// Play, Message Text). `record` keeps its type, place and every field the type does not fill.
// For Sound HL, `associate` is the armed tool's Associate.
void fillNewObject(quint8 typeCode, coursedata::PageObject& record, coursedata::DefaultPropValues& defaults,
                   int associate = -1);

// The boxes of a new CheckBox column, as the check-box dialog left the record: the number of
// boxes in Picmask (at least 1), the side in PicMove, the gap in `Personaj ID`; the first box's
// top-left corner at `pagePoint`, each next one side + gap lower.
std::vector<coursedata::PageObject> checkBoxColumn(const coursedata::PageObject& dialogRecord,
                                                   QPoint pagePoint, quint8 fileKind);

// A new TextBox's size: its trimmed text as wide and high as its own font draws it.
QSize textBoxSize(const coursedata::PageObject& record);

}  // namespace editor
