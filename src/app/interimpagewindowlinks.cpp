/*
 * Answers each request for a window with a notice, which notAvailable writes to the log and then
 * shows in a message box. The search word and the report's flag go unused; the web address becomes
 * part of the notice.
 */
#include "app/interimpagewindowlinks.h"

#include <QLoggingCategory>

#include "core/messages/messageboxes.h"

namespace app {

void InterimPageWindowLinks::notAvailable(const QString& what) {
    // noquote keeps out the quotation marks qInfo would put round a QString.
    qInfo().noquote() << what << "is not available yet";
    messages_.showMessageForm({what + QStringLiteral(" is not available yet."), 1, false, 0, QString()});
}

void InterimPageWindowLinks::showDictionary(const QString&) {
    notAvailable(QStringLiteral("The dictionary window"));
}

void InterimPageWindowLinks::showWordDictionary() {
    notAvailable(QStringLiteral("The word dictionary"));
}

void InterimPageWindowLinks::showProgressReport(bool) {
    notAvailable(QStringLiteral("The progress report"));
}

void InterimPageWindowLinks::showSendInfo() {
    notAvailable(QStringLiteral("The learner details window"));
}

void InterimPageWindowLinks::navigateToUrl(const QString& url) {
    notAvailable(QStringLiteral("Opening the web site ") + url);
}

}  // namespace app
