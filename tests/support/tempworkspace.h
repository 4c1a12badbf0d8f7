#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A fresh folder per test, removed afterwards, with small helpers to lay out files in it.
class TempWorkspace {
public:
    TempWorkspace();
    QString path() const { return dir_.path(); }  // no trailing separator
    QString folderText() const { return dir_.path() + u'/'; }  // with one, as the program keeps folders
    QString filePath(const QString& relative) const;
    // Writes a file (making its folders) and returns its full path.
    QString writeFile(const QString& relative, const QByteArray& bytes) const;
    QString makeFolder(const QString& relative) const;
    QByteArray readFile(const QString& relative) const;

private:
    QTemporaryDir dir_;
};

}  // namespace testsupport
