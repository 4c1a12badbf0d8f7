#include <gtest/gtest.h>

#include <QDir>

#include "coursedata/archives/packers.h"
#include "coursedata/coursedatafixture.h"
#include "learners/progress/correctanswerfile.h"

namespace {

class CorrectAnswerFileTest : public CoursedataFixture {};

// The progress report reads a correct-answer file for every exercise page: outside design mode
// each is taken out of the content archive straight into memory, so it is read even where the
// temp folder is gone.
TEST_F(CorrectAnswerFileTest, ComesOutOfTheContentArchiveIntoMemory) {
    const QByteArray first = pattern(300, 1);
    const QByteArray second = pattern(5000, 2);
    const QString folder = workspace.makeFolder(QStringLiteral("authored"));
    workspace.writeFile(QStringLiteral("authored/D0U01L01.can"), first);
    workspace.writeFile(QStringLiteral("authored/D0U01L02.can"), second);
    ASSERT_TRUE(coursedata::cmdJoin2(folder, {QStringLiteral("D0U01L01.can"), QStringLiteral("D0U01L02.can")},
                                     workspace.makeFolder(QStringLiteral("program/Res/UNI")))
                    .ok);
    core::appState().modes.designMode = false;
    ASSERT_TRUE(QDir(workspace.filePath(QStringLiteral("temp"))).removeRecursively());

    EXPECT_EQ(learners::readCorrectAnswerFile(*paths, QStringLiteral("D0U01L01.can")), first);
    EXPECT_EQ(learners::readCorrectAnswerFile(*paths, QStringLiteral("D0U01L02.can")), second);
    EXPECT_EQ(learners::readCorrectAnswerFile(*paths, QStringLiteral("D0U01L03.can")), std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(workspace.filePath(QStringLiteral("temp"))));
}

}  // namespace
