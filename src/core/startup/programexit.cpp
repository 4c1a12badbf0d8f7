/*
 * Releases the resource library and the fonts, then terminates or, inside runReturningOnEnd, only
 * records the end, so the steps must test hasEnded() and stop by themselves.
 */
#include "core/startup/programexit.h"

#include "core/messages/messageboxes.h"
#include "core/paths/pathmanager.h"
#include "core/state/appstate.h"
#include "platform/files/winpath.h"
#include "platform/fonts/programfonts.h"

namespace core {

ProgramExit::ProgramExit(MessageBoxes& messages, PathManager& paths, platform::ProgramFonts& fonts,
                         Terminate terminate)
    : messages_(messages), paths_(paths), fonts_(fonts), terminate_(std::move(terminate)) {}

void ProgramExit::exitProgram() {
    if (appState().modes.debugMode)
        messages_.msgBox(QStringLiteral("Exit Happened Here"));
    appState().edition.resourceDllHandle.reset();
    for (const QString& font : {QStringLiteral("Velmor.fon"), QStringLiteral("Deh_f1.fon")})
        fonts_.removeFontFile(platform::resolvePath(paths_.filePath(font, {.courseData = true})));
    // Set before terminating, because code after terminate_ may not run.
    ended_ = true;
    if (terminate_ && !returnOnEnd_)
        terminate_();
}

bool ProgramExit::runReturningOnEnd(const std::function<void()>& steps) {
    returnOnEnd_ = true;
    steps();
    returnOnEnd_ = false;
    // The flag is copied and then cleared, so an end in this run is not reported again by the
    // next.
    const bool ended = ended_;
    ended_ = false;
    return !ended;
}

}  // namespace core
