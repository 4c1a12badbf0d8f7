#pragma once
#include <memory>

#include "editor/dialogs/plaindialog.h"
#include "platform/media/waveaudio.h"

class QCheckBox;
class QLineEdit;

namespace editor {

class BookFileList;
class IconRow;

// The path the preview plays a sound of the book from: the course data's root + "123.tzh\" +
// the book code + "\" + the trimmed name.
QString soundPreviewPath(const DialogSettings& settings, const QString& fileName);
// The start box after F8, F9 or F10: 100, 200 or 300 less, never below 0.
QString startAfterStepBack(const QString& startBox, int key);

// `FormSound` ("Sound Link"): a Sound object's file, icon, start (and, where the edition keeps
// it, end) position, time gap and the flags Invisible, Invisible Ershad and Show Graph. The preview plays
// the range on a wave-audio device of the dialog's own after the page audio was closed; a small
// transport and the position label stand in for the old control's buttons.
// It copies the record's fields to its controls and back; PlainObjectDialog gives it its frame,
// DialogPage what it reaches of the page window.
class FormSound : public PlainObjectDialog {
    Q_OBJECT
public:
    // `preview`: the dialog's wave-audio device; null: one on the media layer.
    FormSound(coursedata::PageObject& currentObject, const DialogSettings& settings, DialogPage* page,
              core::MessageBoxes& messages, std::unique_ptr<platform::WaveAudio> preview = nullptr,
              QWidget* parent = nullptr);
    ~FormSound() override;

    void cmdOkClick();
    // Play: the chosen range of the chosen file.
    void cmdPlayClick();
    platform::WaveAudio& preview() { return *preview_; }

    IconRow* icons = nullptr;
    BookFileList* fileSoundFileName = nullptr;
    QLineEdit* textSoundFileName = nullptr;
    QPushButton* cmdAddSilentBetwwen = nullptr;
    QPushButton* cmdPlay = nullptr;
    QLabel* labelTime = nullptr;
    QLineEdit* textStartPos = nullptr;
    QPushButton* cmdStartPos = nullptr;
    QLineEdit* textEndPos = nullptr;
    QPushButton* cmdEndPos = nullptr;
    QPushButton* cmdExchange = nullptr;
    QLineEdit* textTimeGap = nullptr;
    QCheckBox* checkinVisible = nullptr;
    QCheckBox* checkInvisibleErhsad = nullptr;
    QCheckBox* checkShowGraph = nullptr;
    QPushButton* transportPlay = nullptr;
    QPushButton* transportPause = nullptr;
    QPushButton* transportStop = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdDelete = nullptr;

protected:
    void formLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void showPosition();

    std::unique_ptr<platform::WaveAudio> preview_;
};

}  // namespace editor
