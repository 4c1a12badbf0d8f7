/*
 * Strips or evens out punctuation and spacing in sentences by fixed sequences of replacements,
 * whose order shapes the result.
 */
#include "coursedata/text/textcleaners.h"

#include <initializer_list>

namespace coursedata {

namespace {

QString removeAll(QString text, std::initializer_list<QStringView> parts) {
    for (QStringView part : parts)
        text.remove(part.toString());
    return text;
}

}  // namespace

QString removeBracketsAndSlashes(QString& text) {
    text = removeAll(text, {u"\n", u"\r", u"(", u")", u"/"});
    return text;
}

QString removeBracketsAndQuotes(QString& text) {
    text = removeAll(text, {u"\n", u"\r", u"(", u")", u"\""});
    return text;
}

QString normalizeSpaces(const QString& text) {
    QString result = text;
    result.replace(u'-', u' ');
    result.replace(u'/', u' ');
    // Runs after the dashes and slashes became spaces, so "a - b" closes up to "a b". Longest
    // first: seven spaces shrink to four, then two, then one.
    result.replace(QStringLiteral("    "), QStringLiteral(" "));
    result.replace(QStringLiteral("   "), QStringLiteral(" "));
    result.replace(QStringLiteral("  "), QStringLiteral(" "));
    result.replace(u'"', u' ');
    result.remove(QStringLiteral("..."));
    return result;
}

}  // namespace coursedata
