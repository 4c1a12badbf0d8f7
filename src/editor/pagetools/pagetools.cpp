/*
 * Edits the page's object list in place and switches the write permission of its files, with no
 * window of its own. The list comes from the caller, and so does the yes-or-no question, as a
 * function, which keeps these steps free of the editor's state. Deletion here is a mark on the
 * object, so the records keep their places and indexes.
 */
#include "editor/pagetools/pagetools.h"

#include <QFile>
#include <QFileInfo>
#include <limits>

#include "core/paths/pathmanager.h"
#include "coursedata/pageobjects/pageobjectfields.h"
#include "editor/logging.h"
#include "platform/files/winpath.h"

namespace editor {
namespace {

using coursedata::PageObject;
using T = coursedata::PageObjectType;

constexpr int ExtraControlSize = 4;

}  // namespace

void sortDialogs(coursedata::PageObjectList& objects, int rolePlayIndex, const PageObject& currentObject) {
    const int count = static_cast<int>(objects.size());
    if (rolePlayIndex < 0 || rolePlayIndex >= count)
        return;
    const qint32 backColor = objects[static_cast<size_t>(rolePlayIndex)].backColor;
    const bool fits =
        backColor >= std::numeric_limits<qint16>::min() && backColor <= std::numeric_limits<qint16>::max();
    // A colour outside 16 bits counts as character 0 and leaves the lines' colours alone: -3 stays
    // -3, but -40000 becomes 0.
    const qint16 character = fits ? static_cast<qint16>(backColor) : 0;
    const QString text = coursedata::fieldText(currentObject.text);
    // Without a colon the whole text is the name; "s12 : a:b" gives "s12".
    const QString sound = text.left(text.indexOf(u':') < 0 ? text.size() : text.indexOf(u':')).trimmed();

    struct Entry {
        int index;
        bool marked;
        qint32 key;
    };
    std::vector<Entry> entries;
    for (int i = 0; i < count; ++i) {
        const PageObject& o = objects[static_cast<size_t>(i)];
        const bool marked = coursedata::isScriptLine(o) && coursedata::trimmedFieldText(o.picID) == sound;
        // Objects that are not lines join the exchange with key 0 and can reorder lines of equal
        // start. With lines A and B both at 500, followed by a picture, the picture swaps with A,
        // giving picture, B, A, so B gets number 1. Leaving the other objects out would change the
        // numbering.
        entries.push_back({i, marked, marked ? coursedata::scriptLineStartMs(o) : 0});
    }
    // The exchange procedure of the original: lines with equal starts end in the order it gives.
    for (size_t p = 0; p < entries.size(); ++p) {
        for (size_t q = p + 1; q < entries.size(); ++q) {
            if (entries[q].key < entries[p].key)
                std::swap(entries[p], entries[q]);
        }
    }
    int number = 0;
    for (const Entry& e : entries) {
        if (!e.marked)
            continue;
        PageObject& line = objects[static_cast<size_t>(e.index)];
        line.picmask = QString::number(++number);
        if (character < 0)
            line.color = character;
    }
}

QString extraControlQuestion(const PageObject& object) {
    return QStringLiteral("Do you want to delete this extra control?\r\nthe control type is:") +
           coursedata::getObjectTypeName(object.type);
}

void delExtraControls(coursedata::PageObjectList& objects,
                      const std::function<bool(const QString&)>& askDelete) {
    for (PageObject& o : objects) {
        if (o.lock)
            continue;
        // Absolute differences let a reversed box count too: left 100 and right 97 is 3 wide. The
        // question comes last, so it is put only when both sides fit.
        if (std::abs(o.left - o.right) <= ExtraControlSize &&
            std::abs(o.top - o.bottom) <= ExtraControlSize && askDelete(extraControlQuestion(o)))
            o.lock = true;
        if (o.isType(T::CheckBox) && coursedata::trimmedFieldText(o.text).isEmpty() &&
            askDelete(extraControlQuestion(o)))
            o.lock = true;
    }
}

int convertTextToTextBox(coursedata::PageObjectList& objects) {
    int changed = 0;
    for (PageObject& o : objects) {
        if (!o.isType(T::Text) ||
            o.fileType != static_cast<quint8>(coursedata::PageObjectFileKind::CorrectAnswers))
            continue;
        o.type = static_cast<quint8>(T::TextBox);
        o.font.fontBold = true;
        o.font.fontSize = 12;
        // The top edge stays and the height is fixed: top 40 gives bottom 58.
        o.bottom = o.top + 18;
        ++changed;
    }
    return changed;
}

QStringList authoredPageFileNames(const QString& pageCode) {
    return {pageCode + QStringLiteral(".con"), pageCode + QStringLiteral(".Can")};
}

ReadOnlyOutcome setPageFilesReadOnly(const core::PathManager& paths, const QString& pageCode, bool readOnly) {
    ReadOnlyOutcome outcome;
    for (const QString& name : authoredPageFileNames(pageCode)) {
        const QString native = platform::resolvePath(paths.filePath(name, {.courseData = true}));
        if (native.isEmpty() || !QFileInfo(native).isFile())
            continue;
        // Starting from the present permissions keeps the read and execute bits as they were.
        QFileDevice::Permissions permissions = QFile::permissions(native);
        // Protecting clears the write bits of owner, group and others, while lifting gives writing
        // back to the owner alone.
        if (readOnly)
            permissions &= ~(QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup |
                             QFileDevice::WriteOther);
        else
            permissions |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
        if (!QFile::setPermissions(native, permissions)) {
            qCWarning(lcEditor) << "cannot change the write permission of" << native;
            outcome.failed << native;
        }
        // The real state: permission bits, which root's writes would ignore too.
        const bool nowReadOnly = !(QFile::permissions(native) & QFileDevice::WriteOwner);
        // anyFile is still false for the first file found, so that file decides readOnly and a
        // later one cannot overwrite it.
        if (!outcome.anyFile)
            outcome.readOnly = nowReadOnly;
        outcome.anyFile = true;
    }
    return outcome;
}

}  // namespace editor
