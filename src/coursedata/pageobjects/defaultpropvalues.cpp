/*
 * Loads default property records from "param1.def" and saves them back without losing what others
 * have stored there meanwhile. slots_ holds the current values and asRead_ their state at the last
 * successful read or write; a slot that differs between the two was changed here. Writing merges
 * just those slots into the file's present content.
 */
#include "coursedata/pageobjects/defaultpropvalues.h"

#include <QFile>
#include <QFileInfo>

#include "core/paths/pathmanager.h"
#include "coursedata/logging.h"
#include "coursedata/pageobjects/pageobjectcodec.h"
#include "platform/files/guardedsave.h"
#include "platform/files/winpath.h"

namespace coursedata {

QString DefaultPropValues::filePath(const core::PathManager& paths) {
    return platform::resolvePath(paths.filePath(QStringLiteral("param1.def")));
}

bool DefaultPropValues::read(const QString& nativePath) {
    const QFileInfo info(nativePath);
    if (!info.isFile() || info.size() < 1) {
        // A missing or empty file is no failure: the present values stay and become the base for
        // finding later changes.
        asRead_ = slots_;
        return true;
    }
    QFile file(nativePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcCoursedata) << "cannot read" << nativePath << file.errorString();
        return false;
    }
    const QByteArray bytes = file.read(qint64{RecordsInFile} * PageObjectRecordSize);
    const std::vector<PageObject> records = decodePageObjects(bytes);
    // A file with fewer records fills only the first slots; the others keep their values.
    for (size_t i = 0; i < records.size(); ++i)
        slots_[i] = records[i];
    asRead_ = slots_;
    return true;
}

bool DefaultPropValues::write(const QString& nativePath) const {
    QString error;
    const platform::FileChange result = platform::changeFile(
        nativePath,
        [this](const platform::FileSnapshot& current) -> std::optional<QByteArray> {
            const QByteArray& old = current.bytes;
            const std::vector<PageObject> stored =
                decodePageObjects(old.left(qsizetype{RecordsInFile} * PageObjectRecordSize));
            QByteArray bytes;
            bytes.reserve(std::max<qsizetype>(old.size(), qsizetype{RecordsInFile} * PageObjectRecordSize));
            for (int i = 0; i < RecordsInFile; ++i) {
                // If slot 2 was changed here and slot 5 in the file since the last read, the saved
                // file holds both changes. A slot the file lacks is taken from memory.
                const bool changedHere = slots_[i] != asRead_[i];
                const bool inFile = size_t(i) < stored.size();
                bytes.append(encodePageObject(changedHere || !inFile ? slots_[i] : stored[size_t(i)]));
            }
            // Bytes behind the records are carried over unchanged.
            if (old.size() > bytes.size())
                bytes.append(old.mid(bytes.size()));
            // No rewrite when nothing would differ; a missing file is still created.
            if (current.exists && bytes == old)
                return std::nullopt;
            return bytes;
        },
        platform::FileAccess::Shared, &error);
    switch (result) {
    case platform::FileChange::Saved:
    // slots_ does not take over records merged from the file, but they now count as unchanged, so
    // the next write keeps the file's version again.
    case platform::FileChange::LeftAlone: asRead_ = slots_; return true;
    case platform::FileChange::Unreadable:
        qCWarning(lcCoursedata) << "not saved over an unreadable file:" << nativePath;
        return false;
    case platform::FileChange::Failed: break;
    }
    // asRead_ is untouched on failure, so the changes are still pending for the next write.
    qCWarning(lcCoursedata) << "cannot save" << nativePath << error;
    return false;
}

}  // namespace coursedata
