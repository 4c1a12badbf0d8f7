#pragma once
#include <QImage>
#include <QWidget>
#include <memory>

#include "speech/waveform/waveviewmodel.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace core {
class MessageBoxes;
}
namespace platform {
class WaveAudio;
}

namespace speech {

// One graph of the view: its drawing kept in an image, the highlight painted over it as an
// inverted copy (difference with white), so that moving the selection never redraws the
// waveform, and the play cursor.
class WaveGraph : public QWidget {
    Q_OBJECT
public:
    explicit WaveGraph(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    const QImage& image() const { return image_; }
    // The highlight from `left` over `width` twips of the inner width; width < 0 hides it.
    void setHighlight(bool shown, int left, int width);
    // The cursor at x twips; `inHighlight` draws it in white.
    void setPlayCursor(bool shown, int x, bool inHighlight);
    bool cursorShown() const { return cursorShown_; }
    int cursorX() const { return cursorX_; }

    // The pixel column of an x of the inner width, and back.
    static int pixelAt(int x);
    static int twipsAt(int pixel);

signals:
    void pressed(Qt::MouseButton button, int x);
    void dragged(Qt::MouseButtons buttons, int x);
    void released();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage image_;
    bool highlightShown_ = false;
    int highlightLeft_ = 0;
    int highlightWidth_ = 0;
    bool cursorShown_ = false;
    int cursorX_ = 0;
    bool cursorInHighlight_ = false;
};

// The waveform view in the lower half of the sound-script editor: the graphs of a sound's work
// copy, its displays and selection table, the buttons of its own hidden player, and the
// analysis frame. The logic lives in WaveViewModel.
class WaveformView : public QWidget {
    Q_OBJECT
public:
    // `player`: the view's own wave-audio device. `tempFolder`: where the work copy goes.
    WaveformView(core::MessageBoxes& messages, std::unique_ptr<platform::WaveAudio> player,
                 const QString& tempFolder, QWidget* parent = nullptr);
    ~WaveformView() override;

    // `DrawWaveGraph`: shows a sound file (a program path text) through its work copy.
    void drawWaveGraph(const QString& currentFileName);

    WaveViewModel& model() { return model_; }
    const WaveViewModel& model() const { return model_; }
    platform::WaveAudio& player() { return *player_; }
    WaveGraph* leftGraph() const { return leftGraph_; }

    // The buttons.
    void play();
    void playLoop();
    void pause();
    void stop();
    void zoom();
    void restore();
    void cancelSelection();
    void analyze();
    // The editor's "Select": the stretch as the selection, then played.
    void selectAndPlay(qint64 startMs, qint64 endMs);
    // Stops and closes the player (the editor closes).
    void closeSound();

    QPushButton* cmdPlay = nullptr;
    QPushButton* cmdPause = nullptr;
    QPushButton* cmdStop = nullptr;
    QPushButton* cmdPlayLoop = nullptr;
    QPushButton* cmdZoom = nullptr;
    QPushButton* cmdRestore = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdAnalyze = nullptr;
    QGroupBox* frameFft = nullptr;
    QGroupBox* frameChannel = nullptr;
    QRadioButton* optionLeft = nullptr;
    QRadioButton* optionRight = nullptr;
    QLabel* labelSamplesSelected = nullptr;
    QLabel* labelCaption = nullptr;
    QLabel* labelFile = nullptr;
    QLabel* labelSize = nullptr;
    QLabel* labelModified = nullptr;
    QLabel* labelFrequency = nullptr;
    QLabel* labelSamples = nullptr;
    QLabel* labelChannels = nullptr;
    QLabel* labelBits = nullptr;
    QLabel* labelLength = nullptr;
    // The selection table: beginning, end and total of the times and of the samples.
    QLabel* tableTime[3] = {};
    QLabel* tableSamples[3] = {};

private:
    void buildControls();
    void showModel();
    void showSelection();
    void redrawGraphs();
    void pressed(Qt::MouseButton button, int x);
    void dragged(Qt::MouseButtons buttons, int x);
    void released();
    void preparePlay();
    void startPlay();
    void playEnded(int notifyCode);
    void positionUpdate();
    void finishPlaying();
    void setPlayButtonsEnabled(bool enabled);

    core::MessageBoxes& messages_;
    std::unique_ptr<platform::WaveAudio> player_;
    QString tempFolder_;
    WaveViewModel model_;
    WaveGraph* leftGraph_ = nullptr;
    WaveGraph* rightGraph_ = nullptr;
    CursorShown cursor_ = CursorShown::None;
};

}  // namespace speech
