#pragma once
#include <QDialog>
#include <array>
#include <functional>

#include "contracts/voicecommandhub.h"
#include "learners/settings/playeroptions.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace skins {
class TabButton;
}

namespace learners {

struct LearnerWindowServices;

// The voice-command form id of the settings dialog.
constexpr int SettingsVoiceFormId = 22;

// `FormSettings` ("Settings"): the player options on three to five tabs, read from the program
// settings when it loads and written back only by "Ok"; "Cancel" and the close box discard the
// changes. The options and their stored forms are PlayerOptions'; the dialog shows them.
class FormSettings : public QDialog {
    Q_OBJECT
public:
    explicit FormSettings(LearnerWindowServices& services, QWidget* parent = nullptr);
    ~FormSettings() override;

    // The backup and restore windows, opened modally by "Backup ..." and "Restore ...".
    std::function<void()> showBackup;
    std::function<void()> showRestore;

    // `Form_Load`, `Form_Activate`.
    void load();
    void activate();

    void tabClick(int tabNumber);  // `TabButton1_TabClick`
    void cmdOkClick();
    void cmdCancelClick();
    void cmdHelpClick();
    void cmdBackupClick();
    void cmdRestoreClick();
    void cmdTrainProfileClick();
    void cmdMicTrainClick();
    void optionRolePlayClick(int index);

    // What the controls show now.
    PlayerOptions shownOptions() const;
    int tabCount() const;
    int visibleFrame() const;  // the tab whose frame shows; 0 none
    // The voice-command words the dialog registers with the current tab's words.
    QString commonVoiceWords() const { return commonWords_; }

    skins::TabButton* tabButton1() const { return tabButton1_; }
    QRadioButton* optionSoundControl(int i) const { return soundControl_[i]; }
    QRadioButton* optionTransition(int i) const { return transition_[i]; }
    QRadioButton* optionBlackback(int i) const { return blackBack_[i]; }
    QRadioButton* optionPagePreview(int i) const { return pagePreview_[i]; }
    QRadioButton* optionInternetOnStartup(int i) const { return internet_[i]; }
    QComboBox* comboPrevPrecent() const { return comboPrevPrecent_; }
    QCheckBox* checkWritingRule() const { return checkWritingRule_; }
    QCheckBox* checkCaseSensitive() const { return checkCaseSensitive_; }
    QRadioButton* optionRolePlay(int i) const { return rolePlay_[i]; }
    QCheckBox* checkPlayRolePlayAudio() const { return checkRolePlayAudio_; }
    QCheckBox* checkVoiceCommand() const { return checkVoiceCommand_; }
    QPushButton* cmdTrainProfile() const { return cmdTrainProfile_; }
    QPushButton* cmdMicTrain() const { return cmdMicTrain_; }
    QListWidget* listEngines() const { return listEngines_; }
    QPushButton* cmdOk() const { return cmdOk_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }
    QPushButton* cmdHelp() const { return cmdHelp_; }
    QPushButton* cmdRestore() const { return cmdRestore_; }

private:
    using OptionPair = std::array<QRadioButton*, 2>;
    QFrame* makeFrame(const QString& name, const QString& title);
    OptionPair makeOnOff(QFrame* frame, const QString& name, const QString& label, int top,
                         QLabel** labelOut = nullptr);
    void selectOptions(const PlayerOptions& options);
    void fillEngineList();
    void showEngineDialog(const QString& uiType);
    void registerWords();
    // What the spoken words do on the dialog (formsettingsvoice.cpp).
    contracts::VoiceCommandBinding voiceBinding();

    LearnerWindowServices& services_;
    skins::TabButton* tabButton1_;
    std::array<QFrame*, 6> frames_{};  // by tab number; 0 unused
    OptionPair soundControl_{};
    OptionPair transition_{};
    OptionPair blackBack_{};
    OptionPair pagePreview_{};
    OptionPair internet_{};
    QLabel* labelInternet_ = nullptr;
    QComboBox* comboPrevPrecent_;
    QCheckBox* checkWritingRule_;
    QCheckBox* checkCaseSensitive_;
    std::array<QRadioButton*, 3> rolePlay_{};
    QCheckBox* checkRolePlayAudio_;
    QCheckBox* checkVoiceCommand_;
    QPushButton* cmdTrainProfile_;
    QPushButton* cmdMicTrain_;
    QLabel* labelEngines_;
    QListWidget* listEngines_;
    QPushButton* cmdBackup_;
    QPushButton* cmdRestore_;
    QPushButton* cmdOk_;
    QPushButton* cmdCancel_;
    QPushButton* cmdHelp_;
    QString storedLevel_;
    PlayerOptions optionsAtLoad_;  // as the stores held them when the dialog loaded
    QString commonWords_;
    QString tabWords_;
};

}  // namespace learners
