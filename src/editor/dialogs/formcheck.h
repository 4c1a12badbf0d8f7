#pragma once
#include <QString>
#include <array>

#include "editor/dialogs/skinneddialog.h"

class QLabel;

namespace core {
class CommonDialogs;
}

namespace editor {

// The Wingdings codes of the eight check-mark signs, in the order the dialog shows them.
inline constexpr std::array<quint8, 8> CheckMarkCodes{0xFC, 0xFB, 0x75, 0x6C, 0x6E, 0xAB, 0xEC, 0xA4};
// The sizes of Small, Medium and Large, in points.
inline constexpr std::array<qint16, 3> CheckMarkSizes{18, 24, 30};

// The text a check mark's record keeps for sign `index`: its code as one character of the page
// object code page, as the page object files store it.
QString checkMarkText(int index);
// The sign a record's text stands for (its trimmed text against the eight), or -1.
int checkMarkSignOf(const QString& text);

// `FormCheck`: an existing Check Mark object's sign, size, fore colour and back colour or
// transparent back. The signs are drawn through the painter's symbol table, since the Windows
// symbol font is not here. Keys: F4 only.
// It has no rules beyond copying the record's fields to its controls and back; SkinnedDialog gives
// it its frame and buttons.
class FormCheck : public SkinnedDialog {
    Q_OBJECT
public:
    // `dialogs`: the colour dialogs; nullptr: the colour buttons do nothing.
    FormCheck(coursedata::PageObject& currentObject, const DialogSettings& settings,
              core::CommonDialogs* dialogs, contracts::VoiceCommandHub* voice, QWidget* parent = nullptr);

    // A click on picture button `index`: 0 fore colour, 1 back colour, 2 OK, 3 Cancel, 4 Delete,
    // 5 Exit.
    void myButtonsClickAt(int index);
    // A click on sign `index`: it becomes the chosen one and the sample shows it.
    void signsClick(int index);
    // The mouse over sign `index`: a sign other than the chosen one turns red.
    void signsMouseMove(int index);
    // The red sign turns black again.
    void removeMouseMoveSelection();

    int chosenSign() const { return chosenSign_; }
    // The sample's sign, or -1 when it shows none.
    int sampleSign() const { return sampleSign_; }
    bool transparent() const;

    std::array<QLabel*, 8> signs{};
    QLabel* signsSample = nullptr;

protected:
    void setUpDialog() override;
    void arrayButtonClick(const char* array, int index) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void optionClick(int index);
    void transparencyClick();
    void disableBackcolorButton(bool disable);
    void chooseColor(bool back);
    void showSample();
    void centreSample();
    void okSteps();
    int signIndexOf(const QObject* watched) const;

    core::CommonDialogs* dialogs_;
    int chosenSign_ = 0;
    int hoveredSign_ = 0;
    int chosenOption_ = 0;
    int sampleSign_ = -1;
    qint16 sampleSize_ = 0;
    qint32 color_ = 0;
    qint32 backColor_ = 0;
};

}  // namespace editor
