/*
 * Shows a RolePlayTest and drives it with sound and speech. The first activation starts the first
 * pair; a leading turn of the other character is played, then the listener waits for a phrase, and
 * a right answer leads through an optional reply to the next pair or to the end. Playing is
 * asynchronous: playTurn keeps what comes next in afterPlay_, and a timer runs it once the clip is
 * over. playing_ blocks answers and "Ignore" meanwhile, and unloading clears this state together
 * with the listener.
 */
#include "movies/roleplay/roleplaytestwindow.h"

#include <QDateTime>
#include <QLabel>
#include <QTextEdit>
#include <QTimer>

#include "contracts/roleplaypage.h"
#include "core/messages/messageboxes.h"
#include "core/paths/pathmanager.h"
#include "core/settings/settingsstores.h"
#include "core/state/appstate.h"
#include "coursedata/archives/archiveformat.h"
#include "coursedata/archives/extractors.h"
#include "movies/logging.h"
#include "movies/player/movieplayerlayout.h"
#include "platform/media/clipplayer.h"
#include "platform/media/waveaudio.h"
#include "skins/button/button.h"
#include "skins/button/buttonskin.h"
#include "skins/pictures/resourcepicture.h"
#include "skins/windows/formroutines.h"

namespace movies {

namespace {

// A turn taken out of the archive has a temp file of its own: the page audio may hold
// "Temp134~2.wav" and the page walk "Temp134~6.wav" open.
const QString TurnSoundTemp = QString::fromLatin1(coursedata::RolePlayTurnTempName);
const QString TooShortMessage =
    QStringLiteral("This dialogue is too short for a role-play test: it needs at least %1 turns.");

constexpr QSize PlainTestWindowSize(700, 470);
constexpr int BoxLeft = 130;
constexpr QSize BoxSize(500, 66);
// With boxes 66 high, a step of 80 leaves 14 pixels between them.
constexpr int BoxStep = 80;
constexpr QSize NameSize(95, 35);
constexpr QSize ConstantSize(544, 71);
constexpr int PlayButtonLeft = 95;
constexpr int PlayWatchMs = 50;

const MovieButtonSkin PlaySkin{{0, 0}, "PlayAudio_Move", "PlayAudio_down", "PlayAudio_Up", "Play"};
const MovieButtonSkin MuteSkin{
    {248, 416}, "RolePlayTest_Mute_Up", "RolePlayTest_Mute_down", "RolePlayTest_Mute_Move", "Mute Microphone",
    true};
// `MyButtons` 0 … 2.
const MovieButtonSkin TestButtonSkins[] = {
    {{338, 416}, "RolePlayTest_ignor_Up", "RolePlayTest_ignor_Down", "RolePlayTest_ignor_Move", "Ignore"},
    {{428, 416},
     "RolePlayTest_MicSetup_Up",
     "RolePlayTest_MicSetup_Down",
     "RolePlayTest_MicSetup_Move",
     "Microphone Configuration"},
    {{658, 13}, "RolePlayTest_Exit_UP", "RolePlayTest_Exit_Down", "RolePlayTest_Exit_Move", "Exit"},
};

// Yellow leaves the switch and takes the return at the end, so it is also the colour for any value
// not listed.
QString boxColour(BoxColour colour) {
    switch (colour) {
        case BoxColour::Green: return QStringLiteral("rgb(0, 255, 0)");
        case BoxColour::Red: return QStringLiteral("rgb(255, 0, 0)");
        case BoxColour::Yellow: break;
    }
    return QStringLiteral("rgb(255, 255, 0)");
}

// Without a seed function the low 32 bits of the clock in milliseconds are used, so the draws
// differ from run to run.
quint32 seedOf(const RolePlayWindowServices& services) {
    return services.seed ? services.seed() : static_cast<quint32>(QDateTime::currentMSecsSinceEpoch());
}

}  // namespace

RolePlayTestWindow::RolePlayTestWindow(RolePlayWindowServices& services, RolePlaySession& session,
                                       QWidget* parent)
    : DraggedModalWindow(parent),
      services_(services),
      session_(session),
      test_(buildRolePlayTurns(session.roleObjects), session.selectedRole, rolePlayNames(session.definition),
            services.settings.getProgramFlag(QStringLiteral("PlayRolePlayAudio")), seedOf(services)),
      playWatch_(new QTimer(this)) {
    setObjectName(QStringLiteral("FormRolePlayTest1"));
    const QFont font(QStringLiteral("Arial"), 12, QFont::Bold);
    const auto label = [this, &font](const char* name, QSize size) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextFormat(Qt::PlainText);  // the course's role names and lines, never markup
        l->setFont(font);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setStyleSheet(QStringLiteral("QLabel { color: white; background: transparent; }"));
        l->resize(size);
        return l;
    };
    // The other character's line and name are labels, the learner's possible answers are text
    // boxes; the latter let hypothesis mark the words heard so far.
    labelConstant = label("LabelConstant", ConstantSize);
    labelConstant2 = label("LabelConstant2", NameSize);
    labelAnswer = label("LabelAnswer", NameSize);
    for (int k = 0; k < RolePlayTest::BoxCount; ++k) {
        auto* box = new QTextEdit(this);
        box->setObjectName(QStringLiteral("TextSR"));
        box->setReadOnly(true);
        box->setFrameShape(QFrame::NoFrame);
        box->setFont(font);
        box->resize(BoxSize);
        textSR[static_cast<std::size_t>(k)] = box;
    }
    // One button more than there are boxes: the last, at index BoxCount, plays the other
    // character's line.
    const std::vector<skins::Button*> plays =
        skins::makeButtonArray(*this, QStringLiteral("Command1"), RolePlayTest::BoxCount + 1);
    for (int k = 0; k <= RolePlayTest::BoxCount; ++k) {
        command1[static_cast<std::size_t>(k)] = plays[static_cast<std::size_t>(k)];
        connect(command1[static_cast<std::size_t>(k)], &skins::Button::click, this,
                [this, k] { command1Click(k); });
    }
    myButtonMute = new skins::Button(this);
    myButtonMute->setObjectName(QStringLiteral("MyButtonMute"));
    myButtonMute->setFocusPolicy(Qt::NoFocus);
    connect(myButtonMute, &skins::Button::click, this, &RolePlayTestWindow::myButtonMuteClick);
    myButtons = skins::makeButtonArray(*this, QStringLiteral("MyButtons"), 3);
    for (int index = 0; index < 3; ++index)
        connect(myButtons[static_cast<std::size_t>(index)], &skins::Button::click, this,
                [this, index] { myButtonsClick(index); });
    // The end of a clip is found by asking the device every 50 ms. The timer stops and afterPlay_
    // is emptied before the continuation runs, because that may start another turn, which sets
    // both again.
    playWatch_->setInterval(PlayWatchMs);
    connect(playWatch_, &QTimer::timeout, this, [this] {
        if (services_.clips.device().mode() == platform::mci::ModePlaying)
            return;
        playWatch_->stop();
        playing_ = false;
        if (auto then = std::exchange(afterPlay_, {}))
            then();
    });

    // Opening (`Form_Load`).
    setPicturesToControls();
    // Leaves the listener and the layout undone for a dialogue that is too short; activate tests
    // canRun again and then starts nothing.
    if (!test_.canRun()) {
        services_.messages.msgBox(TooShortMessage.arg(RolePlayTest::MinimumTurns));
        return;
    }
    labelAnswer->setText(test_.answerName());
    labelConstant2->setText(test_.constantName());
    const QString option = services_.settings.getProgramSetting(QStringLiteral("OptionRolePLay"));
    // A setting that was never stored counts as "1".
    justRolePlay_ = option == u"1" || option.isEmpty();
    // Without a listener factory mysr_ stays empty. The test can still be shown, played and
    // stepped through with "Ignore", which is why each use of mysr_ is guarded.
    if (services_.listener)
        mysr_ = services_.listener({[this](const QString& phrase) { phraseRecognized(phrase); },
                                    [this](const QString& phrase) { phraseFalseRecognized(phrase); },
                                    [this](const QString& phrase, qint64) { hypothesis(phrase); }});
    // The speaker who leads stands on top, and the second call needs the place the first one set.
    // With the other character first, its line is at 60 and 71 high, so the boxes get offset 161
    // and stand at 181, 261 and 341. With the learner first the boxes stand at 60, 140 and 220,
    // and the line below them at 336.
    if (!test_.learnerFirst()) {
        setConstantBoxes(40);
        setAnswerBoxes(labelConstant->y() + labelConstant->height() + 30);
    } else {
        setAnswerBoxes(40);
        setConstantBoxes(textSR[2]->y() + textSR[2]->height() + 30);
    }
    skins::sizeFormToPicture(*this);
    // Without a background picture there is nothing to take the size from, so a fixed size is
    // used.
    if (picture().isNull()) {
        resize(PlainTestWindowSize);
        skins::centerForm(*this);
    }
}

RolePlayTestWindow::~RolePlayTestWindow() = default;

// `SetPicturesToControls`: the play buttons take their pictures before the others are made
// from the first.
void RolePlayTestWindow::setPicturesToControls() {
    const platform::ResourceLibrary* library = core::appState().edition.resourceDllHandle.get();
    const QImage background = skins::loadResourcePicture(library, QStringLiteral("roleplaytest_BackGround"));
    setPicture(background);
    // The labels write in white on a transparent ground, so a dark colour must stand in when the
    // picture cannot be loaded.
    if (background.isNull())
        setBackColor(QColor(40, 70, 95));
    for (skins::Button* play : command1)
        MoviePlayerLayout::dressButton(play, PlaySkin, QStringLiteral(">"));
    MoviePlayerLayout::dressButton(myButtonMute, MuteSkin, QStringLiteral("Mute"));
    myButtonMute->setMoveAnimate(false);
    myButtonMute->show();
    // The buttons and TestButtonSkins are matched by position, so the order of the skins must
    // follow the button indexes that myButtonsClick handles.
    for (std::size_t index = 0; index < myButtons.size(); ++index) {
        MoviePlayerLayout::dressButton(myButtons[index], TestButtonSkins[index], TestButtonSkins[index].toolTip);
        myButtons[index]->setMoveAnimate(index == Ignore);
        myButtons[index]->setLoopAnimate(false);
        myButtons[index]->show();
    }
    for (QTextEdit* box : textSR)
        box->setStyleSheet(
            QStringLiteral("QTextEdit { background: rgb(65, 100, 125); color: rgb(255, 255, 0); }"));
}

// The offset is the top of the whole group; the boxes begin 20 below it, and each play button
// stands level with its box.
void RolePlayTestWindow::setAnswerBoxes(int offset) {
    for (int k = 0; k < RolePlayTest::BoxCount; ++k) {
        QTextEdit* box = textSR[static_cast<std::size_t>(k)];
        box->move(BoxLeft, offset + 20 + k * BoxStep);
        command1[static_cast<std::size_t>(k)]->move(PlayButtonLeft, box->y());
        command1[static_cast<std::size_t>(k)]->show();
    }
    labelAnswer->move(20, offset + 20);
}

void RolePlayTestWindow::setConstantBoxes(int offset) {
    labelConstant2->move(20, offset + 20);
    labelConstant->move(BoxLeft, offset + 20);
    command1[RolePlayTest::BoxCount]->move(PlayButtonLeft, labelConstant2->y());
}

void RolePlayTestWindow::activate() {
    // A window can be activated many times while it is open. started_ lets only the first
    // activation start the test, until unloading resets it.
    if (std::exchange(started_, true) || !test_.canRun())
        return;
    playNextRoleNew(test_.startPair());
}

// `PlayNextRoleNew`: the pair shown, the other character's turn heard first when it leads,
// then the recogniser listens for the boxes.
void RolePlayTestWindow::playNextRoleNew(const PairStart& start) {
    // A stop request is taken up before anything is shown, so neither a turn nor the listener is
    // started for this pair.
    if (session_.stopRequest) {
        stopRolePlay();
        return;
    }
    // The pair is shown even when the test then ends or only a last line is played, so that the
    // visibility set by fillBoxes takes effect.
    showTest();
    if (start.end) {
        endMe();
        return;
    }
    if (start.playFirst) {
        // The flag is copied because start may be a temporary of the caller, gone by the time the
        // clip has ended.
        const bool endAfter = start.endAfterPlay;
        playTurn(*start.playFirst, [this, endAfter] {
            if (endAfter)
                endMe();
            else
                listen();
        });
        return;
    }
    listen();
}

void RolePlayTestWindow::listen() {
    // The listener is missing when no factory was given or when releaseSr has run.
    if (isUnloaded() || !mysr_)
        return;
    // A refusal to listen is only logged: the window stays open, and the play buttons, "Ignore"
    // and "Exit" go on working.
    if (!mysr_->listen({.sentence = test_.srSentence(),
                        .wordCommands = test_.srWordCommands(),
                        .voiceCommand = true,
                        .justRolePlay = justRolePlay_}))
        qCInfo(lcMovies) << "the role-play test cannot listen:" << mysr_->reason();
}

void RolePlayTestWindow::showTest() {
    const auto& boxes = test_.boxes();
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        // Setting the same text again would reset the box's cursor and selection, so only a
        // changed text is written.
        if (textSR[k]->toPlainText() != boxes[k].text)
            textSR[k]->setPlainText(boxes[k].text);
        // The whole style is set anew because the text colour, which tells a right or wrong
        // answer, is part of it.
        textSR[k]->setStyleSheet(QStringLiteral("QTextEdit { background: rgb(65, 100, 125); color: %1; }")
                                     .arg(boxColour(boxes[k].colour)));
        textSR[k]->setVisible(test_.answersVisible());
        command1[k]->setVisible(test_.answersVisible());
    }
    labelAnswer->setVisible(test_.answersVisible());
    labelConstant->setText(test_.constantText());
    labelConstant->setVisible(test_.constantVisible());
    labelConstant2->setVisible(test_.constantVisible());
    command1[RolePlayTest::BoxCount]->setVisible(test_.constantVisible());
}

void RolePlayTestWindow::phraseRecognized(const QString& phrase) {
    // recognized moves the pair index before the reply is heard, while the old boxes are still in
    // place. A phrase taken during the reply would be judged against them and move the index a
    // second time.
    if (playing_)
        return;
    const RecognitionOutcome outcome = test_.recognized(phrase);
    showTest();
    // After a wrong phrase the same pair stays, with the boxes that matched it in red.
    if (!outcome.right) {
        clearSelections();
        return;
    }
    clearSelections();
    // The outcome is copied, since this may run only after the reply. startPair is called here and
    // not earlier, so the answered pair and its green box stay visible while the reply plays.
    const auto goOn = [this, outcome] {
        if (outcome.end)
            endMe();
        else if (outcome.nextPair)
            playNextRoleNew(test_.startPair());
    };
    if (outcome.reply)
        playTurn(*outcome.reply, goOn);
    else
        goOn();
}

void RolePlayTestWindow::phraseFalseRecognized(const QString&) {
    clearSelections();
}

// The beginning of each box that the heard words begin (letter case counts).
void RolePlayTestWindow::hypothesis(const QString& phrase) {
    for (QTextEdit* box : textSR) {
        // An empty phrase begins every text and would move the focus for nothing. Several boxes
        // may begin alike; each is marked, and the last one gets the focus.
        if (phrase.isEmpty() || !box->toPlainText().startsWith(phrase))
            continue;
        QTextCursor cursor = box->textCursor();
        // Setting the position first and then moving with the anchor kept selects the words: "How
        // are" marks the first 7 characters of "How are you".
        cursor.setPosition(0);
        cursor.setPosition(static_cast<int>(phrase.size()), QTextCursor::KeepAnchor);
        box->setTextCursor(cursor);
        box->setFocus();
    }
}

void RolePlayTestWindow::clearSelections() {
    for (QTextEdit* box : textSR) {
        QTextCursor cursor = box->textCursor();
        cursor.clearSelection();
        box->setTextCursor(cursor);
    }
}

void RolePlayTestWindow::command1Click(int index) {
    // The map gives the turn behind each button, 3 being the other character's line; -1 means that
    // no turn is shown there.
    const int turn = test_.boxMap()[static_cast<std::size_t>(index)];
    // No continuation is passed, so one that is already waiting in afterPlay_ is kept and runs
    // after this clip.
    if (turn >= 0)
        playTurn(turn, {});
}

void RolePlayTestWindow::myButtonsClick(int index) {
    switch (index) {
        case Ignore:
            // While a turn plays, a continuation is waiting that will itself start a pair or
            // listen; going on here as well would skip turns.
            if (!playing_)
                playNextRoleNew(test_.ignore());
            break;
        case MicrophoneSetup:
            if (mysr_)
                mysr_->showEngineDialog(QStringLiteral("MicTraining"));
            break;
        // Leaves at any time, even during a clip, which unloading then stops.
        case Exit: endMe(); break;
        default: break;
    }
}

void RolePlayTestWindow::myButtonMuteClick() {
    // The button's state after the click is the new setting, so one handler both mutes and
    // unmutes.
    if (mysr_)
        mysr_->setMuted(myButtonMute->isButtonDown());
}

// Plays one turn and then runs the continuation, if there is one. An index outside the dialogue
// does nothing, and its continuation is dropped too.
void RolePlayTestWindow::playTurn(int turn, std::function<void()> then) {
    if (turn < 0 || turn > test_.last())
        return;
    const RolePlayTurn& t = test_.turns()[static_cast<std::size_t>(turn)];
    // The listener is paused before the clip starts, so that it does not take the played voice for
    // the learner's.
    if (mysr_)
        mysr_->pause();
    // An empty continuation must not overwrite a waiting one, or a click on a play button would
    // break off the walk through the pairs.
    if (then)
        afterPlay_ = std::move(then);
    const QString path = turnSoundPath(t);
    // playing_ is true only if a sound was found and the player accepted it; the turn's start and
    // end limit the clip to its part of the sound file.
    playing_ = !path.isEmpty() && services_.clips.playaFile(path, t.startMs, t.endMs, false);
    if (playing_) {
        playWatch_->start();
        return;
    }
    // With nothing to hear the continuation runs at once, so a missing sound does not hold up the
    // test. If none is waiting, the pause made above is taken back.
    if (auto next = std::exchange(afterPlay_, {}))
        next();
    else if (mysr_ && !isUnloaded())
        mysr_->resume();
}

// In design mode the book's file; otherwise the archive entry (the name less its extension).
QString RolePlayTestWindow::turnSoundPath(const RolePlayTurn& turn) const {
    const core::AppState& s = core::appState();
    QString path;
    if (s.modes.designMode)
        path = services_.paths.filePath(turn.sound.trimmed(),
                                        {.courseData = true, .mode = core::PathManager::BookSounds});
    else
        path = coursedata::extractArchiveEntry(
            services_.paths, turn.sound.left(std::max<qsizetype>(0, turn.sound.size() - 4)).trimmed(),
            s.paths.tempFolder + TurnSoundTemp, s.paths.archiveIndexName, s.paths.archiveDataName, true);
    if (path.isEmpty())
        qCInfo(lcMovies) << "no sound for the turn:" << turn.sound;
    return path;
}

// The listener goes first, so that no further phrase reaches a window that is closing.
void RolePlayTestWindow::endMe() {
    releaseSr();
    unload();
}

// The listener stops at once; its recogniser goes after the event it may be sending now.
void RolePlayTestWindow::releaseSr() {
    mysr_.reset();
}

// `StopRolePlay`.
void RolePlayTestWindow::stopRolePlay() {
    // The request is cleared as it is served, or it would stop the next role play of this session
    // too. The page function may be unset or answer nullptr when no page window is open.
    session_.stopRequest = false;
    if (contracts::RolePlayPage* page = services_.page ? services_.page() : nullptr)
        page->clearRolePlayState();
}

void RolePlayTestWindow::unloading() {
    // Timer and continuation go first: a continuation that ran now would start a turn or the
    // listener for a closed window.
    playWatch_->stop();
    afterPlay_ = {};
    // The clip player belongs to the whole program, so it is stopped only when this window has a
    // turn playing.
    if (playing_)
        services_.clips.stop();
    playing_ = false;
    releaseSr();
    // Lets a later activation start the test again.
    started_ = false;
}

}  // namespace movies
