/*
 * Provides the dialog that a click closes and, built on it, the media path help. The help picture
 * is painted once into an image when the window is built; its size fixes the window's, and
 * paintEvent() only copies it to the screen.
 */
#include "movies/viewers/noticewindows.h"

#include <QMouseEvent>
#include <QPainter>

#include "desktop/windows/programcaption.h"
#include "skins/windows/formroutines.h"

namespace movies {

ClickToCloseWindow::ClickToCloseWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    desktop::setProgramCaption(*this);
}

// Any mouse button closes the dialog, with the result Accepted; Esc is left to QDialog, which
// rejects.
void ClickToCloseWindow::mousePressEvent(QMouseEvent* event) {
    event->accept();
    accept();
}

FormHelpMediaPath::FormHelpMediaPath(QWidget* parent)
    : ClickToCloseWindow(parent), picture_(mediaPathHelpPicture()) {
    setObjectName(QStringLiteral("FormHelpMediaPath"));
    setLayoutDirection(Qt::RightToLeft);
    // The size comes from the finished picture, and centring follows so that it works with the
    // final size.
    setFixedSize(picture_.size());
    skins::centerForm(*this);
}

void FormHelpMediaPath::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(0, 0, picture_);
}

QImage mediaPathHelpPicture() {
    QImage picture(520, 300, QImage::Format_RGB32);
    picture.fill(QColor(255, 255, 225));
    QPainter painter(&picture);
    painter.setPen(QColor(60, 60, 60));
    // With a one-pixel pen drawRect() covers one pixel more than the rectangle's width and height,
    // so 520 by 300 is reduced to 519 by 299 to keep the right and bottom edges inside the image.
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    QFont title = painter.font();
    title.setPointSize(13);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(20, 14, 480, 30), Qt::AlignCenter,
                     QStringLiteral("Where the course is read from"));
    // Copied from the title font, so bold has to be switched off again.
    QFont body = title;
    body.setPointSize(10);
    body.setBold(false);
    painter.setFont(body);
    painter.drawText(QRect(24, 56, 472, 220), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("Leave \"Run from Hard Disk\" off to play the course from its discs.\n\n"
                                    "To play it from the hard disk, copy each course disc into a folder "
                                    "of its own, tick \"Run from Hard Disk\" and choose the folder of "
                                    "each disc with its button. OK checks that every folder holds a copy "
                                    "of its disc before the choice is kept.\n\n"
                                    "Click this window or press Esc to close it."));
    return picture;
}

}  // namespace movies
