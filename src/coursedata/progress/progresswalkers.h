#pragma once
#include <QDomNodeList>
#include <QString>

// The walkers that read or change one entry of a progress document. Callers pass the
// document's child nodes and a path of tags (progresspath.h); tags match element names
// without regard to case.
namespace coursedata {

// Action codes of the walkers.
namespace progressaction {
enum : qint16 {
    GetText = 0,  // the whole text
    GetField2 = 1,
    SetField2 = 2,
    GetField3 = 4,
    SetField3 = 5,
    GetField4 = 7,
    SetField4 = 8,
    SetText = 10,  // the whole text, trimmed
};

// The field an action code reads or writes; 0 for the codes that are not field codes.
inline int fieldOf(qint16 action) {
    switch (action) {
        case GetField2:
        case SetField2: return 2;
        case GetField3:
        case SetField3: return 3;
        case GetField4:
        case SetField4: return 4;
        default: return 0;
    }
}

inline bool writesField(qint16 action) {
    return action == SetField2 || action == SetField3 || action == SetField4;
}
}  // namespace progressaction

// `ModuleXML.MSXmlAction`: follows the path into the first element of each level whose name
// matches (later siblings of the same name are not tried) and acts on the entry's text: 0 gives
// it in `value`, 10 sets it to the trimmed value; the field codes read or set a field through
// `value`. True when the entry was found and the action applied.
bool msXmlAction(const QDomNodeList& nodes, const QString& path, QString& value, qint16 action);

// `ModuleXML.MSXmlActionNew`: as msXmlAction, and it also reaches an entry element that has no
// text yet (its name must equal the path's last tag exactly): 0 gives "", 10 gives it its text.
bool msXmlActionNew(const QDomNodeList& nodes, const QString& path, QString& value, qint16 action);

// `ModuleXML.MSXmlActionWave`: the first text in document order whose text contains `findText`
// (case counts) under the path, where an element that does not match the path is searched
// whole and a matching element that does not hold the text lets the search go on with its next
// sibling; with the root and unit tags as path that searches every unit before the named one
// too. Action 0 gives the whole text in `findText`, 10 sets it to the trimmed `findText`; the
// field codes read or set a field through `newValue`. True when a text was found and acted on.
bool msXmlActionWave(const QDomNodeList& nodes, const QString& path, QString& findText, QString& newValue,
                     qint16 action);

// The entry named `name`: below the element the path names (tags without regard to case; a
// sibling of the same name is tried when the first does not hold it), the first text in
// document order whose first comma field, trimmed, equals the trimmed name without regard to
// case. Acts on it as msXmlAction does through `value`. The recording operations find a sound's
// audio entry so, in its own unit only.
bool msXmlActionByName(const QDomNodeList& nodes, const QString& path, const QString& name, QString& value,
                       qint16 action);

}  // namespace coursedata
