#pragma once
#include <QDomDocument>
#include <QString>

#include "coursedata/outcome.h"
#include "platform/files/guardedsave.h"

namespace core {
class PathManager;
struct ModeSwitches;
}  // namespace core

namespace coursedata {

// A learner's progress file of one book (e.g. "Book1.xml" in the learner's folder) and its
// backup copy ("Book1_Back.xml" beside it). Nothing is kept between calls: each operation
// loads the file, changes it and saves it. A save writes only over the file its document was
// loaded from: when another program or window saved the file in between, the save is refused
// (ChangedOnDisk) and the caller loads the newer file and makes its change on that.
class ProgressFile {
public:
    enum class Save {
        Saved,
        ChangedOnDisk,  // the file is no longer the one loaded; nothing was written
        NotSaved,       // a document that must not be written, or a write that failed
    };

    // `modes`: the mode switches of the program (or a test), read at each load: the author is
    // told of a damaged file in design mode, and the recorder's debug messages follow debugMode.
    ProgressFile(const core::PathManager& paths, const core::ModeSwitches& modes);

    const core::ModeSwitches& modes() const { return modes_; }

    // `ModuleXML.LoadXMLFile`. A good load refreshes the backup copy. A file that is missing or
    // does not parse is replaced by its backup copy, when there is one, and loaded again. False
    // when the document holds no loaded file, or when the backup copy (or the file from it)
    // could not be written, which `notSaved` then tells; the document is empty unless a file
    // was loaded. In design mode a missing or damaged file gives the author a message (before
    // its backup copy is tried). `loaded` receives the file as it was loaded, the basis of a
    // later save of the document.
    Outcome loadXMLFile(QDomDocument& document, const QString& fileName,
                        platform::FileSnapshot* loaded = nullptr) const;

    // Writes the document over the file in one atomic step, when the file still is `basis`
    // (what the document was loaded from), which then becomes what was written. A document
    // without a root element, or one whose file would not load again, is never written. When the
    // file could not be written, or changed since it was loaded, `notSaved` receives what was
    // not saved, where and why.
    Save saveXMLFile(const QDomDocument& document, const QString& fileName, platform::FileSnapshot& basis,
                     QString* notSaved = nullptr) const;

    // Held around a load, its changes and their saves, so that no other program's save of the
    // file gets in between (platform::FolderWriteLock on the file's folder). Where it cannot be
    // taken the change goes on without it, and the log says so; each save tries it again.
    platform::FolderWriteLock lockForChange(const QString& fileName) const;

    // True when the file exists.
    bool exists(const QString& fileName) const;

    // The file's path on this machine; empty for an empty name.
    QString nativePath(const QString& fileName) const;

    // The name of the backup copy: the name less its last four characters, then "_Back.xml".
    static QString backupFileName(const QString& fileName);

private:
    const core::PathManager& paths_;
    const core::ModeSwitches& modes_;
};

}  // namespace coursedata
