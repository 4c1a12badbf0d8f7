/*
 * Builds and runs the modal window that plays a film with its subtitles. The constructor makes the
 * controls, player, captions and loops and wires the signals; loading then applies the skin, reads
 * the subtitles and lays the window out. The film is opened after that and may take time:
 * filmOpened finishes the layout and starts any play asked for meanwhile, while filmFailed reports
 * the reason and unloads the window. During play the timer drives MoviePlayerLoop, and buttons,
 * keys and the author's tools work on the same player and current line. The notSaving_ flag holds
 * back both ticks and closing while it is false.
 */
#include "movies/player/movieplayerwindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <utility>

#include "contracts/voicecommandhub.h"
#include "core/editions/editionbehaviour.h"
#include "core/editions/editionlookups.h"
#include "core/messages/messageboxes.h"
#include "core/messages/stringresources.h"
#include "core/state/appstate.h"
#include "movies/logging.h"
#include "movies/player/movieauthortools.h"
#include "movies/player/moviecaptions.h"
#include "movies/player/movieplayback.h"
#include "movies/player/movieplayerlayout.h"
#include "movies/player/movieplayerloop.h"
#include "movies/player/videoview.h"
#include "movies/roleplay/movieroleplay.h"
#include "movies/scriptdic/formmoviescriptdic.h"
#include "movies/subtitles/subtitleloop.h"
#include "platform/media/mediaplayercontrol.h"
#include "skins/button/button.h"
#include "skins/button/voicebuttons.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/windows/formroutines.h"

namespace movies {
namespace {

namespace wmp = platform::wmp;

constexpr int kVoiceFormId = 21;
const QString kVoiceWords = QStringLiteral(
    "Play/Pause/Stop/Previous Subtitle/Next Subtitle/Mute Active/Mute Deactive/Zoom in/Zoom Out/"
    "Video Script/Farsi/English/Close Video Script/Close/Exit/Close Windows/Close Page/");
constexpr double kStepSeconds = 5.0;
const QSize kFilmZoomedAtOpening(720, 576);

}  // namespace

// The skin is needed before the controls, because its number of tool buttons is passed to the
// routine that makes them: five for the product line, four for the other skins.
MoviePlayerWindow::MoviePlayerWindow(MoviePlayerServices& services, MovieRequest request,
                                     MoviePlayerFlavour flavour, QWidget* parent)
    : DraggedModalWindow(parent),
      services_(services),
      request_(std::move(request)),
      flavour_(flavour),
      authorMode_(core::appState().modes.designMode),
      skin_(moviePlayerSkin(movieSkinKind(core::isPartnerBrandPack(), core::appState().edition.skinStyle),
                            [](int number) { return core::loadResString(number); })),
      videoView_(services.videoViews, this),
      c_(makeMoviePlayerControls(*this, videoView_.view(), static_cast<int>(skin_.toolButtons.size()),
                                 flavourRules(flavour).updateAndReadOnlySwitches && !authorMode_)),
      player_(services.makePlayer()),
      layout_(std::make_unique<MoviePlayerLayout>(*this, c_, skin_, flavour)) {
    setObjectName(QString::fromLatin1(flavourRules(flavour_).windowName));
    setBackColor(Qt::black);
    // The unique_ptr alone owns the player; a QObject parent could delete it a second time.
    player_->setParent(nullptr);
    // Play must wait for startPlaying, which runs once the film is open and the window laid out.
    player_->setAutoStart(false);
    player_->setVideoOutput(c_.mediaPlayer1->picture());
    playback_ = std::make_unique<MoviePlayback>(*player_, c_);
    // Captions and subtitle loop need each other: a language change is passed to the loop, and the
    // loop asks for its texts through captionOf. The loop is made second, so this callback must
    // not run before then.
    captions_ = std::make_unique<MovieCaptions>(c_, skin_.kind, file_.content.lines, services_.shaper,
                                                [this] { loop_->languageChanged(); });
    SubtitleLoopOptions options;
    options.subtitles = subtitlesOn();
    options.productLine = skin_.kind == MovieSkinKind::ProductLine;
    options.bandFrames = skin_.bandShown;
    loop_ = std::make_unique<SubtitleLoop>(file_.content.lines, options,
                                           [this](int line) { return captionOf(line); });
    if (flavour_ == MoviePlayerFlavour::Newer) {
        // Hooks given by the services take the place of role play, and rolePlay_ then stays null.
        // For the other flavours hooks_ stays empty and the loop skips each step that needs one.
        if (services_.rolePlayHooks) {
            hooks_ = services_.rolePlayHooks();
        } else {
            rolePlay_ = std::make_unique<MovieRolePlay>(*this, services_);
            hooks_ = rolePlay_->hooks();
        }
    }
    playerLoop_ = std::make_unique<MoviePlayerLoop>(*this, *loop_, *playback_, *captions_, *layout_, hooks_);
    wireControls();
}

MoviePlayerWindow::~MoviePlayerWindow() = default;

// Course version 2 has subtitles. In version 1 the previous and next buttons step by seconds and,
// outside the product line, zoom means full screen.
bool MoviePlayerWindow::subtitlesOn() const {
    return core::appState().edition.courseVersion == 2;
}

void MoviePlayerWindow::wireControls() {
    connect(qobject_cast<CaptionLabel*>(c_.textBoxTranslate), &CaptionLabel::clicked, this, [this] {
        if (!layout_->zoomed() && skin_.kind != MovieSkinKind::Partner)
            command1Click();
    });
    if (c_.cmdMovieScriptDic)
        connect(c_.cmdMovieScriptDic, &QPushButton::clicked, this, [this] {
            showMovieScriptDictionary(services_.paths, services_.messages, this, services_.shown);
        });
    for (int i = 0; i < 3; ++i) {
        skins::Button* button = c_.myAudioButtons[static_cast<std::size_t>(i)];
        // The click handler gets only the button's index, so the mouse button is noted beforehand,
        // when it goes down.
        connect(button, &skins::Button::mouseDown, this,
                [this](Qt::MouseButton b) { playback_->setLastMouseButton(b); });
        connect(button, &skins::Button::click, this, [this, i] { myAudioButtonsClick(i); });
    }
    for (int i = 0; i < static_cast<int>(c_.myButtons.size()); ++i)
        connect(c_.myButtons[static_cast<std::size_t>(i)], &skins::Button::click, this,
                [this, i] { myButtonsClick(i); });
    connect(c_.cmdHide, &skins::Button::click, this, &MoviePlayerWindow::cmdHideClick);
    // Gives the keyboard focus back to the window, so that keyPressEvent goes on getting the keys.
    connect(c_.cmdHide, &skins::Button::mouseUp, this, [this] { setFocus(); });
    connect(c_.hideSubtitleRelvano, &skins::Button::click, this,
            &MoviePlayerWindow::hideSubtitleRelvanoClick);
    connect(c_.cmdEnglish, &skins::Button::click, this, &MoviePlayerWindow::cmdEnglishClick);
    connect(c_.cmdEnglishRelvano, &skins::Button::click, this, &MoviePlayerWindow::cmdEnglishRelvanoClick);
    connect(c_.cmdMin, &skins::Button::click, this, &MoviePlayerWindow::command1Click);
    connect(c_.mediaPlayer1, &VideoView::clicked, this, [this] {
        if (layout_->zoomed())
            command1Click();
        else
            myButtonsClick(1);
    });
    connect(c_.timerMovie, &QTimer::timeout, this, &MoviePlayerWindow::timerMovieTick);
    connect(player_.get(), &platform::MediaPlayerControl::videoSizeChanged, this,
            &MoviePlayerWindow::videoSizeKnown);
    connect(player_.get(), &platform::MediaPlayerControl::mediaError, this, &MoviePlayerWindow::filmFailed);
    connect(playback_.get(), &MoviePlayback::opened, this, &MoviePlayerWindow::filmOpened);
    connect(playback_.get(), &MoviePlayback::openFailed, this, &MoviePlayerWindow::filmFailed);
}

// Opens the film at once instead of leaving it to activate; clearing filmPending_ keeps activate
// from opening it again. False means the window was unloaded, as after a failure reported straight
// away. True does not yet mean that the film is open.
bool MoviePlayerWindow::load() {
    loadWithoutFilm();
    filmPending_ = false;
    openFilm();
    return !isUnloaded();
}

// The order counts: the skin comes first because the layout uses the controls' heights and the
// background's size, and the subtitles come before the layout because they decide noSubtitleFile_
// and author_. Setting filmPending_ at the end leaves the opening to load or activate.
void MoviePlayerWindow::loadWithoutFilm() {
    layout_->applySkin(authorMode_);
    notSaving_ = true;
    if (subtitlesOn())
        readSubtitles();
    c_.hScrollMovie->setMin(1);
    c_.hScrollShuttle->setMin(1);
    c_.hScrollShuttle->setMax(100);
    c_.hScrollShuttle->setValue(100);
    playback_->showAudioState(0);
    layOutAtLoad();
    if (rolePlay_)
        rolePlay_->placeButton();
    placeProductLine();
    filmPending_ = true;
}

// The rest of loading, once the film is open: a film of 720 x 576 zooms, and the product line
// places its window after that, as it did before the window was shown.
void MoviePlayerWindow::filmOpened() {
    unsetCursor();
    // A size signalled before the film counted as open was ignored by videoSizeKnown, so the size
    // is handed over once more here.
    videoSizeKnown(player_->videoSize());
    placeProductLine();
    // The exchange clears the wish as it reads it, so one request starts the film once.
    if (std::exchange(playWhenOpen_, false))
        startPlaying();
}

void MoviePlayerWindow::placeProductLine() {
    if (skin_.kind != MovieSkinKind::ProductLine)
        return;
    placeProductLineWindow(*this);
    c_.textBoxTranslateRelvano->setGeometry(moviegeometry::PanelCaption);
    // In author mode the flavour's own rectangle replaces whatever the skin or a zoom at opening
    // has set, which is why this runs after both.
    if (authorMode_)
        c_.mediaPlayer1->setGeometry(flavourRules(flavour_).authorPlayer);
}

void MoviePlayerWindow::readSubtitles() {
    coursedata::SubtitleRequest request;
    request.flavour = flavourRules(flavour_).subtitles;
    request.authorMode = authorMode_;
    request.edition = core::currentEditionBehaviour();
    request.moviePath = request_.moviePath;
    request.subtitleFileName = request_.subtitleFileName;
    const core::AppState& s = core::appState();
    request.bookCode = s.edition.bookCode;
    request.tempFolder = s.paths.tempFolder;
    request.invertedArchive = s.edition.invertedArchive;
    // The result goes into the same file_ member whose lines were passed to the captions and the
    // subtitle loop in the constructor, before anything was read.
    file_ = coursedata::readSubtitleFile(services_.paths, request);
    core::showPlainMessages(services_.messages, file_.messages);
    // The author's tools exist only in design mode with subtitles on, but even when no subtitle
    // file was found. Code elsewhere must therefore test author_ and not authorMode_ before using
    // them.
    if (authorMode_)
        author_ = std::make_unique<MovieAuthorTools>(*this, services_, file_.authorPath);
    loop_->setCurrentLine(1);
    if (file_.hideEnglishButton)
        c_.cmdEnglish->hide();
    if (file_.hideProductLineButton)
        c_.cmdEnglishRelvano->hide();
    c_.labeMovieTitle->setText(file_.content.title.value_or(QString()));
    if (!file_.found) {
        // Without a file there is no caption to show or translate. The flag set below also makes
        // the previous and next buttons step by seconds and takes the hide button's height off the
        // window.
        c_.cmdHide->hide();
        c_.cmdEnglish->hide();
        c_.labeMovieTitle->clear();
        noSubtitleFile_ = true;
    } else if (file_.content.lines.lastIndex() >= 2) {
        // Reached only when the last index is 2 or more; with fewer lines no caption is set at
        // loading.
        if (author_)
            author_->showLine(1);
        showCaption(1);
    }
}

// Starts opening the film: a film that is missing, damaged or cannot be decoded is reported and
// the window closes; a slow one plays once it is open.
void MoviePlayerWindow::openFilm() {
    // Set before the opening begins, since that may fail at once; filmOpened and filmFailed each
    // take the cursor back.
    setCursor(Qt::BusyCursor);
    playback_->beginOpening(request_.moviePath);
}

void MoviePlayerWindow::filmFailed(const QString& reason) {
    // The player's mediaError and the playback's openFailed both end here, so one film may be
    // reported twice. Once the window is unloaded, a further report is dropped without a message.
    if (isUnloaded())
        return;
    unsetCursor();
    QString text = QStringLiteral("The movie cannot be played:\r\n") + request_.moviePath;
    if (!reason.isEmpty())
        text += QStringLiteral("\r\n") + reason;
    qCWarning(lcMovies).noquote() << text;
    services_.messages.showMessageForm({text, 1, false, 0, QString()});
    unload();
}

void MoviePlayerWindow::layOutAtLoad() {
    const bool classic = skin_.kind != MovieSkinKind::ProductLine;
    if (classic)
        layout_->normalizeHideCaption();
    const int captionHeight = c_.textBoxTranslate->height();
    const int hideHeight = c_.cmdHide->height();
    if (!subtitlesOn() || !authorMode_) {
        resize(layout_->backgroundSize());
        skins::centerForm(*this);
    }
    if (subtitlesOn() && !authorMode_) {
        // The window grows by the caption and hide button and moves up by half of that, so it
        // stays centred. With heights of 60 and 25 it becomes 85 taller and moves up 42, the half
        // being rounded down.
        resize(width(), height() + captionHeight + hideHeight);
        move(x(), y() - (captionHeight + hideHeight) / 2);
        cmdHideClick();
    }
    // The hide button was hidden when no file was found, so the room just added for it is taken
    // away again.
    if (noSubtitleFile_ && !authorMode_)
        resize(width(), height() - hideHeight);
    if (author_) {
        // Outside the product line the panel stands 8 to the right of the window's present width,
        // and the window is then widened around it. With a width of 400 and a panel of 300, the
        // panel's left is 408 and the new width 716. The left must be worked out before the
        // resize. The product line keeps its window size and puts the panel inside it.
        const int left = skin_.kind == MovieSkinKind::ProductLine ? 330 : width() + 8;
        author_->panel()->move(left, skin_.kind == MovieSkinKind::ProductLine ? 250 : 8);
        author_->panel()->show();
        if (skin_.kind != MovieSkinKind::ProductLine)
            resize(left + author_->panel()->width() + 8,
                   qMax(height() + captionHeight + hideHeight, author_->panel()->height() + 16));
    }
}

// A film whose picture is 720 x 576 opens zoomed, once its size is known.
void MoviePlayerWindow::videoSizeKnown(QSize size) {
    // Called both by the player's signal and by filmOpened, so the first usable size after opening
    // settles the matter. A second pass must not reach the zoom button's handler, which in the
    // product line would switch the zoom back.
    if (!playback_->isOpen() || zoomChecked_ || size.isEmpty())
        return;
    zoomChecked_ = true;
    if (size == kFilmZoomedAtOpening)
        myButtonsClick(1);
}

void MoviePlayerWindow::activate() {
    if (isUnloaded())
        return;
    if (filmPending_) {
        filmPending_ = false;
        // The window on the screen first, then the film.
        repaint();
        openFilm();
        // A film that fails straight away has already unloaded the window inside openFilm.
        if (isUnloaded())
            return;
    }
    // Only the wish to play is kept here; filmOpened carries it out when the film is ready.
    if (playback_->isOpening()) {
        playWhenOpen_ = true;
        return;
    }
    startPlaying();
}

bool MoviePlayerWindow::filmOpening() const {
    return playback_->isOpening();
}

void MoviePlayerWindow::startPlaying() {
    player_->play();
    // One tick is run by hand so that the controls need not wait for the timer's first timeout.
    timerMovieTick();
    const core::ModeSwitches& modes = core::appState().modes;
    // Without voice commands the work ends here, after play has begun; the bindings below are only
    // needed when they are both available and switched on.
    if (!modes.voiceCommandAvailable || !modes.voiceCommandOn)
        return;
    contracts::VoiceCommandBinding binding;
    binding.window = this;
    skins::bindVoiceButtons(binding, QStringLiteral("MyAudioButtons"), c_.myAudioButtons);
    skins::bindVoiceButtons(binding, QStringLiteral("MyButtons"), c_.myButtons);
    skins::bindVoiceButton(binding, QStringLiteral("Cmdhide"), c_.cmdHide);
    skins::bindVoiceButton(binding, QStringLiteral("CmdEnglishRelvano"), c_.cmdEnglishRelvano);
    skins::bindVoiceButton(binding, QStringLiteral("HideSubtitleRelvano"), c_.hideSubtitleRelvano);
    services_.voiceCommands.bindVoiceCommands(kVoiceFormId, std::move(binding));
    services_.voiceCommands.setVoiceCommand(kVoiceWords, kVoiceFormId, true);
}

void MoviePlayerWindow::showModal() {
    DraggedModalWindow::showModal([this] { activate(); }, services_.shown);
}

void MoviePlayerWindow::unloading() {
    // The timer stops first, so that no further timeout asks a closed player for its position.
    c_.timerMovie->stop();
    player_->close();
}

bool MoviePlayerWindow::zoomed() const {
    return layout_->zoomed();
}

bool MoviePlayerWindow::bandPaintingOff() const {
    return layout_->bandPaintingOff();
}

int MoviePlayerWindow::currentLine() const {
    return loop_->currentLine();
}

void MoviePlayerWindow::setCurrentLine(int line) {
    loop_->setCurrentLine(line);
}

QString MoviePlayerWindow::captionOf(int line) const {
    return captions_->captionOf(line);
}

// This sets the caption without going through a tick, so the subtitle loop has to be told which
// line now stands there.
void MoviePlayerWindow::showCaption(int line) {
    captions_->setText(captionOf(line));
    loop_->captionShown(line);
}

int MoviePlayerWindow::checkEnglish() const {
    return captions_->checkEnglish();
}

QString MoviePlayerWindow::conversionFont() const {
    return captions_->conversionFont();
}

void MoviePlayerWindow::setStopPosition(qint32 ms) {
    loop_->setStopPosition(ms);
}

qint32 MoviePlayerWindow::stopPosition() const {
    return loop_->stopPosition();
}

void MoviePlayerWindow::timerMovieTick() {
    playerLoop_->tick();
}

void MoviePlayerWindow::paintEvent(QPaintEvent* event) {
    // The background picture is painted first, as the band lies over it.
    PictureWidget::paintEvent(event);
    const QImage& band = playerLoop_->bandFrame();
    if (!layout_->bandPaintingOff() && !band.isNull()) {
        QPainter painter(this);
        painter.drawImage(moviegeometry::BandOnWindow, band);
    }
}

void MoviePlayerWindow::myAudioButtonsClick(int index) {
    playback_->audioButtonsClick(index);
}

Qt::MouseButton MoviePlayerWindow::lastMouseButton() const {
    return playback_->lastMouseButton();
}

void MoviePlayerWindow::setLastMouseButton(Qt::MouseButton button) {
    playback_->setLastMouseButton(button);
}

void MoviePlayerWindow::seekBy(double seconds) {
    playback_->seekBy(seconds);
}

void MoviePlayerWindow::seekToLineStart(int line) {
    // Line times are in milliseconds and the player's in seconds; dividing by 1000.0 keeps the
    // fraction, so 12500 becomes 12.5. The line must exist in the list, which callers check first.
    playback_->showFrameAt(file_.content.lines.at(line).start / 1000.0);
}

void MoviePlayerWindow::myButtonsClick(int index) {
    // Previous and next work in one of three ways: by five seconds when there are no lines to
    // follow, through the author's tools in design mode, and otherwise from line to line.
    const bool stepsBySeconds = noSubtitleFile_ || core::appState().edition.courseVersion == 1;
    switch (index) {
        case 0:
        case 2: {
            const int delta = index == 0 ? -1 : 1;
            if (stepsBySeconds) {
                seekBy(delta * kStepSeconds);
            } else if (author_) {
                author_->step(delta, true);
            } else if (file_.content.lines.contains(currentLine() + delta)) {
                setCurrentLine(currentLine() + delta);
                showCaption(currentLine());
                seekToLineStart(currentLine());
            }
            break;
        }
        case 1:
            if (skin_.kind == MovieSkinKind::ProductLine) {
                // The product line remembers its zoom in playerMark_, not in the layout's zoomed
                // state. The first click finds no mark, places the player large and sets "zoom";
                // the second clears the mark and makes the player small, unless zoomInEndsLarge
                // holds for this flavour and edition.
                const bool wasZoomed = playerMark_ == QStringLiteral("zoom");
                c_.myButtons[1]->setToolTip(wasZoomed ? QStringLiteral("Zoom In")
                                                      : QStringLiteral("Zoom Out"));
                layout_->placeProductLinePlayer(!wasZoomed ||
                                                zoomInEndsLarge(flavour_, core::currentEditionBehaviour()));
                playerMark_ = wasZoomed ? QString() : QStringLiteral("zoom");
            } else if (subtitlesOn()) {
                layout_->enterZoomedLayout();
            } else if (core::appState().edition.courseVersion == 1 &&
                       player_->playState() == wmp::PlayStatePlaying) {
                // Full screen is entered only while the film plays. Band painting stays off until
                // command1Click leaves full screen again.
                player_->setFullScreen(true);
                layout_->setBandPaintingOff(true);
            }
            break;
        case 3:
            // The film is closed and its address cleared even when notSaving_ is false; in that
            // case only the window stays.
            player_->close();
            c_.timerMovie->stop();
            player_->setUrl(QString());
            if (notSaving_)
                unload();
            break;
        case 4:
            // Other skins have four buttons, so the mute button has to be checked for before it is
            // read. It is a toggle, and its down state is what mutes the player.
            if (index < static_cast<int>(c_.myButtons.size())) {
                const bool down = c_.myButtons[4]->isButtonDown();
                c_.myButtons[4]->setToolTip(down ? QStringLiteral("Mute Active")
                                                 : QStringLiteral("Mute Inactive"));
                player_->setMute(down);
            }
            break;
        default: break;
    }
}

void MoviePlayerWindow::command1Click() {
    // Undoes what the zoom button did, by the same split: version 1 leaves full screen and gets
    // its band painting back, while the others leave the zoomed layout.
    if (core::appState().edition.courseVersion == 1) {
        player_->setFullScreen(false);
        layout_->setBandPaintingOff(false);
        return;
    }
    layout_->leaveZoomedLayout();
}

void MoviePlayerWindow::cmdHideClick() {
    layout_->cmdHideClick();
}

void MoviePlayerWindow::hideSubtitleRelvanoClick() {
    layout_->hideSubtitleRelvanoClick();
}

void MoviePlayerWindow::cmdEnglishClick() {
    captions_->cmdEnglishClick();
}

void MoviePlayerWindow::cmdEnglishRelvanoClick() {
    captions_->cmdEnglishRelvanoClick();
}

void MoviePlayerWindow::keyPressEvent(QKeyEvent* event) {
    // F4 is used up here even when the window may not close; with a modifier, as in Alt+F4, it
    // goes on to the handling below.
    if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier) {
        if (notSaving_)
            unload();
        return;
    }
    const QString text = event->text();
    // The step keys are tested before the author's tools, so those never receive "n" or "b". The
    // comparison is by exact character: a capital "N" does not step and is offered to the tools.
    if (text.size() == 1) {
        const QChar character = text[0];
        // Meem and thal sit where "n" and "b" are on a Persian keyboard.
        if (character == u'n' || character == QChar(0x0645)) {
            seekBy(kStepSeconds);
            return;
        }
        if (character == u'b' || character == QChar(0x0630)) {
            seekBy(-kStepSeconds);
            return;
        }
        if (author_ && author_->key(character))
            return;
    }
    // F8 counts as handled only when the author's tools accept it; otherwise it goes to the base
    // class like any other key.
    if (author_ && event->key() == Qt::Key_F8 && author_->f8Key())
        return;
    PictureWidget::keyPressEvent(event);
}

void MoviePlayerWindow::closeEvent(QCloseEvent* event) {
    // Holds for a close asked for from outside as well, matching the checks made for F4 and the
    // close button.
    if (!notSaving_) {
        event->ignore();
        return;
    }
    DraggedModalWindow::closeEvent(event);
}

}  // namespace movies
