/*
 * Both classes pass their message box and a window's name to one shared helper, sayNotAvailable.
 * The record and the runner stay unnamed parameters, so no dialog is run and the caller finds the
 * object just as it was handed over.
 */
#include "editor/dialogs/neighbourdialogs.h"

#include "editor/dialogs/objectdialogs.h"

namespace editor {

void InterimSpeechDialogs::formRec(coursedata::PageObject&, const contracts::RecorderPageAudio&,
                                   const DialogRunner&) {
    sayNotAvailable(messages_, QStringLiteral("The recorder window"));
}

void InterimSpeechDialogs::formSoundScript(coursedata::PageObject&, contracts::SoundScriptWave,
                                           const DialogRunner&) {
    sayNotAvailable(messages_, QStringLiteral("The sound-script editor"));
}

void InterimMovieDialogs::formMovie(coursedata::PageObject&, const DialogRunner&) {
    sayNotAvailable(messages_, QStringLiteral("The film dialog"));
}

void InterimMovieDialogs::formRolePlay1(coursedata::PageObject&, const DialogRunner&) {
    sayNotAvailable(messages_, QStringLiteral("The role-play dialog"));
}

}  // namespace editor
