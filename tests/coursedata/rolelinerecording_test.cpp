#include "coursedata/progress/rolelinerecording.h"

#include <gtest/gtest.h>

#include "support/programstatefixture.h"

namespace {

using RoleLineRecordingTest = testsupport::ProgramStateFixture;

// The recording's name is built from a page's sound-file field: a field that would lead the
// recording out of the learner's folder gives no name and no path, so nothing is recorded,
// played or saved by it.
TEST_F(RoleLineRecordingTest, NamesLeadingOutOfTheLearnersFolderAreRefused) {
    core::appState().currentUser = QStringLiteral("default");
    core::appState().paths.programFolder = QStringLiteral("/course/");
    const struct {
        const char* soundFile;
        const char* name;
    } cases[] = {
        {"Dialog1.wav", "Dialog1_2000.wav"},
        {"  Dialog1.mp3 ", "Dialog1_2000.wav"},
        {"..\\..\\..\\x.wav", ""},
        {"../../x.wav", ""},
        {"sub\\Dialog1.wav", ""},
        {"C:Dialog1.wav", ""},
        {"...wav", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.soundFile);
        const QString soundFile = QString::fromLatin1(c.soundFile);
        EXPECT_EQ(coursedata::roleLineRecordingName(soundFile, 2000), QString::fromLatin1(c.name));
        const QString path = coursedata::roleLineRecordingPath(*paths, soundFile, 2000);
        const QString expected = *c.name == '\0'
                                     ? QString()
                                     : QStringLiteral("/course/Res\\default\\") + QString::fromLatin1(c.name);
        EXPECT_EQ(path, expected);
    }
}

}  // namespace
