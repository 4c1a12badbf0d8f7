/*
 * Holds one page's objects between their files and whatever shows them. The methods that change
 * the list alter it first, then set the modified flag, and emit their own signal last, so a slot
 * that reads the document finds both up to date. Only load and save reach the files, and both pass
 * on the file kinds set beforehand.
 */
#include "coursedata/pageobjects/pagedocument.h"

namespace coursedata {

PageDocument::PageDocument(QObject* parent) : QObject(parent) {
}

PageDocument::PageDocument(const core::PathManager& paths, AnswerFileRules* rules, QObject* parent)
    : QObject(parent) {
    files_.emplace(paths, rules);
}

PageDocument::~PageDocument() = default;

void PageDocument::setFileKind(int index, PageObjectFileKind kind) {
    fileKinds_.at(static_cast<size_t>(index)) = static_cast<quint8>(kind);
}

PageObjectFiles::ReadState PageDocument::load(const QString& pageCode, const PageFileModes& modes) {
    // Emptying the list first means that a document without files ends up with an empty page, not
    // the previous one.
    objects_.clear();
    pageCode_ = pageCode;
    PageObjectFiles::ReadState state;
    if (files_)
        state = files_->setObjectProperties(pageCode, fileKinds_, modes, objects_);
    setModified(false);
    emit loaded();
    return state;
}

void PageDocument::clear() {
    setObjects({});
}

void PageDocument::setObjects(PageObjectList objects) {
    objects_ = std::move(objects);
    pageCode_.clear();
    setModified(false);
    emit loaded();
}

void PageDocument::changeObject(int index, const std::function<void(PageObject&)>& change) {
    // An index out of range is ignored: nothing is edited, marked or announced.
    if (!contains(index))
        return;
    change(objects_[static_cast<size_t>(index)]);
    setModified(true);
    emit objectChanged(index);
}

void PageDocument::changeObjects(const std::function<void(PageObjectList&)>& change) {
    change(objects_);
    setModified(true);
    emit objectsChanged();
}

void PageDocument::appendObject(const PageObject& object) {
    objects_.push_back(object);
    setModified(true);
    emit objectAppended(count() - 1);
}

void PageDocument::deleteLockedObjects() {
    deleteAnObject(objects_);
    setModified(true);
    emit objectsChanged();
}

// The code of the last page read stays as it was, even when the objects are saved under another
// one.
Outcome PageDocument::save(const QString& pageCode, const PageFileModes& modes, bool lessonPartShown,
                           bool checkReadonly) {
    if (!files_)
        return {false, {}};
    Outcome saved =
        files_->savePage(pageCode, fileKinds_, objects_, modes, lessonPartShown, checkReadonly);
    // After a failed save the flag keeps its value, so unsaved changes still count as changes.
    if (saved.ok)
        setModified(false);
    return saved;
}

void PageDocument::setModified(bool modified) {
    // Listeners hear only real switches of the flag; a second edit in a row emits no
    // modifiedChanged.
    if (modified_ == modified)
        return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

}  // namespace coursedata
