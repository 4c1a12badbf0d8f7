/*
 * Builds the speech windows and answers what they ask of the program. The sentence, pronunciation
 * and voice-command windows are handed callbacks, and each call puts together a fresh bundle of
 * services. The result of srServices goes into both the sentence and the pronunciation bundle, and
 * the voice comparison borrows the pronunciation bundle's device maker. The bundles lead back to
 * this object through pointers and lambdas, so they must not be used once it is gone.
 */
#include "app/setup/speechsetup.h"

#include "app/setup/learnersetup.h"
#include "app/setup/programcore.h"
#include "app/setup/programsound.h"
#include "core/editions/editionbehaviour.h"
#include "core/state/appstate.h"
#include "coursedata/archives/extractors.h"
#include "platform/media/waveaudiodevice.h"
#include "speech/audio/recordingtemplate.h"

namespace app {

// sentenceWindows is built before pronunciationWindows, yet its services refer to the latter. The
// callback puts that off, so it must not run during construction.
SpeechSetup::SpeechSetup(int editionId, ProgramCore& core, ProgramSound& sound, LearnerSetup& learners)
    : editionId_(editionId),
      core_(core),
      sound_(sound),
      learners_(learners),
      engineCheck([&core] { core.componentChecks.checkSpeechEngine(); }),
      voiceCommands({[this] { return srServices(); },
                     [&core](const QString& key) { return core.settings.getProgramFlag(key); },
                     [&core](const QString& key, bool value) { core.settings.setProgramFlag(key, value); },
                     [] { return core::appState().edition.resourceDllHandle.get(); },
                     {}}),
      recorderWindows({core.paths, core.messages, voiceCommands}),
      sentenceWindows([this] { return sentenceWindowServices(); }),
      pronunciationWindows(core_.messages, [this] { return pronunciationServices(); },
                           [this] { return voiceComparisonServices(); }) {
}

speech::SrServices SpeechSetup::srServices() {
    speech::SrServices services;
    services.programSetting = [this](const QString& key) { return core_.settings.getProgramSetting(key); };
    // Each bundle points to the same check object, which is how the check can count its runs
    // across windows.
    services.engineCheck = &engineCheck;
    services.plainBox = [this](const QString& text) {
        core_.messages.msgBox(text, core::msgbox::OkOnly, QString());
    };
    core::EditionSetup build;
    build.editionId = editionId_;
    services.edition = core::editionBehaviour(build);
    // Taking the address is all that is done here, because the learner setup is constructed after
    // this object.
    services.microphoneSetup = &learners_.windows;
    return services;
}

// The sentence window plays a page's model line on the program's clip player and waits for it.
speech::SentenceWindowServices SpeechSetup::sentenceWindowServices() {
    speech::SentenceWindowServices services{
        srServices(), core_.messages, pronunciationWindows, voiceCommands, {}};
    services.hooks.playModel = [this](const contracts::SentenceRequest& request) {
        sound_.clips.playaFile(request.modelWaveFile, request.audioFrom, request.audioTo, true);
    };
    services.hooks.makeRecordDevice = [] { return std::make_unique<platform::WaveAudioDevice>(); };
    services.hooks.recordingTemplate =
        speech::recordingTemplatePath(core_.paths, QString::fromLatin1(speech::SentenceRecordingTemplate));
    return services;
}

speech::PronunciationServices SpeechSetup::pronunciationServices() {
    return {srServices(), core_.messages, voiceCommands, [this]() -> std::unique_ptr<platform::WaveAudio> {
                auto device = std::make_unique<platform::WaveAudioDevice>();
                // The level is read when the device is made; nothing here passes later volume
                // changes on to it.
                device->setOutputLevel(sound_.waveOutVolume.outputLevel());
                return device;
            }};
}

// The voice comparison takes the word's sound out of the book's word-sound archive.
speech::VoiceComparisonServices SpeechSetup::voiceComparisonServices() {
    // The bundle made here is a temporary, but its device maker captures just `this`, so the copy
    // stays usable.
    speech::VoiceComparisonServices services{core_.paths, pronunciationServices().makeDevice, {}};
    services.extractWordSound = [](const QString& word, const QString& outputPath) {
        // The paths are read at each extraction, so a data root changed after the bundle was made
        // still counts.
        const core::AppState& state = core::appState();
        return coursedata::extractWordSound(state.paths.dataRoot, word, outputPath,
                                            state.paths.archiveIndexName, state.paths.archiveDataName);
    };
    return services;
}

void SpeechSetup::loadVoiceCommandHub(bool load) {
    if (load)
        voiceCommands.load();
    else
        voiceCommands.unload();
}

}  // namespace app
