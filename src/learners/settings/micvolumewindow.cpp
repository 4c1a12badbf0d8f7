/*
 * Shows the microphone in use, lets the learner set its volume and moves a bar with the measured
 * level. The constructor connects the widgets to the sound objects, load() sends the question, and
 * the answer arrives as a signal in showInput(), which fills the window and starts the meter. The
 * slider works on the input id stored by that answer, so it stays disabled until an input is
 * found. Problems from either sound object end up in the one note label.
 */
#include "learners/settings/micvolumewindow.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>

#include "platform/media/soundoutput.h"

namespace learners {

namespace {

QLabel* makeCaption(const QString& text, QWidget* parent) {
    auto* caption = new QLabel(text, parent);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return caption;
}

QString percentText(int percent) {
    return QStringLiteral("%1%").arg(percent);
}

}  // namespace

MicVolumeWindow::MicVolumeWindow(const QString& title, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MicVolumeWindow"));
    setWindowTitle(title);

    inputName_ = new QLabel(this);
    inputName_->setObjectName(QStringLiteral("InputName"));
    inputName_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    volume_ = new QSlider(Qt::Horizontal, this);
    volume_->setObjectName(QStringLiteral("Volume"));
    volume_->setRange(0, 100);
    volume_->setSingleStep(1);
    volume_->setPageStep(10);
    volume_->setMinimumWidth(220);
    volumeText_ = new QLabel(this);
    volumeText_->setObjectName(QStringLiteral("VolumeText"));
    // Reserves room for the widest text, "100%", so that the row does not shift while the slider
    // moves between one, two and three digits.
    volumeText_->setMinimumWidth(volumeText_->fontMetrics().horizontalAdvance(percentText(100)) + 4);
    level_ = new QProgressBar(this);
    level_->setObjectName(QStringLiteral("Level"));
    level_->setRange(0, 100);
    level_->setValue(0);
    level_->setTextVisible(false);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("Note"));
    note_->setWordWrap(true);

    auto* grid = new QGridLayout;
    grid->addWidget(makeCaption(QStringLiteral("Microphone:"), this), 0, 0);
    grid->addWidget(inputName_, 0, 1, 1, 2);
    grid->addWidget(makeCaption(QStringLiteral("Volume:"), this), 1, 0);
    grid->addWidget(volume_, 1, 1);
    grid->addWidget(volumeText_, 1, 2);
    grid->addWidget(makeCaption(QStringLiteral("Level:"), this), 2, 0);
    grid->addWidget(level_, 2, 1);
    grid->setColumnStretch(1, 1);

    auto* buttons = new QDialogButtonBox(this);
    cmdClose_ = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::RejectRole);
    cmdClose_->setObjectName(QStringLiteral("CmdClose"));
    cmdClose_->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(note_);
    layout->addWidget(buttons);
    // The window keeps to its layout's size hint: the learner cannot resize it, and it adapts when
    // the note changes length.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // valueChanged also fires when code moves the slider, which is why showInput() blocks the
    // signal while it shows the server's value.
    connect(volume_, &QSlider::valueChanged, this, [this](int percent) {
        volumeText_->setText(percentText(percent));
        input_.setVolume(inputId_, percent);
    });
    connect(&input_, &platform::DefaultSoundInput::found, this, &MicVolumeWindow::showInput);
    connect(&input_, &platform::DefaultSoundInput::volumeNotSet, this, [this](const QString& why) {
        note_->setText(QStringLiteral("The volume cannot be set: %1.").arg(why));
    });
    // The peak is a fraction of full scale and the bar counts in percent: 0.5 gives 50, and 0.996
    // is rounded to 100 where a plain cast would give 99.
    connect(&meter_, &platform::SoundInputLevel::levelChanged, level_,
            [this](double peak) { level_->setValue(static_cast<int>(std::lround(peak * 100))); });
    // Drops the bar to zero, as the last measured level would otherwise stay and look like a live
    // one.
    connect(&meter_, &platform::SoundInputLevel::failed, this, [this](const QString& reason) {
        level_->setValue(0);
        note_->setText(QStringLiteral("The level cannot be measured: %1.").arg(reason));
    });
}

MicVolumeWindow::~MicVolumeWindow() = default;

// The question goes out last: an answer delivered during lookUp() would otherwise have its note
// overwritten and its controls disabled again.
void MicVolumeWindow::load() {
    volume_->setEnabled(false);
    level_->setEnabled(false);
    note_->setText(platform::soundOutputWaitText());
    input_.lookUp();
}

// Handles each outcome of the look-up. Without an input it explains the reason and returns before
// the meter is started.
void MicVolumeWindow::showInput(const platform::SoundInput& input) {
    using State = platform::SoundInput::State;
    const bool found = input.state == State::Found;
    volume_->setEnabled(found);
    level_->setEnabled(found);
    if (!found) {
        inputName_->setText(QStringLiteral("None"));
        volumeText_->clear();
        switch (input.state) {
            case State::NoServer:
                note_->setText(
                    QStringLiteral("No sound server (PulseAudio or PipeWire) is running, so the "
                                   "program hears no microphone."));
                break;
            case State::NoAnswer:
                note_->setText(
                    QStringLiteral("The computer's sound system does not answer, so the program "
                                   "hears no microphone."));
                break;
            // Found never gets here, so this covers whatever state is left besides the two above.
            default:
                note_->setText(
                    QStringLiteral("The sound server has no microphone (input device). Connect one "
                                   "and open this window again."));
        }
        return;
    }
    // Must be set before the learner can move the slider, because its handler sends the volume to
    // this id.
    inputId_ = input.name;
    inputName_->setText(input.description);
    {
        // Showing the input's volume sets nothing.
        const QSignalBlocker quiet(volume_);
        volume_->setValue(input.volumePercent);
    }
    // The blocked signal did not update the label, so it is written here. Reading the slider back
    // gives the value it holds after limiting: 130 percent from the server shows as "100%".
    volumeText_->setText(percentText(volume_->value()));
    note_->setText(QStringLiteral("Speak as you do in a lesson: the level should reach the upper half "
                                  "of the bar, but not its end."));
    // Started after the hint is set, so that a failure replaces the hint. The volume can still be
    // changed then.
    if (!meter_.start(inputId_))
        note_->setText(QStringLiteral("The level cannot be measured: %1.").arg(meter_.errorText()));
}

}  // namespace learners
