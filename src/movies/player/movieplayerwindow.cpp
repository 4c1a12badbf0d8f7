#include "movies/player/movieplayerwindow.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <cmath>

#include "contracts/voicecommandhub.h"
#include "core/editions/editionbehaviour.h"
#include "core/editions/editionlookups.h"
#include "core/messages/messageboxes.h"
#include "core/messages/stringresources.h"
#include "core/state/appstate.h"
#include "movies/logging.h"
#include "movies/player/movieauthortools.h"
#include "movies/player/movieplayerlayout.h"
#include "movies/player/videoview.h"
#include "movies/roleplay/movieroleplay.h"
#include "movies/scriptdic/formmoviescriptdic.h"
#include "movies/subtitles/captionmaker.h"
#include "movies/subtitles/subtitleloop.h"
#include "platform/media/mediaplayercontrol.h"
#include "skins/button/button.h"
#include "skins/button/plainbuttonpicture.h"
#include "skins/button/voicebuttons.h"
#include "skins/pictures/resourcepicture.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/windows/formroutines.h"

namespace movies {
namespace {

namespace wmp = platform::wmp;

constexpr int kVoiceFormId = 21;
const QString kVoiceWords = QStringLiteral(
    "Play/Pause/Stop/Previous Subtitle/Next Subtitle/Mute Active/Mute Deactive/Zoom in/Zoom Out/"
    "Video Script/Farsi/English/Close Video Script/Close/Exit/Close Windows/Close Page/");
// The loop runs on a timer of a few tens of milliseconds: often enough for a caption to follow
// the film, with nothing of the window's work run a thousand times a second.
constexpr int kLoopIntervalMs = 40;
constexpr double kStepSeconds = 5.0;
const QSize kFilmZoomedAtOpening(720, 576);

}  // namespace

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
      player_(services.makePlayer()),
      layout_(std::make_unique<MoviePlayerLayout>(*this, c_, skin_, flavour)) {
    setObjectName(QString::fromLatin1(flavourRules(flavour_).windowName));
    setBackColor(Qt::black);
    buildControls();
    captions_ = std::make_unique<CaptionMaker>(services_.shaper, [this](const QString& glyphs) {
        return QFontMetricsF(skinCaptionLabel()->font()).horizontalAdvance(glyphs);
    });
    SubtitleLoopOptions options;
    options.subtitles = subtitlesOn();
    options.productLine = skin_.kind == MovieSkinKind::ProductLine;
    options.bandFrames = skin_.bandShown;
    loop_ = std::make_unique<SubtitleLoop>(file_.content.lines, options,
                                           [this](int line) { return captionOf(line); });
    if (flavour_ == MoviePlayerFlavour::Newer) {
        if (services_.rolePlayHooks) {
            hooks_ = services_.rolePlayHooks();
        } else {
            rolePlay_ = std::make_unique<MovieRolePlay>(*this, services_);
            hooks_ = rolePlay_->hooks();
        }
    }
    wireControls();
}

MoviePlayerWindow::~MoviePlayerWindow() = default;

bool MoviePlayerWindow::subtitlesOn() const {
    return core::appState().edition.courseVersion == 2;
}

void MoviePlayerWindow::buildControls() {
    c_.mediaPlayer1 = videoView_.view();
    c_.mediaPlayer1->setObjectName(QStringLiteral("MediaPlayer1"));
    c_.mediaPlayer1->setStyleSheet(QStringLiteral("background: black;"));
    const auto makeButton = [this](const char* name, int index) {
        auto* button = new skins::Button(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setFocusPolicy(Qt::NoFocus);
        button->setArrayIndex(index);
        return button;
    };
    for (int i = 0; i < 3; ++i)
        c_.myAudioButtons.push_back(makeButton("MyAudioButtons", i));
    for (int i = 0; i < static_cast<int>(skin_.toolButtons.size()); ++i)
        c_.myButtons.push_back(makeButton("MyButtons", i));
    c_.hScrollMovie = new skins::NewHScrollBar(this);
    c_.hScrollMovie->setObjectName(QStringLiteral("HScrollMovie"));
    c_.hScrollShuttle = new skins::NewHScrollBar(this);
    c_.hScrollShuttle->setObjectName(QStringLiteral("HScrollShuttle"));
    auto* caption = new CaptionLabel(this);
    c_.textBoxTranslate = caption;
    c_.textBoxTranslate->setObjectName(QStringLiteral("TextBoxTranslate"));
    c_.textBoxTranslate->setAlignment(Qt::AlignCenter);
    c_.textBoxTranslate->setWordWrap(true);
    c_.textBoxTranslate->setStyleSheet(QStringLiteral("color: white; background: black;"));
    c_.textBoxTranslate->setFont(captionFont("Arial"));
    connect(caption, &CaptionLabel::clicked, this, [this] {
        if (!layout_->zoomed() && skin_.kind != MovieSkinKind::Partner)
            command1Click();
    });
    c_.pictureSubTitle = new skins::PictureWidget(this);
    c_.pictureSubTitle->setObjectName(QStringLiteral("PictureSubTitle"));
    c_.pictureSubTitle->hide();
    c_.textBoxTranslateRelvano = new QLabel(c_.pictureSubTitle);
    c_.textBoxTranslateRelvano->setObjectName(QStringLiteral("TextBoxTranslateRelvano"));
    c_.textBoxTranslateRelvano->setAlignment(Qt::AlignCenter);
    c_.textBoxTranslateRelvano->setWordWrap(true);
    c_.textBoxTranslateRelvano->setFont(captionFont("Arial"));
    c_.textBoxTranslateRelvano->setGeometry(moviegeometry::PanelCaption);
    c_.hideSubtitleRelvano = new skins::Button(c_.pictureSubTitle);
    c_.hideSubtitleRelvano->setObjectName(QStringLiteral("HideSubtitleRelvano"));
    c_.cmdEnglishRelvano = new skins::Button(c_.pictureSubTitle);
    c_.cmdEnglishRelvano->setObjectName(QStringLiteral("CmdEnglishRelvano"));
    c_.cmdEnglish = makeButton("cmdEnglish", -1);
    c_.cmdHide = makeButton("CmdHide", -1);
    c_.cmdMin = makeButton("CmdMin", -1);
    c_.cmdMin->hide();
    c_.labeMovieTitle = new QLabel(this);
    c_.labeMovieTitle->setObjectName(QStringLiteral("LabeMovieTitle"));
    QFont title(QStringLiteral("Arial"));
    title.setPointSizeF(11.25);
    title.setBold(true);
    c_.labeMovieTitle->setFont(title);
    c_.labeMovieTitle->setStyleSheet(QStringLiteral("color: yellow;"));
    c_.labeMovieTitle->hide();
    c_.labelTimer = new QLabel(this);
    c_.labelTimer->setObjectName(QStringLiteral("LabelTimer"));
    c_.labelTimer->setFont(captionFont("Arial"));
    c_.labelTimer->hide();
    c_.pictureBandEffect = new skins::PictureWidget(this);
    c_.pictureBandEffect->setObjectName(QStringLiteral("pictureBandEffect"));
    c_.pictureBandEffect->hide();
    c_.timerMovie = new QTimer(this);
    c_.timerMovie->setInterval(kLoopIntervalMs);
    if (flavourRules(flavour_).updateAndReadOnlySwitches && !authorMode_) {
        c_.cmdMovieScriptDic = new QPushButton(QStringLiteral("Movie Script Dictionary"), this);
        c_.cmdMovieScriptDic->setObjectName(QStringLiteral("CmdMovieScriptDic"));
        c_.cmdMovieScriptDic->setFocusPolicy(Qt::NoFocus);
        c_.cmdMovieScriptDic->setGeometry(792, 640, 164, 26);
        connect(c_.cmdMovieScriptDic, &QPushButton::clicked, this, [this] {
            showMovieScriptDictionary(services_.paths, services_.messages, this, services_.shown);
        });
    }
    player_->setParent(nullptr);
    player_->setAutoStart(false);
    player_->setVideoOutput(c_.mediaPlayer1->picture());
}

void MoviePlayerWindow::wireControls() {
    for (int i = 0; i < 3; ++i) {
        skins::Button* button = c_.myAudioButtons[static_cast<std::size_t>(i)];
        connect(button, &skins::Button::mouseDown, this, [this](int b) { lastMouseButton_ = b; });
        connect(button, &skins::Button::click, this, [this, i] { myAudioButtonsClick(i); });
    }
    for (int i = 0; i < static_cast<int>(c_.myButtons.size()); ++i)
        connect(c_.myButtons[static_cast<std::size_t>(i)], &skins::Button::click, this,
                [this, i] { myButtonsClick(i); });
    connect(c_.cmdHide, &skins::Button::click, this, &MoviePlayerWindow::cmdHideClick);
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
    connect(c_.hScrollMovie, &skins::NewHScrollBar::mouseDown, this,
            &MoviePlayerWindow::positionSliderPressed);
    connect(c_.hScrollMovie, &skins::NewHScrollBar::mouseUp, this,
            &MoviePlayerWindow::positionSliderReleased);
    connect(c_.hScrollMovie, &skins::PictureScrollBar::change, this,
            &MoviePlayerWindow::positionSliderChanged);
    connect(c_.hScrollShuttle, &skins::PictureScrollBar::change, this,
            [this] { player_->setVolume(c_.hScrollShuttle->value()); });
    connect(c_.timerMovie, &QTimer::timeout, this, &MoviePlayerWindow::timerMovieTick);
    connect(player_.get(), &platform::MediaPlayerControl::playStateChange, this,
            &MoviePlayerWindow::playStateChanged);
    connect(player_.get(), &platform::MediaPlayerControl::videoSizeChanged, this,
            &MoviePlayerWindow::videoSizeKnown);
    connect(player_.get(), &platform::MediaPlayerControl::mediaError, this, &MoviePlayerWindow::filmFailed);
}

bool MoviePlayerWindow::load() {
    loadWithoutFilm();
    filmPending_ = false;
    return finishLoadWithFilm();
}

void MoviePlayerWindow::loadWithoutFilm() {
    layout_->applySkin(authorMode_);
    notSaving_ = true;
    if (subtitlesOn())
        readSubtitles();
    c_.hScrollMovie->setMin(1);
    c_.hScrollShuttle->setMin(1);
    c_.hScrollShuttle->setMax(100);
    c_.hScrollShuttle->setValue(100);
    showAudioState(0);
    layOutAtLoad();
    if (rolePlay_)
        rolePlay_->placeButton();
    placeProductLine();
    filmPending_ = true;
}

// The rest of loading, once the film is open: a film of 720 x 576 zooms, and the product line
// places its window after that, as it did before the window was shown.
bool MoviePlayerWindow::finishLoadWithFilm() {
    if (!openFilm())
        return false;
    loaded_ = true;
    videoSizeKnown(player_->videoSize());
    placeProductLine();
    return true;
}

void MoviePlayerWindow::placeProductLine() {
    if (skin_.kind != MovieSkinKind::ProductLine)
        return;
    placeProductLineWindow(*this);
    c_.textBoxTranslateRelvano->setGeometry(moviegeometry::PanelCaption);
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
    file_ = coursedata::readSubtitleFile(services_.paths, request);
    core::showPlainMessages(services_.messages, file_.messages);
    if (authorMode_)
        author_ = std::make_unique<MovieAuthorTools>(*this, services_, file_.authorPath);
    loop_->setCurrentLine(1);
    if (file_.hideEnglishButton)
        c_.cmdEnglish->hide();
    if (file_.hideProductLineButton)
        c_.cmdEnglishRelvano->hide();
    c_.labeMovieTitle->setText(file_.content.title.value_or(QString()));
    if (!file_.found) {
        c_.cmdHide->hide();
        c_.cmdEnglish->hide();
        c_.labeMovieTitle->clear();
        noSubtitleFile_ = true;
    } else if (file_.content.lines.lastIndex() >= 2) {
        if (author_)
            author_->showLine(1);
        showCaption(1);
    }
}

// Opens the film and waits, within the media layer's time limit, until it is open; a film that
// is missing, damaged or cannot be decoded is reported and the window closes.
bool MoviePlayerWindow::openFilm() {
    player_->setUrl(request_.moviePath);
    if (player_->openState() != wmp::OpenStateMediaOpen) {
        filmFailed(QString());
        return false;
    }
    c_.hScrollMovie->setMax(qMax(1, static_cast<int>(player_->duration())));
    return true;
}

void MoviePlayerWindow::filmFailed(const QString& reason) {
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
        resize(width(), height() + captionHeight + hideHeight);
        move(x(), y() - (captionHeight + hideHeight) / 2);
        cmdHideClick();
    }
    if (noSubtitleFile_ && !authorMode_)
        resize(width(), height() - hideHeight);
    if (author_) {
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
    if (!loaded_ || zoomChecked_ || size.isEmpty())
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
        // The window on the screen first, then the wait for the film.
        repaint();
        if (!finishLoadWithFilm())
            return;
    }
    player_->play();
    timerMovieTick();
    const core::ModeSwitches& modes = core::appState().modes;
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
    return captions_->caption(file_.content.lines.at(line), checkEnglish_ == 1, conversionFont_);
}

void MoviePlayerWindow::showCaption(int line) {
    setCaptionText(captionOf(line));
    loop_->captionShown(line);
}

QLabel* MoviePlayerWindow::skinCaptionLabel() const {
    return skin_.kind == MovieSkinKind::ProductLine ? c_.textBoxTranslateRelvano : c_.textBoxTranslate;
}

void MoviePlayerWindow::setCaptionText(const QString& caption) {
    skinCaptionLabel()->setText(QString(caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void MoviePlayerWindow::setStopPosition(qint32 ms) {
    loop_->setStopPosition(ms);
}

qint32 MoviePlayerWindow::stopPosition() const {
    return loop_->stopPosition();
}

// The film reached its end while role play is on: the position and the duration are both
// above 0 and the position is at least the duration's whole seconds.
bool MoviePlayerWindow::endOfFilm() const {
    const double position = player_->currentPosition();
    const double duration = player_->duration();
    return position > 0 && duration > 0 && position >= std::floor(duration);
}

void MoviePlayerWindow::handleStopPoint() {
    player_->pause();
    player_->setMute(false);
    if (hooks_.stopPointReached)
        hooks_.stopPointReached();
}

// One tick. A tick never starts while another runs: a modal window opened from inside one
// (role play's sentence window) holds the loop until it closes.
void MoviePlayerWindow::timerMovieTick() {
    if (!notSaving_ || isUnloaded() || inTick_ || (author_ && !author_->updateOn()))
        return;
    inTick_ = true;
    const bool playing = player_->playState() == wmp::PlayStatePlaying;
    const SubtitleTick tick =
        loop_->tick(playing, player_->currentPosition(), author_ ? author_->delayMs() : 0.0, sliderHeld_);
    if (tick.stopPointReached)
        handleStopPoint();
    if (hooks_.rolePlayOn && hooks_.stopRolePlay && hooks_.rolePlayOn() && endOfFilm())
        hooks_.stopRolePlay();
    // A film paused at its stop point hands no line over in that tick.
    bool roleLineHandled = false;
    if (tick.line != 0 && hooks_.handleLine && !tick.stopPointReached) {
        roleLineHandled = hooks_.handleLine(tick.line);
        if (isUnloaded()) {
            inTick_ = false;
            return;
        }
    }
    if (tick.searched && hooks_.soundAfterLine && !tick.stopPointReached)
        hooks_.soundAfterLine(tick.line != 0 ? tick.line : file_.content.lines.lastIndex() + 1,
                              roleLineHandled);
    applyTick(tick);
    inTick_ = false;
}

void MoviePlayerWindow::applyTick(const SubtitleTick& tick) {
    if (tick.playing) {
        if (author_)
            author_->setPosition(tick.positionMs);
        if (tick.moveSlider)
            c_.hScrollMovie->setValue(
                qBound(c_.hScrollMovie->min(), tick.sliderSeconds, c_.hScrollMovie->max()));
        if (skin_.kind == MovieSkinKind::ProductLine) {
            c_.labelTimer->setText(tick.timeText);
            c_.labelTimer->adjustSize();
        }
    }
    if (tick.line != 0 && author_)
        author_->showLine(tick.line);
    if (tick.captionChanged)
        setCaptionText(tick.caption);
    const std::vector<QImage>& frames = layout_->bandFrames();
    if (tick.bandFrame != 0 && tick.bandFrame <= static_cast<int>(frames.size())) {
        const QImage& frame = frames[static_cast<std::size_t>(tick.bandFrame - 1)];
        c_.pictureBandEffect->setPicture(frame);
        c_.pictureBandEffect->resize(frame.size());
        bandFrame_ = frame;
        if (!layout_->bandPaintingOff())
            update(QRect(moviegeometry::BandOnWindow, frame.size()));
    }
}

void MoviePlayerWindow::paintEvent(QPaintEvent* event) {
    PictureWidget::paintEvent(event);
    if (!layout_->bandPaintingOff() && !bandFrame_.isNull()) {
        QPainter painter(this);
        painter.drawImage(moviegeometry::BandOnWindow, bandFrame_);
    }
}

// The audio buttons act only after a left press on them (or a left button recorded for them).
void MoviePlayerWindow::myAudioButtonsClick(int index) {
    if (lastMouseButton_ != 1)
        return;
    for (skins::Button* button : c_.myAudioButtons)
        button->setValue(0);
    int pressed = index;
    switch (index) {
        case 0:
            player_->play();
            c_.timerMovie->start();
            break;
        case 1:
            if (player_->playState() == wmp::PlayStateStopped) {
                pressed = 2;
            } else if (player_->playState() == wmp::PlayStatePlaying) {
                player_->pause();
                c_.timerMovie->stop();
            } else {
                player_->play();
                c_.timerMovie->start();
                pressed = 0;
            }
            break;
        case 2:
            inStop_ = true;
            player_->stop();
            player_->setCurrentPosition(0);
            c_.hScrollMovie->setValue(c_.hScrollMovie->min());
            c_.timerMovie->stop();
            inStop_ = false;
            break;
        default: return;
    }
    showAudioState(pressed);
}

void MoviePlayerWindow::showAudioState(int pressed) {
    for (int i = 0; i < 3; ++i)
        c_.myAudioButtons[static_cast<std::size_t>(i)]->setValue(i == pressed ? 1 : 0);
}

void MoviePlayerWindow::playStateChanged(int state) {
    if (state == wmp::PlayStatePlaying) {
        c_.timerMovie->start();
    } else if ((state == wmp::PlayStateStopped || state == wmp::PlayStateMediaEnded) && !inStop_) {
        c_.timerMovie->stop();
        lastMouseButton_ = 1;
        myAudioButtonsClick(2);
        if (player_->fullScreen())
            player_->setFullScreen(false);
    }
}

void MoviePlayerWindow::positionSliderPressed() {
    sliderHeld_ = true;
    player_->pause();
    player_->setCurrentPosition(c_.hScrollMovie->value());
}

void MoviePlayerWindow::positionSliderReleased() {
    sliderHeld_ = false;
    lastMouseButton_ = 1;
    myAudioButtonsClick(0);
}

void MoviePlayerWindow::positionSliderChanged() {
    if (loaded_ && player_->playState() != wmp::PlayStatePlaying)
        player_->setCurrentPosition(c_.hScrollMovie->value());
}

void MoviePlayerWindow::seekBy(double seconds) {
    const double position = qMax(0.0, player_->currentPosition() + seconds);
    player_->setCurrentPosition(position);
    c_.hScrollMovie->setValue(
        qBound(c_.hScrollMovie->min(), static_cast<int>(position), c_.hScrollMovie->max()));
}

void MoviePlayerWindow::seekToLineStart(int line) {
    player_->setCurrentPosition(file_.content.lines.at(line).start / 1000.0);
    if (player_->playState() != wmp::PlayStatePlaying) {
        player_->play();
        player_->pause();
    }
}

void MoviePlayerWindow::myButtonsClick(int index) {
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
                const bool wasZoomed = playerMark_ == QStringLiteral("zoom");
                c_.myButtons[1]->setToolTip(wasZoomed ? QStringLiteral("Zoom In")
                                                      : QStringLiteral("Zoom Out"));
                layout_->placeProductLinePlayer(
                    !wasZoomed || zoomInEndsLarge(flavour_, core::currentEditionBehaviour()));
                playerMark_ = wasZoomed ? QString() : QStringLiteral("zoom");
            } else if (subtitlesOn()) {
                layout_->enterZoomedLayout();
            } else if (core::appState().edition.courseVersion == 1 &&
                       player_->playState() == wmp::PlayStatePlaying) {
                player_->setFullScreen(true);
                layout_->setBandPaintingOff(true);
            }
            break;
        case 3:
            player_->close();
            c_.timerMovie->stop();
            player_->setUrl(QString());
            if (notSaving_)
                unload();
            break;
        case 4:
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
    const QString caption = c_.cmdEnglish->caption();
    const bool french = core::currentEditionBehaviour().frenchMovieTranslation;
    if (caption.compare(QStringLiteral("English"), Qt::CaseInsensitive) == 0 ||
        caption.compare(QStringLiteral("French"), Qt::CaseInsensitive) == 0) {
        if (skin_.kind != MovieSkinKind::ProductLine)
            c_.cmdEnglish->setCaption(QStringLiteral("Farsi"));
        setCheckEnglish(0);
    } else {
        c_.cmdEnglish->setCaption(french ? QStringLiteral("French") : QStringLiteral("English"));
        setCheckEnglish(1);
    }
    c_.cmdEnglish->refresh();
}

void MoviePlayerWindow::cmdEnglishRelvanoClick() {
    const bool down = c_.cmdEnglishRelvano->isButtonDown();
    c_.cmdEnglishRelvano->setToolTip(down ? QStringLiteral("Farsi") : QStringLiteral("English"));
    setCheckEnglish(down ? 1 : 0);
}

void MoviePlayerWindow::setCheckEnglish(int value) {
    if (value == checkEnglish_)
        return;
    checkEnglish_ = value;
    checkEnglishChanged();
}

// `CheckEnglish_Click`: the caption labels' fonts for the language, and the product line's
// conversion font, which once chosen stays for the window's life.
void MoviePlayerWindow::checkEnglishChanged() {
    const bool french = core::currentEditionBehaviour().frenchMovieTranslation;
    QFont arial = captionFont("Arial");
    QFont persian = captionFont("Deh_Iran");
    if (skin_.kind == MovieSkinKind::ProductLine) {
        c_.textBoxTranslate->setLayoutDirection(Qt::LeftToRight);
        if (checkEnglish_ == 1) {
            c_.textBoxTranslateRelvano->setFont(persian);
            conversionFont_ = QStringLiteral("flash");
        } else {
            c_.textBoxTranslate->setFont(arial);
            c_.textBoxTranslateRelvano->setFont(arial);
        }
    } else if (checkEnglish_ == 1) {
        if (french)
            c_.cmdEnglish->setCaption(QStringLiteral("French"));
        c_.textBoxTranslate->setFont(persian);
    } else {
        c_.textBoxTranslate->setLayoutDirection(Qt::LeftToRight);
        c_.textBoxTranslate->setFont(arial);
    }
    loop_->languageChanged();
}

void MoviePlayerWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier) {
        if (notSaving_)
            unload();
        return;
    }
    const QString text = event->text();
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
    if (author_ && event->key() == Qt::Key_F8 && author_->f8Key())
        return;
    PictureWidget::keyPressEvent(event);
}

void MoviePlayerWindow::closeEvent(QCloseEvent* event) {
    if (!notSaving_) {
        event->ignore();
        return;
    }
    DraggedModalWindow::closeEvent(event);
}

}  // namespace movies
