#pragma once
#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

#include "coursedata/pageobjects/pageobject.h"
#include "speech/soundscript/soundscriptrules.h"
#include "speech/soundscript/soundscriptservices.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace platform {
class WaveAudio;
}

namespace speech {

class WaveformView;

// Which sound the waveform view draws when the editor opens.
enum class SoundScriptWaveChoice { FirstSound, SecondSound, None };

// `FormSoundScript` "Sound Script": the author's dialog of one dialogue line of a page's sound
// script, over a copy of the line's object. "Ok" stores the controls into the copy (and
// `stored()` becomes true), "Delete" marks the copy deleted; "Cancel" and Esc store nothing.
// The waveform view fills the lower half.
// What the fields load and store is soundscriptrules.h's (SoundScriptFields), the waveform's state
// WaveViewModel's; the window wires them to its buttons.
class FormSoundScript : public QDialog {
    Q_OBJECT
public:
    FormSoundScript(const coursedata::PageObject& object, SoundScriptServices services,
                    QWidget* parent = nullptr);
    ~FormSoundScript() override;

    // `Form_Load`: the controls from the object, in the window's loading order.
    void load();
    // `DrawWaveGraph` as the page editor calls it before the window shows.
    void drawWaveGraph(SoundScriptWaveChoice choice);

    // `CurrentObject` as the dialog leaves it, and whether "Ok" or "Delete" wrote it.
    const coursedata::PageObject& currentObject() const { return object_; }
    bool stored() const { return stored_; }

    // The folder of the sound list (the page window's `Dir1`: the book's folder of the course
    // data), a program path text ending in "\".
    QString soundListFolder() const;
    // The fields as the controls hold them.
    SoundScriptFields fields() const;

    WaveformView& waveView() { return *waveView_; }
    platform::WaveAudio& secondPlayer() { return *player2_; }

    // The buttons.
    void cmdOkClick();
    void cmdCancelClick();
    void cmdDeleteClick();
    void cmdHelpClick();
    void cmdShowDicClick();
    void cmdExchangeClick();
    void cmdTrimClick();
    void cmdPlayClick();
    void cmdPlay2Click();
    void cmdStartPosClick();
    void cmdEndPosClick();
    void cmdStartPos2Click();
    void cmdEndPos2Click();
    void cmdSetFromGraphClick();    // "Set": the first stretch from the waveform view's selection
    void cmdSetFromGraph2Click();   // "Set" of the second stretch
    void cmdSelectClick();          // "Select": the first stretch selected and played in the view
    void cmdSelect2Click();         // "Select" of the second stretch
    void cmdDrawWaveChartClick();   // "Command9": the first sound drawn anew in the waveform view
    void cmdDrawWaveChart2Click();  // "Draw Wave Chart": the second sound drawn in the view
    void labelBackColorClick();
    void cmdReplaceCharForDreskClick();  // edition 7's "R"
    void fileSoundFileNameClick(const QString& name);

    // The controls, by their names in the old window.
    QLineEdit* textMeaning = nullptr;
    QLineEdit* textEnglish = nullptr;
    QLineEdit* textSoundFileName = nullptr;
    QLineEdit* textStartPos = nullptr;
    QLineEdit* textEndPos = nullptr;
    QLineEdit* textSort = nullptr;
    QLineEdit* textCharacter = nullptr;
    QCheckBox* checkUseDic = nullptr;
    QCheckBox* checkShowTranslation = nullptr;
    QPushButton* labelBackColor = nullptr;
    QLineEdit* textRotateDegree = nullptr;
    QCheckBox* checkHidden = nullptr;
    QLineEdit* textStartPos2 = nullptr;
    QLineEdit* textEndPos2 = nullptr;
    QLineEdit* textSoundFileName2 = nullptr;
    QCheckBox* checkinVisible = nullptr;
    QCheckBox* checkInvisibleErhsad = nullptr;
    QLineEdit* textPos = nullptr;
    QListWidget* fileSoundFileName = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdShowDic = nullptr;
    QPushButton* cmdReplaceCharForDresk = nullptr;
    QPushButton* cmdPlayer2Play = nullptr;  // the second player's own bar
    QPushButton* cmdPlayer2Pause = nullptr;
    QPushButton* cmdPlayer2Stop = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void buildControls();
    void buildTimingControls();
    void setFields(const SoundScriptFields& fields);
    void soundFileNameChanged(const QString& text);
    void fillSoundList(const QString& text);
    void openSecondPlayer(const QString& soundName);
    void playStretch(const QString& pathText, const QString& start, const QString& end);
    void setFromGraph(QLineEdit* start, QLineEdit* end);
    void selectStretch(const QLineEdit* start, const QLineEdit* end);
    void secondPlayerUpdate();
    void paintBackColor();
    bool handleKey(QObject* watched, int key, const QString& text);
    QString soundPath(const QString& name) const;

    coursedata::PageObject object_;
    SoundScriptServices services_;
    std::unique_ptr<platform::WaveAudio> player2_;
    WaveformView* waveView_ = nullptr;
    qint32 backColor_ = 0;
    bool stored_ = false;
    const QEvent* lastKey_ = nullptr;
    QPointer<QWidget> lastKeyWidget_;
};

}  // namespace speech
