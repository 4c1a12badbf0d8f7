/*
 * Changes fields of the fixed-size records in page object files. Each command supplies only a
 * small function that edits one decoded object and tells whether it changed; rewriteFiles runs it
 * over the listed files, and rewriteFile loads, patches and saves one of them. Counts and failed
 * names gather in one report that is passed down through these calls. A file that fails is noted
 * and the run goes on with the next.
 */
#include "workbench/pageobjectrewrites.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <functional>
#include <limits>

#include "coursedata/pageobjects/pageobjectcodec.h"
#include "platform/files/atomicsave.h"
#include "workbench/logging.h"
#include "workbench/wavenames.h"

namespace workbench {
namespace {

// Changes one object; true when it changed anything.
using ObjectChange = std::function<bool(coursedata::PageObject&)>;

// n = length / 1244 records are read, changed and written back in place; a file without a
// whole record is left as it is.
bool rewriteFile(const QString& path, const ObjectChange& change, bool readOnlyAfter, RewriteReport& report) {
    // The separate existence test makes a missing file a failure even if the read gives a value
    // for it.
    const std::optional<QByteArray> read = platform::readFileForChange(path);
    if (!read || !QFile::exists(path)) {
        qCWarning(lcWorkbench) << "cannot read the object file" << path;
        return false;
    }
    QByteArray bytes = *read;
    // The division drops a partial record: 3000 bytes give 2 records, and the last 512 bytes are
    // carried over as they are.
    const qsizetype count = bytes.size() / coursedata::PageObjectRecordSize;
    if (count == 0)
        return true;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype at = i * coursedata::PageObjectRecordSize;
        coursedata::PageObject object =
            coursedata::decodePageObject(QByteArrayView(bytes).sliced(at, coursedata::PageObjectRecordSize));
        if (change(object)) {
            // The encoded object must have exactly the record size, or the replacement would shift
            // the records after it.
            bytes.replace(at, coursedata::PageObjectRecordSize, coursedata::encodePageObject(object));
            ++report.objectsChanged;
        }
    }
    // A file left read-only by an earlier run must be made writable before the save. The save
    // happens even when no object changed, so such a file still counts as written and gets the
    // attribute asked for.
    setReadOnlyAttribute(path, false);
    QString error;
    if (!platform::saveFileAtomically(path, bytes, platform::FileAccess::Shared, &error)) {
        qCWarning(lcWorkbench) << "cannot write the object file" << path << error;
        return false;
    }
    setReadOnlyAttribute(path, readOnlyAfter);
    ++report.filesWritten;
    return true;
}

RewriteReport rewriteFiles(const QString& nativeFolder, const QStringList& fileNames,
                           const ObjectChange& change, bool readOnlyAfter, const CaptionProgress& progress,
                           bool fromForm) {
    RewriteReport report;
    const int total = static_cast<int>(fileNames.size());
    for (int i = 0; i < total; ++i) {
        const QString path = QDir(nativeFolder).filePath(fileNames[i]);
        if (!rewriteFile(path, change, readOnlyAfter, report))
            report.failed.append(fileNames[i]);
        // Progress counts a failed file too, so the number still reaches the total. fromForm
        // chooses between the caption with the total and the bare number.
        if (progress)
            progress(fromForm ? fromCaption(i + 1, total) : QString::number(i + 1));
    }
    return report;
}

// Round half to even, as the original's integer conversion did; kept inside the field's range.
template <typename T>
T scaled(T value) {
    // nearbyint follows the current rounding mode, which by default takes halves to even: 680
    // gives 907.8 and so 908, 100 gives 133.5 and so 134.
    const double exact = std::nearbyint(static_cast<double>(value) * 1.335);
    constexpr double low = std::numeric_limits<T>::min();
    constexpr double high = std::numeric_limits<T>::max();
    // The limits apply before the cast, because casting a double outside the type's range is
    // undefined. In a signed 16-bit field 30000 would become 40050 and is held at 32767.
    return static_cast<T>(exact < low ? low : (exact > high ? high : exact));
}

}  // namespace

bool setReadOnlyAttribute(const QString& nativePath, bool readOnly) {
    constexpr QFileDevice::Permissions writable =
        QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    QFileDevice::Permissions permissions = QFile::permissions(nativePath);
    // Setting the attribute takes the write right from everyone, but clearing it gives the right
    // back to the owner and the current user alone; a group's write right does not return.
    if (readOnly)
        permissions &= ~writable;
    else
        permissions |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    return QFile::setPermissions(nativePath, permissions);
}

RewriteReport cmdChangeWaveFileName(const QString& nativeFolder, const QStringList& fileNames,
                                    const CaptionProgress& progress) {
    auto renameField = [](QString& field) {
        // The empty test must come first, since at(0) needs a character to look at.
        if (field.isEmpty() || field.at(0) == QChar(0))
            return false;
        const QString renamed = changeWaveFileNameAdd1toLeft(field);
        if (renamed == field)
            return false;
        field = renamed;
        return true;
    };
    // renameField is captured by reference, so this function must not outlive the call;
    // rewriteFiles has finished with it when it returns.
    const ObjectChange change = [&renameField](coursedata::PageObject& o) {
        if (o.isType(coursedata::PageObjectType::Sound))
            return renameField(o.text);
        if (isScriptLine(o))
            return renameField(o.picID);
        return false;
    };
    return rewriteFiles(nativeFolder, fileNames, change, true, progress, true);
}

RewriteReport cmdChangeProperties(const QString& nativeFolder, const QStringList& fileNames,
                                  const CaptionProgress& progress) {
    const ObjectChange change = [](coursedata::PageObject& o) {
        // A script line that is already invisible reports no change, so a second run counts no
        // objects.
        if (!isScriptLine(o) || o.invisible)
            return false;
        o.invisible = true;
        return true;
    };
    return rewriteFiles(nativeFolder, fileNames, change, true, progress, false);
}

RewriteReport cmdChangeProperties680To908(const QString& nativeFolder, const QStringList& fileNames,
                                          const CaptionProgress& progress) {
    const ObjectChange change = [](coursedata::PageObject& o) {
        // Nothing marks a file as converted, so a second run enlarges it again: 680 becomes 908
        // and then 1212.
        o.left = scaled(o.left);
        o.top = scaled(o.top);
        o.right = scaled(o.right);
        o.bottom = scaled(o.bottom);
        if (o.font.fontSize > 0)
            o.font.fontSize = scaled(o.font.fontSize);
        // Every object counts as changed, even one whose numbers stay the same, such as a
        // rectangle of zeros.
        return true;
    };
    return rewriteFiles(nativeFolder, fileNames, change, false, progress, false);
}

}  // namespace workbench
