/*
 * Splits the wanted renames into steps that may go ahead and refusals with a reason. A first pass
 * groups the sources by lower-case target name, so the second pass can judge each step knowing
 * which others want the same name.
 */
#include "workbench/renameplan.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace workbench {

RenamePlan planRenames(const std::vector<RenameStep>& steps, const QString& nativeTargetFolder,
                       bool overwriteExisting) {
    QHash<QString, QStringList> sourcesByTarget;
    for (const RenameStep& step : steps)
        sourcesByTarget[step.targetName.toLower()].append(QFileInfo(step.sourcePath).fileName());

    // With overwriting allowed this set stays empty, and the test for existing names refuses
    // nothing.
    QSet<QString> existing;
    if (!overwriteExisting) {
        for (const QString& name :
             QDir(nativeTargetFolder).entryList(QDir::Files | QDir::Hidden | QDir::System))
            existing.insert(name.toLower());
    }

    RenamePlan plan;
    QSet<QString> reported;
    const QString folder = QDir(nativeTargetFolder).absolutePath();
    for (const RenameStep& step : steps) {
        const QString key = step.targetName.toLower();
        const QFileInfo source(step.sourcePath);
        // Lets a step through that changes only the case of a name within the folder, since the
        // file it finds there is its own source.
        const bool ownName = source.absolutePath() == folder && source.fileName().toLower() == key;
        const QStringList& sharing = sourcesByTarget.value(key);
        if (sharing.size() > 1) {
            // The line names all the sources of the group, so only the group's first step adds
            // one.
            if (!reported.contains(key)) {
                reported.insert(key);
                plan.refused.append(QStringLiteral("%1 would be the name of %2")
                                        .arg(step.targetName, sharing.join(QStringLiteral(", "))));
            }
            continue;
        }
        // A name held by a file that another step would rename away still counts as taken.
        if (existing.contains(key) && !ownName) {
            plan.refused.append(QStringLiteral("%1 already exists; %2 keeps its name")
                                    .arg(step.targetName, source.fileName()));
            continue;
        }
        plan.steps.push_back(step);
    }
    return plan;
}

}  // namespace workbench
