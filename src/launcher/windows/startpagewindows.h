#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>

#include "contracts/folderchooser.h"
#include "contracts/launcherwindows.h"
#include "skins/transitions/transitionrandom.h"

class QDialog;

namespace contracts {
class MediaViewers;
class VoiceCommandHub;
}  // namespace contracts
namespace core {
class MessageBoxes;
class PathManager;
class SettingsStores;
}  // namespace core
namespace platform {
class VolumeSource;
}
namespace skins {
class ModalPictureWindow;
}

namespace launcher {

class FormInternet;

// What the start page's own windows use of the program.
struct StartPageWindowServices {
    core::SettingsStores& settings;
    core::MessageBoxes& messages;
    contracts::MediaViewers& mediaViewers;  // the media path dialog's help picture
    const platform::VolumeSource& volumes;  // the folder chooser's drive list
    // Where the announcement page finds the course files whose dates it sends; none: the page
    // is not asked for.
    const core::PathManager* paths = nullptr;
    // The products window's effects and dissolves; empty: the program's shared generator.
    skins::RandomSource random;
    // Gets each window as soon as it is shown modally (scripted runs and tests answer it).
    std::function<void(QWidget& window)> shown;
    // The hub the about and products windows register their closing words with while voice
    // commands are on; none: they register nothing.
    contracts::VoiceCommandHub* voiceCommands = nullptr;
};

// The windows the start page opens: the about window, the product list and the media path
// dialog, each built anew for each request and shown modally; and the folder chooser, which
// the media path dialog and the page window's "save" items share. `LastShownList` of the
// product list and the chooser's `ChosenFolder` live here for the run.
class StartPageWindows : public contracts::LauncherWindows, public contracts::FolderChooser {
public:
    explicit StartPageWindows(StartPageWindowServices services);
    ~StartPageWindows() override;

    void showFormAbout() override;
    void showFormProducts() override;
    void showFormCDPath() override;
    void loadFormInternet() override;

    // `FormChooseDir` with the caption.
    std::optional<QString> chooseDir(const QString& caption,
                                     const std::optional<QString>& startFolder) override;

    void setShownHook(std::function<void(QWidget&)> hook) { services_.shown = std::move(hook); }
    qint16 lastShownList() const { return lastShownList_; }

private:
    // Shows the window modally; once it is up, its words (each of which closes it) are
    // registered under its form id while voice commands are on.
    void showWithCloseWords(skins::ModalPictureWindow& window, int formId, const QString& words);

    StartPageWindowServices services_;
    qint16 lastShownList_ = 0;
    // `ChosenFolder`: the folder chosen at the chooser's last opening, "" when it was cancelled.
    QString chosenFolder_;
    QPointer<FormInternet> formInternet_;
};

}  // namespace launcher
