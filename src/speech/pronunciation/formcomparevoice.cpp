/*
 * Lays out a fixed-size dialog whose buttons pass their clicks to a VoiceComparison; its `changed`
 * signal comes back through showComparison, which redraws buttons, cursor and chart from the
 * comparison's state. The dialog's own state is cursorHeld_, which records whether it has a wait
 * cursor on the application. load fills the word and chart, showModal adds the modal run, and done
 * unloads the comparison before the dialog ends.
 */
#include "speech/pronunciation/formcomparevoice.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "desktop/windows/execmodal.h"
#include "desktop/windows/programcaption.h"
#include "skins/windows/formroutines.h"
#include "speech/pronunciation/loudnesschartview.h"

namespace speech {

namespace {

constexpr QSize WindowSize(520, 360);
constexpr QRect WordBox(16, 10, 488, 24);
constexpr QRect CompareChartBox(16, 40, 488, 260);

// The two pictures of the record button (`ImageRec`, `ImageStop`): a red dot and a dark square.
QIcon recordPicture(bool stop) {
    QPixmap picture(16, 16);
    // A new QPixmap starts with undefined pixels, so it is cleared before the shape is drawn.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (stop) {
        painter.setBrush(QColor(48, 48, 48));
        painter.drawRect(3, 3, 10, 10);
    } else {
        painter.setBrush(QColor(200, 0, 0));
        painter.drawEllipse(2, 2, 12, 12);
    }
    return QIcon(picture);
}

// The callers place the buttons 99 pixels apart, which leaves gaps of 7 between widths of 92; the
// last one, at 412, ends at 504, flush with the right edge of the word and the chart (16 + 488).
QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int left) {
    auto* push = new QPushButton(caption, parent);
    push->setObjectName(name);
    push->setGeometry(left, 312, 92, 32);
    return push;
}

}  // namespace

FormCompareVoice::FormCompareVoice(VoiceComparisonServices services, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      comparison_(std::move(services)),
      labelWord_(new QLabel(this)),
      chart_(makeLoudnessChart(this, QStringLiteral("MSChart1"), CompareChartBox)),
      cmdRecord_(button(this, QStringLiteral("CmdRecord"), QStringLiteral("Record"), 16)),
      cmdPlayMyVoice_(button(this, QStringLiteral("cmdPlayMyVoice"), QStringLiteral("My Voice"), 115)),
      cmdPlayMainVoice_(button(this, QStringLiteral("CmdPlayMainVoice"), QStringLiteral("Original"), 214)),
      cmdCompare_(button(this, QStringLiteral("CmdCompare"), QStringLiteral("Compare"), 313)),
      command1_(button(this, QStringLiteral("Command1"), QStringLiteral("Exit"), 412)) {
    setObjectName(QStringLiteral("FormCompareVoice"));
    setWindowTitle(QStringLiteral("Compare Voice"));
    setFixedSize(WindowSize);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(palette);
    labelWord_->setObjectName(QStringLiteral("LabelWord"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    labelWord_->setFont(font);
    labelWord_->setGeometry(WordBox);
    labelWord_->setAlignment(Qt::AlignCenter);
    cmdRecord_->setIcon(recordPicture(false));
    connect(cmdRecord_, &QPushButton::clicked, &comparison_, &VoiceComparison::recordOrStop);
    connect(cmdPlayMyVoice_, &QPushButton::clicked, &comparison_, &VoiceComparison::playMyVoice);
    connect(cmdPlayMainVoice_, &QPushButton::clicked, &comparison_, &VoiceComparison::playMainVoice);
    connect(cmdCompare_, &QPushButton::clicked, &comparison_, &VoiceComparison::compare);
    // Exit ends in done by way of reject, as Escape does, so the unloading there covers both.
    connect(command1_, &QPushButton::clicked, this, &QDialog::reject);
    connect(&comparison_, &VoiceComparison::changed, this, &FormCompareVoice::showComparison);
}

// Covers a window destroyed while busy without passing through done, for instance one that was
// loaded but not shown; the application's wait cursor would otherwise outlive it.
FormCompareVoice::~FormCompareVoice() {
    if (cursorHeld_)
        QApplication::restoreOverrideCursor();
}

void FormCompareVoice::load(const QString& currentSoundFile) {
    comparison_.load(currentSoundFile);
    labelWord_->setText(comparison_.word());
    // Called directly so that the buttons and the chart match the new word whether or not loading
    // signalled a change.
    showComparison();
    skins::centerForm(*this);
}

void FormCompareVoice::showModal(const QString& currentSoundFile,
                                 const std::function<void(QWidget&)>& shown) {
    load(currentSoundFile);
    desktop::execModal(*this, shown);
}

void FormCompareVoice::showComparison() {
    const bool busy = comparison_.busy();
    // Exit is left out, so the window can still be closed while the comparison is busy.
    for (QPushButton* push : {cmdRecord_, cmdPlayMyVoice_, cmdPlayMainVoice_, cmdCompare_})
        push->setEnabled(!busy);
    // Qt stacks override cursors, so each one set needs exactly one restore. Acting just on a
    // change of `busy` keeps them paired: three signals in a row while busy set one cursor.
    if (busy != cursorHeld_) {
        cursorHeld_ = busy;
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }
    const bool recording = comparison_.recording();
    cmdRecord_->setText(recording ? QStringLiteral("Stop") : QStringLiteral("Record"));
    cmdRecord_->setIcon(recordPicture(recording));
    const VoiceChart& chart = comparison_.chart();
    std::vector<LoudnessSeries> series;
    const QString names[] = {QStringLiteral("Original"), QStringLiteral("My Voice")};
    const QColor colours[] = {QColor(0, 128, 0), QColor(0, 0, 255)};
    // Series are matched to names and colours by position, the first being the original; the bound
    // of 2 keeps the index inside both arrays.
    for (size_t i = 0; i < chart.series.size() && i < 2; ++i)
        series.push_back({names[i], colours[i], chart.series[i]});
    showLoudnessChart(*chart_, chart.rowCount, series);
}

// Unloads while the dialog is still open, then returns a cursor still held. Clearing cursorHeld_
// keeps the destructor from restoring a second time.
void FormCompareVoice::done(int result) {
    comparison_.unload();
    if (cursorHeld_) {
        cursorHeld_ = false;
        QApplication::restoreOverrideCursor();
    }
    QDialog::done(result);
}

}  // namespace speech
