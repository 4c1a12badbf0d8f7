/*
 * Turns spoken commands into actions on the settings dialog's controls. The binding maps command
 * texts to handlers that take one number, which the radio groups use as a button index and the tab
 * strip as a tab number. Buttons, options and check boxes are worked through the widgets
 * themselves, so that speech sets off the same signals as the mouse.
 */
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <utility>

#include "learners/settings/formsettings.h"
#include "learners/window/learnerwindowservices.h"
#include "skins/tabstrip/tabbutton.h"

namespace learners {

namespace {

// A point inside each tab of the strip, by tab number (1 to 5), where a spoken tab word
// selects it.
constexpr std::array<int, 6> TabPoints{0, 30, 90, 156, 210, 270};

// The handler keeps a copy of the array, so the buttons must exist before voiceBinding() runs. The
// spoken number is a zero-based index: in a pair, 0 and 1 click a button, while -1 and 2 do
// nothing.
template <std::size_t N>
void bindOptions(contracts::VoiceCommandBinding& binding, const char* name,
                 const std::array<QRadioButton*, N>& options) {
    binding.actions[QString::fromLatin1(name)] = [options](int index) {
        if (index >= 0 && index < int(N) && options[std::size_t(index)] != nullptr)
            options[std::size_t(index)]->click();
    };
}

// Registers two commands for one box. Each sets a fixed state instead of clicking, so saying
// "check" twice leaves the box checked.
void bindCheck(contracts::VoiceCommandBinding& binding, const QString& name, QCheckBox* box) {
    for (const bool on : {true, false})
        binding.actions[(on ? QStringLiteral("check ") : QStringLiteral("uncheck ")) + name] =
            [box = QPointer<QCheckBox>(box), on](int) {
                // The QPointer turns null once the box is destroyed, which makes a late command
                // harmless to it.
                if (box)
                    box->setChecked(on);
            };
}

}  // namespace

// Several handlers hold a bare `this`, so they may run only while the dialog lives.
contracts::VoiceCommandBinding FormSettings::voiceBinding() {
    contracts::VoiceCommandBinding binding;
    binding.window = this;
    const std::pair<const char*, QPushButton*> pushButtons[] = {
        {"click CmdOk", cmdOk_},           {"click CmdCancel", cmdCancel_},
        {"click CmdHelp", cmdHelp_},       {"click CmdBackup", cmdBackup_},
        {"click CmdRestore", cmdRestore_}, {"click CmdTrainProfile", cmdTrainProfile_}};
    for (const auto& [name, button] : pushButtons)
        bindVoicePushButton(binding, QString::fromLatin1(name), button);
    binding.actions[QStringLiteral("close")] = [this](int) { reject(); };
    // The tab's own handler, then the strip selects the tab at its point.
    binding.actions[QStringLiteral("tab TabButton1")] = [this](int tab) {
        // Slot 0 of TabPoints is no tab, and a dialog with three tabs ignores tab 4 although the
        // table has a point for it.
        if (tab < 1 || tab > tabCount() || tab >= int(TabPoints.size()))
            return;
        tabClick(tab);
        tabButton1_->tabPrint(TabPoints[std::size_t(tab)], 5);
    };
    bindOptions(binding, "select OptionSoundControl", soundControl_);
    bindOptions(binding, "select OptionTransition", transition_);
    bindOptions(binding, "select OptionBlackback", blackBack_);
    bindOptions(binding, "select OptionPagePreview", pagePreview_);
    bindOptions(binding, "select OptionInternetOnStartup", internet_);
    bindOptions(binding, "select OptionRolePLay", rolePlay_);
    bindCheck(binding, QStringLiteral("CheckCheckAnswerWritingRule"), checkWritingRule_);
    bindCheck(binding, QStringLiteral("CheckCaseSensitive"), checkCaseSensitive_);
    bindCheck(binding, QStringLiteral("CheckRolePlayAudio"), checkRolePlayAudio_);
    // Both are asked at the time of the call, so the answers follow the dialog's present state.
    binding.tabCount = [this] { return tabCount(); };
    binding.currentTab = [this] { return int(tabButton1_->tabCurrent()); };
    return binding;
}

}  // namespace learners
