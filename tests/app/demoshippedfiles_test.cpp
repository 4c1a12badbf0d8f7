// The demo course holds the files that the program's windows look up in the course data by
// names of their own rather than through a page: the recording templates of the Record tool,
// the sentence window and the word comparison (each a PCM wave the recording can take its
// format from) and the movie game's mouse pointer. With the Record tool's template the demo's
// folder is also one that the media path dialog accepts as a course copy.
#include <gtest/gtest.h>

#include "core/paths/pathmanager.h"
#include "demorun.h"
#include "editor/objectcreator.h"
#include "launcher/mediapath/mediapathchoice.h"
#include "movies/game/cursorfile.h"
#include "movies/game/formmoviegame.h"
#include "platform/files/winpath.h"
#include "platform/media/wavformat.h"
#include "speech/audio/recordingtemplate.h"

namespace {

using namespace demotest;

TEST(DemoShippedFiles, TheFilesTheWindowsLookUpByNameAreInTheCourse) {
    DemoRun run;
    app::ProgramSetup program(kEdition, run.programFolder(), [] {});
    BoxAnswers boxes(program);
    player::FormMain* page = startOnPage(program, QStringLiteral("D0U01L01"));
    ASSERT_NE(page, nullptr);
    const core::PathManager& paths = page->services().paths;

    for (const QString& name :
         {editor::ObjectCreator::recordingTemplateName(), QString::fromLatin1(speech::SentenceRecordingTemplate),
          QString::fromLatin1(speech::WordComparisonRecordingTemplate)}) {
        SCOPED_TRACE(name.toStdString());
        const QString path = platform::resolvePath(speech::recordingTemplatePath(paths, name));
        ASSERT_TRUE(path.startsWith(QStringLiteral(DEMO_COURSE_ROOT))) << path.toStdString();
        const std::optional<platform::WavLayout> layout = platform::readWavLayout(path);
        ASSERT_TRUE(layout.has_value());
        EXPECT_TRUE(layout->format.isPcm());
        EXPECT_EQ(layout->format.channels, 1);
    }
    const QString pointer = platform::resolvePath(
        paths.filePath(QLatin1String(movies::FormMovieGame::PointerFileName), {.courseData = true}));
    EXPECT_TRUE(movies::readCursorFile(pointer).has_value()) << pointer.toStdString();

    EXPECT_TRUE(launcher::holdsDiscCopy(QStringLiteral(DEMO_COURSE_ROOT)));
}

}  // namespace
