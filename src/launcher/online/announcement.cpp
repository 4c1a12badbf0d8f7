/*
 * Builds the request address, reads the reply and turns the page it names into an address to
 * fetch, without shared state and without any transfer of its own. The page name passes a
 * character check and then a comparison with the base address before an address comes out; the
 * window size is limited separately. A reply or page that is turned down gives an empty optional.
 */
#include "launcher/online/announcement.h"

#include <QLocale>
#include <QStringList>
#include <QUrlQuery>

namespace launcher {

namespace {

// The leading digits of a text as a number, as the old Val did ("64x" is 64, "x" is 0).
int leadingNumber(const QString& text) {
    // Stops at the first character that is not a digit, so an empty text or a leading minus sign
    // gives 0. The callers pass three characters, which keeps the result within 0 to 999.
    int value = 0;
    for (const QChar c : text.trimmed()) {
        if (c < u'0' || c > u'9')
            break;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

QString encoded(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

}  // namespace

QString announcementDateText(const QDateTime& date) {
    if (!date.isValid())
        return {};
    return QLocale::c().toString(date, QStringLiteral("M/d/yyyy h:mm:ss AP"));
}

QUrl announcementRequestUrl(const QUrl& base, const AnnouncementRequest& request) {
    QUrl url = base.resolved(QUrl(QString::fromLatin1(AnnouncementScript)));
    // Each value is percent-encoded in full: the date texts hold spaces, slashes and colons.
    const QString query = QStringLiteral("ProgramName=") + encoded(request.programName) +
                          QStringLiteral("&FileVersion=") + encoded(request.fileVersion) +
                          QStringLiteral("&UniFileDate=") + encoded(announcementDateText(request.uniFileDate)) +
                          QStringLiteral("&DllFileDate=") + encoded(announcementDateText(request.dllFileDate));
    url.setQuery(query, QUrl::StrictMode);
    return url;
}

std::optional<AnnouncementReply> parseAnnouncementReply(const QByteArray& reply) {
    const qsizetype end = reply.indexOf("\r\n");
    const QString line = QString::fromLatin1(end < 0 ? reply : reply.left(end));
    if (!line.startsWith(QStringLiteral("True")))
        return std::nullopt;
    AnnouncementReply answer;
    // "True,640,480,News.aspx" gives 640 from offset 5, 480 from offset 9 and the page from field
    // 3. A bare "True" gives 0 by 0 and the default page.
    answer.size = QSize(leadingNumber(line.mid(5, 3)), leadingNumber(line.mid(9, 3)));
    const QStringList fields = (line + u',').split(u',');
    const QString page = fields.size() > 3 ? fields[3].trimmed() : QString();
    answer.page = page.isEmpty() ? QString::fromLatin1(DefaultAnnouncementPage) : page;
    return answer;
}

bool isSafeAnnouncementPage(const QString& page) {
    if (page.isEmpty() || page.contains(QStringLiteral("..")) || page.contains(QStringLiteral("//")))
        return false;
    for (const QChar c : page) {
        const char16_t u = c.unicode();
        const bool allowed = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                             u == '.' || u == '_' || u == '-' || u == '/';
        if (!allowed)
            return false;
    }
    return true;
}

std::optional<QUrl> announcementPageUrl(const QUrl& base, const QString& page, qint16 productId) {
    if (!isSafeAnnouncementPage(page))
        return std::nullopt;
    QUrl url = base.resolved(QUrl(page));
    // A page with a leading "/" passes the character check and resolves from the host's root;
    // scheme, host and port must still equal the base's.
    if (!url.isValid() || url.scheme() != base.scheme() || url.host() != base.host() || url.port() != base.port())
        return std::nullopt;
    // The product id as the old Str wrote it: a space where a minus sign would stand.
    const QString id = productId < 0 ? QString::number(productId) : u' ' + QString::number(productId);
    // Product id 106 becomes "PID=%20106".
    url.setQuery(QStringLiteral("PID=") + encoded(id), QUrl::StrictMode);
    return url;
}

// Each side is limited by itself: 1200 by 500 on an available 1024 by 740 gives 1024 by 500.
QSize announcementWindowSize(QSize replied, QSize available) {
    return replied.boundedTo(available).expandedTo(QSize(0, 0));
}

}  // namespace launcher
