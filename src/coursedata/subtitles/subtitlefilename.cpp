#include "coursedata/subtitles/subtitlefilename.h"

namespace coursedata {

QString getSubtitleFileName(const QString& bookCode, const QString& moviePath) {
    const qsizetype separator = moviePath.lastIndexOf(u'\\');
    if (separator < 0)
        return {};
    const QString name = moviePath.mid(separator + 1);
    // A name too short to hold a book code and an extension keeps nothing between them.
    const QString middle = name.size() > 6 ? name.mid(2, name.size() - 6) : QString();
    return bookCode + middle + QStringLiteral(".tit");
}

}  // namespace coursedata
