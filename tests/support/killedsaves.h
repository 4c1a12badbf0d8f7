#pragma once
#include <QProcessEnvironment>
#include <QString>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

// Kill tests: the test program runs itself again as a child that runs only its child side (a
// test that saves over and over), kills it with SIGKILL at a random moment of its saves, and
// then looks at what the saves left behind, as the next start of the program would find it.
namespace testsupport {

// What a kill test counted.
struct KillTally {
    int kills = 0;      // children killed while saving
    int mixed = 0;      // times the files held neither the old set nor the new one whole
    int sawOld = 0;     // times they held the old set
    int sawNew = 0;     // times they held the new set

    // One line for the test's output: the figures a kill test is run for.
    std::string summary() const;
};

// What the files held after one kill, as the next start found them.
enum class FoundSet { Old, New, Mixed };

class SaveKiller {
public:
    // `childTest`: the full GoogleTest name of the child side; `environment`: what the child
    // needs besides this program's own environment (where the files lie).
    SaveKiller(QString childTest, QProcessEnvironment environment, std::uint32_t seed = 58);

    // Starts the child, waits until it says that its saves run and has ended none, one or two
    // of them (chosen at random), and kills it at a random moment up to `windowUs` microseconds
    // later. False when the child did not start, never said so, or ended by itself.
    bool killOneChild(int windowUs);

    // Runs `kills` children and, after each kill, `found` (the next start's recovery and a look
    // at the files). Stops at the first child that does not run as it should (kills then counts
    // the children killed up to there). Prints the summary.
    KillTally run(int kills, int windowUs, const std::function<FoundSet()>& found);

    // Whether this run of the program is the child of a kill test.
    static bool isChild();
    // The child side: says that its saves run, then calls `save` with 0, 1, 2, ... until it is
    // killed, or until the test that started it is gone (so no child outlives its test).
    static void keepSaving(const std::function<void(int round)>& save);

private:
    QString childTest_;
    QProcessEnvironment environment_;
    std::mt19937 random_;
};

}  // namespace testsupport
