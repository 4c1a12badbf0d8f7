/*
 * Turns start-up failures into message boxes and log lines, and adds font files for the run.
 * reportMissingResourceLibrary goes through reportStartupError, which chooses the box by code,
 * while courseNotFoundText only builds its text and leaves the showing to its caller. What happens
 * after a report is up to the caller.
 */
#include "core/startup/startupreports.h"

#include <QFileInfo>

#include "core/files/files.h"
#include "core/logging.h"
#include "core/messages/messageboxes.h"
#include "core/startup/programcaption.h"
#include "core/state/appstate.h"
#include "core/text/pathtext.h"
#include "platform/files/winpath.h"
#include "platform/fonts/programfonts.h"

namespace core {

bool reportStartupError(MessageBoxes& messages, qint16 code, const QString& text) {
    switch (code) {
    case startuperror::LibraryMissing:
        // value_or gives the box an empty title when there is no program caption.
        messages.msgBox(QStringLiteral("File Not Found:") + text, msgbox::OkOnly | msgbox::Critical,
                        getProgramCaption().value_or(QString()));
        break;
    case startuperror::FileMissing:
        messages.showMessageForm({QStringLiteral("File Not Found:") + text, 1, false, 0, QString()});
        break;
    case startuperror::FontsNotLoaded:
        messages.showMessageForm({QStringLiteral("Can't Load Font Files"), 1, false, 0, QString()});
        break;
    default:
        break;
    }
    // The constant false lets a failing caller report and return in one statement.
    return false;
}

void reportMissingResourceLibrary(MessageBoxes& messages, const QString& fileName, const QString& lookedFor) {
    reportStartupError(messages, startuperror::LibraryMissing,
                       fileName + QStringLiteral("\n\nIt was looked for at:\n") + lookedFor);
}

QString courseNotFoundText(const QString& lookedFor, const QString& settingName) {
    return QStringLiteral("Course Not Found\r\n\r\nIt was looked for at:\r\n") + lookedFor +
           QStringLiteral("\r\nin the folder that the setting \"") + settingName +
           QStringLiteral("\" names.\r\n\r\nOK looks again (when the drive that holds the course is "
                          "connected), Cancel ends the program.");
}

void traceMessage(MessageBoxes& messages, const QString& text) {
    if (appState().modes.debugMode && appState().modes.traceMode)
        messages.msgBox(text);
}

int loadProgramFont(platform::ProgramFonts& fonts, const QString& pathText) {
    QString path = pathText;
    // A file that cannot be read is replaced by its bare name under the system fonts: a missing
    // D:\Kit\a.ttf becomes /usr/share/Fonts\a.ttf, whose mixed separators are left to resolvePath.
    // The fallback is not tested here; if it is missing too, the count below shows it.
    if (!fileExists(path))
        path = getWindowsFolder() + QStringLiteral("Fonts\\") + getFileName(path);
    const int added = fonts.addFontFile(platform::resolvePath(path));
    if (added <= 0)
        qCWarning(lcCore) << "no font added from" << pathText;
    return added;
}

}  // namespace core
