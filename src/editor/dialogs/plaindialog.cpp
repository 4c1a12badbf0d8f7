/*
 * Gives the plain dialogs what they share: loading at the first show, access to a page window that
 * may be absent, the file-name check ahead of OK's writes, and makers for the controls. The number
 * helpers at the end turn box text into 32-bit values and back. They share one range check but
 * differ past its limits, where longValue gives nothing and wholeNumber clamps.
 */
#include "editor/dialogs/plaindialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <limits>

#include "contracts/authorcontrols.h"
#include "contracts/editorpageaudio.h"
#include "contracts/pageview.h"
#include "core/messages/messageboxes.h"
#include "coursedata/progress/progressrecorder.h"
#include "editor/dialogs/dialogpage.h"
#include "editor/dialogs/iconfilelist.h"
#include "editor/logging.h"
#include "platform/files/winpath.h"
#include "skins/transitions/transitiongrid.h"

namespace editor {
namespace {

// Narrow enough that "Cancel" ends before the Delete button the link dialogs place 52 pixels
// to its right.
constexpr int ButtonMargin = 14;
constexpr int ButtonHeight = 25;
constexpr int WindowMargin = 8;

// The limits follow rounding half to even: -2147483648.5 still rounds to the even -2147483648 and
// is let through, while 2147483647.5 would round up to 2147483648 and is refused. The check comes
// before the rounding, so the result fits; NaN and infinity are refused too.
std::optional<qint32> roundedWithin32Bits(double value) {
    if (!std::isfinite(value) || value < std::numeric_limits<qint32>::min() - 0.5 ||
        value >= std::numeric_limits<qint32>::max() + 0.5)
        return std::nullopt;
    return skins::roundHalfEven(value);
}

}  // namespace

PlainObjectDialog::PlainObjectDialog(coursedata::PageObject& currentObject, const DialogSettings& settings,
                                     DialogPage* page, core::MessageBoxes& messages, QWidget* parent)
    : ObjectDialog(currentObject, settings, parent), page_(page), messages_(messages) {
}

void PlainObjectDialog::showEvent(QShowEvent* event) {
    // Qt sends a show event each time the window is shown, and a second load would overwrite the
    // user's edits with the record. The flag is set before formLoad, so a show event raised during
    // loading does not load again.
    if (!loaded_) {
        loaded_ = true;
        formLoad();
    }
    ObjectDialog::showEvent(event);
}

QString PlainObjectDialog::lastChosenFile() const {
    return page_ != nullptr ? page_->controls.lastChosenFile() : QString();
}

void PlainObjectDialog::setLastChosenFile(const QString& name) {
    if (page_ != nullptr)
        page_->controls.setLastChosenFile(name);
}

QString PlainObjectDialog::pageFolder() const {
    return page_ != nullptr ? page_->controls.pageFolder() : QString();
}

bool PlainObjectDialog::fileNameAccepted(const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || platform::isPlainFileName(trimmed))
        return true;
    qCWarning(lcEditor) << "refused the file name" << trimmed;
    messages_.msgBox(QStringLiteral("The file name \"%1\" cannot be used: name a file of the book folder, "
                                    "without \\, /, : or \"..\".")
                         .arg(trimmed),
                     core::msgbox::OkOnly, QString());
    return false;
}

bool PlainObjectDialog::writeFileAndIcon(const QString& name, const IconRow* icons) {
    // Checked before the first write, so a refused name leaves both the text and the icon names of
    // the record unchanged.
    if (!fileNameAccepted(name))
        return false;
    currentObject().text = name;
    if (icons != nullptr)
        icons->writeTo(currentObject());
    return true;
}

QPushButton* PlainObjectDialog::button(const QString& name, const QString& caption, QPoint at) {
    // The dialog becomes the parent and deletes the control; the caller does not own the returned
    // pointer. The same holds for the label, line box and check box makers.
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    // As narrow as the old command buttons: the caption and a small margin.
    b->setGeometry(
        QRect(at, QSize(b->fontMetrics().horizontalAdvance(caption) + ButtonMargin, ButtonHeight)));
    return b;
}

void PlainObjectDialog::widenFor(const IconRow& icons) {
    // QRect::right() is the last covered column: a row at x 44 and 300 wide ends at 343, so a
    // window of 320 grows to 351. A window already wide enough is not narrowed.
    const int right = icons.extent().right() + WindowMargin;
    if (right > width())
        setFixedWidth(right);
}

QLabel* PlainObjectDialog::label(const QString& name, const QString& caption, QPoint at) {
    auto* l = new QLabel(caption, this);
    l->setObjectName(name);
    l->move(at);
    l->adjustSize();
    return l;
}

QLineEdit* PlainObjectDialog::lineBox(const QString& name, QRect place) {
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->setGeometry(place);
    return box;
}

QCheckBox* PlainObjectDialog::checkBox(const QString& name, const QString& caption, QPoint at) {
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(name);
    box->move(at);
    box->adjustSize();
    return box;
}

std::optional<qint32> longValue(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return roundedWithin32Bits(value);
}

qint32 wholeNumber(const QString& text) {
    const double value = coursedata::leadingNumber(text);
    if (const std::optional<qint32> rounded = roundedWithin32Bits(value))
        return *rounded;
    // Out of range, the nearer limit is taken: 3000000000 becomes 2147483647.
    return value < 0 ? std::numeric_limits<qint32>::min() : std::numeric_limits<qint32>::max();
}

// An empty box reads back as 0 through wholeNumber but as nothing through longValue, so a caller
// of the latter has to treat the missing value itself.
QString numberBoxText(qint32 value) {
    return value == 0 ? QString() : QString::number(value);
}

}  // namespace editor
