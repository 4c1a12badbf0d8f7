// Taking entries out of joined archives: every page picture, sound and object file of a book
// goes through the extractor, so it must stay close to a plain copy of the same bytes; and
// each look-up bisects the index straight from the file.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cmath>

#include "coursedata/archives/archiveextraction.h"
#include "coursedata/archives/archivewriter.h"

namespace {

constexpr int LargeEntry = 2 * 1024 * 1024;
constexpr int SmallEntry = 100 * 1024;
constexpr int IndexRecords = 32767;

QByteArray patternBytes(int size, int seed) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 131 + seed + i / 4099) & 0xFF);
    return bytes;
}

QString recordName(int i) {
    return QStringLiteral("P%1").arg(i, 6, 10, QChar(u'0'));
}

// One archive with a 2 MB and a 100 KB entry, packed by the workbench's writer, and one index
// of 32,767 records with a small entry each.
struct ArchiveWorld {
    QTemporaryDir dir;
    coursedata::ArchiveSource pictures;
    coursedata::ArchiveSource many;
    QString output;

    ArchiveWorld() {
        const QString base = dir.path() + u'/';
        pictures = {base + QStringLiteral("Index.IDX"), base + QStringLiteral("Joined.DLX"),
                    coursedata::ShortIndexLayout, false, true};
        coursedata::JoinedArchiveWriter writer(coursedata::ShortIndexLayout, coursedata::SplitRule::Picture);
        writer.add({QString(), patternBytes(LargeEntry, 1), QStringLiteral("LARGE"), false, false});
        writer.add({QString(), patternBytes(SmallEntry, 2), QStringLiteral("SMALL"), false, false});
        if (!writer.write(pictures.indexPath, pictures.dataPath).ok)
            std::abort();

        many = {base + QStringLiteral("Many.IDX"), base + QStringLiteral("Many.DLX"),
                coursedata::ShortIndexLayout, false, true};
        coursedata::JoinedArchiveWriter manyWriter(coursedata::ShortIndexLayout,
                                                   coursedata::SplitRule::Picture);
        for (int i = 0; i < IndexRecords; ++i)
            manyWriter.add({QString(), patternBytes(16, i), recordName(i), false, false});
        if (!manyWriter.write(many.indexPath, many.dataPath).ok)
            std::abort();
        output = base + QStringLiteral("Temp134~2.tmp");
    }
};

ArchiveWorld& world() {
    static ArchiveWorld w;
    return w;
}

void extractEntry(benchmark::State& state, const QString& name, int size) {
    ArchiveWorld& w = world();
    for (auto _ : state) {
        const QString got = coursedata::extractEntry(w.pictures, name, w.output);
        if (got.isEmpty())
            state.SkipWithError("extraction failed");
    }
    state.SetBytesProcessed(state.iterations() * size);
}

// The same bytes read from the data file and written to a new output file (an old one deleted
// first, as the extractor does), without the index.
void plainCopy(benchmark::State& state, qint64 offset, int size) {
    ArchiveWorld& w = world();
    for (auto _ : state) {
        QFile::remove(w.output);
        QFile in(w.pictures.dataPath);
        QFile out(w.output);
        if (!in.open(QIODevice::ReadOnly) || !in.seek(offset) ||
            !out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(in.read(size)) != size)
            state.SkipWithError("copy failed");
    }
    state.SetBytesProcessed(state.iterations() * size);
}

void BM_Extract2MB(benchmark::State& state) {
    extractEntry(state, QStringLiteral("LARGE"), LargeEntry);
}
BENCHMARK(BM_Extract2MB)->UseRealTime();

void BM_PlainCopy2MB(benchmark::State& state) {
    plainCopy(state, 0, LargeEntry);
}
BENCHMARK(BM_PlainCopy2MB)->UseRealTime();

void BM_Extract100KB(benchmark::State& state) {
    extractEntry(state, QStringLiteral("SMALL"), SmallEntry);
}
BENCHMARK(BM_Extract100KB)->UseRealTime();

void BM_PlainCopy100KB(benchmark::State& state) {
    plainCopy(state, LargeEntry, SmallEntry);
}
BENCHMARK(BM_PlainCopy100KB)->UseRealTime();

// 10,000 look-ups of names spread over a 32,767-record index; reports the most records one
// look-up read against log2(N) + 2.
void BM_10000LookupsIn32767Records(benchmark::State& state) {
    ArchiveWorld& w = world();
    const qint64 dataLength = QFile(w.many.dataPath).size();
    QStringList names;
    QRandomGenerator random(7);
    for (int i = 0; i < 10000; ++i)
        names.append(recordName(static_cast<int>(random.bounded(IndexRecords))));
    int mostRead = 0;
    for (auto _ : state) {
        for (const QString& name : names) {
            const auto found = coursedata::searchIndex(w.many.indexPath, name, w.many.layout, dataLength);
            if (!found) {
                state.SkipWithError("look-up failed");
                break;
            }
            mostRead = std::max(mostRead, found->recordsRead);
        }
    }
    state.counters["most_records_read"] = mostRead;
    state.counters["limit_log2N_plus_2"] = std::log2(double(IndexRecords)) + 2;
    state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(BM_10000LookupsIn32767Records)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
