// Writes the generated seed corpus of every fuzz harness: `fuzz_seeds <folder>` makes
// <folder>/<harness>/<seed> for each. The test run makes it before the harnesses replay their
// seeds; a fuzzing run starts from it.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

#include "fuzz/seeds/seeds.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // Exit code 2 means a wrong call and 1 a seed that could not be made, so a build step can tell
    // them apart.
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <output folder>\n");
        return 2;
    }
    // Must outlive the table below, whose lambdas hold it by reference and run only in the loop.
    // The folder is removed when main returns.
    QTemporaryDir scratch;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    using namespace fuzzseeds;
    // The names become folder names under the output folder. Generators that go through real files
    // get the scratch path by a lambda; the others are called directly.
    const std::vector<std::pair<const char*, std::function<Seeds()>>> harnesses = {
        {"archives", [&] { return archiveSeeds(scratch.path()); }},
        {"pageobjects", pageObjectSeeds},
        {"painter", painterSeeds},
        {"winlib", winlibSeeds},
        {"wav", wavSeeds},
        {"mp3", mp3Seeds},
        {"subtitles", subtitleSeeds},
        {"msgbin", msgbinSeeds},
        {"wordfiles", wordFileSeeds},
        {"bookmarks", bookmarkSeeds},
        {"ini", iniSeeds},
        {"registry", [&] { return registrySeeds(scratch.path()); }},
        {"progress", progressSeeds},
        {"progressexport", progressExportSeeds},
        {"backup", [&] { return backupSeeds(scratch.path()); }},
        {"learnerlist", learnerListSeeds},
        {"settings", [&] { return settingsSeeds(scratch.path()); }},
        {"scorefile", [&] { return scoreFileSeeds(scratch.path()); }},
        {"grammar", grammarSeeds},
        {"voicecommands", voiceCommandSeeds},
        {"roleplay", rolePlaySeeds},
        {"roletags", roleTagSeeds},
    };
    for (const auto& [name, seeds] : harnesses) {
        const QString target = folder + u'/' + QString::fromLatin1(name);
        // Emptying the folder drops seeds that were renamed or taken out since the last run.
        // Whatever else was put into a harness's folder is deleted too.
        QDir(target).removeRecursively();
        QDir().mkpath(target);
        for (const Seed& seed : seeds()) {
            QFile file(target + u'/' + seed.name);
            // A seed without bytes counts as a failure just like a short write. The run stops at
            // the first one and leaves the seeds already written in place.
            if (seed.bytes.isEmpty() || !file.open(QIODevice::WriteOnly) ||
                file.write(seed.bytes) != seed.bytes.size()) {
                std::fprintf(stderr, "cannot make the seed %s/%s\n", name, qPrintable(seed.name));
                return 1;
            }
        }
    }
    return 0;
}
