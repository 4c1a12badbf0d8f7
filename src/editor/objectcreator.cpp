/*
 * Creates page objects for the armed tool. addObjectWithActiveTool picks one of several paths by
 * tool type: icons are appended and saved at once, dragged types are appended as a small seed with
 * the pointer state set for sizing, and dialog types go through the page's current object as
 * hand-over record. Each path fills the record's fields from the defaults and sets its file kind.
 * Apart from the dragged types, a path that creates an object also disarms the tool and saves the
 * page. A Record object additionally gets a sound file copied from a template.
 */
#include "editor/objectcreator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "contracts/pageeditorhost.h"
#include "core/messages/messageboxes.h"
#include "core/paths/pathmanager.h"
#include "core/state/appstate.h"
#include "coursedata/pageobjects/defaultpropvalues.h"
#include "coursedata/pageobjects/pagedocument.h"
#include "coursedata/pageobjects/pageobjectfields.h"
#include "editor/logging.h"
#include "editor/newobjectdialogs.h"
#include "editor/newobjectfields.h"
#include "editor/recordnumbers.h"
#include "platform/files/atomicsave.h"
#include "platform/files/missingfiles.h"
#include "platform/files/winpath.h"

namespace editor {
namespace {

using coursedata::PageObject;
using T = coursedata::PageObjectType;

// The smallest sound link: the sound-link dialog's own floor. A link of 0 by 0 pixels could be
// neither seen nor clicked.
constexpr int SmallestSoundLink = 4;

// Objects are stored in page coordinates, so the scroll offset is added: a press at y 50 on a page
// scrolled by 200 lands at 250.
QPoint pagePoint(const contracts::PageEditorHost& host, int x, int y) {
    return {x + host.view.hScroll().value, y + host.view.vScroll().value};
}

// Only type and top-left corner are set here; callers that need a size set right and bottom
// themselves.
PageObject newRecord(int type, QPoint place) {
    PageObject o;
    o.type = static_cast<quint8>(type);
    o.left = place.x();
    o.top = place.y();
    return o;
}

// Returns the new object's index, which is the last one because objects are appended at the end.
int appended(coursedata::PageDocument& document, const PageObject& object) {
    document.appendObject(object);
    return document.count() - 1;
}

}  // namespace

// Most services are held as references, as is the state, so they must outlive the creator.
ObjectCreator::ObjectCreator(EditorState& state, CreatorServices services)
    : state_(state), services_(services) {
}

void ObjectCreator::addObjectWithActiveTool(const contracts::PageEditorHost& host, int x, int y) {
    const int type = state_.tool.activeToolType;
    switch (static_cast<T>(type)) {
        case T::Sound:
        case T::Movie:
        case T::CheckMark:
        case T::Message:
        case T::HLI:
        case T::RolePlay:
        case T::MessageText: addImmediate(host, type, x, y); break;
        case T::Shape:
        case T::Line:
        case T::Box:
        case T::HyperLink:
        case T::SoundHL:
        case T::Select:
        case T::ShapeTip: addDragged(host, type, x, y); break;
        case T::Text:
        case T::TextBox: addText(host, type, x, y); break;
        case T::Memo: addMemo(host, x, y); break;
        case T::CheckBox: addCheckBoxes(host, x, y); break;
        case T::Record: addRecord(host, x, y); break;
        default: break;  // Picture, Script and 17 have no creation
    }
}

void ObjectCreator::addImmediate(const contracts::PageEditorHost& host, int type, int x, int y) {
    PageObject o = newRecord(type, pagePoint(host, x, y));
    // The type has to be in the record by now, as it selects both the default record and the file
    // kind.
    fillNewObject(o.type, o, host.page.defaultPropValues());
    o.fileType = newObjectFileKind(o.type, host.page.checkAnswersDown());
    host.page.document().appendObject(o);
    host.page.savePage();
    state_.tool.toolActive = false;
}

// Neither saves the page nor disarms the tool: the object is unfinished until the pointer has
// drawn it out.
void ObjectCreator::addDragged(const contracts::PageEditorHost& host, int type, int x, int y) {
    PageObject o = newRecord(type, pagePoint(host, x, y));
    if (o.isType(T::SoundHL)) {
        // A stored link size of 0 by 0 is raised to 4 by 4; a width of 60 stays 60.
        o.right = o.left + std::max<int>(services_.soundLink.width, SmallestSoundLink);
        o.bottom = o.top + std::max<int>(services_.soundLink.height, SmallestSoundLink);
    } else {
        // A seed of one pixel, whose far corner the pointer then drags.
        o.right = o.left + 1;
        o.bottom = o.top + 1;
    }
    fillNewObject(o.type, o, host.page.defaultPropValues(), state_.tool.activeToolAssociate);
    o.fileType = newObjectFileKind(o.type, host.page.checkAnswersDown());
    o.lock = false;
    contracts::PressState& press = host.page.press();
    // The press point stays in surface coordinates, without the scroll offset that the record's
    // corner includes.
    press.pressPointX = x;
    press.pressPointY = y;
    // The seed becomes the pressed object, so the drag that follows acts on it.
    press.currentObjectIndex = appended(host.page.document(), o);
    PointerState& pointer = state_.pointer;
    // A line is drawn by its end point and has a flag of its own; the other types are sized by
    // their bottom right corner.
    if (o.isType(T::Line)) {
        host.view.setPointer(contracts::PagePointerShape::Cross);
        pointer.resizeDirection = LineEnd;
        pointer.drawingLine = true;
    } else {
        host.view.setPointer(contracts::PagePointerShape::SizeNWSE);
        pointer.resizeDirection = BottomRightCorner;
        pointer.sizingNewObject = true;
    }
}

// Nothing is appended before the dialog closes with OK, so a cancel leaves the page as it was and
// the tool armed. The hand-over record is changed even then.
void ObjectCreator::addText(const contracts::PageEditorHost& host, int type, int x, int y) {
    PageObject& current = host.page.currentObject();
    current.type = static_cast<quint8>(type);
    current.lock = false;
    current.text = QString();
    if (type == static_cast<int>(T::TextBox))
        current.solid = 0;
    fillNewObject(current.type, current, host.page.defaultPropValues());
    // The lock was cleared above, so a lock found after the dialog was set while it ran. It stops
    // the creation just as a cancel does.
    if (!services_.dialogs.showNewObjectDialog(current,
                                               [&host](QDialog& d) { return host.view.runDialog(d); }) ||
        current.lock)
        return;
    // From here on a copy is used, so place, file kind and size do not go back into the hand-over
    // record.
    PageObject o = current;
    o.type = static_cast<quint8>(type);
    const QPoint place = pagePoint(host, x, y);
    o.left = place.x();
    o.top = place.y();
    o.fileType = coursedata::getActiveFileType(host.page.checkAnswersDown());
    o.lock = false;
    // A TextBox is sized to fit its text; a Text keeps the right and bottom values of the record.
    if (o.isType(T::TextBox)) {
        const QSize size = textBoxSize(o);
        o.right = o.left + size.width();
        o.bottom = o.top + size.height();
    }
    const int index = appended(host.page.document(), o);
    // The finished object becomes the default of its type, so the next one starts with the same
    // font and colours.
    host.page.defaultPropValues()[type] = o;
    state_.tool.toolActive = false;
    host.page.press().currentObjectIndex = index;
    host.page.savePage();
}

// Unlike the other dialog types, the memo is appended first and taken off again when the dialog is
// cancelled. The tool is disarmed and the page saved in both cases.
void ObjectCreator::addMemo(const contracts::PageEditorHost& host, int x, int y) {
    const QPoint place = pagePoint(host, x, y);
    PageObject o = newRecord(static_cast<int>(T::Memo), place);
    fillNewObject(o.type, o, host.page.defaultPropValues());
    o.fileType = coursedata::getActiveFileType(host.page.checkAnswersDown());
    // The memo's icon stands on the page while its dialog is open.
    const int index = appended(host.page.document(), o);
    state_.tool.toolActive = false;
    PageObject& current = host.page.currentObject();
    // The dialog needs the type and the pictures of the placed icon; other fields of the hand-over
    // record stay as they were.
    current.type = o.type;
    current.picID = coursedata::trimmedFieldText(o.picID);
    current.picDown = o.picDown;
    current.picMove = o.picMove;
    current.lock = false;
    if (services_.dialogs.showNewObjectDialog(current,
                                              [&host](QDialog& d) { return host.view.runDialog(d); }) &&
        !current.lock) {
        // The memo is the record placed above with what the memo window edits: its text, font
        // and icon. The hand-over record also holds what the page's current object left in it
        // (a check box's group count, a line's number), which a memo must not take: a mask
        // picture name among them hid its icon.
        PageObject memo = o;
        memo.text = current.text;
        memo.font = current.font;
        memo.picID = current.picID;
        memo.picDown = current.picDown;
        memo.picMove = current.picMove;
        memo.lock = false;
        // The object placed earlier is replaced in its slot, so its index stays valid for the
        // press state below.
        host.page.document().changeObject(index, [&memo](PageObject& slot) { slot = memo; });
        host.page.press().currentObjectIndex = index;
    } else if (host.page.document().count() == index + 1) {
        // The icon is removed only if it is still the last object: with index 4 the count must be
        // 5. Otherwise pop_back would drop a different object.
        host.page.document().changeObjects([](coursedata::PageObjectList& objects) { objects.pop_back(); });
    }
    // The hand-over record is shared, so a lock set during the dialog is cleared before its next
    // use.
    current.lock = false;
    host.page.savePage();
}

void ObjectCreator::addCheckBoxes(const contracts::PageEditorHost& host, int x, int y) {
    PageObject& current = host.page.currentObject();
    current.type = static_cast<quint8>(T::CheckBox);
    current.lock = false;
    current.text = QString();
    fillNewObject(current.type, current, host.page.defaultPropValues());
    if (!services_.dialogs.showNewObjectDialog(current,
                                               [&host](QDialog& d) { return host.view.runDialog(d); }) ||
        current.lock)
        return;
    const std::vector<PageObject> boxes = checkBoxColumn(
        current, pagePoint(host, x, y), coursedata::getActiveFileType(host.page.checkAnswersDown()));
    // The whole column goes in as one change to the document, in order from top to bottom.
    host.page.document().changeObjects([&boxes](coursedata::PageObjectList& objects) {
        objects.insert(objects.end(), boxes.begin(), boxes.end());
    });
    // The last box becomes the default; back() is valid because checkBoxColumn returns at least
    // one box.
    host.page.defaultPropValues()[static_cast<int>(T::CheckBox)] = boxes.back();
    state_.tool.toolActive = false;
    host.page.press().currentObjectIndex = host.page.document().count() - 1;
    host.page.savePage();
}

void ObjectCreator::addRecord(const contracts::PageEditorHost& host, int x, int y) {
    const QString start = host.page.pageCode() + QStringLiteral("R");
    // This path serves only to find the folder of the learner's recordings; the file itself need
    // not exist.
    const QString anyRecording = platform::resolvePath(
        services_.paths.filePath(start + QStringLiteral(".wav"), {.mode = core::PathManager::LearnerSounds}));
    const QStringList names = QDir(QFileInfo(anyRecording).absolutePath()).entryList(QDir::Files);
    const std::optional<QString> number = getLastRecordedVoiceNumber(start, names, services_.book);
    if (!number) {
        qCWarning(lcEditor) << "no recording number left for" << start;
        services_.messages.showMessageForm(
            {QStringLiteral(
                 "Every recording number of this page is taken: no new recording can be made here."),
             1, false, 0, QString()});
        return;
    }
    const QString name = start + *number;
    PageObject o = newRecord(static_cast<int>(T::Record), pagePoint(host, x, y));
    host.sounds.closePageAudio();
    // The copy reports no result: the object is created even when the template could not be
    // copied.
    copyRecordingTemplate(name);
    fillNewObject(o.type, o, host.page.defaultPropValues());
    // Set after fillNewObject, so that the recording's name is what remains in the text.
    o.text = name;
    o.fileType = coursedata::getActiveFileType(host.page.checkAnswersDown());
    host.page.document().appendObject(o);
    host.page.savePage();
    state_.tool.toolActive = false;
}

void ObjectCreator::copyRecordingTemplate(const QString& recordingName) {
    const QString target = platform::resolvePath(services_.paths.filePath(
        recordingName + QStringLiteral(".wav"), {.mode = core::PathManager::LearnerSounds}));
    // The disc is asked for before the template's path is resolved, since the template is course
    // data. The function may be unset, and calling an empty one would throw.
    if (services_.ensureCourseDisc)
        services_.ensureCourseDisc(1);
    const QString source = platform::resolvePath(services_.paths.filePath(
        recordingTemplateName(), {.courseData = true, .mode = core::PathManager::SharedSounds}));
    // An existing recording is the learner's own work and must not be replaced.
    if (target.isEmpty() || QFileInfo::exists(target)) {
        qCWarning(lcEditor) << "the recording is there already, not copied over:" << target;
        return;
    }
    if (source.isEmpty() || !QFileInfo(source).isFile()) {
        // Looked up for every new Record object; the course's lack is noted once a run.
        if (platform::firstNoteOfMissingFile(source))
            qCWarning(lcEditor) << "the recording template is missing:" << source;
        return;
    }
    // Like every save, nothing is copied into learner data that another program keeps now.
    if (QString why; !platform::keepWriteTarget(target, &why)) {
        qCWarning(lcEditor).noquote() << "the recording template is not copied to" << target << "-" << why;
        return;
    }
    if (!QFile::copy(source, target)) {
        qCWarning(lcEditor) << "cannot copy the recording template to" << target;
        return;
    }
    // QFile::copy carries the source's permissions over, so a template on a read-only disc would
    // give a recording that cannot be written. The write bits are added to those already there.
    QFile::setPermissions(target,
                          QFile::permissions(target) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
}

}  // namespace editor
