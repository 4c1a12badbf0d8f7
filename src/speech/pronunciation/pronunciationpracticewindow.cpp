/*
 * Builds the practice window's widgets and paints the state of its PronunciationPractice member
 * into them. Buttons and bar clicks call that object, which answers with changed(), and
 * showPractice() then redraws the mark, the selection, the gauges, the bars, the graphs and the
 * chart from its getters. The window itself decides little beyond its height, which depends on
 * whether stored attempts need the row of bars. Skin pictures come from the resource library and
 * scale pictures from the built-in bitmaps, with plain drawing where one is lacking. load() has to
 * fill in the sentence before the selection can be shown in it.
 */
#include "speech/pronunciation/pronunciationpracticewindow.h"

#include <QFile>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTextEdit>

#include "core/state/appstate.h"
#include "skins/button/button.h"
#include "skins/button/buttonskin.h"
#include "skins/drawing/windowopacity.h"
#include "skins/pictures/resourcepicture.h"
#include "skins/windows/formroutines.h"
#include "speech/pronunciation/loudnesschartview.h"

// The resources live in the speech library; a static library's resources are registered by hand.
static void initPronunciationBitmaps() {
    // Kept in a function outside any namespace, because Qt's macro declares a global symbol and
    // does not work inside one.
    Q_INIT_RESOURCE(pronunciationbitmaps);
}

namespace speech {

namespace {

// `MyButtons` 0 … 3, then `MyButtonMute`.
const skins::ButtonSkin ButtonSkins[] = {
    {{115, 419}, "GraphGraphUp", "GraphGraphDown", "GraphGraphMove", "Graph"},
    {{7, 176}, "play_orgUp", "play_orgdown", "play_orgMove", "Play Original Voice"},
    {{7, 321}, "play_SrcUp", "play_Srcdown", "play_SrcMove", "Play My Voice"},
    {{482, 419}, "GraphexitUp", "Graphexitdown", "GraphexitMove", "Exit"},
};
const skins::ButtonSkin MuteSkin = {{300, 419}, "GraphMuteUp", "GraphMutedown", "GraphMuteMove", "Mute"};

// The play buttons stand in the column left of the graphs: without the skin's pictures their
// plain ones take its width (the caption wrapped), so that they stay clear of the graphs.
constexpr QSize PlayButtonPlainSize(46, 46);

constexpr int WindowWidth = 580;
// Stands in for the background picture's height when the library has none.
constexpr int HeightWithoutPicture = 460;
constexpr QRect SentenceBox(40, 10, 500, 60);
constexpr QRect MarkBox(26, 91, 15, 19);
// Both boxes must keep the same size: load() passes the first one's size for both envelopes.
constexpr QRect GraphBoxes[] = {{57, 142, 480, 130}, {57, 282, 480, 130}};
// Covers both graphs and the gap between them: 142 + 270 = 412, which is also 282 + 130.
constexpr QRect ChartBox(57, 142, 480, 270);
constexpr QPoint GaugePlaces[] = {{130, 95}, {310, 95}, {480, 95}};
// Each label ends where its gauge begins, for example 230 + 80 = 310.
constexpr QRect GaugeLabels[] = {{60, 90, 70, 22}, {230, 90, 80, 22}, {410, 90, 70, 22}};
const char* const GaugeTexts[] = {"Timing:", "Loadness:", "Overall:"};
constexpr int FirstBarLeft = 150;
// With the first bar at 150 the five stand at 150, 220, 290, 360 and 430.
constexpr int BarSpacing = 70;
constexpr int BarTop = 470;
// Five pixels below the bars, which end at 470 + 90 = 560.
constexpr int LabelTop = 565;
// Both the length of a scale in pixels and the highest reading, so one point of a reading is one
// pixel. Changing it means changing the plain sizes in scaleShownTo() too.
constexpr int GaugeScalePixels = 90;
constexpr QRgb ModelColour = qRgb(0, 255, 0);
constexpr QRgb AttemptColour = qRgb(0, 0, 255);
constexpr int PersianSentenceFontSize = 14;

// The Persian course's font, or one Debian ships for Persian text when the course has none.
QFont persianSentenceFont() {
    QFont font(QStringLiteral("B Zar"), PersianSentenceFontSize, QFont::Bold);
    font.setFamilies({QStringLiteral("B Zar"), QStringLiteral("Noto Naskh Arabic"),
                      QStringLiteral("Noto Sans Arabic"), QStringLiteral("DejaVu Sans")});
    return font;
}

// A scale picture shown up to `reading` pixels along `direction`; white beyond (the inner picture).
QImage scaleShownTo(const QImage& scale, int reading, Qt::Orientation direction) {
    // A missing scale becomes a plain grey one of the same shape, so that readings still show. The
    // conversion gives a picture of its own to paint on, and the caller's scale stays whole for
    // the next gauge.
    QImage shown = scale.isNull() ? QImage(direction == Qt::Horizontal ? QSize(90, 12) : QSize(12, 90),
                                           QImage::Format_RGB32)
                                  : scale.convertToFormat(QImage::Format_RGB32);
    if (scale.isNull())
        shown.fill(Qt::gray);
    QPainter painter(&shown);
    // With a reading of 60 on a scale of 90, the horizontal one is whitened from x = 60 on, and
    // the vertical one over its top 30 rows, which leaves the lower 60. The horizontal rectangle
    // runs past the right edge and is clipped there.
    if (direction == Qt::Horizontal)
        painter.fillRect(QRect(reading, 0, shown.width(), shown.height()), Qt::white);
    else
        painter.fillRect(QRect(0, 0, shown.width(), shown.height() - reading), Qt::white);
    return shown;
}

}  // namespace

QImage pronunciationBitmap(int number) {
    // The static initialiser runs once, at the first call, so the resources are registered before
    // the first lookup.
    static const bool registered = (initPronunciationBitmaps(), true);
    Q_UNUSED(registered);
    const QString path = QStringLiteral(":/speech/bitmaps/%1.bmp").arg(number);
    // A number without a bitmap gives a null image, which scaleShownTo() replaces with a plain
    // scale.
    return QFile::exists(path) ? QImage(path) : QImage();
}

// The widgets are created as children of this window, so Qt deletes them with it. The library is
// kept as a plain pointer and must outlive the window.
PronunciationPracticeWindow::PronunciationPracticeWindow(PronunciationServices services,
                                                         const platform::ResourceLibrary* library,
                                                         QWidget* parent)
    : DraggedModalWindow(parent),
      practice_(std::move(services)),
      library_(library),
      mute_(new skins::Button(this)),
      textSentence_(new QTextEdit(this)),
      pictureRecognized_(new skins::PictureWidget(this)),
      chart_(makeLoudnessChart(this, QStringLiteral("MSChart1"), ChartBox)) {
    setObjectName(QStringLiteral("FormSentencePronounce3"));
    textSentence_->setObjectName(QStringLiteral("TextSentence"));
    textSentence_->setReadOnly(true);
    textSentence_->setAlignment(Qt::AlignCenter);
    textSentence_->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    textSentence_->setStyleSheet(QStringLiteral("QTextEdit { background: rgb(255, 255, 192); }"));
    textSentence_->setGeometry(SentenceBox);
    pictureRecognized_->setObjectName(QStringLiteral("PictureRecognized"));
    pictureRecognized_->setGeometry(MarkBox);
    for (int graph = 0; graph < 2; ++graph) {
        graphs_[graph] = new skins::PictureWidget(this);
        graphs_[graph]->setObjectName(QStringLiteral("PictureGraph%1").arg(graph + 1));
        graphs_[graph]->setGeometry(GraphBoxes[graph]);
    }
    for (int gauge = 0; gauge < 3; ++gauge) {
        auto* label = new QLabel(QString::fromLatin1(GaugeTexts[gauge]), this);
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(11.25);
        label->setFont(font);
        label->setGeometry(GaugeLabels[gauge]);
        gauges_[gauge] = new skins::PictureWidget(this);
        gauges_[gauge]->setGeometry(QRect(GaugePlaces[gauge], QSize(GaugeScalePixels, 12)));
    }
    for (int bar = 0; bar < 5; ++bar) {
        bars_[bar] = new skins::PictureWidget(this);
        // The five bars share one object name; eventFilter() tells them apart by pointer.
        bars_[bar]->setObjectName(QStringLiteral("PictureSalmples"));
        bars_[bar]->setGeometry(FirstBarLeft + bar * BarSpacing, BarTop, 12, GaugeScalePixels);
        bars_[bar]->installEventFilter(this);
        // Bars and labels stay hidden until showBars() finds an attempt for them.
        bars_[bar]->hide();
        sampleLabels_[bar] = new QLabel(this);
        sampleLabels_[bar]->setObjectName(QStringLiteral("LabelSample"));
        sampleLabels_[bar]->setGeometry(FirstBarLeft + bar * BarSpacing, LabelTop, 40, 20);
        sampleLabels_[bar]->hide();
    }
    chart_->hide();
    // The array's order must match ButtonSkins, since setPicturesToControls() pairs the two by
    // index.
    buttons_ = skins::makeButtonArray(*this, QStringLiteral("MyButtons"), 4);
    skins::setUpToggleButton(*mute_, QStringLiteral("MyButtonMute"));
    // These clicks go straight to the practice object; the window hears of the outcome through
    // changed().
    connect(buttons_[Graph], &skins::Button::click, &practice_, &PronunciationPractice::graph);
    connect(buttons_[PlayOriginal], &skins::Button::click, &practice_,
            &PronunciationPractice::playOriginalVoice);
    connect(buttons_[PlayMine], &skins::Button::click, &practice_, &PronunciationPractice::playMyVoice);
    connect(buttons_[Exit], &skins::Button::click, this, &PronunciationPracticeWindow::unload);
    // The toggle's own state is passed on, so a button that is down disables the microphone.
    connect(mute_, &skins::Button::click, this, [this] { practice_.mute(mute_->isButtonDown()); });
    connect(&practice_, &PronunciationPractice::changed, this, &PronunciationPracticeWindow::showPractice);
    connect(&practice_, &PronunciationPractice::barsRevealed, this, &PronunciationPracticeWindow::revealBars);
    // Comes last because it dresses the buttons made above.
    setPicturesToControls();
}

PronunciationPracticeWindow::~PronunciationPracticeWindow() = default;

// `SetPicturesToControls`: the skin table; a picture the library lacks is drawn plain.
void PronunciationPracticeWindow::setPicturesToControls() {
    const QImage background = skins::loadResourcePicture(library_, QStringLiteral("GraphBackground"));
    setPicture(background);
    setBackColor(QColor(144, 28, 64));
    // Remembered for load(), which shrinks the window to this height when no attempt is stored.
    heightWithoutBars_ = background.isNull() ? HeightWithoutPicture : background.height();
    resize(WindowWidth, HeightWithBars);
    graphBackgrounds_[0] = skins::loadResourcePicture(library_, QStringLiteral("Graph1BG"));
    graphBackgrounds_[1] = skins::loadResourcePicture(library_, QStringLiteral("Graph2BG"));
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        // Only the two play buttons get the narrow plain size; the others stand clear of the
        // graphs.
        const bool playButton = index == PlayOriginal || index == PlayMine;
        skins::dressButton(*buttons_[index], library_, ButtonSkins[index],
                           playButton ? PlayButtonPlainSize : skins::PlainButtonSize);
    }
    skins::dressButton(*mute_, library_, MuteSkin);
}

void PronunciationPracticeWindow::load(const contracts::PronounceRequest& request) {
    // This call already emits changed(), so showPractice() runs once here while the sentence box
    // is still unfilled.
    practice_.load(request, GraphBoxes[0].size());
    if (practice_.persianSentence()) {
        textSentence_->setFont(persianSentenceFont());
        textSentence_->setLayoutDirection(Qt::RightToLeft);
    }
    textSentence_->setPlainText(practice_.sentence());
    // Alignment belongs to the paragraph, so it is set again once the text is in place.
    textSentence_->setAlignment(Qt::AlignCenter);
    skins::setWindowOpacity(this, 255);
    // Attempts kept from earlier show their bars at once; otherwise barsRevealed() enlarges the
    // window after the first one is stored.
    const bool stored = practice_.ring() && practice_.ring()->attemptCount() > 0;
    resize(WindowWidth, stored ? HeightWithBars : heightWithoutBars_);
    // Repeated now that the text is there, so that the cursor is placed in the real sentence.
    showPractice();
    // Follows the resize, since the centre depends on the final height.
    skins::centerForm(*this);
}

void PronunciationPracticeWindow::showModal(const contracts::PronounceRequest& request,
                                            const std::function<void(QWidget&)>& shown) {
    load(request);
    // load() is finished by now; activate() is handed over as a callback for the modal run to
    // call.
    DraggedModalWindow::showModal([this] { practice_.activate(); }, shown);
}

// May come for several attempts in a row; once the window has its full height the resize changes
// nothing.
void PronunciationPracticeWindow::revealBars() {
    resize(WindowWidth, HeightWithBars);
    skins::centerForm(*this);
}

// PracticeMark::None falls out of the switch to the neutral picture at the end.
QString PronunciationPracticeWindow::markPictureName() const {
    switch (practice_.mark()) {
        case PracticeMark::Green: return QStringLiteral("GraphGreenRec");
        case PracticeMark::Red: return QStringLiteral("GraphRedRec");
        case PracticeMark::None: break;
    }
    return QStringLiteral("GraphNonRec");
}

// Index 0 is the model and 1 the attempt, and the caller must keep to these. The reference shows
// new content after the next showGraphs().
const QImage& PronunciationPracticeWindow::graphPicture(int graph) const {
    return graphPictures_[static_cast<size_t>(graph)];
}

// Runs on each changed(), marker ticks included, so whatever is added here is repeated many times
// during playback.
void PronunciationPracticeWindow::showPractice() {
    pictureRecognized_->setPicture(skins::loadResourcePicture(library_, markPictureName()));
    pictureRecognized_->update();
    QTextCursor cursor = textSentence_->textCursor();
    // Positions are capped at the sentence's length, because a cursor cannot be set beyond the
    // text. This first call also moves the anchor, so with a selection length of 0 the old
    // selection disappears.
    cursor.setPosition(std::min<int>(practice_.selectionStart(), practice_.sentence().size()));
    if (practice_.selectionLength() > 0) {
        // Moves the cursor's end and keeps its anchor: start 6 and length 3 select the characters
        // from 6 up to 9.
        cursor.setPosition(std::min<int>(practice_.selectionStart() + practice_.selectionLength(),
                                         practice_.sentence().size()),
                           QTextCursor::KeepAnchor);
        // Focus is requested only while this window is active.
        if (isActiveWindow())
            textSentence_->setFocus();
    }
    textSentence_->setTextCursor(cursor);
    showGauges();
    showBars();
    showGraphs();
    showChart();
}

// `SetGajes`: each scale shown up to its reading.
void PronunciationPracticeWindow::showGauges() {
    const Gauges& gauges = practice_.gauges();
    const double readings[] = {gauges.timing, gauges.loudness, gauges.overall};
    const QImage scale = pronunciationBitmap(113);
    for (int gauge = 0; gauge < 3; ++gauge) {
        // Rounded first and then limited to the scale: 72.4 shows 72 pixels, 104.6 shows 90, and a
        // negative reading shows none.
        gaugeReadings_[gauge] = std::clamp(qRound(readings[gauge]), 0, GaugeScalePixels);
        gauges_[gauge]->setPicture(scaleShownTo(scale, gaugeReadings_[gauge], Qt::Horizontal));
        gauges_[gauge]->update();
    }
}

// `SetSampleGajes`: the bars in ring order, the scale shown from the bottom up by the score.
void PronunciationPracticeWindow::showBars() {
    // Without a ring the list is empty, and the loop below hides all the bars and labels.
    const std::vector<AttemptBar> shown =
        practice_.ring() ? practice_.ring()->bars() : std::vector<AttemptBar>();
    const QImage scale = pronunciationBitmap(114);
    for (size_t bar = 0; bar < bars_.size(); ++bar) {
        const bool visible = bar < shown.size();
        bars_[bar]->setVisible(visible);
        sampleLabels_[bar]->setVisible(visible);
        // Also keeps the index below within the list, which may be shorter than the row of bars.
        if (!visible)
            continue;
        const AttemptBar& one = shown[bar];
        bars_[bar]->setPicture(scaleShownTo(scale, std::clamp(one.score, 0, GaugeScalePixels), Qt::Vertical));
        bars_[bar]->update();
        sampleLabels_[bar]->setText(one.label);
        if (one.centred) {
            // The label must take its text's size before its width is used. A label 30 wide under
            // the bar at 150, which is 12 wide, goes to 150 + 6 - 15 = 141.
            sampleLabels_[bar]->adjustSize();
            sampleLabels_[bar]->move(
                bars_[bar]->x() + bars_[bar]->width() / 2 - sampleLabels_[bar]->width() / 2, LabelTop);
        }
    }
}

// The envelopes on their backgrounds, with the play marker of the graph whose line is shown.
void PronunciationPracticeWindow::showGraphs() {
    const Envelope* envelopes[] = {&practice_.modelEnvelope(), &practice_.attemptEnvelope()};
    const QRgb colours[] = {ModelColour, AttemptColour};
    const bool markers[] = {practice_.line1Visible(), practice_.line2Visible()};
    for (int graph = 0; graph < 2; ++graph) {
        // Each picture is built anew from white, which removes the former marker and envelope and
        // shows wherever the background does not reach.
        QImage picture(GraphBoxes[graph].size(), QImage::Format_RGB32);
        picture.fill(Qt::white);
        if (!graphBackgrounds_[graph].isNull()) {
            // The inner block ends this painter before drawEnvelope() gets the picture, as Qt
            // allows one active painter on an image at a time.
            QPainter painter(&picture);
            painter.drawImage(0, 0, graphBackgrounds_[graph]);
        }
        drawEnvelope(picture, *envelopes[graph], colours[graph]);
        // Drawn after the envelope so that the marker lies on top of it.
        if (markers[graph]) {
            QPainter painter(&picture);
            painter.setPen(Qt::black);
            painter.drawLine(practice_.markerX(), 0, practice_.markerX(), picture.height());
        }
        // The kept copy serves graphPicture(); QImage shares its data, so this costs no second set
        // of pixels.
        graphPictures_[graph] = picture;
        graphs_[graph]->setPicture(picture);
        graphs_[graph]->update();
    }
}

void PronunciationPracticeWindow::showChart() {
    chart_->move(ChartPlace);
    chart_->setVisible(practice_.chartShown());
    if (practice_.chartShown())
        chart_->raise();  // over the two graphs it covers
    const ComparisonChart& chart = practice_.chart();
    // Filled even while the chart is hidden, so that it is up to date when it is switched on.
    showLoudnessChart(*chart_, chart.rowCount,
                       {{QStringLiteral("Model"), QColor(0, 160, 0), chart.model},
                        {QStringLiteral("My voice"), QColor(0, 0, 255), chart.attempt}});
}

void PronunciationPracticeWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F8) {
        practice_.mute(mute_->isButtonDown());
        // F8 ends here; other keys go on to the base window.
        return;
    }
    DraggedModalWindow::keyPressEvent(event);
}

// `PictureSalmples_Click`: a click on a bar shows its attempt.
bool PronunciationPracticeWindow::eventFilter(QObject* watched, QEvent* event) {
    // Any mouse button counts. The bar's position in the row is the index given to chooseBar(),
    // which matches the order showBars() draws in.
    if (event->type() == QEvent::MouseButtonPress) {
        for (size_t bar = 0; bar < bars_.size(); ++bar) {
            if (watched == bars_[bar]) {
                practice_.chooseBar(static_cast<int>(bar));
                // The press is used up here and does not reach the bar itself; events of other
                // objects take the base class's way.
                return true;
            }
        }
    }
    return DraggedModalWindow::eventFilter(watched, event);
}

void PronunciationPracticeWindow::unloading() {
    // Stops the recogniser and removes the temporary files at closing, without waiting for the
    // practice object's destructor, whose own call then does nothing.
    practice_.unload();
}

}  // namespace speech
