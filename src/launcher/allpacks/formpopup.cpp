/*
 * Builds the popup menus once, in the constructor, and keeps them for the life of the holder. The
 * start page menus pass a chosen entry's number, counted from 1, to AllPacksMenus. The voice menu
 * instead passes the new tick to a listener that may be set later, or stores it as a program
 * setting. Callers fetch a menu by its element and pop it at a point of their own.
 */
#include "launcher/allpacks/formpopup.h"

#include <QMenu>
#include <functional>

#include "contracts/voicecommandhub.h"
#include "core/settings/settingsstores.h"
#include "core/state/appstate.h"
#include "launcher/allpacks/allpacksmenus.h"

namespace launcher {
namespace {

// The setting is read once while the voice menu is built and written whenever its entry is chosen.
const QString kPlayVoiceCommands = QStringLiteral("PlayVoiceCommands");

// A menu with its entries numbered from 1; a chosen entry runs `choose` with its number.
std::unique_ptr<QMenu> entryMenu(const QString& title, const QStringList& captions,
                                 const std::function<void(int)>& choose) {
    auto menu = std::make_unique<QMenu>(title);
    menu->setObjectName(title);
    for (int i = 0; i < captions.size(); ++i) {
        QAction* entry = menu->addAction(captions[i]);
        // Each handler captures its own copy of the number, and a copy of `choose`, because both
        // the loop variable and the parameter are gone by the time an entry is chosen. The menu is
        // the connection's context, so the connection ends with it.
        const int number = i + 1;
        QObject::connect(entry, &QAction::triggered, menu.get(), [choose, number] { choose(number); });
    }
    return menu;
}

QAction* tickEntry(QMenu& menu, const QString& caption, bool ticked) {
    QAction* entry = menu.addAction(caption);
    entry->setCheckable(true);
    // The starting tick reports nothing: setChecked does not emit `triggered`, the signal the
    // handlers listen to.
    entry->setChecked(ticked);
    return entry;
}

}  // namespace

// Both references are kept, so the menus object and the settings must outlive this holder.
FormPopUp::FormPopUp(AllPacksMenus& menus, core::SettingsStores& settings, QObject* parent)
    : QObject(parent), menus_(menus), settings_(settings) {
    setObjectName(QStringLiteral("FormPopUp"));
    buildStartPageMenus();
    buildVoiceCommandMenu();
}

// Defined here, where QMenu is a complete type; the header only declares it, and the unique_ptr
// members need the full type to delete their menus.
FormPopUp::~FormPopUp() = default;

void FormPopUp::buildStartPageMenus() {
    // A caption's place in the list is the number its handler receives, so reordering or inserting
    // captions changes what the entries open.
    parts_ = entryMenu(QStringLiteral("Corvelle"),
                       {QStringLiteral("Part1 - Units 1 to 4"), QStringLiteral("Part1 - Units 5 to 8"),
                        QStringLiteral("Part3 - Units 9 to 12"), QStringLiteral("Part4 - Units 13 to16")},
                       [this](int n) { menus_.partsClick(n); });
    gorsewyn_ = entryMenu(QStringLiteral("Gorsewyn for Listening"),
                          {QStringLiteral("Gorsewyn for Listening - Basic"),
                           QStringLiteral("Gorsewyn for Listening - Developing"),
                           QStringLiteral("Gorsewyn for Listening - Expanding")},
                          [this](int n) { menus_.gorsewynClick(n); });
    alvastra_ = entryMenu(QStringLiteral("Alva Strand"),
                          {QStringLiteral("Alva Strand - Book1"), QStringLiteral("Alva Strand - Book2"),
                           QStringLiteral("Alva Strand - Book3")},
                          [this](int n) { menus_.alvastraClick(n); });
    wrenfold_ = entryMenu(QStringLiteral("WrenfoldPrimer"),
                          {QStringLiteral("Wrenfold Primer - Basic - American"),
                           QStringLiteral("Wrenfold Primer - Intermediate - American"),
                           QStringLiteral("Wrenfold Primer - Upper Intermediate - American"),
                           QStringLiteral("Wrenfold Primer - Elementary - British"),
                           QStringLiteral("Wrenfold Primer - Pre-Intermediate & Intermediate - British"),
                           QStringLiteral("Wrenfold Primer - Upper-Intermediate - British"),
                           QStringLiteral("Wrenfold Primer - Advanced - British")},
                          [this](int n) { menus_.wrenfoldClick(n); });
    QStringList sessions;
    // Entries 1 to 15 carry their own session number, "Session 01" to "Session 15", so the entry
    // number can be handed on as the session.
    for (int n = 1; n <= 15; ++n)
        sessions << QStringLiteral("Kesto Varn Video Training - Session %1").arg(n, 2, 10, QLatin1Char('0'));
    sessions << QStringLiteral("Kesto Varn Video Training - Session 15 Part A");
    sessions_ = entryMenu(QStringLiteral("KestovanVideoTraining"), sessions,
                          [this](int n) { menus_.sessionClick(n); });
    // Entry 16 is never shown.
    sessions_->actions().back()->setVisible(false);
}

void FormPopUp::buildVoiceCommandMenu() {
    voiceCommand_ = std::make_unique<QMenu>(QStringLiteral("VoiceCommand"));
    voiceCommand_->setObjectName(QStringLiteral("VoiceCommand"));
    voiceCommand_->addAction(QStringLiteral("Hide"));  // no action
    voiceCommandCheck_ = tickEntry(*voiceCommand_, QStringLiteral("Voice Command"), true);
    playVoiceCommand_ = tickEntry(*voiceCommand_, QStringLiteral("Play Voice Command"), true);
    freeDictation_ = tickEntry(*voiceCommand_, QStringLiteral("Free Dictation"), false);
    // Qt reverses a checkable entry's tick when it is chosen; the handlers pass it on.
    connect(voiceCommandCheck_, &QAction::triggered, this, [this](bool ticked) {
        // Looked up at the moment of choosing, since the listener is set after construction. While
        // there is none, the tick still changes but nobody is told.
        if (voiceChoices_ != nullptr)
            voiceChoices_->voiceCommandChanged(ticked);
    });
    connect(playVoiceCommand_, &QAction::triggered, this,
            [this](bool ticked) { playVoiceCommandToggled(ticked); });
    connect(freeDictation_, &QAction::triggered, this, [this](bool ticked) {
        if (voiceChoices_ != nullptr)
            voiceChoices_->freeDictationChanged(ticked);
    });
    const core::ModeSwitches& modes = core::appState().modes;
    // The stored choice replaces the designed tick only when voice commands are both available and
    // on at construction; otherwise the entry stays ticked whatever the setting holds. Nothing is
    // written back here.
    if (modes.voiceCommandAvailable && modes.voiceCommandOn)
        playVoiceCommand_->setChecked(settings_.getProgramFlag(kPlayVoiceCommands));
}

void FormPopUp::playVoiceCommandToggled(bool ticked) {
    // The tick arrives already reversed by Qt, so it is stored as it is; reversing it again would
    // save the opposite of what the menu shows.
    settings_.setProgramFlag(kPlayVoiceCommands, ticked);
}

// Elements 0 to 3 share one menu, and 4 to 11 give null like any other unlisted number, so callers
// must test the result. The menu stays owned by this object.
QMenu* FormPopUp::menuOfElement(int element) const {
    switch (element) {
        case 0:
        case 1:
        case 2:
        case 3: return parts_.get();
        case 12: return gorsewyn_.get();
        case 13: return alvastra_.get();
        case 14: return wrenfold_.get();
        case 15: return sessions_.get();
        default: return nullptr;
    }
}

void FormPopUp::popup(QMenu& menu, QPoint globalPoint) {
    // QMenu::popup returns at once; the choice arrives later through the entry's signal, so the
    // menu must stay alive after this call.
    menu.popup(globalPoint);
}

void FormPopUp::changeKestovanVideoTrainingEnable(bool enable) {
    // The hidden entry 16 is switched too, but stays hidden, because enabling does not change
    // visibility.
    for (QAction* entry : sessions_->actions())
        entry->setEnabled(enable);
}

bool FormPopUp::voiceCommandTicked() const {
    return voiceCommandCheck_->isChecked();
}

bool FormPopUp::playVoiceCommandTicked() const {
    // Gives the tick in the menu, which can differ from the stored setting when voice commands
    // were off at construction.
    return playVoiceCommand_->isChecked();
}

}  // namespace launcher
