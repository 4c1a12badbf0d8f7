#pragma once
#include <QImage>
#include <array>
#include <vector>

#include "skins/windows/draggedmodalwindow.h"
#include "speech/pronunciation/pronunciationpractice.h"

class QLabel;
class QTextEdit;

namespace platform {
class ResourceLibrary;
}
namespace skins {
class Button;
}

namespace speech {

// The program's own bitmaps of the gauges by resource number: 113, the 90 × 12 scale of ten
// blocks from red to green; 114, the 12 × 90 bar from green at the top to red. A null picture
// for another number.
QImage pronunciationBitmap(int number);

// The pronunciation practice window `PronunciationPracticeWindow`: the sentence, the recognition
// mark, the model's envelope (green) over the attempt's (blue) with their play markers, the
// three gauges, the comparison chart, the five bars of the last attempts and the buttons Graph,
// Play Original Voice, Play My Voice, Exit and Mute. What it does lives in
// PronunciationPractice.
class PronunciationPracticeWindow : public skins::DraggedModalWindow {
    Q_OBJECT
public:
    enum ButtonIndex { Graph = 0, PlayOriginal = 1, PlayMine = 2, Exit = 3 };
    enum GaugeIndex { Timing = 0, Loadness = 1, Overall = 2 };

    static constexpr QPoint ChartPlace{57, 142};
    static constexpr int HeightWithBars = 650;

    PronunciationPracticeWindow(PronunciationServices services, const platform::ResourceLibrary* library,
                                QWidget* parent = nullptr);
    ~PronunciationPracticeWindow() override;

    // Loads the request without showing the window (the tests drive it then).
    void load(const contracts::PronounceRequest& request);
    // Loads the request and shows the window modally until it closes; `shown` gets the window
    // once it is up.
    void showModal(const contracts::PronounceRequest& request,
                   const std::function<void(QWidget&)>& shown = {});

    PronunciationPractice& practice() { return practice_; }
    const std::vector<skins::Button*>& myButtons() const { return buttons_; }
    skins::Button* myButtonMute() const { return mute_; }
    QTextEdit* textSentence() const { return textSentence_; }
    QWidget* chart() const { return chart_; }
    // The picture shown now of graph 1 and graph 2, with their markers.
    const QImage& graphPicture(int graph) const;
    // The reading a gauge shows: the left edge of its white inner picture, 0 … 90.
    int gaugeReading(GaugeIndex gauge) const { return gaugeReadings_[gauge]; }
    QLabel* sampleLabel(int index) const { return sampleLabels_[static_cast<size_t>(index)]; }
    skins::PictureWidget* sampleBar(int index) const { return bars_[static_cast<size_t>(index)]; }
    QString markPictureName() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void unloading() override;

private:
    void setPicturesToControls();
    void showPractice();
    void showGauges();
    void showBars();
    void showGraphs();
    void showChart();
    void revealBars();

    PronunciationPractice practice_;
    const platform::ResourceLibrary* library_;
    std::vector<skins::Button*> buttons_;
    skins::Button* mute_;
    QTextEdit* textSentence_;
    skins::PictureWidget* pictureRecognized_;
    std::array<skins::PictureWidget*, 2> graphs_;
    std::array<QImage, 2> graphBackgrounds_;
    std::array<QImage, 2> graphPictures_;
    std::array<skins::PictureWidget*, 3> gauges_;
    std::array<int, 3> gaugeReadings_{};
    std::array<skins::PictureWidget*, 5> bars_;
    std::array<QLabel*, 5> sampleLabels_;
    QWidget* chart_;  // the loudness chart, or the note that it cannot be drawn
    int heightWithoutBars_ = 0;
    int drawnAttempt_ = -1;
};

}  // namespace speech
