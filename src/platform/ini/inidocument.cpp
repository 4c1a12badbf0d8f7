/*
 * Turns INI text into a list of parsed lines and back, and edits that list in place. Each line
 * keeps its raw text beside the kind, name and value read from it, so serializing repeats
 * untouched lines as they were. Lookups take two steps, first to the section's header line, then
 * through the lines below it up to the next header. Positions are found afresh in each call, since
 * an insertion or removal shifts them.
 */
#include "platform/ini/inidocument.h"

namespace platform {
namespace {

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString trimBlanks(const QString& text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && (text[begin] == u' ' || text[begin] == u'\t'))
        ++begin;
    while (end > begin && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.mid(begin, end - begin);
}

}  // namespace

// Refuses a key that parseLine would not give back: blanks around it are trimmed there, "=" would
// cut it short, and a leading "[" or ";" would make the line a header or a comment.
bool IniDocument::isStorableKey(const QString& key) {
    const QString trimmed = trimBlanks(key);
    return !trimmed.isEmpty() && trimmed == key && !key.contains(u'=') && !key.contains(u'\n') &&
           !key.contains(u'\r') && !key.startsWith(u'[') && !key.startsWith(u';');
}

bool IniDocument::isStorableSection(const QString& section) {
    return trimBlanks(section) == section && !section.contains(u'\n') && !section.contains(u'\r');
}

IniDocument::Line IniDocument::parseLine(const QString& raw) {
    Line line;
    line.raw = raw;
    const QString trimmed = trimBlanks(raw);
    if (trimmed.startsWith(u'[')) {
        // The last "]" closes the header, so "[a]b]" is named "a]b"; without one, "[Main" still
        // gives "Main".
        const qsizetype close = trimmed.lastIndexOf(u']');
        line.kind = Line::Kind::Section;
        line.name = trimBlanks(close > 0 ? trimmed.mid(1, close - 1) : trimmed.mid(1));
        return line;
    }
    if (trimmed.startsWith(u';'))
        return line;
    const qsizetype equals = trimmed.indexOf(u'=');
    // A line starting with "=" has no key and stays Other. The first "=" splits, so "a=b=c" has
    // the value "b=c".
    if (equals > 0) {
        line.kind = Line::Kind::Entry;
        line.name = trimBlanks(trimmed.left(equals));
        line.value = trimBlanks(trimmed.mid(equals + 1));
    }
    return line;
}

IniDocument IniDocument::parse(const QString& text) {
    IniDocument document;
    QString normalized = text;
    // CR LF goes first: were lone CRs replaced before it, each CR LF would become two line ends.
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalized.replace(u'\r', u'\n');
    QStringList rawLines = normalized.split(u'\n');
    // "a" with a line end splits into "a" and an empty tail that is no line; kept, it would add a
    // blank line on each parse and serialize.
    if (!rawLines.isEmpty() && rawLines.back().isEmpty())
        rawLines.removeLast();
    for (const QString& raw : rawLines)
        document.lines_.push_back(parseLine(raw));
    return document;
}

QString IniDocument::serialize() const {
    QString text;
    for (const Line& line : lines_)
        text += line.raw + QStringLiteral("\r\n");
    return text;
}

int IniDocument::findSection(const QString& section) const {
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        if (lines_[i].kind == Line::Kind::Section && sameName(lines_[i].name, section))
            return i;
    }
    return -1;
}

// Index just past the section's last line, which is lines_.size() for the last section.
int IniDocument::sectionEnd(int header) const {
    int i = header + 1;
    while (i < static_cast<int>(lines_.size()) && lines_[i].kind != Line::Kind::Section)
        ++i;
    return i;
}

int IniDocument::findKey(int header, const QString& key) const {
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        if (lines_[i].kind == Line::Kind::Entry && sameName(lines_[i].name, key))
            return i;
    }
    return -1;
}

bool IniDocument::hasSection(const QString& section) const {
    return findSection(section) >= 0;
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const {
    const int header = findSection(section);
    if (header < 0)
        return std::nullopt;
    const int line = findKey(header, key);
    if (line < 0)
        return std::nullopt;
    return lines_[line].value;
}

QStringList IniDocument::sectionNames() const {
    QStringList names;
    for (const Line& line : lines_) {
        if (line.kind == Line::Kind::Section)
            names << line.name;
    }
    return names;
}

QStringList IniDocument::keyNames(const QString& section) const {
    QStringList names;
    const int header = findSection(section);
    if (header < 0)
        return names;
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        if (lines_[i].kind == Line::Kind::Entry)
            names << lines_[i].name;
    }
    return names;
}

bool IniDocument::addSection(const QString& section) {
    if (hasSection(section))
        return true;
    if (!isStorableSection(section))
        return false;
    // A blank line parts the new header from what stands above, unless the document is empty or
    // already ends in one.
    if (!lines_.empty() && !trimBlanks(lines_.back().raw).isEmpty())
        lines_.push_back(parseLine(QString()));
    lines_.push_back(parseLine(u'[' + section + u']'));
    return true;
}

bool IniDocument::setValue(const QString& section, const QString& key, const QString& value) {
    // The key and value are checked before addSection, so a refused pair does not leave a new
    // empty section behind.
    if (!isStorableKey(key) || value.contains(u'\n') || value.contains(u'\r') ||
        !addSection(section))
        return false;
    const QString raw = key + u'=' + value;
    const int header = findSection(section);
    const int existing = findKey(header, key);
    if (existing >= 0) {
        // The key keeps the spelling it has in the document: setting "volume" to 5 over "Volume =
        // 3" gives "Volume=5".
        lines_[existing] = parseLine(lines_[existing].name + u'=' + value);
        return true;
    }
    // A new key goes after the section's last entry, ahead of any blank lines that part
    // this section from the next one.
    int insertAt = header + 1;
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        if (lines_[i].kind == Line::Kind::Entry)
            insertAt = i + 1;
    }
    // With the header at 4, entries at 5 and 6 and a blank line at 7, the key goes in at 7;
    // without entries it goes right below the header.
    lines_.insert(lines_.begin() + insertAt, parseLine(raw));
    return true;
}

bool IniDocument::removeKey(const QString& section, const QString& key) {
    const int header = findSection(section);
    if (header < 0)
        return false;
    const int line = findKey(header, key);
    if (line < 0)
        return false;
    // Only the first match goes; a later duplicate in the section is then the one found.
    lines_.erase(lines_.begin() + line);
    return true;
}

bool IniDocument::removeSection(const QString& section) {
    const int header = findSection(section);
    if (header < 0)
        return false;
    // Comments and blank lines up to the next header go with the section.
    lines_.erase(lines_.begin() + header, lines_.begin() + sectionEnd(header));
    return true;
}

}  // namespace platform
