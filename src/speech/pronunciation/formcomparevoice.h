#pragma once
#include <QDialog>

#include "speech/pronunciation/voicecomparison.h"

class QLabel;
class QPushButton;

namespace speech {

// The voice comparison window `FormCompareVoice` ("Compare Voice"): the word, the chart of the
// word's loudness and the learner's, and the buttons Record / Stop, My Voice, Original, Compare
// and Exit. What it does lives in VoiceComparison.
class FormCompareVoice : public QDialog {
    Q_OBJECT
public:
    explicit FormCompareVoice(VoiceComparisonServices services, QWidget* parent = nullptr);
    ~FormCompareVoice() override;

    // Loads the word without showing the window (the tests drive it then).
    void load(const QString& currentSoundFile);
    // Loads the word and shows the window modally until it closes; `shown` gets it once it is up.
    void showModal(const QString& currentSoundFile, const std::function<void(QWidget&)>& shown = {});

    VoiceComparison& comparison() { return comparison_; }
    QLabel* labelWord() const { return labelWord_; }
    QWidget* chart() const { return chart_; }
    QPushButton* cmdRecord() const { return cmdRecord_; }
    QPushButton* cmdPlayMyVoice() const { return cmdPlayMyVoice_; }
    QPushButton* cmdPlayMainVoice() const { return cmdPlayMainVoice_; }
    QPushButton* cmdCompare() const { return cmdCompare_; }

protected:
    void done(int result) override;

private:
    void showComparison();

    VoiceComparison comparison_;
    QLabel* labelWord_;
    QWidget* chart_;  // the loudness chart, or the note that it cannot be drawn
    QPushButton* cmdRecord_;
    QPushButton* cmdPlayMyVoice_;
    QPushButton* cmdPlayMainVoice_;
    QPushButton* cmdCompare_;
    QPushButton* command1_;
    bool cursorHeld_ = false;
};

}  // namespace speech
