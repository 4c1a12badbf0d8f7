#pragma once
#include <QString>
#include <optional>

#include "editor/dialogs/objectdialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace core {
class MessageBoxes;
}

namespace editor {

struct DialogPage;
class IconRow;

// The frame of the editor's plain (title-bar) object dialogs: the sound, link and message
// dialogs. They read the hand-over record once, when first shown (the Tag is set by then), and
// reach the page window through `DialogPage` (null in tests that need none of it).
class PlainObjectDialog : public ObjectDialog {
    Q_OBJECT
public:
    PlainObjectDialog(coursedata::PageObject& currentObject, const DialogSettings& settings, DialogPage* page,
                      core::MessageBoxes& messages, QWidget* parent);

protected:
    // On loading: the controls from the record by the Tag.
    virtual void formLoad() = 0;
    void showEvent(QShowEvent* event) override;

    DialogPage* page() const { return page_; }
    core::MessageBoxes& messages() const { return messages_; }
    // The file chosen last and the page folder: empty without a page.
    QString lastChosenFile() const;
    void setLastChosenFile(const QString& name);
    QString pageFolder() const;
    // A file name typed or chosen that could leave the book folder ("\", "/", ":" or "..") is
    // refused with a message; true when the name may be stored (a blank one may).
    bool fileNameAccepted(const QString& name);
    // OK's first steps: the file name checked, then Text and, with `icons`, the icon's names
    // written; false (nothing written) when the name is refused.
    bool writeFileAndIcon(const QString& name, const IconRow* icons);

    QPushButton* button(const QString& name, const QString& caption, QPoint at);
    QLabel* label(const QString& name, const QString& caption, QPoint at);
    QLineEdit* lineBox(const QString& name, QRect place);
    QCheckBox* checkBox(const QString& name, const QString& caption, QPoint at);
    // The window made wide enough for its icon row (drawn icons are wider than the library's).
    void widenFor(const IconRow& icons);

private:
    DialogPage* page_;
    core::MessageBoxes& messages_;
    bool loaded_ = false;
};

// The number a link's box holds: its whole trimmed text as a number, rounded half to even;
// nothing for an empty box, a text that is no number or one beyond 32 bits.
std::optional<qint32> longValue(const QString& text);
// The number a sound box holds: the number its text begins with (no number: 0), rounded half to
// even and kept within 32 bits.
qint32 wholeNumber(const QString& text);
// A number as a box shows it: 0 as an empty box.
QString numberBoxText(qint32 value);

}  // namespace editor
