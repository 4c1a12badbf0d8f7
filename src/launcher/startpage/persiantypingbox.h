#pragma once
#include <QObject>

#include "launcher/startpage/persiantypingtest.h"

class QLineEdit;
class QPushButton;
class QWidget;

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
// shows a fixed word shaped. Hidden in every other case.
class PersianTypingBox : public QObject {
    Q_OBJECT
public:
    // `shaper` may be missing: the box then shows the typed text as it is.
    PersianTypingBox(QWidget& form, core::MessageBoxes& messages, const coursedata::PersianShaper* shaper);

    // Back to the form's design: both hidden, the box and its text empty.
    void reset();
    // Both shown.
    void show();

    QLineEdit& text1() const { return *text1_; }
    QPushButton& command1() const { return *command1_; }
    const PersianTypingTest& typingTest() const { return test_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // `Text1_KeyPress`: true when the key was taken (a mapped letter or Backspace).
    bool text1KeyPress(QChar typed);
    // `Command1_Click`.
    void command1Click();
    QString shaped(const QString& logical) const;

    core::MessageBoxes& messages_;
    const coursedata::PersianShaper* shaper_;
    QLineEdit* text1_;
    QPushButton* command1_;
    PersianTypingTest test_;
};

}  // namespace launcher
