/*
 * Opens the windows reached from the start page. The about, product, media path and folder windows
 * are locals, loaded first and then shown modally, so each is gone when its call returns; what
 * must outlast them is kept in members. The announcement window differs: it is made on the heap,
 * loaded without being shown here, and kept for later calls.
 */
#include "launcher/windows/startpagewindows.h"

#include <QDialog>

#include "contracts/mediaviewers.h"
#include "contracts/voicecommandhub.h"
#include "core/state/appstate.h"
#include "desktop/windows/execmodal.h"
#include "launcher/about/formabout.h"
#include "launcher/logging.h"
#include "launcher/mediapath/formcdpath.h"
#include "launcher/mediapath/formchoosedir.h"
#include "launcher/online/forminternet.h"
#include "launcher/products/formproducts.h"

namespace launcher {

// The QPointer is null when the window was never made or is already destroyed, and deleting null
// does nothing.
StartPageWindows::~StartPageWindows() {
    delete formInternet_;
}

StartPageWindows::StartPageWindows(StartPageWindowServices services) : services_(std::move(services)) {
}

void StartPageWindows::showFormAbout() {
    FormAbout window(services_.messages);
    window.formLoad();
    showWithCloseWords(window, FormAbout::VoiceFormId, QString::fromLatin1(FormAbout::VoiceWords));
}

void StartPageWindows::showFormProducts() {
    FormProducts window(lastShownList_, services_.random);
    window.formLoad();
    showWithCloseWords(window, FormProducts::VoiceFormId, QString::fromLatin1(FormProducts::VoiceWords));
}

void StartPageWindows::showWithCloseWords(skins::ModalPictureWindow& window, int formId,
                                          const QString& words) {
    window.showModal([this, &window, formId, words](QWidget& shown) {
        const core::ModeSwitches& modes = core::appState().modes;
        auto* hub = services_.voiceCommands;
        if (hub != nullptr && modes.voiceCommandAvailable && modes.voiceCommandOn) {
            contracts::VoiceCommandBinding binding;
            binding.window = &window;
            binding.actions[QStringLiteral("close")] = [&window](int) { window.unload(); };
            hub->bindVoiceCommands(formId, std::move(binding));
            hub->setVoiceCommand(words, formId, true);
        }
        // The hook runs last, so a script that answers the window at once does so after the
        // closing words are registered.
        if (services_.shown)
            services_.shown(shown);
    });
}

void StartPageWindows::showFormCDPath() {
    FormCDPath window(services_.settings, services_.messages, *this, services_.mediaViewers);
    window.formLoad();
    desktop::execModal(window, services_.shown);
}

void StartPageWindows::loadFormInternet() {
    if (!services_.paths) {
        qCWarning(lcLauncher) << "the announcement page has no course paths";
        return;
    }
    // One window serves repeated calls; should it be destroyed elsewhere, the QPointer turns null
    // and the next call makes a new one.
    if (formInternet_)
        return;
    formInternet_ = new FormInternet(
        {services_.settings, *services_.paths,
         [this](const QString& url) { services_.mediaViewers.navigateToUrl(url); }});
    formInternet_->formLoad();
}

std::optional<QString> StartPageWindows::chooseDir(const QString& caption,
                                                   const std::optional<QString>& startFolder) {
    FormChooseDir window(services_.volumes);
    window.setWindowTitle(caption);
    // Without a start folder the last chosen one is used, while an empty string from the caller is
    // passed on as given.
    window.formLoad(startFolder.value_or(chosenFolder_));
    desktop::execModal(window, services_.shown);
    const std::optional<QString> chosen = window.chosenFolder();
    // A cancelled choice replaces the remembered folder with an empty string, so the next call
    // without a start folder does not go back to an earlier choice.
    chosenFolder_ = chosen.value_or(QString());
    return chosen;
}

}  // namespace launcher
