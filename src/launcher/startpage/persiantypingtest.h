#pragma once
#include <QChar>
#include <QString>
#include <optional>

namespace launcher {

// Edition 22's Persian typing test (`Text1` of the start page, in design mode): the keys of a
// Latin keyboard typed as Persian letters into a logical text (`Text1.Tag`), which the box
// shows shaped for the course's legacy Persian font. The box shows the text in visual order,
// so the caret's place in the box counts from the far end of the logical text.
class PersianTypingTest {
public:
    static constexpr char16_t Backspace = 8;

    // The Persian letter a typed character stands for (a Persian letter or a space typed as
    // itself); none for any other character.
    static std::optional<QChar> persianLetterFor(QChar typed);

    // `Text1_KeyPress` with the typed character (`Backspace` deletes) and the caret's place in
    // the shown text (`Text1.SelStart`). A letter goes in at the caret's place, Backspace takes
    // the letter before it out; false, with the text unchanged, for a character the test does
    // not map. A Backspace with nothing before the caret changes nothing.
    bool keyPress(QChar typed, int selStart);

    // `Text1.Tag`: the typed text in logical order.
    const QString& logicalText() const { return tag_; }
    void clear() { tag_.clear(); }

private:
    QString tag_;
};

}  // namespace launcher
