/*
 * Edits an HTML page as raw bytes, line by line, and can put the result back in place of the file.
 * The rewrite reads the whole page into memory first, then hands the edited bytes to an atomic
 * save. Failing to open or to save is logged and ends in false.
 */
#include "player/display/htmlbackground.h"

#include <QFile>

#include "platform/files/atomicsave.h"
#include "player/logging.h"

namespace player {
namespace {

QByteArray escapedPath(const QString& path) {
    QByteArray out;
    for (const QChar c : path) {
        const char16_t u = c.unicode();
        switch (u) {
            case u'&': out += "&amp;"; break;
            case u'<': out += "&lt;"; break;
            case u'>': out += "&gt;"; break;
            case u'"': out += "&quot;"; break;
            // The tag holds the path between single quotes, so a bare apostrophe would end the
            // attribute early.
            case u'\'': out += "&#39;"; break;
            default:
                // For example, é has code 233 and is written as "&#233;".
                if (u < 0x80)
                    out += static_cast<char>(u);
                else
                    out += "&#" + QByteArray::number(u) + ';';
        }
    }
    return out;
}

}  // namespace

QByteArray setHtmlBackground(const QByteArray& page, const QString& picturePath) {
    const QByteArray replacement = "<body  background = '" + escapedPath(picturePath) + "' ";
    QByteArray out;
    out.reserve(page.size() + 256);
    qsizetype start = 0;
    while (start < page.size()) {
        qsizetype end = start;
        while (end < page.size() && page[end] != '\r' && page[end] != '\n')
            ++end;
        QByteArray line = page.mid(start, end - start);
        if (line.toLower().contains("<body"))
            line.replace("<body", replacement);
        out += line;
        // The last line gets a break even if it had none: "a\nb" becomes "a\r\nb\r\n". An empty
        // page stays empty.
        out += "\r\n";
        // One line break: CR LF, CR or LF.
        if (end < page.size() && page[end] == '\r' && end + 1 < page.size() && page[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return out;
}

bool rewriteHtmlBackground(const QString& nativePagePath, const QString& picturePath) {
    QFile file(nativePagePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcPlayer) << "No HTML page to give its background:" << nativePagePath;
        return false;
    }
    const QByteArray page = file.readAll();
    // Closed before the save, since on Windows an open handle can stop a file from being replaced.
    file.close();
    QString error;
    if (!platform::saveFileAtomically(nativePagePath, setHtmlBackground(page, picturePath),
                                      platform::FileAccess::Shared, &error)) {
        qCWarning(lcPlayer) << "The HTML page could not be rewritten:" << error;
        return false;
    }
    return true;
}

}  // namespace player
