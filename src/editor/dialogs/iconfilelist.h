#pragma once
#include <QListWidget>
#include <QObject>
#include <QStringList>
#include <vector>

class QLineEdit;

#include "coursedata/pageobjects/pageobject.h"
#include "editor/dialogs/dialogsettings.h"

namespace skins {
class Button;
}

namespace editor {

// The icon row of the sound, link and message dialogs: one option-style picture button per
// name of the dialog's table (the pictures X, X + "Down", X + "Move" and, where the dialog uses
// one, X + "Mask" of the edition's resource library; a drawn button with the name where the
// library has none). The chosen icon starts at 0.
class IconRow : public QObject {
    Q_OBJECT
public:
    struct Layout {
        QPoint origin{44, 4};
        int perRow = 0;  // 0: one row; else each `perRow`th button begins a row 50 lower at Left 10
        bool masks = false;
    };
    // `library`: the edition's resource library the icons' pictures come from; may be null.
    IconRow(QWidget* parent, const platform::ResourceLibrary* library, const QStringList& names,
            const Layout& layout);

    // The stored PicID: every icon whose name matches it trimmed, without regard to case, is
    // pressed and the last one becomes the chosen icon; none matched leaves all released.
    void preselect(const QString& picID);
    // A click on an icon: the icon chosen before is released, `index` becomes the chosen one.
    void choose(int index);
    int chosen() const { return chosen_; }
    // PicID, PicDown and PicMove of the chosen icon.
    void writeTo(coursedata::PageObject& record) const;

    const QStringList& names() const { return names_; }
    // The rectangle the buttons cover.
    QRect extent() const;
    std::vector<skins::Button*> buttons;

signals:
    void doubleClicked(int index);

private:
    QStringList names_;
    int chosen_ = 0;
};

// The file list of the sound, link and message dialogs: the files of a course folder matching
// the dialog's patterns, the folder found without regard to letter case; a missing folder gives
// an empty list.
class BookFileList : public QListWidget {
    Q_OBJECT
public:
    explicit BookFileList(QWidget* parent);

    void showFolder(const QString& folderText, const QStringList& patterns);
    void setPatterns(const QStringList& patterns);
    // Selects the first entry named `name` (trimmed, matched by the name rule of
    // platform/text/namematching.h); false when none is.
    bool selectName(const QString& name);
    // The file chosen last in a dialog: selected, and as a click does, put into `box`.
    void selectAndTake(const QString& name, QLineEdit& box);
    QString folderText() const { return folderText_; }

private:
    QString folderText_;
};

// The book's course folder: the program folder + "123.tzh\" + the book code.
QString bookFolderText(const DialogSettings& settings);

}  // namespace editor
