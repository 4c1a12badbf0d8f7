#include "launcher/windows/startpagewindows.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

#include "contracts/mediaviewers.h"
#include "core/state/appstate.h"
#include "launcher/about/formabout.h"
#include "launcher/mediapath/formcdpath.h"
#include "launcher/logging.h"
#include "launcher/mediapath/formchoosedir.h"
#include "launcher/online/forminternet.h"
#include "launcher/products/formproducts.h"

namespace launcher {

StartPageWindows::~StartPageWindows() {
    delete formInternet_;
}

StartPageWindows::StartPageWindows(StartPageWindowServices services) : services_(std::move(services)) {
}

void StartPageWindows::showFormAbout() {
    FormAbout window(services_.messages);
    window.formLoad();
    window.showModal(services_.shown);
}

void StartPageWindows::showFormProducts() {
    FormProducts window(lastShownList_, services_.random);
    window.formLoad();
    window.showModal(services_.shown);
}

void StartPageWindows::showFormCDPath() {
    FormCDPath window(services_.settings, services_.messages, *this, services_.mediaViewers);
    window.formLoad();
    execDialog(window);
}

void StartPageWindows::loadFormInternet() {
    if (!services_.paths) {
        qCWarning(lcLauncher) << "the announcement page has no course paths";
        return;
    }
    if (formInternet_)
        return;
    formInternet_ = new FormInternet(
        {services_.settings, *services_.paths,
         [this](const QString& url) { services_.mediaViewers.navigateToUrl(url); }});
    formInternet_->formLoad();
}

FormInternet* StartPageWindows::formInternet() const {
    return formInternet_;
}

QString StartPageWindows::chooseDir(const QString& caption) {
    FormChooseDir window(services_.volumes);
    window.setWindowTitle(caption);
    window.formLoad();
    execDialog(window);
    return core::appState().chosenFolder;
}

int StartPageWindows::execDialog(QDialog& dialog) {
    if (services_.shown) {
        QPointer<QDialog> window(&dialog);
        const std::function<void(QWidget&)> shown = services_.shown;
        QTimer::singleShot(0, &dialog, [shown, window] {
            if (window && window->isVisible())
                shown(*window);
        });
    }
    return dialog.exec();
}

}  // namespace launcher
