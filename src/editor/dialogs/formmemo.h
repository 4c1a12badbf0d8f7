#pragma once
#include <array>

#include "editor/dialogs/skinneddialog.h"

class QPlainTextEdit;
class QPushButton;

namespace editor {

// `FormMemo`: a Memo object's text and its icon, one of four. The memo box holds at most 255
// characters and keeps the focus.
// It has no rules beyond copying the record's fields to its controls and back; SkinnedDialog gives
// it its frame and buttons.
class FormMemo : public SkinnedDialog {
    Q_OBJECT
public:
    static constexpr int MaxLength = 255;
    static constexpr int IconCount = 4;

    explicit FormMemo(coursedata::PageObject& currentObject, const DialogSettings& settings,
                      contracts::VoiceCommandHub* voice = nullptr, QWidget* parent = nullptr);

    // A click on picture button `index`: 0 OK, 1 Cancel, 2 Delete, 3 Exit.
    void myButtonsClickAt(int index);
    // A click on icon `index`: it becomes the chosen icon.
    void buttonMyIconClick(int index);
    int chosenIcon() const { return chosenIcon_; }

    QPlainTextEdit* textMemo = nullptr;
    std::array<skins::Button*, IconCount> buttonMyIcon{};
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdDelete = nullptr;

    // The icons' names: stem + "UP", "Down", "Move"; their buttons' shape is the mask's.
    static QString iconStem(int index);
    static constexpr const char* IconMask = "MemoMask2";

protected:
    void formActivate() override;
    bool isFirstEditBox(const QObject* target) const override;
    void keyAction(DialogKeyAction action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUpIcons();
    void okSteps();
    void cancel();

    int chosenIcon_ = 0;
    // The box's font size as the record had it, kept for an existing memo.
    qint16 storedFontSize_ = 0;
};

}  // namespace editor
