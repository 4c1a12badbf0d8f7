#include "desktop/messages/systemmessageboxes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <vector>

#include "desktop/windows/execmodal.h"

namespace desktop {
namespace {

namespace msgbox = core::msgbox;

struct ButtonChoice {
    QMessageBox::StandardButton button;
    int answer;
};

std::vector<ButtonChoice> buttonsOf(int buttons) {
    switch (buttons & 7) {
        case msgbox::OkCancel: return {{QMessageBox::Ok, msgbox::Ok}, {QMessageBox::Cancel, msgbox::Cancel}};
        case msgbox::AbortRetryIgnore:
            return {{QMessageBox::Abort, msgbox::Abort},
                    {QMessageBox::Retry, msgbox::Retry},
                    {QMessageBox::Ignore, msgbox::Ignore}};
        case msgbox::YesNoCancel:
            return {{QMessageBox::Yes, msgbox::Yes},
                    {QMessageBox::No, msgbox::No},
                    {QMessageBox::Cancel, msgbox::Cancel}};
        case msgbox::YesNo: return {{QMessageBox::Yes, msgbox::Yes}, {QMessageBox::No, msgbox::No}};
        case msgbox::RetryCancel:
            return {{QMessageBox::Retry, msgbox::Retry}, {QMessageBox::Cancel, msgbox::Cancel}};
        default: return {{QMessageBox::Ok, msgbox::Ok}};
    }
}

QMessageBox::Icon iconOf(int buttons) {
    switch (buttons & 0x70) {
        case msgbox::Critical: return QMessageBox::Critical;
        case msgbox::Question: return QMessageBox::Question;
        case msgbox::Exclamation: return QMessageBox::Warning;
        case msgbox::Information: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

// Qt makes a box as wide as its text needs and gives its title little more room than the
// title's own width, less than a window manager's title bar takes for the window's icon and
// three buttons: the title of a short message ("No sound is open") was cut to its first and last
// letters. The box keeps room for its whole title beside those four.
void keepRoomForTheTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int controls = 4 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + controls;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

}  // namespace

QString SystemMessageBoxes::defaultTitle() const {
    return defaultTitle_.isEmpty() ? QApplication::applicationDisplayName() : defaultTitle_;
}

int SystemMessageBoxes::msgBox(const QString& text, int buttons, const QString& title) {
    QMessageBox box(iconOf(buttons), title.isEmpty() ? defaultTitle() : title, text);
    // Messages are plain text: a name in one (a file, a folder, a learner) is never read as markup.
    box.setTextFormat(Qt::PlainText);
    const auto choices = buttonsOf(buttons);
    QMessageBox::StandardButtons standard;
    for (const ButtonChoice& c : choices)
        standard |= c.button;
    box.setStandardButtons(standard);
    const size_t defaultIndex = (buttons & msgbox::DefaultButton3)   ? 2
                                : (buttons & msgbox::DefaultButton2) ? 1
                                                                     : 0;
    if (defaultIndex < choices.size())
        box.setDefaultButton(choices[defaultIndex].button);
    keepRoomForTheTitle(box);
    const int pressed = execModal(box, {});
    for (const ButtonChoice& c : choices) {
        if (c.button == pressed)
            return c.answer;
    }
    // Closed by Escape or the window manager: the Cancel answer where the box has one.
    return choices.size() > 1 ? msgbox::Cancel : msgbox::Ok;
}

int SystemMessageBoxes::showMessageForm(const core::MessageFormRequest& request) {
    QMessageBox box(QMessageBox::NoIcon, defaultTitle(), request.text);
    box.setTextFormat(Qt::PlainText);
    if (request.rightToLeft)
        box.setLayoutDirection(Qt::RightToLeft);
    const bool withCancel = request.style != 1;
    box.setStandardButtons(withCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok);
    keepRoomForTheTitle(box);
    const int pressed = execModal(box, {});
    if (pressed == QMessageBox::Ok)
        return msgbox::Ok;
    if (pressed == QMessageBox::Cancel)
        return msgbox::Cancel;
    // Closed otherwise: the answer of the style's close button.
    if (request.style == 1)
        return msgbox::Ok;
    return request.style == -3355 || request.style == -3356 ? msgbox::No : msgbox::Cancel;
}

}  // namespace desktop
