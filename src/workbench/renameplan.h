#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// Renames and copies of the workbench that give files new names in one folder. The course is
// read without regard to case, so two names that differ only in case are one name here.
namespace workbench {

struct RenameStep {
    QString sourcePath;  // native path of the file
    QString targetName;  // its new name in the target folder
};

struct RenamePlan {
    std::vector<RenameStep> steps;  // the steps that may go ahead
    QStringList refused;            // one line per refused target, naming its files
};

// Sorts out the steps that would lose a file: every step whose target name another step also
// takes, and, unless `overwriteExisting`, every step whose target is already a file of the
// folder (other than its own source).
RenamePlan planRenames(const std::vector<RenameStep>& steps, const QString& nativeTargetFolder,
                       bool overwriteExisting);

}  // namespace workbench
