/*
 * Answers requests to open a window with a notice that it is not available yet. The show functions
 * and navigateToUrl() hand their wording to notAvailable(), which logs it and shows it in the
 * message form, while loadFormInternet() only logs. The message boxes are held by reference and
 * must outlive this object.
 */
#include "launcher/services/interimwindows.h"

#include "core/messages/messageboxes.h"
#include "launcher/logging.h"

namespace launcher {

void InterimWindows::notAvailable(const QString& what) {
    qCInfo(lcLauncher) << what << "is not available yet";
    messages_.showMessageForm({what + QStringLiteral(" is not available yet."), 1, false, 0, QString()});
}

void InterimWindows::showFormUser() {
    notAvailable(QStringLiteral("The learner window"));
}

void InterimWindows::showFormSettings() {
    notAvailable(QStringLiteral("The settings window"));
}

// The picture name is ignored: a help request gets the same text whatever it asked for.
void InterimWindows::showFormHelp(const QString&) {
    notAvailable(QStringLiteral("The help window"));
}

void InterimWindows::showFormHelpMovie() {
    notAvailable(QStringLiteral("The help movie window"));
}

void InterimWindows::navigateToUrl(const QString& url) {
    notAvailable(QStringLiteral("Opening the web site ") + url);
}

void InterimWindows::showFormAbout() {
    notAvailable(QStringLiteral("The about window"));
}

void InterimWindows::showFormProducts() {
    notAvailable(QStringLiteral("The products window"));
}

void InterimWindows::showFormCDPath() {
    notAvailable(QStringLiteral("The media path window"));
}

void InterimWindows::loadFormInternet() {
    qCInfo(lcLauncher) << "The announcement window is not available yet";
}

}  // namespace launcher
