#pragma once
#include <QDialog>
#include <QString>

#include "coursedata/pageobjects/pageobject.h"
#include "editor/dialogs/dialogsettings.h"

namespace editor {

// The contract every page-object dialog meets: it reads and writes the object only through the
// hand-over record (the page window's current object); the page window loads it, sets its Tag
// ("New" for a new object, "OLD" for an existing one) and shows it modally. OK writes the edited
// values and closes; Cancel, Exit and the closing keys write nothing; Delete sets Lock (the
// deleted mark). Closing is always the dialog unloading itself, so every opening starts from a
// fresh dialog.
class ObjectDialog : public QDialog {
    Q_OBJECT
public:
    ObjectDialog(coursedata::PageObject& currentObject, const DialogSettings& settings,
                 QWidget* parent = nullptr);

    QString tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }
    // The Tag compared upper-cased with "NEW": any other Tag is an existing object.
    bool isNew() const { return tag_.toUpper() == QStringLiteral("NEW"); }
    // True when OK closed the dialog.
    bool closedWithOk() const { return closedWithOk_; }

protected:
    coursedata::PageObject& currentObject() { return currentObject_; }
    const DialogSettings& settings() const { return settings_; }
    bool designMode() const { return settings_.designMode; }
    // The picture `name` of the edition's resource library (a null image when it has none).
    QImage libraryPicture(const QString& name) const;
    // OK: the caller has written the record.
    void closeWithOk();
    // Cancel, Exit, the closing keys.
    void closeWithoutOk();
    // Delete: the deleted mark, then close.
    void deleteObject();

private:
    coursedata::PageObject& currentObject_;
    const DialogSettings settings_;
    QString tag_;
    bool closedWithOk_ = false;
};

}  // namespace editor
