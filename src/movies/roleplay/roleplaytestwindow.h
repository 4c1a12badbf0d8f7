#pragma once
#include <array>
#include <memory>
#include <vector>

#include "movies/roleplay/roleplaydefinition.h"
#include "movies/roleplay/roleplayservices.h"
#include "movies/roleplay/roleplaytest.h"
#include "skins/windows/draggedmodalwindow.h"

class QLabel;
class QTextEdit;
class QTimer;

namespace skins {
class Button;
}

namespace movies {

// The role-play test window `RolePlayTestWindow` over a RolePlayTest: the other character's
// turn, three answer boxes, the play buttons beside them, Mute, Ignore, Microphone
// Configuration and Exit. The recogniser listens for the box texts in voice-command mode; it
// is off while a turn plays. Turns play on the program's clip player without blocking the
// window. What the boxes hold and what a heard phrase does is RolePlayTest's; the window shows
// and plays it.
class RolePlayTestWindow : public skins::DraggedModalWindow {
    Q_OBJECT
public:
    enum ButtonIndex { Ignore = 0, MicrophoneSetup = 1, Exit = 2 };

    RolePlayTestWindow(RolePlayWindowServices& services, RolePlaySession& session, QWidget* parent = nullptr);
    ~RolePlayTestWindow() override;

    // False (after the message) for a dialogue too short to test: the window is not shown.
    bool canRun() const { return test_.canRun(); }
    // The first activation: the first pair.
    void activate();

    void command1Click(int index);
    void myButtonsClick(int index);
    void myButtonMuteClick();
    // The recogniser's events.
    void phraseRecognized(const QString& phrase);
    void phraseFalseRecognized(const QString& phrase);
    void hypothesis(const QString& phrase);

    const RolePlayTest& test() const { return test_; }
    // True while a turn plays and the recogniser is off.
    bool playing() const { return playing_; }

    QLabel* labelConstant = nullptr;
    QLabel* labelConstant2 = nullptr;
    QLabel* labelAnswer = nullptr;
    std::array<QTextEdit*, RolePlayTest::BoxCount> textSR{};
    std::array<skins::Button*, RolePlayTest::BoxCount + 1> command1{};
    skins::Button* myButtonMute = nullptr;
    std::vector<skins::Button*> myButtons;

protected:
    void unloading() override;

private:
    void setPicturesToControls();
    void setAnswerBoxes(int offset);
    void setConstantBoxes(int offset);
    void playNextRoleNew(const PairStart& start);
    void listen();
    void showTest();
    void endMe();
    void releaseSr();
    void stopRolePlay();
    void clearSelections();
    // Plays a turn; `then` runs once it has ended (the recogniser stays off meanwhile).
    void playTurn(int turn, std::function<void()> then);
    QString turnSoundPath(const RolePlayTurn& turn) const;

    RolePlayWindowServices& services_;
    RolePlaySession& session_;
    RolePlayTest test_;
    std::unique_ptr<contracts::SpeechListener> mysr_;
    bool justRolePlay_ = false;  // `Mysr.JustRolePlay`, from the setting "OptionRolePLay"
    QTimer* playWatch_;
    std::function<void()> afterPlay_;
    bool started_ = false;
    bool playing_ = false;
};

}  // namespace movies
