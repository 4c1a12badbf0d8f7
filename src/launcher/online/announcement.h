#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QSize>
#include <QString>
#include <QUrl>
#include <optional>

// The exchange with the maker's online service: the request that names this program, the
// reply that says whether an announcement page is to be shown, and the checks on what that
// reply steers.
namespace launcher {

// The service's script that answers the request, below the base address.
inline constexpr char AnnouncementScript[] = "WebFormShowInetrnetPage.aspx";
// The page shown when the reply names none.
inline constexpr char DefaultAnnouncementPage[] = "WebFormPageforApp.aspx";

struct AnnouncementRequest {
    QString programName;  // the edition id and its pack suffix, e.g. "106"
    QString fileVersion;  // the program's version, "major.minor.revision"
    QDateTime uniFileDate;  // when "index.COX" was last changed (invalid: not found)
    QDateTime dllFileDate;  // when the resource library was last changed (invalid: not found)
};

// How a file date is written in the request: month/day/year and the time with AM or PM, as the
// service has always received them (e.g. "3/7/2024 4:05:09 PM"); empty for an unknown date.
QString announcementDateText(const QDateTime& date);

// The request's address: the base, the script and every value percent-encoded.
QUrl announcementRequestUrl(const QUrl& base, const AnnouncementRequest& request);

struct AnnouncementReply {
    QSize size;    // the window's outer size in pixels
    QString page;  // the page below the base address
};

// The reply's first line (lines end at CR LF): "True" exactly in characters 1 to 4, the width in
// characters 6 to 8, the height in 10 to 12, the page in the fourth comma-separated field
// (trimmed; DefaultAnnouncementPage when missing or blank). None: nothing is to be shown.
std::optional<AnnouncementReply> parseAnnouncementReply(const QByteArray& reply);

// True for a page the reply may name: letters, digits, ".", "_", "-" and "/" only, without
// "..", "//", ":" or "\".
bool isSafeAnnouncementPage(const QString& page);

// The announcement page's address: the page resolved against the base, then "?PID=" and the
// product id with the leading space the service has always received. None when the page is not
// safe or would leave the base's scheme and host.
std::optional<QUrl> announcementPageUrl(const QUrl& base, const QString& page, qint16 productId);

// The window's outer size, kept within the screen's available area.
QSize announcementWindowSize(QSize replied, QSize available);

}  // namespace launcher
