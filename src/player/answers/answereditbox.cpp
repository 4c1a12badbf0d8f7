#include "player/answers/answereditbox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextOption>

#include "coursedata/pageobjects/pageobjectfields.h"
#include "player/painter/paintprimitives.h"

namespace player {
namespace {

Qt::Alignment alignmentOf(qint16 personajID) {
    switch (personajID) {
        case 1: return Qt::AlignRight;
        case 2: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}

}  // namespace

AnswerEditBox::AnswerEditBox(QPlainTextEdit& box, QObject* parent) : QObject(parent), box_(box) {
    box_.setFrameShape(QFrame::NoFrame);
    // A text box of the page has no scroll bars: a box one line high would show their arrows
    // in place of the text. The text still scrolls to keep the caret in view.
    box_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The typed text stands where the page draws the answer once it is stored: its first
    // line at the box's top, from the box's left edge (or flush right, or centred).
    box_.document()->setDocumentMargin(0);
    box_.setTabChangesFocus(false);
    box_.installEventFilter(this);
    connect(&box_, &QPlainTextEdit::textChanged, this, &AnswerEditBox::refuseOverflow);
}

void AnswerEditBox::open(const QRect& area, const QString& text, const coursedata::PageObject& object,
                         bool rightToLeft) {
    box_.setGeometry(area);
    box_.setFont(painting::recordFont(object.font).font);
    box_.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    {
        const QSignalBlocker quiet(&box_);
        box_.setPlainText(text.left(MaxAnswerLength));
    }
    accepted_ = box_.toPlainText();
    QTextOption option = box_.document()->defaultTextOption();
    option.setAlignment(alignmentOf(coursedata::answerAlignmentOrIndent(object)));
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    box_.document()->setDefaultTextOption(option);
    // A multi-line answer wraps at the box's width, as the page draws it; any other answer is
    // one line, which scrolls sideways while it is typed beyond the box.
    box_.setLineWrapMode(object.solid != 0 ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    box_.show();
    box_.setEnabled(true);
    box_.raise();
    box_.setFocus();
    box_.selectAll();
}

void AnswerEditBox::close() {
    box_.hide();
}

QString AnswerEditBox::text() const {
    return box_.toPlainText();
}

void AnswerEditBox::clear() {
    const QSignalBlocker quiet(&box_);
    box_.clear();
    accepted_.clear();
}

// An answer longer than its record is refused as it is typed (or pasted): the box goes back
// to the text it had, so nothing is cut off unseen when the answer is stored.
void AnswerEditBox::refuseOverflow() {
    if (restoring_)
        return;
    const QString now = box_.toPlainText();
    if (now.size() <= MaxAnswerLength) {
        accepted_ = now;
        return;
    }
    restoring_ = true;
    const int position = std::min<int>(box_.textCursor().position() - (now.size() - accepted_.size()),
                                       static_cast<int>(accepted_.size()));
    box_.setPlainText(accepted_);
    QTextCursor cursor = box_.textCursor();
    cursor.setPosition(std::max(0, position));
    box_.setTextCursor(cursor);
    restoring_ = false;
    QApplication::beep();
}

bool AnswerEditBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &box_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            emit enterPressed();
            return true;
        }
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            emit tabPressed();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace player
