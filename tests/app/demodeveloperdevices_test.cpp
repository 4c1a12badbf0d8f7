// The developer's program list starts the demo's edition twice in one run, first as pack 6,
// whose library keeps "WMP" off, then as pack 11, whose library keeps it on: each start's page
// sounds play on the device its library chose, also in the page window the first start made.
// The sounds are heard on a private sound server.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "core/editions/editionlookups.h"
#include "demorun.h"
#include "launcher/developer/formselectprogram.h"
#include "launcher/startpage/formselectbook.h"
#include "player/audio/pageaudiocontroller.h"
#include "player/audio/pageaudiocore.h"
#include "support/privatepulseserver.h"
#include "support/waiting.h"

namespace {

using namespace demotest;
using coursedata::PageObjectType;

class DemoDeveloperDevices : public testsupport::WithPulseServer<> {};

// Which adapter plays the page's first sound once it is clicked: the wave device's (true) or
// the media player's (false); none when neither comes to play.
std::optional<bool> waveDevicePlays(player::FormMain& page) {
    page.setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L01"), 0, 0, true);
    const coursedata::PageObject* speaker = firstOfType(page.context().document.objects(), PageObjectType::Sound);
    if (speaker == nullptr)
        return std::nullopt;
    auto& audio = dynamic_cast<player::PageAudioController&>(page.audio());
    player::PageSoundDevices& sounds = audio.core().sounds();
    clickObject(page, *speaker);
    const auto playing = [](player::PageSound& sound) {
        return sound.state() == player::AudioPlayerState::Playing;
    };
    if (!testsupport::waitFor([&] { return playing(sounds.wave()) || playing(sounds.mediaPlayer()); }))
        return std::nullopt;
    const bool wave = playing(sounds.wave());
    audio.stopPageAudio();
    sounds.wave().stop();
    sounds.mediaPlayer().stop();
    return wave;
}

TEST_F(DemoDeveloperDevices, EachPickOfTheListPlaysThePageSoundsOnItsEditionsDevice) {
    DemoRun run;
    const QString registry = QStringLiteral("config/courseplayer/registry.ini");
    const QByteArray settings = run.workspace.readFile(registry) +
                                "[HKEY_CURRENT_USER\\SoftWare\\VelmoraLanguageProps\\1011]\n"
                                "RunFromHard=True\n"
                                "HardPath1=" DEMO_COURSE_ROOT "\n"
                                "[HKEY_CURRENT_USER\\SoftWare\\Relvano1]\n"
                                "WMP=False\n"
                                "[HKEY_CURRENT_USER\\SoftWare\\RelvanoAll]\n"
                                "InternetOnStartup=True\n"
                                "WMP=True\n";
    // The pack the list starts edition 10 as, as its pack buttons keep it.
    const auto withPack = [&](const char* pack) {
        return settings + "[HKEY_CURRENT_USER\\SoftWare\\VelmoraLanguageProps\\1010]\nPack=" + pack + "\n";
    };
    run.workspace.writeFile(registry, withPack("6"));
    app::ProgramSetup program(kEdition, run.programFolder(), [] {});
    BoxAnswers boxes(program);
    launcher::FormSelectProgram* list = startDeveloperList(program);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(core::getEditionIdByListIndex(kDemoListEntry), kEdition);

    // Pack 6: its start page's "Part One".
    QTest::mouseClick(&list->cmdSelectProgram(kDemoListEntry), Qt::LeftButton);
    auto* startPage = visibleWindow<launcher::FormSelectBook>("FormSelectBook");
    ASSERT_NE(startPage, nullptr);
    ASSERT_EQ(core::appState().edition.packNumber, 6);
    player::FormMain* page = openPartOne(*startPage);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(waveDevicePlays(*page), std::optional<bool>(true));
    page->close();

    // Pack 11, picked next in the same run: the list reads the packs at its load (its pack
    // buttons offer only packs 1 and 2); then its all-packs page's "Intro", "Part1".
    run.workspace.writeFile(registry, withPack("11"));
    list->formLoad();
    QTest::mouseClick(&list->cmdSelectProgram(kDemoListEntry), Qt::LeftButton);
    ASSERT_EQ(core::appState().edition.packNumber, 11);
    startPage = visibleWindow<launcher::FormSelectBook>("FormSelectBook");
    ASSERT_NE(startPage, nullptr);
    page = openAllPacksPartOne(*startPage);
    ASSERT_NE(page, nullptr) << boxes.shown.join(u'|').toStdString();
    EXPECT_EQ(waveDevicePlays(*page), std::optional<bool>(false));
}

}  // namespace
