/*
 * Builds and drives the window in which the learner speaks one line. Button clicks go straight to
 * controller_, which decides what they mean and answers with two signals: changed, which makes
 * showController redraw the mark, text, selection and gauge, and closeRequested, which unloads the
 * window. The window keeps no outcome of its own; showModal loads the request, waits, then reads
 * the stop answer from the controller. The optional manual recorder runs beside this with its own
 * device and shares the gauge with the controller.
 */
#include "speech/sentence/spokensentencewindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>

#include "core/state/appstate.h"
#include "platform/media/waveaudio.h"
#include "skins/button/button.h"
#include "skins/button/buttonskin.h"
#include "skins/pictures/resourcepicture.h"
#include "skins/windows/formroutines.h"
#include "speech/sentence/manualrecorder.h"

namespace speech {

namespace {

// `MyButtons` 0 … 4, then `MyButtonMute`.
const skins::ButtonSkin ButtonSkins[] = {
    {{240, 143}, "GraphUp", "GraphDown", "GraphMove", "Graph"},
    {{295, 142}, "SrexitUp", "SRexitdown", "SRexitMove", "Exit"},
    {{351, 142}, "SrIgnorUp", "SRIgnorDown", "SRIgnorMove", "Ignore"},
    {{525, 142}, "SrMicSetupUp", "SrMicSetupDown", "SrMicSetupMove", "Microphone Configuration"},
    {{432, 142}, "SRPLayOrgUP", "SrPLayOrgDown", "SrPLayOrgMove", "Play Original Voice"},
};
const skins::ButtonSkin MuteSkin = {{73, 143}, "SRMuteUp", "SRMuteDown", "SRMuteMove", "Mute"};

constexpr QSize WindowSize(639, 200);
constexpr QRect SentenceBox(93, 66, 493, 61);
constexpr QRect MarkBox(12, 14, 54, 70);
// The width is also the gauge's scale: printGage reads it back from the widget and hands 178 to
// gageWidth and gageColour.
constexpr QRect GageBox(276, 48, 178, 9);
constexpr QRect LabelTimerBox(144, 40, 53, 21);
constexpr QPoint PlacePlay(192, 112);
constexpr QPoint PlaceRecord(192, 140);
constexpr QPoint PlaceStopCheck(116, 112);
constexpr QPoint PlaceAddToDic(264, 114);

}  // namespace

// The controls are children of the window, so Qt deletes them; controller_ and the recorder are
// members and go before that. The buttons must exist before they are connected by index, and
// setPicturesToControls comes last because it dresses that same array.
SpokenSentenceWindow::SpokenSentenceWindow(SentenceWindowServices services,
                                           const platform::ResourceLibrary* library, QWidget* parent)
    : DraggedModalWindow(parent),
      controller_(std::move(services)),
      library_(library),
      mute_(new skins::Button(this)),
      textSentence_(new QTextEdit(this)),
      pictureRecognized_(new skins::PictureWidget(this)),
      pictureGage_(new skins::PictureWidget(this)),
      labelTimer_(new QLabel(this)),
      cmdPlay_(new QPushButton(QStringLiteral("Play"), this)),
      cmdRecordVoice_(new QPushButton(QStringLiteral("Record"), this)),
      check1_(new QCheckBox(QStringLiteral("Stop "), this)),
      cmdAddTodic_(new QPushButton(QStringLiteral("Add Selected To Dic"), this)) {
    setObjectName(QStringLiteral("FormSR2"));
    resize(WindowSize);
    textSentence_->setObjectName(QStringLiteral("TextSentence"));
    textSentence_->setReadOnly(true);
    textSentence_->setFrameShape(QFrame::NoFrame);
    textSentence_->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    // The sentence stands on the window's picture, as the transparent text boxes always did.
    textSentence_->setStyleSheet(
        QStringLiteral("QTextEdit { background: transparent; color: rgb(192, 0, 192); }"));
    // The text is painted on the viewport, a widget of its own, so its fill has to be off as well
    // for the window's picture to show through.
    textSentence_->viewport()->setAutoFillBackground(false);
    textSentence_->setGeometry(SentenceBox);
    pictureRecognized_->setObjectName(QStringLiteral("PictureRecognized"));
    pictureRecognized_->setGeometry(MarkBox);
    createManualRecorderControls();
    // The count of 5 has to agree with both ButtonIndex and ButtonSkins, since the connections
    // below and the dressing loop use the same positions.
    buttons_ = skins::makeButtonArray(*this, QStringLiteral("MyButtons"), 5);
    skins::setUpToggleButton(*mute_, QStringLiteral("MyButtonMute"));
    connect(buttons_[Graph], &skins::Button::click, &controller_, &SentenceWindowController::graph);
    connect(buttons_[Exit], &skins::Button::click, &controller_, &SentenceWindowController::exit);
    connect(buttons_[Ignore], &skins::Button::click, &controller_, &SentenceWindowController::ignore);
    connect(buttons_[MicrophoneSetup], &skins::Button::click, &controller_,
            &SentenceWindowController::microphoneConfiguration);
    connect(buttons_[PlayOriginal], &skins::Button::click, &controller_,
            &SentenceWindowController::playOriginalVoice);
    // Mute is a toggle, so the controller is given the state the button has after the click
    // instead of being told to flip its own.
    connect(mute_, &skins::Button::click, this, [this] { controller_.mute(mute_->isButtonDown()); });
    connect(&controller_, &SentenceWindowController::changed, this, &SpokenSentenceWindow::showController);
    connect(&controller_, &SentenceWindowController::closeRequested, this, [this] { unload(); });
    setPicturesToControls();
}

// Defined here because the header only forward-declares WaveAudio and ManualRecorder, and
// unique_ptr needs the complete types to delete them.
SpokenSentenceWindow::~SpokenSentenceWindow() = default;

// The manual recorder's controls stay hidden unless the edition shows the recorder; only then
// is its device made.
void SpokenSentenceWindow::createManualRecorderControls() {
    pictureGage_->setObjectName(QStringLiteral("PictureGage"));
    pictureGage_->setGeometry(GageBox);
    labelTimer_->setObjectName(QStringLiteral("LabelTimer"));
    labelTimer_->setGeometry(LabelTimerBox);
    labelTimer_->setFont(QFont(QStringLiteral("MS Sans Serif"), 18));
    cmdPlay_->setObjectName(QStringLiteral("cmdplay"));
    cmdPlay_->move(PlacePlay);
    cmdRecordVoice_->setObjectName(QStringLiteral("CmdRecordVoice"));
    cmdRecordVoice_->move(PlaceRecord);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->move(PlaceStopCheck);
    cmdAddTodic_->setObjectName(QStringLiteral("CmdAddTodic"));
    cmdAddTodic_->adjustSize();
    cmdAddTodic_->move(PlaceAddToDic);
    // designMode is read at each click, so a change of mode while the window is open still counts.
    connect(cmdAddTodic_, &QPushButton::clicked, &controller_,
            [this] { controller_.addSelectedToDic(core::appState().modes.designMode); });
    const bool shown = core::appState().modes.sr2ShowStopOption;
    for (QWidget* control : std::initializer_list<QWidget*>{pictureGage_, labelTimer_, cmdPlay_,
                                                            cmdRecordVoice_, check1_, cmdAddTodic_})
        control->setVisible(shown);
    const SentenceWindowHooks& hooks = controller_.services().hooks;
    // Without the hook, or when it yields no device, the controls may be visible but recorder_
    // stays null. That is why load and unloading test it first.
    if (!shown || !hooks.makeRecordDevice)
        return;
    recordDevice_ = hooks.makeRecordDevice();
    if (!recordDevice_)
        return;
    // The recorder works on a reference to the device, so recordDevice_ must outlive it; being
    // declared before recorder_, it is destroyed after it. The callback lets the recorder turn the
    // recogniser's microphone off and on, and does nothing while the controller has no recogniser.
    recorder_ = std::make_unique<ManualRecorder>(*recordDevice_, hooks.recordingTemplate, [this](bool deaf) {
        if (SR* sr = controller_.sr())
            sr->setDisableMic(deaf);
    });
    connect(cmdRecordVoice_, &QPushButton::clicked, recorder_.get(), &ManualRecorder::recordVoiceClick);
    connect(cmdPlay_, &QPushButton::clicked, recorder_.get(), &ManualRecorder::play);
    connect(recorder_.get(), &ManualRecorder::changed, this, &SpokenSentenceWindow::showManualRecorder);
}

// Runs only through the connection made once recorder_ exists, so the pointer needs no test. The
// time is shown with four significant digits: 12.3456 becomes "12.35".
void SpokenSentenceWindow::showManualRecorder() {
    cmdRecordVoice_->setText(recorder_->caption());
    labelTimer_->setText(QString::number(recorder_->secondsLeft(), 'g', 4));
    printGage(recorder_->timePassed());
}

// `SetPicturesToControls`: the skin table; a picture the library lacks is drawn plain.
void SpokenSentenceWindow::setPicturesToControls() {
    const QImage background = skins::loadResourcePicture(library_, QStringLiteral("SRbackground"));
    setPicture(background);
    // A null image means the library gave no background; a plain colour then fills the window
    // instead.
    if (background.isNull())
        setBackColor(QColor(236, 240, 232));
    for (std::size_t index = 0; index < buttons_.size(); ++index)
        skins::dressButton(*buttons_[index], library_, ButtonSkins[index]);
    buttons_[MicrophoneSetup]->setLoopAnimate(true);
    buttons_[PlayOriginal]->setLoopAnimate(true);
    skins::dressButton(*mute_, library_, MuteSkin);
    pictureRecognized_->setPicture(skins::loadResourcePicture(library_, QStringLiteral("non_rec")));
    textSentence_->setGeometry(SentenceBox);
}

// The controller must take the request first, because the graph button's visibility and the
// sentence text are read back from it.
void SpokenSentenceWindow::load(const contracts::SentenceRequest& request) {
    controller_.load(request);
    if (recorder_)
        recorder_->load(request.recordingPath, request.audioFrom, request.audioTo);
    buttons_[Graph]->setVisible(controller_.graphVisible());
    textSentence_->setPlainText(controller_.sentence());
    skins::centerForm(*this);
}

bool SpokenSentenceWindow::showModal(const contracts::SentenceRequest& request) {
    load(request);
    // Loading can already settle the request. Entering the modal loop then would wait on a window
    // that has nothing left to close it, so the answer is returned at once.
    if (controller_.closed())
        return controller_.stopRequest();
    DraggedModalWindow::showModal();
    return controller_.stopRequest();
}

QString SpokenSentenceWindow::markPictureName() const {
    switch (controller_.mark()) {
        case RecognitionMark::Green: return QStringLiteral("Green_rec");
        case RecognitionMark::Red: return QStringLiteral("Red_rec");
        case RecognitionMark::None: break;
    }
    return QStringLiteral("non_rec");
}

void SpokenSentenceWindow::showController() {
    pictureRecognized_->setPicture(skins::loadResourcePicture(library_, markPictureName()));
    pictureRecognized_->update();
    // The text is replaced only when it differs, as changed may arrive for the mark or the gauge
    // alone.
    if (textSentence_->toPlainText() != controller_.sentence())
        textSentence_->setPlainText(controller_.sentence());
    // The cursor is taken after the text is in place, so its positions refer to the new text. The
    // first setPosition moves the anchor too and drops the old selection; the second keeps the
    // anchor. Start 4 and length 3 put the anchor at 4 and the cursor at 7, selecting characters 4
    // to 6.
    QTextCursor cursor = textSentence_->textCursor();
    cursor.setPosition(controller_.selectionStart());
    if (controller_.selectionLength() > 0) {
        cursor.setPosition(controller_.selectionStart() + controller_.selectionLength(),
                           QTextCursor::KeepAnchor);
        // Focus is moved only inside an active window, so an update does not try to claim it while
        // the learner is working elsewhere.
        if (isActiveWindow())
            textSentence_->setFocus();
    }
    textSentence_->setTextCursor(cursor);
    printGage(controller_.heardSeconds());
}

// `printgage`: lines from green through yellow to red, as long as the heard part of the line.
void SpokenSentenceWindow::printGage(double seconds) {
    // Each column's colour depends on its x against the full scale, not on the current length, so
    // a colour keeps its place as the bar grows. With a scale of 178 and a width of 89, columns 1
    // to 89 are drawn and the rest stays white. A width of 0, or one above the scale, leaves the
    // whole gauge white.
    const int scale = pictureGage_->width();
    QImage gage(pictureGage_->size(), QImage::Format_RGB32);
    gage.fill(Qt::white);
    const int width = gageWidth(seconds, controller_.lineSeconds(), scale);
    if (width <= scale) {
        QPainter painter(&gage);
        for (int x = 1; x <= width; ++x) {
            painter.setPen(QColor(gageColour(x, scale)));
            painter.drawLine(x, 0, x, gage.height() - 1);
        }
    }
    pictureGage_->setPicture(gage);
    pictureGage_->update();
}

void SpokenSentenceWindow::unloading() {
    if (recorder_)
        recorder_->unload();
}

// Esc acts as Exit: the whole role play stops.
void SpokenSentenceWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // The key is not handed to the base class, so closing is left to the controller.
        controller_.escape();
        return;
    }
    DraggedModalWindow::keyPressEvent(event);
}

// A close event reaches the controller as Ignore, unlike Esc, which goes to escape; the event is
// then accepted.
void SpokenSentenceWindow::closeEvent(QCloseEvent* event) {
    controller_.ignore();
    event->accept();
}

}  // namespace speech
