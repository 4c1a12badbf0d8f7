// Two processes on one learner's progress file, as two programs that keep one "Res" folder (two
// editions, two users of one installation) would be: real child processes that save scores at
// the same moments, and a holder of the learners' data killed with SIGKILL in the middle of its
// saves.
#include <signal.h>
#include <unistd.h>

#include <QDomDocument>
#include <cstdio>
#include <deque>

#include "core/learners/learnerfolders.h"
#include "core/messages/messageboxes.h"
#include "core/startup/programexit.h"
#include "platform/fonts/programfonts.h"
#include "progressfixture.h"
#include "support/fakemessageboxes.h"
#include "support/childgate.h"
#include "support/forkedchild.h"

using namespace coursedata;
using testsupport::ForkedChild;

namespace {

constexpr int kSavesEach = 100;

class ProgressSharingTest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        QByteArray exercises;
        for (int k = 1; k <= 2 * kSavesEach; ++k)
            exercises += "<Exercise" + QByteArray::number(k) + ">0,0,0</Exercise" + QByteArray::number(k) + ">";
        workspace.writeFile(kFile, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CorVelleBook1XmlFileVer1.0>\n<Unit01><L1>" +
                                       exercises + "</L1></Unit01>\n</CorVelleBook1XmlFileVer1.0>\n");
    }

    static QString entry(int k) { return QStringLiteral("<L1><Exercise%1>").arg(k); }

    // Saves the scores of exercises first .. last one by one as the page window does, and tells
    // the test of each that was said done.
    bool saveScores(int first, int last) const {
        for (int k = first; k <= last; ++k) {
            if (recorder->saveExerciseScores({{entry(k), 1, 0, 0}}).ok)
                ForkedChild::reportStep();
        }
        return true;
    }

    // How many of exercises first .. last hold their saved score in the file.
    int scoresInFile(int first, int last) {
        int found = 0;
        for (int k = first; k <= last; ++k)
            found += savedEntry(QStringLiteral("<Unit01>") + entry(k)) == QStringLiteral("1,0,0") ? 1 : 0;
        return found;
    }
};

// Two processes each save a hundred scores into one progress file, from the same moment on:
// every save said done is in the file.
TEST_F(ProgressSharingTest, TwoProcessesSavingScoresLoseNone) {
    const testsupport::ChildGate gate;
    ForkedChild a([&] { return gate.pass() && saveScores(1, kSavesEach); });
    ForkedChild b([&] { return gate.pass() && saveScores(kSavesEach + 1, 2 * kSavesEach); });
    gate.letThrough(2);
    ASSERT_TRUE(a.waitForEnd());
    ASSERT_TRUE(b.waitForEnd());
    const int saidDone = a.steps() + b.steps();
    const int inFile = scoresInFile(1, 2 * kSavesEach);
    std::printf("%d saves said done, %d of them lost\n", saidDone, saidDone - inFile);
    EXPECT_EQ(saidDone, 2 * kSavesEach);
    EXPECT_EQ(inFile, saidDone);
}

// A program as the start-up makes it: it claims the learners' data, with its own message boxes
// answered by a script.
struct StartedProgram {
    StartedProgram(core::SettingsStores& settings, core::PathManager& paths, std::deque<int> answers)
        : exit(boxes, paths, fonts, [] {}), folders(settings, boxes, exit) {
        boxes.answers = std::move(answers);
    }
    testsupport::FakeMessageBoxes boxes;
    platform::ProgramFonts fonts;
    core::ProgramExit exit;
    core::LearnerFolders folders;
};

// Two programs on one learner's data: while the first keeps it and saves its scores, a second
// is refused at its start (it is told which folder and which program, and Cancel ends it before
// any save). The first is killed with SIGKILL in the middle of its saves; the next program
// takes the learners' data at once and saves its own. Every save said done is in the file.
TEST_F(ProgressSharingTest, OneProgramAtATimeAndAKilledHolderFreesTheData) {
    const testsupport::ChildGate gate;
    ForkedChild holder([&] {
        StartedProgram program(*settings, *paths, {});
        if (!program.folders.claimLearnerData() || !program.boxes.shown.empty())
            return false;
        ForkedChild::reportStep();
        if (!gate.pass())
            return false;
        saveScores(1, kSavesEach);
        for (;;)
            ::pause();
    });
    ASSERT_TRUE(holder.waitForSteps(1));

    const pid_t holderId = holder.pid();
    const QString res = workspace.filePath(QStringLiteral("Res"));
    ForkedChild refused([&] {
        StartedProgram program(*settings, *paths, {core::msgbox::Cancel});
        if (program.folders.claimLearnerData() || !program.exit.hasEnded() || program.boxes.shown.size() != 1)
            return false;
        const QString text = program.boxes.shown[0].text;
        return text.contains(res) && text.contains(QStringLiteral("process %1").arg(holderId));
    });
    EXPECT_TRUE(refused.waitForEnd());

    gate.letThrough(1);
    ASSERT_TRUE(holder.waitForSteps(1 + kSavesEach / 2));
    holder.kill();
    const int holderSaves = holder.steps() - 1;

    ForkedChild next([&] {
        StartedProgram program(*settings, *paths, {core::msgbox::Cancel});
        return program.folders.claimLearnerData() && program.boxes.shown.empty() &&
               saveScores(kSavesEach + 1, 2 * kSavesEach);
    });
    ASSERT_TRUE(next.waitForEnd());
    EXPECT_EQ(next.steps(), kSavesEach);
    EXPECT_EQ(scoresInFile(1, holderSaves), holderSaves);
    EXPECT_EQ(scoresInFile(kSavesEach + 1, 2 * kSavesEach), kSavesEach);
    std::printf("the holder said %d saves done before it was killed, the next program %d; %d lost\n", holderSaves,
                next.steps(), holderSaves + next.steps() - scoresInFile(1, holderSaves) -
                                  scoresInFile(kSavesEach + 1, 2 * kSavesEach));
}

}  // namespace
