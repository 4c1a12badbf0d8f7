#include "skins/messageform/formmessage.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "core/messages/messageboxes.h"
#include "core/messages/stringresources.h"
#include "core/settings/settingsstores.h"
#include "desktop/windows/programcaption.h"
#include "skins/button/button.h"
#include "skins/button/plainbuttonpicture.h"
#include "skins/logging.h"
#include "skins/messageform/messagetextfit.h"
#include "skins/messageform/messagetickrow.h"
#include "skins/pictures/resourcepicture.h"
#include "skins/windows/formroutines.h"

namespace skins {
namespace {

// The designed places and sizes, in pixels of the window.
const QRect kLabel1(32, 28, 335, 81);
const QRect kCheckShowNextTime(5, 108, 15, 16);
const QRect kLabelShowNextTime(23, 110, 110, 21);
const QPoint kOkPlace(128, 110);
const QPoint kCancelPlace(227, 110);
const QPoint kDeletePlace(200, 77);
const QColor kCheckBackColor(207, 223, 200);
// A library without the background leaves the window the size that holds its controls.
const QSize kDesignedSize(400, 145);

// The plain picture of a button the library lacks: the close button a small "x".
QImage textPicture(const QString& text, bool pressed, bool small) {
    if (small)
        return plainButtonPicture(QStringLiteral("x"), pressed, QSize(20, 20));
    return plainButtonPicture(text, pressed);
}

}  // namespace

FormMessage::FormMessage(const platform::ResourceLibrary* library, core::SettingsStores& settings,
                         qint16 skinStyle, QWidget* parent)
    : DraggedModalWindow(parent, Qt::AllButtons),
      library_(library),
      settings_(settings),
      skinStyle_(skinStyle),
      label1_(new QLabel(this)),
      checkShowNextTime_(new QCheckBox(this)),
      labelShowNextTime_(new QLabel(QStringLiteral("Don't show next time"), this)) {
    setObjectName(QStringLiteral("FormMessage"));
    // The box itself takes the keys (Enter and Esc), not a picture button under the pointer.
    setFocusPolicy(Qt::StrongFocus);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(kLabel1);
    label1_->setWordWrap(true);
    // The text is shown as it is: a name in it (a file, a folder, a learner) is never read as markup.
    label1_->setTextFormat(Qt::PlainText);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label1_->setStyleSheet(QStringLiteral("background: transparent; color: black;"));

    checkShowNextTime_->setObjectName(QStringLiteral("CheckShowNextTime"));
    checkShowNextTime_->setText(QStringLiteral("Don't show next time"));
    checkShowNextTime_->setGeometry(kCheckShowNextTime);
    checkShowNextTime_->hide();
    labelShowNextTime_->setObjectName(QStringLiteral("LabelShowNextTime"));
    labelShowNextTime_->setGeometry(kLabelShowNextTime);
    labelShowNextTime_->setStyleSheet(QStringLiteral("background: transparent;"));
    labelShowNextTime_->hide();
    labelShowNextTime_->installEventFilter(this);

    // Index 0 is placed in the design; the others are made while the box loads.
    auto* first = new Button(this);
    first->setObjectName(QStringLiteral("MyButtons"));
    first->setFocusPolicy(Qt::NoFocus);
    first->setArrayIndex(0);
    connect(first, &Button::click, this, [this] { myButtonsClick(0); });
    buttons_.push_back(first);
}

FormMessage::~FormMessage() = default;

void FormMessage::load(int style) {
    style_ = style;
    result_ = closeResult();
    // Where a window manager lists the box, it reads as the program's caption.
    desktop::setProgramCaption(*this);

    const QImage background = loadResourcePicture(library_, QStringLiteral("MessageBox_Background"));
    setPicture(background);
    if (background.isNull()) {
        qCWarning(lcSkins) << "No \"MessageBox_Background\" picture; the message box is drawn plain";
        setBackColor(QColor(236, 240, 232));
    }
    resize(background.isNull() ? kDesignedSize : background.size());

    dress(*buttons_[0], QStringLiteral("Messagebox_Ok"), 101, false);
    buttons_[0]->move(kOkPlace);
    withCancel_ = style == OkCancelStyle || style == DeleteStyle || style == OkCancelEndStyle;
    if (withCancel_)
        addButton(1, QStringLiteral("Messagebox_Cancel"), 102, false)->move(kCancelPlace);
    if (style == DeleteStyle)
        addButton(2, QStringLiteral("MainForm_Tools_Text_Delete"), 103, true)->move(kDeletePlace);
    if (style != 1) {
        const int index = static_cast<int>(buttons_.size());
        if (skinStyle_ == 1) {
            // The product-line look has no close button to see; Esc still closes.
            Button* close = addButton(index, QString(), 107, false);
            close->move(10000, 0);
        } else {
            Button* close = addButton(index, QStringLiteral("MainForm_Tools_Text_Exit"), 107, true);
            close->move(width() - close->width(), 0);
        }
    }
    for (Button* button : buttons_)
        button->show();
    if (style == 1)
        buttons_[0]->move((width() - buttons_[0]->width()) / 2, buttons_[0]->y());

    QPalette palette = checkShowNextTime_->palette();
    palette.setColor(QPalette::Window, kCheckBackColor);
    palette.setColor(QPalette::Base, kCheckBackColor);
    checkShowNextTime_->setPalette(palette);
    checkShowNextTime_->setAutoFillBackground(true);

    if (skinStyle_ == 1) {
        label1_->setGeometry(label1_->geometry().adjusted(53, 17, 0, 17));
        buttons_[0]->move(131, 100);
        if (buttons_.size() > 1)
            buttons_[1]->move(274, 100);
    }
    sizeFormToPicture(*this);
}

Button* FormMessage::addButton(int index, const QString& pictureName, int toolTipNumber, bool withHover) {
    auto* button = new Button(this);
    button->setObjectName(QStringLiteral("MyButtons"));
    button->setFocusPolicy(Qt::NoFocus);
    button->setArrayIndex(index);
    connect(button, &Button::click, this, [this, index] { myButtonsClick(index); });
    buttons_.push_back(button);
    if (!pictureName.isEmpty())
        dress(*button, pictureName, toolTipNumber, withHover);
    return button;
}

void FormMessage::dress(Button& button, const QString& pictureName, int toolTipNumber, bool withHover) {
    const QString toolTip = core::loadResString(toolTipNumber);
    QImage up = loadResourcePicture(library_, pictureName + QStringLiteral("_Up"));
    QImage down = loadResourcePicture(library_, pictureName + QStringLiteral("_Down"));
    if (up.isNull()) {
        const bool small = toolTipNumber == 107;
        up = textPicture(toolTip, false, small);
        if (down.isNull())
            down = textPicture(toolTip, true, small);
    }
    button.setPicture(up);
    button.setPictureDown(down);
    if (withHover)
        button.setPictureMove(loadResourcePicture(library_, pictureName + QStringLiteral("_Move")));
    button.setToolTip(toolTip);
}

void FormMessage::setMessage(const core::MessageFormRequest& request) {
    QFont font;
    if (request.rightToLeft) {
        label1_->setAlignment(Qt::AlignRight | Qt::AlignTop);
        label1_->setLayoutDirection(Qt::RightToLeft);
        font.setFamily(QStringLiteral("tahoma"));
        font.setPointSize(request.fontSize == 0 ? 9 : request.fontSize);
    } else {
        label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label1_->setLayoutDirection(Qt::LeftToRight);
        font.setFamily(QStringLiteral("Arial"));
        font.setPointSize(request.fontSize == 0 ? 10 : request.fontSize);
    }
    font.setBold(true);
    label1_->setFont(font);
    label1_->setText(request.text);
    if (!request.dontShowKey.isEmpty()) {
        checkShowNextTime_->show();
        labelShowNextTime_->show();
        checkShowNextTime_->setProperty("tag", request.dontShowKey);
    }
    fitText();
    if (!request.dontShowKey.isEmpty())
        placeTickRow();
}

// A text taller than the room above the buttons makes the box grow (as far as the screen
// allows), so that no line is cut or drawn over the button band.
void FormMessage::fitText() {
    const int textHeight = label1_->heightForWidth(label1_->width());
    const QScreen* screen = this->screen();
    const int maxGrow = screen != nullptr ? screen->availableGeometry().height() - height() : 0;
    const MessageTextFit fit = fitMessageText(label1_->geometry(), textHeight, buttons_[0]->y(), maxGrow);
    if (fit.grow == 0)
        return;
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control != label1_ && control->y() >= fit.bandTop)
            control->move(control->x(), control->y() + fit.grow);
    }
    label1_->resize(label1_->width(), fit.bandTop + fit.grow - label1_->y());
    growBox(fit);
}

// The box grows by `fit.grow` at `fit.bandTop`: its picture is drawn longer there, or a box
// without one is made taller; either is centred again.
void FormMessage::growBox(const MessageTextFit& fit) {
    if (picture().isNull()) {
        resize(width(), height() + fit.grow);
        centerForm(*this);
    } else {
        setPicture(grownMessagePicture(picture(), fit));
        sizeFormToPicture(*this);
    }
}

// The "Don't show next time" row shows its whole caption and stands clear of the buttons: the
// caption's box is grown to its text, and where the row would then meet a button it goes below
// the buttons, the box growing to hold it.
void FormMessage::placeTickRow() {
    std::vector<QRect> buttonPlaces;
    for (const Button* button : buttons_)
        buttonPlaces.push_back(button->geometry());
    const MessageTickRow row =
        placeMessageTickRow(checkShowNextTime_->geometry(), labelShowNextTime_->geometry(),
                            labelShowNextTime_->sizeHint(), buttonPlaces, size());
    checkShowNextTime_->setGeometry(row.check);
    labelShowNextTime_->setGeometry(row.label);
    if (row.grow > 0)
        growBox({row.bandTop, row.grow});
}

int FormMessage::closeIndex() const {
    return style_ == 1 ? 0 : static_cast<int>(buttons_.size()) - 1;
}

int FormMessage::closeResult() const {
    if (style_ == 1)
        return core::msgbox::Ok;
    if (style_ == OkCancelStyle || style_ == OkCancelEndStyle)
        return core::msgbox::No;  // the close button is index 2
    return core::msgbox::Cancel;  // index 1, or 3 with Delete
}

int FormMessage::showModal(const ShownHook& shown) {
    DraggedModalWindow::showModal(shown);
    return result_;
}

void FormMessage::myButtonsClick(int index) {
    if (isUnloaded())
        return;
    if (checkShowNextTime_->isVisibleTo(this) && checkShowNextTime_->isChecked())
        settings_.setProgramFlag(checkShowNextTime_->property("tag").toString(), true);
    switch (index) {
        case 0: result_ = core::msgbox::Ok; break;
        case 1:
        case 3: result_ = core::msgbox::Cancel; break;
        case 2: result_ = core::msgbox::No; break;
        default: return;
    }
    unload();
}

void FormMessage::paintEvent(QPaintEvent* event) {
    DraggedModalWindow::paintEvent(event);
    if (skinStyle_ != 1)
        printFormCaption(*this, core::loadResString(143));
}

// As every desktop box: Enter presses the default button (OK), Esc the Cancel button where the
// style has one and the close button otherwise.
void FormMessage::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: myButtonsClick(0); return;
        case Qt::Key_Escape: myButtonsClick(withCancel_ ? 1 : closeIndex()); return;
        default: DraggedModalWindow::keyPressEvent(event);
    }
}

void FormMessage::closeEvent(QCloseEvent* event) {
    // The window manager's close: the style's close button, never a stale answer.
    if (!isUnloaded())
        myButtonsClick(closeIndex());
    event->accept();
}

bool FormMessage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == labelShowNextTime_ && event->type() == QEvent::MouseButtonPress) {
        checkShowNextTime_->setChecked(!checkShowNextTime_->isChecked());
        return true;
    }
    return DraggedModalWindow::eventFilter(watched, event);
}

}  // namespace skins
