/*
 * Sets up the page editor and the dialogs it opens. The three dialog sets are built first, since
 * the editor is given references to them; all of them work on the program's core services and on
 * the book and sound link in the application state. Values that can change during a run are handed
 * over as functions and fetched when called.
 */
#include "app/setup/editorsetup.h"

#include "app/setup/programcore.h"
#include "app/setup/speechsetup.h"
#include "app/userfolders.h"
#include "core/state/appstate.h"
#include "dictionary/window/dictionarywindows.h"
#include "platform/media/waveaudiodevice.h"

namespace app {
namespace {

// What the page editor's dialogs take from the program when one opens.
editor::DialogSettings dialogSettingsFromAppState() {
    // Copies the state as it stands at the call, so a dialog's settings do not follow later
    // changes.
    const core::AppState& state = core::appState();
    editor::DialogSettings settings;
    settings.designMode = state.modes.designMode;
    // Both switches are needed: a learner's "on" counts for nothing in a run where voice commands
    // are not available.
    settings.voiceCommandsOn = state.modes.voiceCommandAvailable && state.modes.voiceCommandOn;
    settings.resources = state.edition.resourceDllHandle;
    settings.programFolder = state.paths.programFolder;
    settings.dataRoot = state.paths.dataRoot;
    settings.bookCode = state.edition.bookCode;
    return settings;
}

}  // namespace

// The header must keep `editor` declared after the dialog members it refers to. The callbacks
// capture `core` by reference, so it has to outlive this struct.
EditorSetup::EditorSetup(ProgramCore& core, SpeechSetup& speech, dictionary::DictionaryWindows& dictionary)
    : objectDialogs({core.messages, dialogSettingsFromAppState, core::appState().soundLink,
                     &speech.voiceCommands, &core.dialogs}),
      speechDialogs(speech.recorderWindows, {core.paths, core.messages, core.dialogs, dictionary,
                                             [] { return std::make_unique<platform::WaveAudioDevice>(); }}),
      movieDialogs(core.messages, core.dialogs),
      editor({.paths = core.paths,
              .messages = core.messages,
              .book = core::appState().book,
              .soundLink = core::appState().soundLink,
              .dialogSettings = dialogSettingsFromAppState,
              .newObjectDialogs = objectDialogs,
              .speechDialogs = speechDialogs,
              .movieDialogs = movieDialogs,
              .getMessageText = [&core](int number) { return core.messageTexts.getMessageText(number); },
              .objectDialogs = &objectDialogs,
              .voice = &speech.voiceCommands,
              // The program setting "SpellDictionaryFolder" names another folder than the
              // dictionary package's.
              .spellingFiles =
                  [&core] {
                      // Looked up at each call, so a changed setting is picked up without building
                      // the editor again.
                      return editor::SpellingFiles{
                          core.settings.getProgramSetting(QStringLiteral("SpellDictionaryFolder")),
                          userDictionaryFile()};
                  },
              .commonDialogs = &core.dialogs,
              .ensureCourseDisc = [&core](int style) { core.disc.ensureCourseDisc(style); }}) {
}

}  // namespace app
