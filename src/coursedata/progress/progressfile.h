#pragma once
#include <QDomDocument>
#include <QString>

#include "coursedata/outcome.h"

namespace core {
class PathManager;
}  // namespace core

namespace coursedata {

// A learner's progress file of one book (e.g. "Book1.xml" in the learner's folder) and its
// backup copy ("Book1_Back.xml" beside it). Nothing is kept between calls: each operation
// loads the file, changes it and saves it at once.
class ProgressFile {
public:
    explicit ProgressFile(const core::PathManager& paths);

    // `ModuleXML.LoadXMLFile`. A good load refreshes the backup copy. A file that is missing or
    // does not parse is replaced by its backup copy, when there is one, and loaded again. False
    // when the document holds no loaded file, or when the backup copy (or the file from it)
    // could not be written, which `notSaved` then tells; the document is empty unless a file
    // was loaded. In design mode a missing or damaged file gives the author a message (before
    // its backup copy is tried).
    Outcome loadXMLFile(QDomDocument& document, const QString& fileName) const;

    // Writes the document over the file in one atomic step. A document without a root element,
    // or one whose file would not load again, is never written. False when it was not; when the
    // file could not be written, `notSaved` receives what was not saved, where and why.
    bool saveXMLFile(const QDomDocument& document, const QString& fileName, QString* notSaved = nullptr) const;

    // True when the file exists.
    bool exists(const QString& fileName) const;

    // The file's path on this machine; empty for an empty name.
    QString nativePath(const QString& fileName) const;

    // The name of the backup copy: the name less its last four characters, then "_Back.xml".
    static QString backupFileName(const QString& fileName);

private:
    const core::PathManager& paths_;
};

}  // namespace coursedata
