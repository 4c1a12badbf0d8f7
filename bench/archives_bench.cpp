// Taking entries out of joined archives: every page picture, sound and object file of a book
// goes through the extractor. An entry is stored rotated (its tail, then its head), so the
// least any extractor can do is the format's floor: two kernel copies (copy_file_range), the
// tail and the head each to its place in a new file. Over entries of 16 KB to 32 MB the
// extractor is set against that floor, with one kernel copy of the same bytes shown beside
// it, with the data file in the page cache (warm) and dropped from it before each extraction
// (cold). As its callers do, each run deletes the output after use, the program's way, so the
// next extraction finds no file of that name. Index look-ups over indexes of 16
// to 32,767 records are set against the floor of their probes: the same bisection reading
// each probed record with one pread from a file kept open. The reads a look-up makes are
// counted by the kernel (/proc/self/io), beside log2(N).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <cmath>
#include <cstring>
#include <map>

#include "coursedata/archives/archiveextraction.h"
#include "coursedata/archives/archivewriter.h"
#include "coursedata/archives/archiveformat.h"
#include "platform/files/filechanges.h"
#include "platform/files/filestamp.h"
#include "common/ratiotable.h"
#include "common/kernelio.h"

namespace {

using benchsupport::Goal;
using Clock = std::chrono::steady_clock;

constexpr int EntrySizes[] = {16 << 10, 64 << 10, 256 << 10, 1 << 20, 4 << 20, 32 << 20};
constexpr int IndexSizes[] = {16, 256, 4096, coursedata::MaxIndexRecords};

QByteArray patternBytes(int size, int seed) {
    QByteArray bytes(size, Qt::Uninitialized);
    char* p = bytes.data();
    for (int i = 0; i < size; ++i)
        p[i] = static_cast<char>((i * 131 + seed + i / 4099) & 0xFF);
    return bytes;
}

QString sizeName(int size) {
    return QStringLiteral("E%1").arg(size);
}

QString recordName(int i) {
    return QStringLiteral("P%1").arg(i, 6, 10, QChar(u'0'));
}

// One archive with an entry of each size, packed by the workbench's writer, and one index of
// each size with a 16-byte entry per record. Both are on disk (the temp folder), synced, so
// that the cold runs can drop them from the page cache.
struct ArchiveWorld {
    QTemporaryDir dir;
    coursedata::ArchiveSource sweep;
    std::map<int, coursedata::ArchiveSource> indexes;  // by record count
    std::map<int, qint64> entryOffsets;                // 0-based, by entry size
    std::map<int, qint64> splitLengths;                // the stored tail's length, by entry size
    QString output;

    ArchiveWorld() {
        const QString base = dir.path() + u'/';
        sweep = {base + QStringLiteral("Index.IDX"), base + QStringLiteral("Joined.DLX"),
                 coursedata::ShortIndexLayout, false, true};
        coursedata::JoinedArchiveWriter writer(coursedata::ShortIndexLayout, coursedata::SplitRule::Picture);
        for (const int size : EntrySizes)
            writer.add({QString(), patternBytes(size, size & 0xFF), sizeName(size), false, false});
        if (!writer.write(sweep.indexPath, sweep.dataPath).ok)
            std::abort();
        for (const int size : EntrySizes) {
            const auto at = coursedata::findEntry(sweep, sizeName(size));
            if (!at || at->entryLength != size)
                std::abort();
            entryOffsets[size] = at->offset - 1;
            splitLengths[size] = coursedata::decodeSplitLength(at->splitCode);
        }
        for (const int count : IndexSizes) {
            coursedata::ArchiveSource& source = indexes[count];
            source = {base + QStringLiteral("Many%1.IDX").arg(count), base + QStringLiteral("Many%1.DLX").arg(count),
                      coursedata::ShortIndexLayout, false, true};
            coursedata::JoinedArchiveWriter many(coursedata::ShortIndexLayout, coursedata::SplitRule::Picture);
            for (int i = 0; i < count; ++i)
                many.add({QString(), patternBytes(16, i), recordName(i), false, false});
            if (!many.write(source.indexPath, source.dataPath).ok)
                std::abort();
        }
        for (const QString& file : QDir(base).entryList(QDir::Files))
            benchsupport::syncFile(base + file);
        output = base + QStringLiteral("Temp134~2.tmp");
        // A course's archives were written long before they are read: the world waits until
        // its files' times lie as far back as the readers need to trust what they keep of a
        // file (FileStamp::settledAt), which takes a few seconds.
        for (const QString& file : QDir(base).entryList(QDir::Files))
            waitUntilSettled(base + file);
    }

    static void waitUntilSettled(const QString& path) {
        for (;;) {
            const auto stamp = platform::stampOf(path);
            if (!stamp || stamp->settledAt(platform::nowNs()))
                return;
            QThread::msleep(50);
        }
    }
};

ArchiveWorld& world() {
    static ArchiveWorld w;
    return w;
}

// Times one call; a cold run first drops the archive's files from the page cache. After the
// call the output is used and deleted, as the extractor's callers do, outside the time.
template <typename Work>
void timeEach(benchmark::State& state, bool cold, int bytes, Work&& work) {
    ArchiveWorld& w = world();
    platform::removeFile(w.output);
    for (auto _ : state) {
        if (cold) {
            benchsupport::dropFromPageCache(w.sweep.indexPath);
            benchsupport::dropFromPageCache(w.sweep.dataPath);
        }
        const auto start = Clock::now();
        if (!work()) {
            state.SkipWithError("failed");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        platform::removeFile(w.output);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

void BM_Extract(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    ArchiveWorld& w = world();
    timeEach(state, state.range(1) != 0, size, [&] {
        return !coursedata::extractEntry(w.sweep, sizeName(size), w.output).isEmpty();
    });
}

// The format's floor: the entry's two stored parts copied by the kernel in the order they are
// stored, the tail to its place after the head, then the head to the start of a new output
// file (an old one deleted first, as the extractor does), without the index.
void BM_KernelCopyTwoRanges(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    ArchiveWorld& w = world();
    const QByteArray data = QFile::encodeName(w.sweep.dataPath);
    const QByteArray output = QFile::encodeName(w.output);
    const qint64 stored = w.entryOffsets[size];
    const qint64 tail = w.splitLengths[size];
    const std::vector<benchsupport::CopyRange> ranges = {{stored, tail, size - tail},
                                                         {stored + tail, size - tail, 0}};
    timeEach(state, state.range(1) != 0, size,
             [&] { return benchsupport::kernelCopyRanges(data.constData(), ranges, output.constData()); });
}

// The same bytes as one range: what the entry would cost were it stored unrotated.
void BM_KernelCopy(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    ArchiveWorld& w = world();
    const QByteArray data = QFile::encodeName(w.sweep.dataPath);
    const QByteArray output = QFile::encodeName(w.output);
    timeEach(state, state.range(1) != 0, size, [&] {
        return benchsupport::kernelCopy(data.constData(), w.entryOffsets[size], size, output.constData());
    });
}

void entrySweep(benchmark::internal::Benchmark* b) {
    b->ArgNames({"bytes", "cold"});
    for (const int cold : {0, 1})
        for (const int size : EntrySizes)
            b->Args({size, cold});
    b->UseManualTime()->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_Extract)->Apply(entrySweep);
BENCHMARK(BM_KernelCopyTwoRanges)->Apply(entrySweep);
BENCHMARK(BM_KernelCopy)->Apply(entrySweep);

std::string sizeText(int bytes) {
    return bytes >= (1 << 20) ? std::to_string(bytes >> 20) + " MB" : std::to_string(bytes >> 10) + " KB";
}

const bool extractionRows = [] {
    for (const int cold : {0, 1}) {
        for (const int size : EntrySizes) {
            const std::string args = "/bytes:" + std::to_string(size) + "/cold:" + std::to_string(cold);
            benchsupport::addRatio({"Extraction " + sizeText(size) + (cold ? ", cold" : ", warm") +
                                        ": speed vs two-range kernel copy",
                                    {"BM_Extract" + args, ""},
                                    {"BM_KernelCopyTwoRanges" + args, ""},
                                    true,
                                    Goal::AtLeast,
                                    0.9,
                                    {{"BM_KernelCopy" + args, "", "one-range copy"}}});
        }
    }
    return true;
}();

// Names spread over an index of `count` records, present ones.
QStringList queriesFor(int count) {
    QStringList names;
    QRandomGenerator random(7);
    for (int i = 0; i < 1024; ++i)
        names.append(recordName(static_cast<int>(random.bounded(count))));
    return names;
}

void BM_IndexLookup(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const coursedata::ArchiveSource& source = world().indexes.at(count);
    const qint64 dataLength = QFile(source.dataPath).size();
    const QStringList names = queriesFor(count);
    qint64 probes = 0;
    qsizetype next = 0;
    const benchsupport::ReadCounter reads;
    for (auto _ : state) {
        const auto found =
            coursedata::searchIndex(source.indexPath, names[next++ % names.size()], source.layout, dataLength);
        if (!found) {
            state.SkipWithError("look-up failed");
            break;
        }
        probes += found->recordsRead;
    }
    const double lookups = static_cast<double>(state.iterations());
    state.counters["read_calls"] = static_cast<double>(reads.readCalls()) / lookups;
    state.counters["records_read"] = static_cast<double>(probes) / lookups;
    state.counters["log2_N"] = std::log2(double(count));
}

// The floor: the same lower-bound bisection on the raw records (names are ASCII, already in
// key form), each probe one pread of one record from the open index, then the next record
// for the entry's length, as the look-up reads it.
void BM_IndexPreadFloor(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const coursedata::ArchiveSource& source = world().indexes.at(count);
    const int recordSize = source.layout.recordSize;
    std::vector<QByteArray> keys;
    for (const QString& name : queriesFor(count))
        keys.push_back(name.toLatin1().leftJustified(source.layout.nameWidth, ' '));
    const int fd = ::open(QFile::encodeName(source.indexPath).constData(), O_RDONLY | O_CLOEXEC);
    const qint64 records = ::lseek(fd, 0, SEEK_END) / recordSize;
    qint64 probes = 0;
    size_t next = 0;
    char record[128];
    const benchsupport::ReadCounter reads;
    for (auto _ : state) {
        const QByteArray& key = keys[next++ % keys.size()];
        qint64 low = 0;
        qint64 high = records;
        while (low < high) {
            const qint64 middle = low + (high - low) / 2;
            ++probes;
            if (::pread(fd, record, recordSize, middle * recordSize) != recordSize) {
                state.SkipWithError("pread failed");
                break;
            }
            if (std::memcmp(record, key.constData(), key.size()) < 0)
                low = middle + 1;
            else
                high = middle;
        }
        if (low + 1 < records) {
            ++probes;
            benchmark::DoNotOptimize(::pread(fd, record, recordSize, (low + 1) * recordSize));
        }
        benchmark::DoNotOptimize(record);
    }
    ::close(fd);
    const double lookups = static_cast<double>(state.iterations());
    state.counters["read_calls"] = static_cast<double>(reads.readCalls()) / lookups;
    state.counters["records_read"] = static_cast<double>(probes) / lookups;
}

void indexSweep(benchmark::internal::Benchmark* b) {
    b->ArgName("records");
    for (const int count : IndexSizes)
        b->Arg(count);
    b->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_IndexLookup)->Apply(indexSweep);
BENCHMARK(BM_IndexPreadFloor)->Apply(indexSweep);

const bool indexRows = [] {
    for (const int count : IndexSizes) {
        const std::string args = "/records:" + std::to_string(count);
        benchsupport::addRatio({"Index look-up, " + std::to_string(count) + " records: vs pread floor",
                                {"BM_IndexLookup" + args, ""},
                                {"BM_IndexPreadFloor" + args, ""},
                                false,
                                Goal::AtMost,
                                1.3,
                                {{"BM_IndexLookup" + args, "records_read", "records read"},
                                 {"BM_IndexLookup" + args, "read_calls", "read calls"},
                                 {"BM_IndexPreadFloor" + args, "read_calls", "floor read calls"},
                                 {"BM_IndexLookup" + args, "log2_N", "log2 N"}}});
    }
    return true;
}();

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::runBenchmarks(argc, argv);
}
