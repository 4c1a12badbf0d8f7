// Two learner windows in two processes (two programs on one "Res" folder) that change the
// learner list at the same time: both read it, then both store their change. What each stored
// is in the list afterwards.
#include <QFileInfo>
#include <algorithm>
#include <functional>

#include "learnersfixture.h"
#include "support/childgate.h"
#include "support/forkedchild.h"

using learners::LearnerAccounts;
using testsupport::ForkedChild;

namespace {

using LearnerListSharingTest = LearnersFixture;

// What one window does after it read the list: true when its Ok went through.
using WindowChange = std::function<bool(LearnerAccounts&)>;

bool addAndConfirm(LearnerAccounts& accounts, const QString& name) {
    return accounts.add(name).isEmpty() &&
           accounts.confirm(static_cast<int>(accounts.entries().size()) - 1).isEmpty();
}

bool deleteAndConfirm(LearnerAccounts& accounts, const QString& name) {
    const int index = learners::indexOfLearner(accounts.entries(), name);
    return accounts.deleteStep(index) == LearnerAccounts::DeleteStep::AskFirst && accounts.remove(index).isEmpty() &&
           accounts.confirm(0).isEmpty();
}

TEST_F(LearnerListSharingTest, TwoWindowsChangingTheListAtOnceKeepBothChanges) {
    const struct {
        const char* what;
        WindowChange first;
        WindowChange second;
        QStringList expected;  // in any order
    } rows[] = {
        {"each adds a learner", [](LearnerAccounts& a) { return addAndConfirm(a, QStringLiteral("Bob")); },
         [](LearnerAccounts& a) { return addAndConfirm(a, QStringLiteral("Ann")); },
         {QStringLiteral("Sara"), QStringLiteral("Bob"), QStringLiteral("Ann")}},
        {"one deletes a learner, the other adds one",
         [](LearnerAccounts& a) { return deleteAndConfirm(a, QStringLiteral("Sara")); },
         [](LearnerAccounts& a) { return addAndConfirm(a, QStringLiteral("Ann")); }, {QStringLiteral("Ann")}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        writeList("Sara\r\n");
        workspace.makeFolder(QStringLiteral("prog/Res/Sara"));
        const testsupport::ChildGate gate;
        const auto window = [&](const WindowChange& change) {
            return [&] {
                LearnerAccounts accounts(*store, *settings, *paths);
                accounts.load();
                ForkedChild::reportStep();  // the window shows the list it read
                return gate.pass() && change(accounts);
            };
        };
        ForkedChild first(window(row.first));
        ForkedChild second(window(row.second));
        ASSERT_TRUE(first.waitForSteps(1));
        ASSERT_TRUE(second.waitForSteps(1));
        gate.letThrough(2);
        EXPECT_TRUE(first.waitForEnd());
        EXPECT_TRUE(second.waitForEnd());
        QStringList stored = store->readList();
        QStringList expected = row.expected;
        stored.sort();
        expected.sort();
        EXPECT_EQ(stored, expected);
        for (const QString& name : expected)
            EXPECT_TRUE(QFileInfo(res(name)).isDir()) << name.toStdString();
    }
}

}  // namespace
