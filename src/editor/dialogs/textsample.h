#pragma once
#include <QFont>
#include <optional>

#include "coursedata/pageobjects/pageobject.h"

class QLabel;
class QWidget;

namespace core {
struct DialogFont;
class CommonDialogs;
}

namespace editor {

// The sample label of the text dialogs: the font and the fore and back colours (0x00BBGGRR) that
// OK stores. The colour and font dialogs open at the record's stored values, not at the sample's
// present ones; a cancelled dialog leaves the sample as it was.
class TextSample {
public:
    // `dialogs`: the colour and font dialogs; nullptr: choosing does nothing.
    TextSample(QLabel& label, core::CommonDialogs* dialogs) : label_(label), dialogs_(dialogs) {}

    // The record's font and colours.
    void takeFrom(const coursedata::PageObject& record);
    void chooseColor(const coursedata::PageObject& record, bool back, QWidget* owner);
    void chooseFont(const coursedata::PageObject& record, QWidget* owner);
    // The sample's colours and font into the record.
    void writeTo(coursedata::PageObject& record) const;

    const QFont& font() const { return font_; }
    qint32 color() const { return color_; }
    qint32 backColor() const { return backColor_; }

private:
    void show();

    QLabel& label_;
    core::CommonDialogs* dialogs_;
    QFont font_;
    qint32 color_ = 0;
    qint32 backColor_ = 0;
};

// The colour dialog of the object dialogs, starting at `stored` (a record's colour, never the
// sample's present one); the colour chosen, or nothing when there is no dialog or it was
// cancelled.
std::optional<qint32> askColor(core::CommonDialogs* dialogs, qint32 stored, QWidget* owner);

// The sample font of a record: its trimmed name, size and styles.
QFont recordFont(const coursedata::PageObject& record);
// The font a font dialog chose: name, size and styles.
QFont dialogFont(const core::DialogFont& chosen);
// The font fields of a record from a font; the size in whole points, a half to the even
// neighbour (8.5 gives 8, 9.75 gives 10).
void writeRecordFont(const QFont& font, coursedata::PageObject& record);

}  // namespace editor
