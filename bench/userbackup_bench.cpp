// A learner's backup and restore of a 50 MB folder, each against copying the same files through
// a buffer of the same size (the work neither can avoid: reading and writing every byte once).
// The aim: each within 1.5 times the copy. `rss_growth_kb` is how far the process's peak memory
// grew while the step ran: records are streamed, so it stays near the copy buffer, however large
// the files are.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/ratiotable.h"
#include "learners/backup/userbackupfile.h"

namespace {

constexpr qint64 CopyBuffer = 256 * 1024;

long peakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A learner's folder of 50 MB: progress and answer files, and recordings up to 8 MB each.
class LearnerFolder {
public:
    LearnerFolder() {
        QDir().mkpath(source());
        const QByteArray chunk(64 * 1024, 'r');
        const auto write = [&](const QString& name, qint64 size) {
            QFile file(QDir(source()).filePath(name));
            file.open(QIODevice::WriteOnly);
            for (qint64 left = size; left > 0; left -= chunk.size())
                file.write(chunk.constData(), qMin<qint64>(left, chunk.size()));
        };
        qint64 total = 0;
        for (int i = 0; i < 40; ++i) {
            write(QStringLiteral("Book%1.xml").arg(i), 20000 + i * 300);
            total += 20000 + i * 300;
        }
        for (int i = 0; total < 50 * 1024 * 1024; ++i) {
            const qint64 size = qMin<qint64>(8 * 1024 * 1024 - i * 100000, 50 * 1024 * 1024 - total);
            write(QStringLiteral("Rec%1.wav").arg(i), size);
            total += size;
        }
    }
    QString source() const { return dir_.filePath(QStringLiteral("Res/bob")); }
    QString target() const { return dir_.filePath(QStringLiteral("Res/ann")); }
    QString backup() const { return dir_.filePath(QStringLiteral("bob.ndf")); }

private:
    QTemporaryDir dir_;
};

LearnerFolder& folder() {
    static LearnerFolder instance;
    return instance;
}

void copyFiles(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QByteArray buffer(CopyBuffer, Qt::Uninitialized);
    for (const QFileInfo& info : QDir(from).entryInfoList(QDir::Files, QDir::Name)) {
        QFile in(info.absoluteFilePath());
        QFile out(QDir(to).filePath(info.fileName()));
        in.open(QIODevice::ReadOnly);
        out.open(QIODevice::WriteOnly);
        qint64 got = 0;
        while ((got = in.read(buffer.data(), buffer.size())) > 0)
            out.write(buffer.constData(), got);
    }
}

void BM_CopyFiles(benchmark::State& state) {
    const LearnerFolder& f = folder();
    for (auto _ : state) {
        state.PauseTiming();
        QDir(f.target()).removeRecursively();
        state.ResumeTiming();
        copyFiles(f.source(), f.target());
    }
}
BENCHMARK(BM_CopyFiles)->Unit(benchmark::kMillisecond);

void BM_Backup(benchmark::State& state) {
    const LearnerFolder& f = folder();
    const long before = peakRssKb();
    for (auto _ : state) {
        // As for the copy, the last round's output is removed outside the timing.
        state.PauseTiming();
        QFile::remove(f.backup());
        state.ResumeTiming();
        const learners::BackupOutcome outcome =
            learners::writeUserBackup(f.backup(), learners::backupEntries(f.source(), true));
        if (!outcome.done)
            state.SkipWithError("backup failed");
    }
    state.counters["rss_growth_kb"] = static_cast<double>(peakRssKb() - before);
}
BENCHMARK(BM_Backup)->Unit(benchmark::kMillisecond);

void BM_Restore(benchmark::State& state) {
    const LearnerFolder& f = folder();
    learners::writeUserBackup(f.backup(), learners::backupEntries(f.source(), true));
    const long before = peakRssKb();
    for (auto _ : state) {
        state.PauseTiming();
        QDir(f.target()).removeRecursively();
        state.ResumeTiming();
        learners::UserBackupReader reader(f.backup());
        if (reader.check() != learners::BackupProblem::None || !reader.restoreInto(f.target()).done)
            state.SkipWithError("restore failed");
    }
    state.counters["rss_growth_kb"] = static_cast<double>(peakRssKb() - before);
}
BENCHMARK(BM_Restore)->Unit(benchmark::kMillisecond);

using benchsupport::Goal;
const bool added = [] {
    benchsupport::addRatio({"Backup of a 50 MB learner folder: vs copying its files",
                            {"BM_Backup", ""},
                            {"BM_CopyFiles", ""},
                            false,
                            Goal::AtMost,
                            1.5,
                            {{"BM_Backup", "rss_growth_kb", "peak memory growth (kB)"}}});
    benchsupport::addRatio({"Restore of a 50 MB learner folder: vs copying its files",
                            {"BM_Restore", ""},
                            {"BM_CopyFiles", ""},
                            false,
                            Goal::AtMost,
                            1.5,
                            {{"BM_Restore", "rss_growth_kb", "peak memory growth (kB)"}}});
    return true;
}();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    return benchsupport::runBenchmarks(argc, argv);
}
