#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "launcher/startpage/persiantypingtest.h"

class QLineEdit;
class QPushButton;

namespace core {
class MessageBoxes;
}
namespace coursedata {
class PersianShaper;
}

namespace launcher {

// The start page's Persian typing test and shaping button (`Text1` and `Command1`), which
// edition 22 shows in design mode for an author to try the Persian shaping table: keys typed
// into the box become Persian letters, shown shaped for the legacy font "Flash"; the button
// shows a fixed word shaped. Hidden in every other case, and made when first shown: a text
// box lays out its text in its font as it is made, which loads the font database.
class PersianTypingBox : public QObject {
    Q_OBJECT
public:
    // `shaper` may be missing: the box then shows the typed text as it is.
    PersianTypingBox(QWidget& form, core::MessageBoxes& messages, const coursedata::PersianShaper* shaper);

    // Back to the form's design: both hidden, the box and its text empty.
    void reset();
    // Both shown.
    void show();

    // Made now when they have not been.
    QLineEdit& text1();
    QPushButton& command1();
    const PersianTypingTest& typingTest() const { return test_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // `Text1_KeyPress`: true when the key was taken (a mapped letter or Backspace).
    bool text1KeyPress(QChar typed);
    // `Command1_Click`.
    void command1Click();
    QString shaped(const QString& logical) const;
    void makeControls();

    QWidget& form_;
    // The control made last before the box: the box's controls follow it in the Tab order.
    QPointer<QWidget> focusAfter_;
    core::MessageBoxes& messages_;
    const coursedata::PersianShaper* shaper_;
    QLineEdit* text1_ = nullptr;
    QPushButton* command1_ = nullptr;
    PersianTypingTest test_;
};

}  // namespace launcher
