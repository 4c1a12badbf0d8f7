/*
 * Starts a separately installed program in a fixed sequence: wait for its disc, read its folder
 * from the registry, resolve and check the path, then launch it detached. Each step returns early
 * on failure, and a failure other than a cancelled disc prompt goes through refuse(), which logs
 * and shows the same text. The disc, message, registry and starter objects are held by reference,
 * so they must outlive the GrammarProgram.
 */
#include "launcher/partner/grammarprogram.h"

#include <QFileInfo>
#include <QProcess>

#include "core/disc/coursedisc.h"
#include "core/messages/messageboxes.h"
#include "core/settings/registryaccess.h"
#include "launcher/logging.h"
#include "platform/files/winpath.h"

namespace launcher {
namespace {

// Used for message text only; opening the key takes the root and the key separately. RegistryKey
// ends in a backslash, so the value name can be appended directly.
const QString kRegistryPath =
    QStringLiteral("HKEY_CURRENT_USER\\") + QString::fromLatin1(GrammarProgram::RegistryKey);

}  // namespace

bool ProcessStarter::startDetached(const QString& program) {
    // An argument list, never a command line: nothing in the path is read by a shell.
    return QProcess::startDetached(program, {});
}

GrammarProgram::GrammarProgram(core::CourseDisc& disc, core::MessageBoxes& messages,
                               core::RegistryAccess& registry, ProgramStarter& starter)
    : disc_(disc), messages_(messages), registry_(registry), starter_(starter) {
}

bool GrammarProgram::waitForDisc() {
    const QString label = QString::fromLatin1(DiscLabel);
    // The disc's root is not kept: DataRoot stays on the course data.
    QString driveRoot;
    // An answer other than Cancel searches again, so the loop ends only with the disc found or
    // with Cancel.
    while (!disc_.findDiscByLabel(label, driveRoot)) {
        const int answer = messages_.showMessageForm(
            {core::discPromptText(label), core::CourseDisc::CancelReturns, false, 0, QString()});
        if (answer == core::msgbox::Cancel)
            return false;
    }
    return true;
}

void GrammarProgram::refuse(const QString& text) {
    qCWarning(lcLauncher) << text;
    messages_.msgBox(text);
}

void GrammarProgram::start() {
    if (!waitForDisc())
        return;
    const QString valuePath = kRegistryPath + QString::fromLatin1(RegistryValue);
    core::RegistryAccess::Handle key = 0;
    QString folder;
    if (!registry_.registryOpenKey(platform::Registry::CurrentUser, QString::fromLatin1(RegistryKey), &key)) {
        refuse(QStringLiteral("The grammar program is not installed: %1 is missing.").arg(valuePath));
        return;
    }
    const bool found = registry_.registryQueryString(key, QString::fromLatin1(RegistryValue), &folder);
    // Closed before the result is judged, so the early returns below cannot leave the key open.
    registry_.registryCloseKey(key);
    if (!found || folder.trimmed().isEmpty()) {
        refuse(QStringLiteral("The grammar program is not installed: %1 is missing.").arg(valuePath));
        return;
    }
    const QString written = folder + u'\\' + QString::fromLatin1(ProgramName);
    const QString program = platform::resolvePath(written);
    const QFileInfo file(program);
    if (program.isEmpty() || !file.exists()) {
        // Names `written` because `program` may be empty here.
        refuse(QStringLiteral("The grammar program was not found: %1").arg(written));
        return;
    }
    if (!file.isFile() || !file.isExecutable()) {
        refuse(QStringLiteral("The grammar program cannot be run on this system: %1").arg(program));
        return;
    }
    if (!starter_.startDetached(file.absoluteFilePath()))
        refuse(QStringLiteral("The grammar program could not be started: %1").arg(program));
}

}  // namespace launcher
