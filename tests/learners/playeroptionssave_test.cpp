// The settings dialog's "Ok" stores the player options as one act: a program killed while it
// writes them leaves the options of before or the options of after, never some of each.
#include <gtest/gtest.h>

#include <QProcessEnvironment>

#include "core/settings/registryaccess.h"
#include "core/settings/settingsstores.h"
#include "core/state/appstate.h"
#include "learners/settings/playeroptions.h"
#include "platform/registry/registry.h"
#include "support/killedsaves.h"
#include "support/tempworkspace.h"

using learners::PlayerOptions;

namespace {

const char* const StoreVariable = "CP_TEST_OPTIONS_STORE";

// Two sets of options that differ in every option.
PlayerOptions before() {
    PlayerOptions o;
    o.engine = QStringLiteral("Engine A");
    return o;
}

PlayerOptions after() {
    PlayerOptions o;
    o.soundControl2 = true;
    o.transitionOn = false;
    o.blackBackOn = false;
    o.pagePreviewOn = false;
    o.internetOnStartupOn = false;
    o.pagePreviewSize = 2;
    o.checkWritingRules = true;
    o.caseSensitive = true;
    o.rolePlayLevel = 2;
    o.playRolePlayAudio = false;
    o.voiceCommand = true;
    o.engine = QStringLiteral("Engine B");
    return o;
}

// The settings stores over one store file, as a start of the program makes them.
struct Stores {
    explicit Stores(const QString& file) : registry(file, QString()), access(registry), settings(access) {
        core::appState().edition.resourceDllName = QStringLiteral("CorvelleV2.dll");
    }
    platform::Registry registry;
    core::RegistryAccess access;
    core::SettingsStores settings;
};

}  // namespace

// The child side of the test below, which runs it in a process of its own; CTest does not list
// it (tests/CMakeLists.txt); run with the others, outside a child, it is skipped.
TEST(PlayerOptionsKillChild, SavesOverAndOver) {
    if (!testsupport::SaveKiller::isChild())
        GTEST_SKIP() << "runs only as the child of a kill test";
    Stores stores(qEnvironmentVariable(StoreVariable));
    testsupport::SaveKiller::keepSaving([&stores](int round) {
        learners::writePlayerOptions(stores.settings, round % 2 == 0 ? after() : before(), true);
    });
}

TEST(PlayerOptionsSave, AKilledOkLeavesTheOptionsOfBeforeOrOfAfter) {
    testsupport::TempWorkspace workspace;
    const QString file = workspace.filePath(QStringLiteral("user.reg"));
    Stores first(file);
    learners::writePlayerOptions(first.settings, before(), true);
    QProcessEnvironment environment;
    environment.insert(QString::fromLatin1(StoreVariable), file);
    testsupport::SaveKiller killer(QStringLiteral("PlayerOptionsKillChild.SavesOverAndOver"), environment);
    const testsupport::KillTally tally = killer.run(200, 20000, [&] {
        // The next start reads the store anew.
        const PlayerOptions read = learners::readPlayerOptions(Stores(file).settings);
        return read == before() ? testsupport::FoundSet::Old
               : read == after() ? testsupport::FoundSet::New
                                 : testsupport::FoundSet::Mixed;
    });
    EXPECT_EQ(tally.kills, 200);
    EXPECT_EQ(tally.mixed, 0) << tally.summary();
    // Both outcomes were seen: the kills fell on the saves, not before them.
    EXPECT_GT(tally.sawOld, 0);
    EXPECT_GT(tally.sawNew, 0);
}
