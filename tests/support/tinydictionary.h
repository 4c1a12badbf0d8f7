#pragma once
#include <QStringList>

#include "support/tempworkspace.h"

namespace testsupport {

// A small Hunspell dictionary made at test time ("en_US.aff" and "en_US.dic" in `folder` of the
// workspace), so that no test depends on the system's dictionary. Returns the folder's path.
inline QString writeTinyDictionary(const TempWorkspace& workspace, const QStringList& words,
                                   const QString& folder = QStringLiteral("dict")) {
    workspace.writeFile(folder + QStringLiteral("/en_US.aff"),
                        "SET UTF-8\nTRY esianrtolcdugmphbyfvkwzESIANRTOLCDUGMPHBYFVKWZ'\n");
    const QByteArray dic =
        QByteArray::number(words.size()) + '\n' + words.join(QLatin1Char('\n')).toUtf8() + '\n';
    workspace.writeFile(folder + QStringLiteral("/en_US.dic"), dic);
    return workspace.filePath(folder);
}

// The words of the tests' dictionary.
inline QStringList tinyWords() {
    return {QStringLiteral("hello"), QStringLiteral("world"), QStringLiteral("page"), QStringLiteral("text"),
            QStringLiteral("the"),   QStringLiteral("is"),    QStringLiteral("a"),    QStringLiteral("good")};
}

}  // namespace testsupport
