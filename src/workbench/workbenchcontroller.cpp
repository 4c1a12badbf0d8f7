/*
 * Keeps the state behind the workbench window: the folder, the file pattern, the pack options and
 * the export path. Setters of these members emit changed() so that the window can read them again,
 * while the book code and the XML names live in the application's shared edition state. Long
 * operations go through run(), which holds busy_ while they work on the calling thread. Their
 * captions come through showCaption(), which lets window events in, so a click can reach this
 * object in mid-operation; the checks of busy_ are there for that.
 */
#include "workbench/workbenchcontroller.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "core/editions/editionlookups.h"
#include "core/messages/messageboxes.h"
#include "core/settings/settingsstores.h"
#include "core/state/appstate.h"
#include "coursedata/archives/filelist.h"
#include "coursedata/archives/packers.h"
#include "platform/drives/drivelist.h"
#include "platform/files/winpath.h"

namespace workbench {

// The parameter is moved from before the body runs, so the body must use services_.
WorkbenchController::WorkbenchController(WorkbenchServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {
    drives_ = platform::driveList(services_.volumes);
    // The workbench opens on the program's own content folder when there is one. (The Windows
    // workbench first tried a fixed folder of its developers' machine.)
    const QString uni =
        platform::resolvePath(core::appState().paths.programFolder + QStringLiteral("Res\\uni"));
    // Without such a folder the process's current folder is taken, so folder_ has a value from the
    // start.
    folder_ = !uni.isEmpty() && QFileInfo(uni).isDir() ? uni : QDir::currentPath();
}

void WorkbenchController::setDrive(const QString& mountPoint) {
    setFolder(mountPoint);
}

void WorkbenchController::setFolder(const QString& nativeFolder) {
    if (busy_)  // what a running operation works on stays put
        return;
    // Made absolute so that a later change of the current folder does not matter, and cleaned so
    // that "/a/b/../c" is kept as "/a/c". A path that is no folder leaves the old one in place,
    // without a signal.
    const QString folder = QDir::cleanPath(QDir(nativeFolder).absolutePath());
    if (!QFileInfo(folder).isDir())
        return;
    folder_ = folder;
    emit changed();
}

QStringList WorkbenchController::subfolders() const {
    QStringList names = QDir(folder_).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    // Sorted without regard to case, so that "apple" comes before "Book" on every platform.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

void WorkbenchController::setPattern(const QString& pattern) {
    if (busy_)  // what a running operation works on stays put
        return;
    pattern_ = pattern;
    emit changed();
}

// Read from the disk at each call, so two calls may differ when an operation renames or adds files
// in between. An operation that needs a fixed list should take it once.
QStringList WorkbenchController::listedFiles() const {
    return coursedata::listFiles(folder_, pattern_);
}

void WorkbenchController::setGlobal(bool global) {
    global_ = global;
    emit changed();
}

void WorkbenchController::setExportPath(const QString& pathText) {
    exportPath_ = pathText;
    emit changed();
}

void WorkbenchController::setCheckPictures(bool check) {
    checkPictures_ = check;
    emit changed();
}

// Selecting an edition does more than set the pattern: it also records the edition in the shared
// state and replaces the export path with the stored one, so a path typed before is lost.
void WorkbenchController::selectProgram(int listIndex) {
    if (busy_)  // what a running operation works on stays put
        return;
    const qint32 editionId = core::getEditionIdByListIndex(static_cast<qint16>(listIndex));
    core::AppState& state = core::appState();
    state.modes.selectedProgram = static_cast<qint16>(editionId);
    const PatternChoice choice =
        editionFilePattern(editionId, dreskOption_, farsiOption_, state.edition.packNumber);
    // An edition without a pattern of its own, such as edition 10 with pack number 3, leaves the
    // current pattern as it is.
    if (choice.pattern)
        pattern_ = *choice.pattern;
    // Set but not cleared here: after an edition that sets it, choosing one that does not leaves
    // it true.
    if (choice.setsInvertedArchive)
        state.edition.invertedArchive = true;
    exportPath_ = services_.settings.getEditionSetting(editionId, QStringLiteral("HardPath1"));
    emit changed();
}

// Takes effect on the pattern only at the next selectProgram(), which reads the option then.
void WorkbenchController::setDreskOption(int option) {
    dreskOption_ = option;
    emit changed();
}

void WorkbenchController::setFarsiOption(int option) {
    farsiOption_ = option;
    emit changed();
}

void WorkbenchController::selectFixedPattern(FixedPatternButton button) {
    if (busy_)  // what a running operation works on stays put
        return;
    const PatternChoice choice = fixedFilePattern(button);
    if (choice.pattern)
        pattern_ = *choice.pattern;
    if (choice.setsInvertedArchive)
        core::appState().edition.invertedArchive = true;
    emit changed();
}

QString WorkbenchController::bookCode() const {
    return core::appState().edition.bookCode;
}

// Goes straight into the shared edition state, where other code reads it, and sends no changed().
void WorkbenchController::setBookCode(const QString& code) {
    core::appState().edition.bookCode = code;
}

QString WorkbenchController::xmlFileName() const {
    return core::appState().edition.xmlFileName;
}

void WorkbenchController::setXmlFileName(const QString& name) {
    core::appState().edition.xmlFileName = name;
}

QString WorkbenchController::xmlRootTag() const {
    return core::appState().edition.xmlRootTag;
}

void WorkbenchController::setXmlRootTag(const QString& tag) {
    core::appState().edition.xmlRootTag = tag;
}

// A second operation started while one is running is dropped, not queued. busy_ is cleared before
// changed() goes out, so that slots see the workbench as free again.
void WorkbenchController::run(const std::function<void()>& operation) {
    if (busy_)
        return;
    busy_ = true;
    operation();
    busy_ = false;
    emit changed();
}

void WorkbenchController::showCaption(const QString& caption) {
    caption_ = caption;
    emit captionChanged(caption_);
    // Runs waiting window events in the middle of an operation, so slots may be entered again
    // here; busy_ keeps them from moving the folder or the pattern.
    QCoreApplication::processEvents();
}

// The function holds a plain pointer to this controller and must not be called after the
// controller is gone.
CaptionProgress WorkbenchController::captionProgress() {
    return [this](const QString& caption) { showCaption(caption); };
}

// Returns an empty string, after telling the user, when the folder cannot be resolved or does not
// exist; callers must test for that before they write. The message shows the path as composed, not
// the resolved one.
QString WorkbenchController::outputFolder(bool grammarPack) {
    const QString text = coursedata::packOutputFolder(global_, folder_, exportPath_, grammarPack);
    const QString native = platform::resolvePath(text);
    if (native.isEmpty() || !QFileInfo(native).isDir()) {
        message(QStringLiteral("The output folder does not exist: ") + text);
        return {};
    }
    return native;
}

// Both lists are added to errorList_, which keeps growing from one call to the next, while the
// message names only the files of this call. With both lists empty no message appears.
void WorkbenchController::tellRefusals(const QStringList& refused, const QStringList& failed) {
    errorList_ += refused;
    errorList_ += failed;
    QStringList lines;
    if (!refused.isEmpty())
        lines << QStringLiteral("These files keep their names, so that none is lost:") << refused;
    if (!failed.isEmpty())
        lines << QStringLiteral("These files could not be changed:") << failed;
    if (!lines.isEmpty())
        message(lines.join(u'\n'));
}

void WorkbenchController::message(const QString& text) {
    services_.boxes.msgBox(text);
}

}  // namespace workbench
