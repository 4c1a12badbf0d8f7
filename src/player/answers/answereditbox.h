#pragma once
#include <QObject>
#include <QString>

#include "coursedata/pageobjects/pageobject.h"

class QPlainTextEdit;

namespace player {

// The page's edit box `TextBox` over a text-box answer: a borderless box on the page surface.
// Enter commits and Tab moves on (neither reaches the text); typing beyond what the answer
// record holds is refused as it is typed.
class AnswerEditBox : public QObject {
    Q_OBJECT
public:
    // What an answer record's text holds.
    static constexpr int MaxAnswerLength = coursedata::PageObjectTextWidth;

    explicit AnswerEditBox(QPlainTextEdit& box, QObject* parent = nullptr);

    // Shows the box at `area` (surface pixels) with the object's font and alignment (its
    // Personaj ID: 0 left, 1 right, 2 centre), the text selected and the focus in the box. The
    // text stands where the page draws the stored answer: no margin, no scroll bars, wrapped
    // only in a multi-line box.
    void open(const QRect& area, const QString& text, const coursedata::PageObject& object, bool rightToLeft);
    void close();
    QString text() const;
    void clear();

signals:
    void enterPressed();
    void tabPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refuseOverflow();

    QPlainTextEdit& box_;
    QString accepted_;
    bool restoring_ = false;
};

}  // namespace player
