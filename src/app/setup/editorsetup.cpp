#include "app/setup/editorsetup.h"

#include "app/setup/programcore.h"
#include "app/setup/speechsetup.h"
#include "app/userfolders.h"
#include "dictionary/window/dictionarywindows.h"
#include "platform/media/waveaudiodevice.h"

namespace app {

EditorSetup::EditorSetup(ProgramCore& core, SpeechSetup& speech, dictionary::DictionaryWindows& dictionary)
    : objectDialogs(core.messages, &speech.voiceCommands, &core.dialogs),
      speechDialogs(speech.recorderWindows, {core.paths, core.messages, core.dialogs, dictionary,
                                             [] { return std::make_unique<platform::WaveAudioDevice>(); }}),
      movieDialogs(core.messages, core.dialogs),
      editor({.paths = core.paths,
              .messages = core.messages,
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
                      return editor::SpellingFiles{
                          core.settings.getProgramSetting(QStringLiteral("SpellDictionaryFolder")),
                          userDictionaryFile()};
                  },
              .commonDialogs = &core.dialogs}) {
}

}  // namespace app
