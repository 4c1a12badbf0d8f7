#pragma once
#include <QObject>
#include <QPoint>
#include <memory>

class QAction;
class QMenu;
class QWidget;

namespace contracts {
class VoiceCommandMenuChoices;
}
namespace core {
class SettingsStores;
}

namespace launcher {

class AllPacksMenus;

// `FormPopUp`: the holder of popup menus that other windows pop at points of their own. It is
// made the first time a menu is needed and kept for the run. It holds the all-packs start
// page's menus (the Corvelle parts, the Gorsewyn, Alvastra and Wrenfold books, the Kestovan
// sessions) and the voice-command hub's menu. (The page window's Sound Scripts menu and the
// newer movie player's tag menu live with those windows.)
class FormPopUp : public QObject {
    Q_OBJECT
public:
    FormPopUp(AllPacksMenus& menus, core::SettingsStores& settings, QObject* parent = nullptr);
    ~FormPopUp() override;

    // The start page's menus by the element that pops them: 0 to 3 the part menu, 12 to 15
    // the Gorsewyn, Alvastra, Wrenfold and Kestovan menus; none for another element.
    QMenu* menuOfElement(int element) const;
    QMenu& partMenu() const { return *parts_; }
    QMenu& sessionMenu() const { return *sessions_; }
    QMenu& voiceCommandMenu() const { return *voiceCommand_; }

    // Pops a menu with its top-left corner at the global point.
    void popup(QMenu& menu, QPoint globalPoint);

    // `ChangeKestovanVideoTrainingEnable`: Enabled of every session entry.
    void changeKestovanVideoTrainingEnable(bool enable);

    // The voice-command hub's menu: it pops it and hears of its choices here.
    void setVoiceCommandChoices(contracts::VoiceCommandMenuChoices* choices) { voiceChoices_ = choices; }
    bool voiceCommandTicked() const;
    bool playVoiceCommandTicked() const;

private:
    void buildStartPageMenus();
    void buildVoiceCommandMenu();
    // "Play Voice Command": the tick reversed and kept as the program setting.
    void playVoiceCommandToggled(bool ticked);

    AllPacksMenus& menus_;
    core::SettingsStores& settings_;
    std::unique_ptr<QMenu> parts_;
    std::unique_ptr<QMenu> gorsewyn_;
    std::unique_ptr<QMenu> alvastra_;
    std::unique_ptr<QMenu> wrenfold_;
    std::unique_ptr<QMenu> sessions_;
    std::unique_ptr<QMenu> voiceCommand_;
    QAction* voiceCommandCheck_ = nullptr;
    QAction* playVoiceCommand_ = nullptr;
    QAction* freeDictation_ = nullptr;
    contracts::VoiceCommandMenuChoices* voiceChoices_ = nullptr;
};

}  // namespace launcher
