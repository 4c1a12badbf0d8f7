// The page window looks words up while the learner hovers over script words, and every look-up
// opens the word file and bisects it straight from disk. Over word files of 1,024 to 262,144
// words a look-up is set against the floor of its probes: the same bisection on a file kept
// open, each probe the pread of its two offsets and the pread of its text. The reads a look-up
// makes are counted by the kernel (/proc/self/io), beside log2(N).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <map>
#include <random>
#include <string>

#include "coursedata/dictionaryfiles/indexedwordsearch.h"
#include "coursedata/dictionaryfiles/wordindexfile.h"
#include "common/kernelio.h"
#include "common/ratiotable.h"

namespace {

constexpr int WordCounts[] = {1024, 16384, 262144};
constexpr int QueryCount = 4096;

// Four letters that number the word, then a few more so lengths vary; sorted by code.
QString wordOf(int i) {
    QString word;
    for (int n = i, k = 0; k < 4; ++k, n /= 26)
        word.prepend(QChar(u'A' + n % 26));
    return word + QString(i % 6, u'E');
}

// A word file and its queries: half present words, half near misses.
struct WordFile {
    QString path;
    QStringList queries;
};

struct DictionaryWorld {
    QTemporaryDir dir;
    QString fallback = dir.path() + QStringLiteral("/ahd4.ind");
    std::map<int, WordFile> files;

    DictionaryWorld() {
        for (const int count : WordCounts) {
            WordFile& file = files[count];
            file.path = dir.path() + QStringLiteral("/words%1.ind").arg(count);
            QStringList words;
            words.reserve(count);
            for (int i = 0; i < count; ++i)
                words << wordOf(i);
            words.sort(Qt::CaseSensitive);
            QFile out(file.path);
            if (!out.open(QIODevice::WriteOnly) || out.write(coursedata::buildWordIndexFile(words)) <= 0)
                std::abort();
            std::mt19937 random(8);
            std::uniform_int_distribution<int> pick(0, count - 1);
            for (int i = 0; i < QueryCount; ++i) {
                const QString& word = words[pick(random)];
                file.queries << (i % 2 ? word : word + u'Q');
            }
        }
    }
};

DictionaryWorld& world() {
    static DictionaryWorld w;
    return w;
}

void BM_WordLookup(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    DictionaryWorld& w = world();
    const WordFile& file = w.files.at(count);
    qint64 next = 0;
    qint64 entriesRead = 0;
    const benchsupport::ReadCounter reads;
    for (auto _ : state) {
        const auto r = coursedata::findIndexedWord(file.queries[next++ % QueryCount], file.path, false,
                                                   coursedata::CompareMode::Binary, w.fallback);
        entriesRead += r.entriesRead;
        benchmark::DoNotOptimize(r);
    }
    const double lookups = static_cast<double>(state.iterations());
    state.counters["entries_read"] = static_cast<double>(entriesRead) / lookups;
    state.counters["read_calls"] = static_cast<double>(reads.readCalls()) / lookups;
    state.counters["log2_N"] = std::log2(static_cast<double>(count));
}

// The floor: the look-up's own bisection (the same probes in the same order) on the raw
// entries of a file kept open; each probe reads its two offsets, then its text.
class WordFloor {
public:
    explicit WordFloor(const QString& path) : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC)) {
        std::int32_t n = 0;
        if (fd_ >= 0 && ::pread(fd_, &n, 4, 0) == 4)
            count_ = n;
    }
    ~WordFloor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    WordFloor(const WordFloor&) = delete;
    WordFloor& operator=(const WordFloor&) = delete;

    bool lookUp(const std::string& word) {
        std::int64_t hi = count_;
        std::int64_t lo = 2;
        std::int64_t mid = std::max<std::int64_t>(1, count_ / 2);
        if (!read(mid))
            return false;
        while (text_ != word && hi >= lo) {
            if (word >= text_)
                lo = mid + 1;
            else
                hi = mid - 1;
            mid = (hi + lo) / 2;
            if (!read(mid))
                return false;
        }
        return true;
    }
    std::int64_t probes = 0;

private:
    bool read(std::int64_t n) {
        if (n < 1 || n > count_)
            return true;  // the look-up keeps its last text too
        ++probes;
        std::int32_t offsets[2];
        if (::pread(fd_, offsets, 8, n * 4) != 8 || offsets[1] <= offsets[0])
            return false;
        text_.resize(static_cast<size_t>(offsets[1] - offsets[0] - 1));
        return ::pread(fd_, text_.data(), text_.size(), offsets[0]) == static_cast<ssize_t>(text_.size());
    }

    int fd_;
    std::int64_t count_ = 0;
    std::string text_;
};

void BM_WordPreadFloor(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const WordFile& file = world().files.at(count);
    std::vector<std::string> queries;
    for (const QString& query : file.queries)
        queries.push_back(query.toStdString());
    WordFloor floor(file.path);
    qint64 next = 0;
    const benchsupport::ReadCounter reads;
    for (auto _ : state) {
        if (!floor.lookUp(queries[next++ % QueryCount])) {
            state.SkipWithError("pread failed");
            break;
        }
    }
    const double lookups = static_cast<double>(state.iterations());
    state.counters["entries_read"] = static_cast<double>(floor.probes) / lookups;
    state.counters["read_calls"] = static_cast<double>(reads.readCalls()) / lookups;
}

void wordSweep(benchmark::internal::Benchmark* b) {
    b->ArgName("words");
    for (const int count : WordCounts)
        b->Arg(count);
    b->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_WordLookup)->Apply(wordSweep);
BENCHMARK(BM_WordPreadFloor)->Apply(wordSweep);

const bool rows = [] {
    for (const int count : WordCounts) {
        const std::string args = "/words:" + std::to_string(count);
        benchsupport::addRatio({"Dictionary look-up, " + std::to_string(count) + " words: vs pread floor",
                                {"BM_WordLookup" + args},
                                {"BM_WordPreadFloor" + args},
                                false,
                                benchsupport::Goal::None,
                                0,
                                {{"BM_WordLookup" + args, "entries_read", "entries read"},
                                 {"BM_WordLookup" + args, "read_calls", "read calls"},
                                 {"BM_WordPreadFloor" + args, "read_calls", "floor read calls"},
                                 {"BM_WordLookup" + args, "log2_N", "log2 N"}}});
    }
    return true;
}();

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::runBenchmarks(argc, argv);
}
