#include "launcher/startpage/persiantypingbox.h"

#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "core/messages/messageboxes.h"
#include "coursedata/persian/persianshaper.h"

namespace launcher {
namespace {

// The legacy Persian font the test shapes for, and the word the shaping button shows.
const QString kShapingFont = QStringLiteral("flash");
const QString kShapingWord = QStringLiteral("\u062D\u0644\u0627\u0644");

// The controls' places are the window's own design: side by side in the header row, level
// with the middle of the edition's title and left of it, under the media path button and clear
// of every skin's elements.
const QRect kText1Place(168, 41, 200, 28);
const QRect kCommand1Place(374, 41, 84, 28);

}  // namespace

PersianTypingBox::PersianTypingBox(QWidget& form, core::MessageBoxes& messages,
                                   const coursedata::PersianShaper* shaper)
    : QObject(&form), form_(form), focusAfter_(form.previousInFocusChain()), messages_(messages), shaper_(shaper) {
}

void PersianTypingBox::makeControls() {
    if (text1_ != nullptr)
        return;
    text1_ = new QLineEdit(&form_);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(kText1Place);
    text1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font(QStringLiteral("deh_iran"));
    font.setPointSizeF(13.5);
    text1_->setFont(font);
    text1_->installEventFilter(this);
    text1_->hide();

    command1_ = new QPushButton(QStringLiteral("Command1"), &form_);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(kCommand1Place);
    command1_->hide();
    connect(command1_, &QPushButton::clicked, this, [this] { command1Click(); });
    // The Tab key reaches them where it did when they were made with the window.
    if (focusAfter_ != nullptr && focusAfter_ != &form_)
        QWidget::setTabOrder(focusAfter_, text1_);
    QWidget::setTabOrder(text1_, command1_);
}

QLineEdit& PersianTypingBox::text1() {
    makeControls();
    return *text1_;
}

QPushButton& PersianTypingBox::command1() {
    makeControls();
    return *command1_;
}

void PersianTypingBox::reset() {
    if (text1_ != nullptr) {
        text1_->hide();
        command1_->hide();
        text1_->clear();
    }
    test_.clear();
}

void PersianTypingBox::show() {
    makeControls();
    text1_->show();
    text1_->raise();
    command1_->show();
    command1_->raise();
}

bool PersianTypingBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != text1_ || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Backspace)
        return text1KeyPress(QChar(PersianTypingTest::Backspace));
    // Only keys that type a character reach the key-press handler; Tab moves the focus.
    const QString typed = key->text();
    if (typed.size() != 1 || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;
    return text1KeyPress(typed.front());
}

bool PersianTypingBox::text1KeyPress(QChar typed) {
    if (!test_.keyPress(typed, text1_->cursorPosition())) {
        // A key the test does not map is reported and then typed into the box as it is.
        messages_.msgBox(QStringLiteral("error"));
        return false;
    }
    text1_->setText(shaped(test_.logicalText()));
    // Setting the text puts the caret at the start of the box, where the next letter of the
    // right-to-left text goes.
    text1_->setCursorPosition(0);
    return true;
}

void PersianTypingBox::command1Click() {
    text1_->setText(shaped(kShapingWord));
}

QString PersianTypingBox::shaped(const QString& logical) const {
    return shaper_ != nullptr ? shaper_->convertPersianText(logical, kShapingFont, true) : logical;
}

}  // namespace launcher
