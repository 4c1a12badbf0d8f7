#pragma once
#include <QObject>
#include <functional>
#include <optional>

#include "coursedata/pageobjects/pageobjectfiles.h"

namespace coursedata {

// The objects of the page a page window shows (`PageObjects`), with the files they come from
// and go back to. One per page window; everything that changes an object goes through it, and
// what shows or acts on the objects (the page surface, the hover, the answers, the page editor
// and its property grid) follows its notifications instead of being told by each writer.
//
// Loading a page replaces the list and is announced by `loaded`; a change made afterwards is
// announced by `objectChanged`, `objectAppended` or `objectsChanged` and marks the page as
// changed until it is saved or loaded anew. A document made without files holds objects only:
// it loads an empty page and saves nothing.
class PageDocument : public QObject {
    Q_OBJECT
public:
    // A document without files.
    explicit PageDocument(QObject* parent = nullptr);
    // A document over the page's object files, read and written with the answer-file rules.
    PageDocument(const core::PathManager& paths, AnswerFileRules* rules = nullptr, QObject* parent = nullptr);
    ~PageDocument() override;

    // The objects in load order; an index names an object to the painter, the hit tests and the
    // dialogs.
    const PageObjectList& objects() const { return objects_; }
    int count() const { return static_cast<int>(objects_.size()); }
    bool contains(int index) const { return index >= 0 && index < count(); }
    const PageObject& at(int index) const { return objects_[static_cast<size_t>(index)]; }

    // `PageFileKinds`: the files loaded and stored for a page, (1, 2, 4); the Check Answers
    // button down puts 3 at index 1.
    const PageFileKinds& fileKinds() const { return fileKinds_; }
    void setFileKind(int index, PageObjectFileKind kind);
    void setFileKinds(const PageFileKinds& kinds) { fileKinds_ = kinds; }

    // `FormMain.SetObjectProperties` after the list is emptied: the objects of the page's files,
    // read in that mode and edition.
    PageObjectFiles::ReadState load(const QString& pageCode, const PageFileModes& modes);
    // The page last read ("" when the objects did not come from a page's files).
    const QString& pageCode() const { return pageCode_; }
    // A page without objects (an HTML page, the online page).
    void clear();
    // Objects that did not come from the page's files (a test's page, a page assembled in code):
    // announced as a load.
    void setObjects(PageObjectList objects);

    // A change of one object; `change` edits it in place.
    void changeObject(int index, const std::function<void(PageObject&)>& change);
    // A change of several objects at once (a check-box group, the learner's work cleared).
    void changeObjects(const std::function<void(PageObjectList&)>& change);
    void appendObject(const PageObject& object);
    // `FormMain.DeleteAnObject`: the objects marked deleted (`Lock` True) leave the list.
    void deleteLockedObjects();

    // The painter writes the size a picture takes into its object's Right and Bottom as it
    // draws: a measure of the page, not a change of it, so nothing is announced.
    PageObjectList& objectsForDrawing() { return objects_; }

    // Changed since the page was loaded or last saved.
    bool isModified() const { return modified_; }

    // The objects written to the files of page `pageCode` (see
    // PageObjectFiles::savePage), with what the author is to be told and, when writing
    // failed, what could not be saved and where. When every file that should be written was, the
    // page counts as unchanged.
    Outcome save(const QString& pageCode, const PageFileModes& modes, bool lessonPartShown = true,
                 bool checkReadonly = false);

    // The page's files: their names and the answer files.
    PageObjectFiles* files() { return files_ ? &*files_ : nullptr; }
    const PageObjectFiles* files() const { return files_ ? &*files_ : nullptr; }

signals:
    // A page's objects were read (or set, or cleared): every index may name another object.
    void loaded();
    void objectChanged(int index);
    void objectAppended(int index);
    // Several objects changed, or objects left the list: indexes may name other objects.
    void objectsChanged();
    void modifiedChanged(bool modified);

private:
    void setModified(bool modified);

    std::optional<PageObjectFiles> files_;
    PageObjectList objects_;
    QString pageCode_;
    PageFileKinds fileKinds_ = DefaultPageFileKinds;
    bool modified_ = false;
};

}  // namespace coursedata
