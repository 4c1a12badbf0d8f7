/*
 * Reads the dictionary's text, one statement to a line, into start page paragraphs and words. It
 * then sorts the words and checks them as a whole for duplicates and for references that lead
 * nowhere. The first fault found ends the parse with a message and no source, so a caller never
 * gets a partial dictionary. The sorted order matters beyond this code, because the dictionary
 * builder numbers the words by it.
 */
#include "democourse/dictionarysource.h"

#include <QRegularExpression>
#include <algorithm>
#include <set>

#include "democourse/codepagetext.h"

namespace democourse {
namespace {

// Matches a pair of braces with at least one character and no further brace between them, so "{}"
// is left as plain text.
const QRegularExpression kReference(QStringLiteral("\\{([^{}]+)\\}"));

QString lineError(int line, const QString& what) {
    // The message goes in last, so a "%1" quoted in it from the source is not taken for a place to
    // fill.
    return QStringLiteral("line %1: %2").arg(line).arg(what);
}

}  // namespace

// Gives the words in the order they appear, without spaces at their ends; a word named twice is
// listed twice.
QStringList DictionarySource::references(const QString& definition) {
    QStringList words;
    for (auto it = kReference.globalMatch(definition); it.hasNext();)
        words << it.next().captured(1).trimmed();
    return words;
}

DictionaryParse parseDictionary(const QString& text) {
    DictionarySource source;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        // Counted before blank lines and comments are skipped, so it matches the line an editor
        // shows.
        const int number = i + 1;
        // Also drops the carriage return that a file with Windows line ends leaves after the
        // split.
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Only a space ends the keyword. A line without one is all keyword, and its empty rest is
        // refused below.
        const qsizetype space = line.indexOf(u' ');
        const QString keyword = space < 0 ? line : line.left(space);
        const QString rest = space < 0 ? QString() : line.mid(space + 1).trimmed();
        if (keyword == u"start") {
            if (rest.isEmpty())
                return {std::nullopt, lineError(number, QStringLiteral("a start paragraph needs its text"))};
            source.startPage << rest;
            continue;
        }
        if (keyword != u"word")
            return {std::nullopt, lineError(number, QStringLiteral("unknown statement \"%1\"").arg(keyword))};
        QStringList fields = rest.split(u'|');
        for (QString& field : fields)
            field = field.trimmed();
        // The split keeps empty fields, so "cat | | a pet" has three fields and fails on the
        // second. A "|" inside the definition makes a fourth field and fails too.
        if (fields.size() != 3 || fields[0].isEmpty() || fields[1].isEmpty() || fields[2].isEmpty())
            return {std::nullopt, lineError(number, QStringLiteral("a word is: word <English> | <Persian> | "
                                                                   "<definition>"))};
        // A reference cannot contain braces, so no definition could ever refer to such a word.
        if (fields[0].contains(u'{') || fields[0].contains(u'}'))
            return {std::nullopt, lineError(number, QStringLiteral("a word holds no \"{\" or \"}\""))};
        const std::optional<QString> english = forPersianCodePage(fields[0]);
        const std::optional<QString> persian = forPersianCodePage(fields[1]);
        const std::optional<QString> definition = forPersianCodePage(fields[2]);
        if (!english || !persian || !definition)
            return {std::nullopt, lineError(number, QStringLiteral("Windows-1256 cannot hold this line"))};
        // The converted texts are stored, not the fields as typed. The line number goes along
        // because the sort below loses the file's order.
        source.words.push_back({*english, *persian, *definition, number});
    }
    // Compares the upper-case forms by character code, independent of the system's language. The
    // sort is stable, so words that differ only in case keep their order in the file.
    std::stable_sort(source.words.begin(), source.words.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.english.toUpper(), b.english.toUpper(), Qt::CaseSensitive) < 0;
    });
    std::set<QString> known;
    for (const DictionaryWord& w : source.words) {
        if (!known.insert(w.english.toUpper()).second)
            return {std::nullopt, lineError(w.line, QStringLiteral("\"%1\" is given twice").arg(w.english))};
    }
    // A separate pass, once `known` is complete, so a definition may refer to a word that comes
    // later. Case is ignored here as well.
    for (const DictionaryWord& w : source.words) {
        for (const QString& target : DictionarySource::references(w.definition)) {
            if (!known.count(target.toUpper()))
                return {
                    std::nullopt,
                    lineError(w.line, QStringLiteral("\"%1\" refers to \"%2\", which is not a word of the "
                                                     "dictionary")
                                          .arg(w.english, target))};
        }
    }
    if (source.words.empty())
        return {std::nullopt, QStringLiteral("the dictionary has no word")};
    return {std::move(source), {}};
}

}  // namespace democourse
