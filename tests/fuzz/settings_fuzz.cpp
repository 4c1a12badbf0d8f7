// The settings stores from outside: the current user's store and the installer's machine-wide
// store (or, in portable mode, the one INI file) as another program left them are read as the
// program reads its options: the player options the settings dialog shows, the per-edition
// flags with their one-time copy of the installer's values, and single settings; the dialog's
// "Ok" writes the options back.
//
// Input: a flags byte (bit 0: portable mode; bit 1: engines chosen by name; bit 2: edition 2
// of the pack with the shared installer key; bits 3-7: the edition id), a byte of option
// switches and one of list choices for a second "Ok", a setting's name and text (length-
// prefixed, UTF-8), the user store and the machine store (length-prefixed), then the INI file.
//
// Properties: "Ok" on the options as read stores them so that they read back the same (a
// page-preview size of no entry comes back as the first entry, as it is written empty), and
// so do the options of a second "Ok"; an edition flag reads the same before and after its
// installer values were copied; a setting the store took reads back as written, up to a NUL.
#include <QFile>

#include "core/settings/registryaccess.h"
#include "core/settings/settingsstores.h"
#include "core/state/appstate.h"
#include "fuzz/support/fuzzinput.h"
#include "learners/settings/playeroptions.h"
#include "platform/registry/registry.h"

namespace {

using learners::PlayerOptions;

// An edition of its own for the probe of whether the store takes writes.
constexpr qint32 ProbeEdition = 9999;

// The options as they read back after "Ok" wrote them.
PlayerOptions asStored(PlayerOptions options) {
    if (options.pagePreviewSize < 0)
        options.pagePreviewSize = 0;
    return options;
}

PlayerOptions chosenOptions(PlayerOptions options, quint8 switches, quint8 choices) {
    options.soundControl2 = switches & 1;
    options.transitionOn = switches & 2;
    options.blackBackOn = switches & 4;
    options.pagePreviewOn = switches & 8;
    options.internetOnStartupOn = switches & 16;
    options.checkWritingRules = switches & 32;
    options.caseSensitive = switches & 64;
    options.playRolePlayAudio = switches & 128;
    options.pagePreviewSize = int(choices % 5) - 1;
    options.rolePlayLevel = int((choices / 5) % 3);
    options.voiceCommand = choices & 128;
    return options;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::startApplication();
    fuzzing::InputParts parts(data, size);
    const quint8 flags = parts.byte();
    const quint8 switches = parts.byte();
    const quint8 choices = parts.byte();
    const QString name = QString::fromUtf8(parts.next());
    const QString text = QString::fromUtf8(parts.next());
    const QByteArray userStore = parts.next();
    const QByteArray machineStore = parts.next();
    const QByteArray iniFile = parts.rest();

    core::AppState& state = core::appState();
    state.edition.resourceDllName = QStringLiteral("CorvelleV2.dll");
    state.edition.packSorbenne = (flags & 4) ? 200 : 0;
    state.modes.iniMode = flags & 1;
    state.modes.iniFileName = fuzzing::writeFile(QStringLiteral("settings.ini"), iniFile);
    platform::Registry registry(fuzzing::writeFile(QStringLiteral("user.reg"), userStore),
                                fuzzing::writeFile(QStringLiteral("machine.reg"), machineStore));
    core::RegistryAccess access(registry);
    core::SettingsStores settings(access);
    const bool byName = flags & 2;

    // A store that refuses writes (one that cannot be read whole is never overwritten) keeps
    // what it held; "Ok" then stores nothing.
    const bool writable =
        settings.setEditionSetting(ProbeEdition, QStringLiteral("Probe"), QStringLiteral("1"));
    const PlayerOptions read = learners::readPlayerOptions(settings);
    learners::writePlayerOptions(settings, read, byName);
    FUZZ_CHECK(learners::readPlayerOptions(settings) == (writable ? asStored(read) : read));
    const PlayerOptions chosen = chosenOptions(read, switches, choices);
    learners::writePlayerOptions(settings, chosen, byName);
    if (writable)
        FUZZ_CHECK(learners::readPlayerOptions(settings) == asStored(chosen));

    const qint32 edition = (flags & 4) ? 2 : flags >> 3;
    for (const QString& key : {QStringLiteral("RunFromHard"), QStringLiteral("Limited"), name}) {
        const bool first = settings.getEditionFlag(edition, key);
        FUZZ_CHECK(settings.getEditionFlag(edition, key) == first);
    }

    // Portable mode keeps the INI file's rules for blanks and quotes around a value.
    if (state.modes.iniMode || name.isEmpty() || !settings.setEditionSetting(edition, name, text))
        return 0;
    FUZZ_CHECK(settings.getEditionSetting(edition, name) == text.left(text.indexOf(QChar(0))));
    return 0;
}
