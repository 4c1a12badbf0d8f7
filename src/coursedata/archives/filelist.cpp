/*
 * Lists a folder's files that fit any of several wildcards, by turning each wildcard into a
 * regular expression and trying them on every name.
 */
#include "coursedata/archives/filelist.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>

namespace coursedata {
namespace {

// "*" any run of characters, "?" one character; "/" and "\" are plain characters here.
QRegularExpression wildcardMatcher(const QString& wildcard) {
    // The anchors make the whole name match: "a?.jpg" becomes `\Aa.\.jpg\z`, and "*.jpg" does not
    // accept "a.jpg.bak".
    QString pattern = QStringLiteral("\\A");
    for (const QChar c : wildcard) {
        if (c == u'*')
            pattern += QStringLiteral(".*");
        else if (c == u'?')
            pattern += u'.';
        else
            pattern += QRegularExpression::escape(QString(c));
    }
    pattern += QStringLiteral("\\z");
    return QRegularExpression(
        pattern, QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
}

}  // namespace

// A blank pattern gives an empty list, not every file. The outer loop runs over names, so one that
// fits two wildcards is listed once.
QStringList listFiles(const QString& nativeFolder, const QString& pattern) {
    std::vector<QRegularExpression> matchers;
    for (const QString& part : pattern.split(u';', Qt::SkipEmptyParts)) {
        const QString wildcard = part.trimmed();
        if (!wildcard.isEmpty())
            matchers.push_back(wildcardMatcher(wildcard));
    }
    QStringList names;
    const QStringList all = QDir(nativeFolder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : all) {
        const bool matches = std::any_of(matchers.begin(), matchers.end(), [&](const QRegularExpression& m) {
            return m.match(name).hasMatch();
        });
        if (matches)
            names.append(name);
    }
    // Names that differ only in case fall back to an exact comparison, which keeps their order
    // fixed.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

}  // namespace coursedata
