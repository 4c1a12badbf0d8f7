#pragma once
#include <QDir>
#include <QFile>
#include <QStringList>
#include <map>

#include "contracts/roleplaypage.h"
#include "coursedata/pageobjects/pageobject.h"
#include "support/programstatefixture.h"
#include "support/testobjects.h"

namespace roleplaytest {

// A dialogue line of a page: the sound, its number, speaker, start and end, and its text
// "meaning//English".
inline coursedata::PageObject dialogueLine(int number, int speaker, qint32 start, qint32 end,
                                           const QString& english,
                                           const QString& sound = QStringLiteral("A.wav")) {
    return testsupport::soundLine(sound, start, end, number, speaker, QStringLiteral("meaning//") + english);
}

// The page window's role play as the windows see it: line n of every sound starts at
// starts[n - 1]; what the windows ask of the walk is written down.
class FakeRolePlayPage : public contracts::RolePlayPage {
public:
    std::vector<qint32> starts{1200, 3400};
    QStringList calls;
    std::function<void()> duringWalk;  // runs inside the walk

    int getMaxRolePlay(const QString& sound) const override {
        return sound.isEmpty() ? 0 : static_cast<int>(starts.size());
    }
    qint32 getNextRoleStartTime(int roleNumber, const QString&) const override {
        return roleNumber >= 1 && roleNumber <= static_cast<int>(starts.size())
                   ? starts[static_cast<std::size_t>(roleNumber - 1)]
                   : 0;
    }
    void hideAudioBar() override { calls.append(QStringLiteral("hideAudioBar")); }
    void beginRolePlay(const QString& sound, int selectedRole, int mode) override {
        calls.append(QStringLiteral("begin %1 %2 %3").arg(sound).arg(selectedRole).arg(mode));
        if (duringWalk)
            duringWalk();
    }
    void clearRolePlayState() override { calls.append(QStringLiteral("clear")); }
};

// The program's state with a learner folder "Res/default/" in the test's workspace.
class RolePlayFixture : public testsupport::ProgramStateFixture {
protected:
    void SetUp() override {
        ProgramStateFixture::SetUp();
        core::appState().currentUser = QStringLiteral("default");
        core::appState().paths.programFolder = workspace.path() + u'/';
        QDir().mkpath(learnerFolder());
    }
    QString learnerFolder() const { return workspace.path() + QStringLiteral("/Res/default/"); }
    void makeRecording(const QString& name) {
        QFile file(learnerFolder() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("RIFF");
    }
    QStringList recordings() const { return QDir(learnerFolder()).entryList(QDir::Files, QDir::Name); }

    FakeRolePlayPage page;
};

}  // namespace roleplaytest
