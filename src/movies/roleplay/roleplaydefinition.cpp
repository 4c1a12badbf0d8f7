/*
 * Splits a role play's text, "sound:name,name,", into sound and names and puts it together again.
 */
#include "movies/roleplay/roleplaydefinition.h"

#include "coursedata/pageobjects/pageobject.h"

namespace movies {

namespace {

QString definitionText(const QString& definition) {
    return coursedata::trimmedFieldText(definition);
}

}  // namespace

QString rolePlaySound(const QString& definition) {
    const QString text = definitionText(definition);
    const qsizetype colon = text.indexOf(u':');
    return colon < 0 ? QString() : text.left(colon).trimmed();
}

// Unlike in rolePlaySound, a text without ":" is the sound as a whole.
QString rolePlayStartSound(const QString& definition) {
    const QString text = definitionText(definition);
    const qsizetype colon = text.indexOf(u':');
    return colon < 0 ? text : text.left(colon).trimmed();
}

QString rolePlayNamesText(const QString& definition) {
    const QString text = definitionText(definition);
    const qsizetype colon = text.indexOf(u':');
    return colon < 0 ? QString() : text.mid(colon + 1);
}

QStringList rolePlayNames(const QString& definition) {
    const QString names = rolePlayNamesText(definition);
    if (names.startsWith(u','))
        return {};
    QStringList entries = names.split(u',');
    // split gives at least one piece, even for an empty text, so there is one to remove.
    // "Anna,Ben," gives Anna and Ben, "Anna,Ben" only Anna.
    entries.removeLast();  // the piece after the last "," (or the whole text without one)
    return entries;
}

QStringList rolePlayListEntries(const QString& definition, int kind) {
    QStringList entries = rolePlayNames(definition);
    if (kind == PageRolePlayKind || kind == MovieRolePlayKind)
        entries.append(AllEntry);
    return entries;
}

QString formatRolePlayDefinition(const QString& sound, const QString& names) {
    // The closing "," keeps the last name readable for rolePlayNames; empty names become a lone
    // ",", which reads back as no names.
    QString list = names.trimmed();
    if (!list.endsWith(u','))
        list += u',';
    return sound.trimmed() + u':' + list;
}

}  // namespace movies
