/*
 * Moves font and colour settings between a page object's record, the font and colour dialogs and a
 * sample label. takeFrom() loads the sample from a record, the two choosers replace a colour or
 * the font once a dialog is accepted, and writeTo() copies the result back. Until writeTo() runs
 * the record keeps its old values, so dropping the sample discards the choices. Each change ends
 * in show(), which keeps the label in step with the members.
 */
#include "editor/dialogs/textsample.h"

#include <QLabel>

#include "core/dialogs/commondialogs.h"
#include "editor/dialogs/dialogpaint.h"
#include "skins/transitions/transitiongrid.h"

namespace editor {

QFont recordFont(const coursedata::PageObject& record) {
    QFont font;
    font.setFamily(coursedata::trimmedFieldText(record.font.fontName));
    // Qt rejects point sizes of zero or less, so such a record keeps the default font's size.
    if (record.font.fontSize > 0)
        font.setPointSizeF(record.font.fontSize);
    font.setBold(record.font.fontBold);
    font.setItalic(record.font.fontItalic);
    font.setUnderline(record.font.fontUnderline);
    return font;
}

QFont dialogFont(const core::DialogFont& chosen) {
    QFont font(chosen.name);
    if (chosen.size > 0)
        font.setPointSizeF(chosen.size);
    font.setBold(chosen.bold);
    font.setItalic(chosen.italic);
    font.setUnderline(chosen.underline);
    font.setStrikeOut(chosen.strikethrough);
    return font;
}

void writeRecordFont(const QFont& font, coursedata::PageObject& record) {
    record.font.fontName = font.family();
    // A fractional size shows in the sample but is stored whole: a 10.5 point sample reopens at
    // 10.
    record.font.fontSize = static_cast<qint16>(skins::roundHalfEven(font.pointSizeF()));
    record.font.fontBold = font.bold();
    record.font.fontItalic = font.italic();
    record.font.fontUnderline = font.underline();
}

void TextSample::takeFrom(const coursedata::PageObject& record) {
    font_ = recordFont(record);
    color_ = record.color;
    backColor_ = record.backColor;
    show();
}

// Black is colour 0, so a cancelled choice needs the empty optional, not a zero.
std::optional<qint32> askColor(core::CommonDialogs* dialogs, qint32 stored, QWidget* owner) {
    if (dialogs == nullptr)
        return std::nullopt;
    core::ColorDialogRequest request;
    request.color = stored;
    request.anyColor = true;
    request.owner = owner;
    if (!dialogs->showColorDialog(request))
        return std::nullopt;
    return request.color;
}

void TextSample::chooseColor(const coursedata::PageObject& record, bool back, QWidget* owner) {
    const std::optional<qint32> chosen = askColor(dialogs_, back ? record.backColor : record.color, owner);
    if (!chosen)
        return;
    (back ? backColor_ : color_) = *chosen;
    show();
}

void TextSample::chooseFont(const coursedata::PageObject& record, QWidget* owner) {
    if (dialogs_ == nullptr)
        return;
    const QFont stored = recordFont(record);
    core::FontDialogRequest request;
    request.font.name = stored.family();
    // Taken from the record, because for a size of 0 the QFont would report its default size
    // instead.
    request.font.size = record.font.fontSize;
    request.font.bold = stored.bold();
    request.font.italic = stored.italic();
    request.font.underline = stored.underline();
    request.owner = owner;
    if (!dialogs_->showFontDialog(request))
        return;
    font_ = dialogFont(request.font);
    show();
}

void TextSample::writeTo(coursedata::PageObject& record) const {
    record.color = color_;
    record.backColor = backColor_;
    writeRecordFont(font_, record);
}

void TextSample::show() {
    label_.setFont(font_);
    setRecordColor(&label_, QPalette::WindowText, color_);
    setRecordColor(&label_, QPalette::Window, backColor_);
}

}  // namespace editor
