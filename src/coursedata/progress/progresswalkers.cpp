/*
 * Finds one entry in a QDom tree and reads or changes it by a numeric action code. The public
 * functions split the path into tags and start one of three recursive walks, which differ in what
 * they match and in what a failed branch means. At the entry, applyAction moves text between the
 * node and the caller's strings. Writes change the tree in place. A walk returns true only when an
 * action was applied, so an unknown code ends in false, like a missing entry.
 */
#include "coursedata/progress/progresswalkers.h"

#include <QDomDocument>

#include "coursedata/progress/progresspath.h"
#include "coursedata/progress/xmlencoding.h"

namespace coursedata {

namespace {

// Qt's node name for a text node. It has no angle brackets, so tagMatches never takes an element
// for it.
const QString kTextTag = QStringLiteral("#text");

bool tagMatches(const QDomNode& node, const QString& tag) {
    return QString(u'<' + node.nodeName() + u'>').compare(tag, Qt::CaseInsensitive) == 0;
}

// Only character data holds an entry's text; declarations and comments are never entries.
bool isEntryText(const QDomNode& node) {
    return node.isText() || node.isCDATASection();
}

// Applies the action to an entry whose text is `text`; `write` stores a new text. The whole
// text goes through `whole`, a field through `field`. False for a code not in the table. A text
// is stored without the characters XML cannot hold, so that its file loads again.
template <typename Write>
bool applyAction(const QString& text, qint16 action, QString& whole, QString& field, Write write) {
    // 0 and 10 are tested before fieldOf, which gives 0 for them as for unknown codes. Action 5
    // gives n = 3 and writes field 3; action 3 gives n = 0 and fails with nothing changed.
    if (action == progressaction::GetText) {
        whole = text;
        return true;
    }
    if (action == progressaction::SetText) {
        write(withoutNonXmlCharacters(whole).trimmed());
        return true;
    }
    const int n = progressaction::fieldOf(action);
    if (n == 0)
        return false;
    if (progressaction::writesField(action))
        write(withoutNonXmlCharacters(withEntryField(text, n, field)));
    else
        field = entryField(text, n);
    return true;
}

// The node comes by value, yet setNodeValue changes the document, because QDomNode copies share
// one underlying node.
bool applyToText(QDomNode node, qint16 action, QString& whole, QString& field) {
    return applyAction(node.nodeValue(), action, whole, field,
                       [&node](const QString& text) { node.setNodeValue(text); });
}

// An entry element written empty: its text is "", and a write gives it its first text node.
bool applyToEmptyElement(QDomNode node, qint16 action, QString& value) {
    return applyAction(QString(), action, value, value, [&node](const QString& text) {
        // Storing an empty text adds no node, but the action still counts as applied.
        if (!text.isEmpty())
            node.appendChild(node.ownerDocument().createTextNode(text));
    });
}

// Each matching level drops the front tag: the tags unit, entry, "#text" become entry, "#text"
// among the unit's children and "#text" alone among the entry's.
bool walkAction(const QDomNodeList& nodes, const QStringList& tags, QString& value, qint16 action,
                bool reachEmptyEntries) {
    if (tags.isEmpty())
        return false;
    const QString& first = tags.front();
    // The tag of the entry element: the last one before "#text".
    const QString entryTag = tags.size() >= 2 ? tags.at(tags.size() - 2) : QString();
    for (int i = 0; i < nodes.size(); ++i) {
        QDomNode node = nodes.at(i);
        if (node.hasChildNodes()) {
            if (tagMatches(node, first))
                return walkAction(node.childNodes(), tags.mid(1), value, action, reachEmptyEntries);
            continue;
        }
        // Holds for a text node once only "#text" is left; a CDATA section has another node name
        // and is passed over.
        if (node.nodeName() == first) {
            if (applyToText(node, action, value, value))
                return true;
            continue;
        }
        if (reachEmptyEntries && node.isElement() && !entryTag.isEmpty() &&
            u'<' + node.nodeName() + u'>' == entryTag && applyToEmptyElement(node, action, value))
            return true;
    }
    return false;
}

// The path excludes no element: a matching one is entered with the remaining tags, any other with
// none. An empty findText is contained in every text, so the first text is taken.
bool walkWave(const QDomNodeList& nodes, const QStringList& tags, QString& findText, QString& newValue,
              qint16 action) {
    const QString first = tags.value(0);
    const QStringList rest = tags.mid(1);
    for (int i = 0; i < nodes.size(); ++i) {
        QDomNode node = nodes.at(i);
        if (!node.hasChildNodes()) {
            // findText is both the text sought and the one action 10 stores: with "ab" sought, the
            // entry "ab,1" becomes "ab".
            if (isEntryText(node) && node.nodeValue().contains(findText) &&
                applyToText(node, action, findText, newValue))
                return true;
            continue;
        }
        if (!first.isEmpty() && tagMatches(node, first)) {
            if (walkWave(node.childNodes(), rest, findText, newValue, action))
                return true;
            continue;
        }
        if (walkWave(node.childNodes(), {}, findText, newValue, action))
            return true;
    }
    return false;
}

bool searchByName(const QDomNodeList& nodes, const QString& name, QString& value, qint16 action) {
    for (int i = 0; i < nodes.size(); ++i) {
        QDomNode node = nodes.at(i);
        if (node.hasChildNodes()) {
            if (searchByName(node.childNodes(), name, value, action))
                return true;
            continue;
        }
        if (isEntryText(node) &&
            entryField(node.nodeValue(), 1).trimmed().compare(name, Qt::CaseInsensitive) == 0 &&
            applyToText(node, action, value, value))
            return true;
    }
    return false;
}

bool walkByName(const QDomNodeList& nodes, const QStringList& tags, const QString& name, QString& value,
                qint16 action) {
    // With the tags used up, every depth below is searched, not just direct children.
    if (tags.isEmpty())
        return searchByName(nodes, name, value, action);
    for (int i = 0; i < nodes.size(); ++i) {
        const QDomNode node = nodes.at(i);
        if (node.hasChildNodes() && tagMatches(node, tags.front()) &&
            walkByName(node.childNodes(), tags.mid(1), name, value, action))
            return true;
    }
    return false;
}

}  // namespace

bool msXmlAction(const QDomNodeList& nodes, const QString& path, QString& value, qint16 action) {
    return walkAction(nodes, splitProgressPath(path) << kTextTag, value, action, false);
}

bool msXmlActionNew(const QDomNodeList& nodes, const QString& path, QString& value, qint16 action) {
    return walkAction(nodes, splitProgressPath(path) << kTextTag, value, action, true);
}

bool msXmlActionWave(const QDomNodeList& nodes, const QString& path, QString& findText, QString& newValue,
                     qint16 action) {
    return walkWave(nodes, splitProgressPath(path), findText, newValue, action);
}

bool msXmlActionByName(const QDomNodeList& nodes, const QString& path, const QString& name, QString& value,
                       qint16 action) {
    // Trimmed here because searchByName trims only the entry's side. A blank name would match an
    // entry whose first field is empty, such as ",5".
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return false;
    return walkByName(nodes, splitProgressPath(path), wanted, value, action);
}

}  // namespace coursedata
