// The path walks of the token form.
#include <QStringList>

#include "coursedata/progress/progresspath.h"
#include "coursedata/progress/progresswalkers.h"
#include "coursedata/progress/xmlencoding.h"
#include "coursedata/progress/xmltokens.h"

namespace coursedata {

namespace {

const QString kSearchWave = QStringLiteral("<SearchWave>");
const QString kSearch = QStringLiteral("<Search>");
const QString kAllSubkey = QStringLiteral("<AllSubkey>");

bool isTag(const QString& text) {
    return text.startsWith(u'<');
}
bool isClosingTag(const QString& text) {
    return text.startsWith(u"</");
}

bool isSpecialTag(const QString& tag) {
    return tag.compare(kSearchWave, Qt::CaseInsensitive) == 0 ||
           tag.compare(kSearch, Qt::CaseInsensitive) == 0 ||
           tag.compare(kAllSubkey, Qt::CaseInsensitive) == 0;
}

// Token texts are XML text: the character references of the five predefined entities are
// resolved on reading; on writing, characters XML cannot hold are dropped and "&", "<" and ">"
// escaped.
QString plainText(QString text) {
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

QString xmlText(QString text) {
    text = withoutNonXmlCharacters(text);
    text.replace(u'&', QStringLiteral("&amp;"));
    text.replace(u'<', QStringLiteral("&lt;"));
    text.replace(u'>', QStringLiteral("&gt;"));
    return text;
}

// The path's tags: from each "<" to the next ">".
QStringList pathTags(const QString& path) {
    QStringList tags;
    for (qsizetype open = path.indexOf(u'<'); open >= 0;) {
        const qsizetype close = path.indexOf(u'>', open);
        if (close < 0)
            break;
        tags.append(path.mid(open, close - open + 1));
        open = path.indexOf(u'<', close + 1);
    }
    return tags;
}

struct Walk {
    enum Outcome { NotFound, Found, Special, ReachedClosing } outcome = NotFound;
    int index = -1;        // Found: the matched last tag; Special: where the walk stood
    int tag = 0;           // Special: the index of the special tag in the path
    int lastMatched = -1;  // the token of the last tag matched before
};

// Steps through the tokens: a token equal to the path's tag moves both on; any other token is
// jumped past (MatchIndex + 2). Reaching the end of the path's parent element (a token that,
// less its "/", equals the second-to-last tag) ends the walk. With `forAction`, a special tag
// stops the walk and any closing tag it reaches ends it.
Walk walkTokens(const XmlTokens& tokens, const QStringList& tags, bool forAction) {
    Walk walk;
    if (tags.isEmpty())
        return walk;
    const int n = static_cast<int>(tokens.size());
    const int last = static_cast<int>(tags.size()) - 1;
    const QString parentTag = tags.size() >= 2 ? tags.at(last - 1) : QString();
    int t = 0;
    for (int i = 0; i >= 0 && i < n;) {
        if (forAction && isSpecialTag(tags.at(t)))
            return {Walk::Special, i, t, walk.lastMatched};
        const QString& text = tokens[i].text;
        if (text.compare(tags.at(t), Qt::CaseInsensitive) == 0) {
            if (t == last)
                return {Walk::Found, i, t, walk.lastMatched};
            walk.lastMatched = i;
            ++i;
            ++t;
            continue;
        }
        if (forAction && isClosingTag(text))
            return {Walk::ReachedClosing, i, t, walk.lastMatched};
        if (!parentTag.isEmpty() && QString(text).remove(u'/') == parentTag)
            return walk;
        const int target = tokens[i].matchIndex + 2;
        if (target <= i)
            return walk;  // a jump must move on, or a damaged array would never end the walk
        i = target;
    }
    return walk;
}

// The text of the element whose tag is at `index`: "" when the next token is a tag.
QString elementText(const XmlTokens& tokens, int index) {
    const std::size_t next = static_cast<std::size_t>(index) + 1;
    if (next >= tokens.size() || isTag(tokens[next].text))
        return {};
    return plainText(tokens[next].text);
}

}  // namespace

bool getXmlTokenValue(const XmlTokens& tokens, const QString& path, QString& value) {
    const Walk walk = walkTokens(tokens, pathTags(path), false);
    if (walk.outcome != Walk::Found)
        return false;
    value = elementText(tokens, walk.index);
    return true;
}

bool setXmlTokenValue(XmlTokens& tokens, const QString& path, const QString& value) {
    const Walk walk = walkTokens(tokens, pathTags(path), false);
    if (walk.outcome != Walk::Found)
        return false;
    const std::size_t next = static_cast<std::size_t>(walk.index) + 1;
    if (next >= tokens.size())
        return false;
    QString& text = tokens[next].text;
    if (text.contains(u'<') || text.contains(u'>') || text.contains(u'/'))
        return false;
    text = xmlText(value);
    return true;
}

Outcome xmlTokenAction(XmlTokens& tokens, const QString& path, const QString& text, QString& value,
                       qint16 action) {
    const QStringList tags = pathTags(path);
    const Walk walk = walkTokens(tokens, tags, true);
    switch (walk.outcome) {
        case Walk::NotFound: return {false, {}};
        case Walk::ReachedClosing: return {false, {QStringLiteral("Not Found")}};
        case Walk::Found: return {false, {elementText(tokens, walk.index)}};
        case Walk::Special: break;
    }

    // The search runs through the element named before the special tag, up to its closing tag.
    const int n = static_cast<int>(tokens.size());
    const int start = walk.lastMatched + 1;
    const QString closing = walk.tag > 0 ? QStringLiteral("</") + tags.at(walk.tag - 1).mid(1) : QString();
    auto isEnd = [&](int j) {
        return !closing.isEmpty() && tokens[j].text.compare(closing, Qt::CaseInsensitive) == 0;
    };
    const QString special = tags.at(walk.tag);
    const QString nextTag = tags.value(walk.tag + 1);
    const QString sought = text.toUpper();

    if (special.compare(kSearchWave, Qt::CaseInsensitive) == 0) {
        const bool write = progressaction::writesField(action);
        const int field = progressaction::fieldOf(action);
        for (int j = start; j < n && !isEnd(j); ++j) {
            if (isTag(tokens[j].text) || !plainText(tokens[j].text).toUpper().contains(sought))
                continue;
            if (field == 0)
                return {false, {}};
            const QString entry = plainText(tokens[j].text) + u',';
            if (write)
                tokens[j].text = xmlText(withEntryField(entry, field, value));
            else
                value = entryField(entry, field);
            return {};
        }
        return {false, {}};
    }
    if (special.compare(kSearch, Qt::CaseInsensitive) == 0) {
        for (int j = start; j + 1 < n && !isEnd(j); ++j) {
            XmlToken& following = tokens[j + 1];
            if (tokens[j].text != nextTag || isTag(following.text))
                continue;
            if (!sought.isEmpty() && !plainText(following.text).toUpper().contains(sought))
                continue;
            following.text = xmlText(text.isEmpty() ? value : text + u',' + value);
            return {};
        }
        return {false, {}};
    }
    // "<AllSubkey>"
    Outcome subkeys{false, {}};
    for (int j = start; j < n && !isEnd(j); ++j) {
        if (tokens[j].text == nextTag)
            subkeys.messages.append(elementText(tokens, j));
    }
    return subkeys;
}

}  // namespace coursedata
