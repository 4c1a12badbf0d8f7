/*
 * Shows a sound's waveform from a work copy, lets the mouse select a stretch of it, and plays that
 * sound through a player of its own. Mouse events leave the graphs as twips, change the shared
 * model, and come back through showSelection as the highlight on both graphs and the table.
 * Playback runs from startPlay through periodic position updates to playEnded, which either starts
 * another pass or cleans up. The model's loop and stopped states decide what late player signals
 * may still do, so they have to be kept in step with the device.
 */
#include "speech/waveform/waveformview.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "core/messages/messageboxes.h"
#include "platform/media/waveaudio.h"
#include "speech/logging.h"
#include "speech/waveform/wavegraphimage.h"
#include "speech/waveform/waveworkcopy.h"

namespace speech {

using namespace wavegeometry;

namespace {

// Milliseconds between position updates while a sound plays; preparePlay sets it and playEnded
// sets the interval back to 0.
constexpr int PlayUpdateMs = 50;

// Format 'g' drops trailing zeros: 1500 gives "1.5" and 2000 gives "2".
QString secondsText(qint64 ms) {
    return QString::number(static_cast<double>(ms) / 1000.0, 'g', 12);
}

}  // namespace

// --- WaveGraph

WaveGraph::WaveGraph(QWidget* parent) : QWidget(parent) {
    // Without tracking, Qt sends move events only while a button is held, so dragged is not
    // emitted for plain hovering.
    setMouseTracking(false);
}

// The widget takes the image's size, so a mouse position in the widget is also a pixel position in
// the drawing.
void WaveGraph::setImage(const QImage& image) {
    image_ = image;
    resize(image.size());
    update();
}

// The integer division drops the part of a pixel. A pixel taken through twipsAt and back here is
// unchanged, since the border cancels out, but an x taken to a pixel and back can come out up to
// TwipsPerPixel - 1 lower.
int WaveGraph::pixelAt(int x) {
    return (Border + x) / TwipsPerPixel;
}

int WaveGraph::twipsAt(int pixel) {
    return pixel * TwipsPerPixel - Border;
}

void WaveGraph::setHighlight(bool shown, int left, int width) {
    highlightShown_ = shown;
    highlightLeft_ = left;
    highlightWidth_ = width;
    update();
}

void WaveGraph::setPlayCursor(bool shown, int x, bool inHighlight) {
    cursorShown_ = shown;
    cursorX_ = x;
    cursorInHighlight_ = inHighlight;
    update();
}

void WaveGraph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
    if (highlightShown_) {
        const int left = pixelAt(highlightLeft_);
        const int right = pixelAt(highlightLeft_ + highlightWidth_);
        // Difference with white turns each colour value v into 255 - v on the widget only; image_
        // stays as it was, so hiding the highlight needs just a repaint.
        painter.setCompositionMode(QPainter::CompositionMode_Difference);
        // A stretch that begins and ends in the same pixel column is still painted one pixel wide,
        // so that it stays visible.
        painter.fillRect(QRect(left, 0, std::max(1, right - left), height()), Qt::white);
        // The normal mode has to be back before the cursor is drawn: in difference mode a black
        // line would change nothing and a white one would invert.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (cursorShown_) {
        painter.setPen(cursorInHighlight_ ? Qt::white : Qt::black);
        const int x = pixelAt(cursorX_);
        painter.drawLine(x, 0, x, height());
    }
}

void WaveGraph::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->button(), twipsAt(qRound(event->position().x())));
}

// Qt keeps sending moves to the widget where the press began, so x can be negative or beyond the
// right end of the graph.
void WaveGraph::mouseMoveEvent(QMouseEvent* event) {
    emit dragged(event->buttons(), twipsAt(qRound(event->position().x())));
}

void WaveGraph::mouseReleaseEvent(QMouseEvent*) {
    emit released();
}

// --- WaveformView

WaveformView::WaveformView(core::MessageBoxes& messages, std::unique_ptr<platform::WaveAudio> player,
                           const QString& tempFolder, QWidget* parent)
    : QWidget(parent), messages_(messages), player_(std::move(player)), tempFolder_(tempFolder) {
    // The controls come first because showModel writes to the labels and graphs made here.
    buildControls();
    connect(player_.get(), &platform::WaveAudio::done, this, &WaveformView::playEnded);
    connect(player_.get(), &platform::WaveAudio::statusUpdate, this, &WaveformView::positionUpdate);
    model_.initStart();
    showModel();
}

WaveformView::~WaveformView() {
    // Runs while the child widgets still exist, since QWidget deletes its children only in its own
    // destructor; closeSound touches the buttons and the graphs.
    closeSound();
}

void WaveformView::buildControls() {
    resize(790, 350);
    leftGraph_ = new WaveGraph(this);
    leftGraph_->move(5, 5);
    rightGraph_ = new WaveGraph(this);
    rightGraph_->move(5, 5 + waveGraphPixelSize(true).height());
    rightGraph_->hide();
    // Both graphs share the same handlers, so a selection made on either one appears on both.
    for (WaveGraph* graph : {leftGraph_, rightGraph_}) {
        connect(graph, &WaveGraph::pressed, this, &WaveformView::pressed);
        connect(graph, &WaveGraph::dragged, this, &WaveformView::dragged);
        connect(graph, &WaveGraph::released, this, &WaveformView::released);
    }
    // No sound is loaded yet, so this gives the left graph its empty drawing and its size.
    redrawGraphs();

    const auto button = [this](const QString& caption, int y, void (WaveformView::*slot)()) {
        auto* b = new QPushButton(caption, this);
        b->setGeometry(685, y, 95, 23);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    cmdPlay = button(QStringLiteral("P&lay"), 5, &WaveformView::play);
    cmdPause = button(QStringLiteral("Pa&use"), 30, &WaveformView::pause);
    cmdStop = button(QStringLiteral("&Stop"), 55, &WaveformView::stop);
    cmdPlayLoop = button(QStringLiteral("&Play Loop"), 80, &WaveformView::playLoop);
    cmdZoom = button(QStringLiteral("&Zoom"), 105, &WaveformView::zoom);
    cmdRestore = button(QStringLiteral("&Restore"), 130, &WaveformView::restore);
    cmdCancel = button(QStringLiteral("&Cancel"), 155, &WaveformView::cancelSelection);

    const auto label = [this](int x, int y, int w) {
        auto* l = new QLabel(this);
        l->setTextFormat(Qt::PlainText);  // the sound file's name among them, never markup
        l->setGeometry(x, y, w, 16);
        return l;
    };
    labelCaption = label(5, 180, 670);
    labelFile = label(5, 198, 420);
    labelModified = label(430, 198, 250);
    labelSize = label(5, 216, 200);
    labelFrequency = label(210, 216, 130);
    labelSamples = label(345, 216, 170);
    labelChannels = label(5, 234, 90);
    labelBits = label(100, 234, 90);
    labelLength = label(195, 234, 200);

    auto* selection = label(5, 256, 80);
    selection->setText(QStringLiteral("Selection:"));
    const char* headers[] = {"Beginning", "End", "Total"};
    for (int c = 0; c < 3; ++c) {
        // The three columns start at x = 90, 185 and 280, for beginning, end and total.
        label(90 + 95 * c, 256, 90)->setText(QString::fromLatin1(headers[c]));
        tableTime[c] = label(90 + 95 * c, 274, 90);
        tableSamples[c] = label(90 + 95 * c, 292, 90);
    }
    label(5, 274, 80)->setText(QStringLiteral("Time (sec)"));
    label(5, 292, 80)->setText(QStringLiteral("Samples"));

    frameFft = new QGroupBox(QStringLiteral("Analysis by FFT"), this);
    // This is the height without the channel choice. The channel frame reaches down to y = 84
    // inside this one, and drawWaveGraph makes room for it when the sound is stereo.
    frameFft->setGeometry(400, 230, 280, 800 / TwipsPerPixel);
    cmdAnalyze = new QPushButton(QStringLiteral("&Analyze"), frameFft);
    cmdAnalyze->setGeometry(8, 20, 80, 23);
    connect(cmdAnalyze, &QPushButton::clicked, this, &WaveformView::analyze);
    auto* samplesCaption = new QLabel(QStringLiteral("Samples Selected:"), frameFft);
    samplesCaption->setGeometry(95, 24, 110, 16);
    labelSamplesSelected = new QLabel(frameFft);
    labelSamplesSelected->setGeometry(205, 24, 70, 16);
    frameChannel = new QGroupBox(QStringLiteral("Channel"), frameFft);
    frameChannel->setGeometry(8, 48, 160, 36);
    optionLeft = new QRadioButton(QStringLiteral("Left"), frameChannel);
    optionLeft->setGeometry(8, 16, 60, 16);
    optionRight = new QRadioButton(QStringLiteral("Right"), frameChannel);
    optionRight->setGeometry(80, 16, 60, 16);
    optionLeft->setChecked(true);
    frameChannel->hide();
}

void WaveformView::drawWaveGraph(const QString& currentFileName) {
    // The former sound is closed and its display reset before anything can fail, so an early
    // return below does not leave the old waveform on screen.
    closeSound();
    model_.initStart();
    showModel();
    const WaveWorkCopy copy = makeWaveWorkCopy(currentFileName, tempFolder_);
    // A missing source leaves the view empty without a message, while a failed copy is reported.
    if (copy.outcome == WaveWorkCopy::Outcome::SourceMissing)
        return;
    if (copy.outcome == WaveWorkCopy::Outcome::Failed) {
        messages_.msgBox(copy.message);
        return;
    }
    // Notification stays off until startPlay switches it on for a playback.
    player_->setNotify(false);
    player_->setWait(true);
    player_->setShareable(false);
    player_->setDeviceType(QStringLiteral("WaveAudio"));
    // Back to the mono layout before loading, so a load that fails does not keep the channel
    // choice of an earlier stereo sound.
    optionLeft->setChecked(true);
    frameChannel->hide();
    frameFft->resize(frameFft->width(), 800 / TwipsPerPixel);
    const bool loaded = model_.loadFileData(copy.path);
    // Shown before the result is checked, so the displays follow the model after a failed load
    // too.
    showModel();
    if (!loaded) {
        messages_.msgBox(model_.failureMessage());
        return;
    }
    frameChannel->setVisible(model_.stereo());
    frameFft->resize(frameFft->width(), (model_.stereo() ? 1335 : 800) / TwipsPerPixel);
}

void WaveformView::redrawGraphs() {
    const WavePlot& plot = model_.plot();
    // Works on a copy because the height may be filled in below without changing the model's plot.
    WavePlot shown = plot;
    // A plot without a height would give the graph no inner area; the mono height, less the border
    // at top and bottom, stands in for it.
    if (shown.innerHeight == 0)
        shown.innerHeight = MonoGraphHeight - 2 * Border;
    leftGraph_->setImage(drawWaveGraphImage(shown, 0, palette()));
    rightGraph_->setVisible(plot.stereo);
    if (plot.stereo)
        rightGraph_->setImage(drawWaveGraphImage(shown, 1, palette()));
}

void WaveformView::showModel() {
    const WaveDisplays& d = model_.displays();
    labelCaption->setText(d.caption);
    labelFile->setText(d.file);
    labelSize->setText(d.size);
    labelModified->setText(d.lastModified);
    labelFrequency->setText(QStringLiteral("Frequency: ") + d.frequency);
    labelSamples->setText(QStringLiteral("Num of Samples: ") + d.samples);
    labelChannels->setText(d.channels);
    labelBits->setText(d.bits);
    labelLength->setText(d.length);
    // The graphs are redrawn and then the selection is set again, as a new image does not change a
    // graph's highlight.
    redrawGraphs();
    showSelection();
}

// Brings highlight, table and sample count in line with the model; handlers that change the
// selection call it afterwards. A selection from 1500 to 4000 ms reads "1.5", "4" and "2.5".
void WaveformView::showSelection() {
    for (WaveGraph* graph : {leftGraph_, rightGraph_})
        graph->setHighlight(model_.highlightShown(), model_.highlightLeft(), model_.highlightWidth());
    const bool shown = model_.tableShown();
    const qint64 start = model_.selectionStart();
    const qint64 end = model_.selectionEnd();
    const QString times[] = {secondsText(start), secondsText(end), secondsText(end - start)};
    const QString samples[] = {QString::number(model_.firstSample()), QString::number(model_.lastSample()),
                               QString::number(model_.sampleCount())};
    for (int c = 0; c < 3; ++c) {
        // The cells are emptied rather than hidden when the model shows no table.
        tableTime[c]->setText(shown ? times[c] : QString());
        tableSamples[c]->setText(shown ? samples[c] : QString());
    }
    // This count does not depend on the table being shown; zero leaves the label blank.
    const int selected = model_.samplesSelected();
    labelSamplesSelected->setText(selected > 0 ? QString::number(selected) : QString());
}

void WaveformView::pressed(Qt::MouseButton button, int x) {
    if (button == Qt::LeftButton) {
        // A left press in the border counts as the nearest end of the inner width, whereas a right
        // press goes to the model as it is.
        model_.leftPress(std::clamp(x, 0, InnerWidth));
    } else if (button == Qt::RightButton) {
        model_.rightPress(x);
        // The resize cursor appears only if the right press took hold of an edge of the highlight;
        // released() removes it again from both graphs.
        if (model_.edgeTaken() != HighlightEdge::None) {
            leftGraph_->setCursor(Qt::SizeHorCursor);
            rightGraph_->setCursor(Qt::SizeHorCursor);
        }
    }
    showSelection();
}

void WaveformView::dragged(Qt::MouseButtons buttons, int x) {
    // With both buttons held, the left one decides.
    if (buttons & Qt::LeftButton)
        model_.leftDrag(x);
    else if (buttons & Qt::RightButton)
        model_.rightDrag(x);
    showSelection();
}

void WaveformView::released() {
    model_.release();
    leftGraph_->unsetCursor();
    rightGraph_->unsetCursor();
}

void WaveformView::cancelSelection() {
    model_.cancel();
    showSelection();
}

void WaveformView::zoom() {
    // A text coming back means the model did not zoom, so it is shown and the graphs are left
    // alone.
    const QString message = model_.zoom();
    if (!message.isEmpty()) {
        messages_.msgBox(message);
        return;
    }
    redrawGraphs();
    showSelection();
}

void WaveformView::restore() {
    // Ignored without a sound, during playback and while no selection table is shown.
    if (!model_.loaded() || !model_.stopped() || !model_.tableShown())
        return;
    model_.restore();
    redrawGraphs();
    showSelection();
}

// The selection must be set before play(), because preparePlay asks the model for the range to
// play.
void WaveformView::selectAndPlay(qint64 startMs, qint64 endMs) {
    model_.selectStretch(startMs, endMs);
    showSelection();
    play();
}

void WaveformView::preparePlay() {
    player_->setFileName(model_.path());
    player_->setDeviceType(QStringLiteral("WaveAudio"));
    // A failed open is only logged and the preparation goes on; startPlay cleans up if play() then
    // returns false.
    if (!player_->open())
        qCWarning(lcSpeech) << "the waveform view's player cannot open" << model_.path()
                            << player_->lastError();
    // The model needs the device's length to work out the range and the cursor, so this can come
    // only after the open.
    const PlayPreparation prepared = model_.preparePlay(player_->length());
    player_->setFrom(prepared.fromMs);
    player_->setTo(prepared.toMs);
    player_->setUpdateInterval(PlayUpdateMs);
    // Kept for positionUpdate, which moves the cursor but leaves its kind as chosen here.
    cursor_ = prepared.cursor;
    const bool inHighlight = cursor_ == CursorShown::Highlights;
    for (WaveGraph* graph : {leftGraph_, rightGraph_})
        graph->setPlayCursor(cursor_ != CursorShown::None, prepared.cursorX, inHighlight);
}

void WaveformView::startPlay() {
    preparePlay();
    player_->setNotify(true);
    // A refused start ends the loop and goes through finishPlaying, since the callers have already
    // disabled the play buttons and no end signal can be counted on to enable them.
    if (!player_->play()) {
        qCWarning(lcSpeech) << "the waveform view's player cannot play" << player_->lastError();
        model_.setLoop(false);
        finishPlaying();
    }
}

void WaveformView::play() {
    if (!model_.loaded())
        return;
    // Playing once must clear a loop left from before, or playEnded would start another pass.
    model_.setLoop(false);
    setPlayButtonsEnabled(false);
    startPlay();
}

void WaveformView::playLoop() {
    if (!model_.loaded())
        return;
    setPlayButtonsEnabled(false);
    // Set before the start, because playEnded reads it to decide whether to go round again.
    model_.setLoop(true);
    startPlay();
}

void WaveformView::pause() {
    if (model_.loaded() && !model_.stopped())
        player_->pause();
}

void WaveformView::stop() {
    if (!model_.loaded())
        return;
    // The loop is cleared before the device stops, so an end signal arriving meanwhile cannot
    // start a new pass.
    model_.setLoop(false);
    player_->stop();
    finishPlaying();
}

// Acts only on a playback that ran to its end; other notify codes, and signals that come once the
// model is stopped, are ignored.
void WaveformView::playEnded(int notifyCode) {
    if (notifyCode != platform::mci::NotifySuccessful || model_.stopped())
        return;
    // Stops the position updates between passes; preparePlay turns them on again for the next one.
    player_->setUpdateInterval(0);
    if (model_.loop())
        startPlay();
    else
        finishPlaying();
}

void WaveformView::positionUpdate() {
    // While the device is paused the cursor stays where the last update put it.
    if (model_.stopped() || player_->mode() != platform::mci::ModePlaying)
        return;
    const int x = model_.cursorAt(player_->position());
    const bool inHighlight = cursor_ == CursorShown::Highlights;
    for (WaveGraph* graph : {leftGraph_, rightGraph_})
        graph->setPlayCursor(cursor_ != CursorShown::None, x, inHighlight);
}

// Common end of a finished, stopped or refused playback: the device is closed and the cursor
// hidden, but the highlight stays for another play.
void WaveformView::finishPlaying() {
    setPlayButtonsEnabled(true);
    player_->close();
    for (WaveGraph* graph : {leftGraph_, rightGraph_})
        graph->setPlayCursor(false, 0, false);
    model_.setPlaying(false);
}

// Pause and Stop stay enabled throughout and check the model themselves.
void WaveformView::setPlayButtonsEnabled(bool enabled) {
    cmdPlay->setEnabled(enabled);
    cmdPlayLoop->setEnabled(enabled);
}

void WaveformView::analyze() {
    QString message;
    // A mono sound is read from channel 0: its channel choice is hidden and drawWaveGraph has set
    // it back to Left.
    const int channel = optionRight->isChecked() ? 1 : 0;
    if (!model_.analyzeSamples(channel, &message))
        messages_.msgBox(message);
    // What the analysis would show is not decided: the samples are read and nothing is shown.
}

// Unlike stop(), this also works with no sound loaded, so the destructor and drawWaveGraph can
// call it at any time.
void WaveformView::closeSound() {
    if (!player_)
        return;
    model_.setLoop(false);
    // Stop and close are sent only to an open device; the model, buttons and cursors are reset
    // either way.
    if (player_->mode() != platform::mci::ModeNotOpen) {
        player_->stop();
        player_->close();
    }
    model_.setPlaying(false);
    setPlayButtonsEnabled(true);
    for (WaveGraph* graph : {leftGraph_, rightGraph_})
        graph->setPlayCursor(false, 0, false);
}

}  // namespace speech
