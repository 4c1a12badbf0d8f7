// The page window looks words up while the learner hovers over script words, and every look-up
// opens the word file and bisects it straight from disk. 100,000 look-ups in a 200,000-word
// file: each must read about log2(N) entries, whatever the file's size.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cmath>
#include <random>

#include "coursedata/dictionaryfiles/indexedwordsearch.h"
#include "coursedata/dictionaryfiles/wordindexfile.h"

namespace {

constexpr int WordCount = 200000;
constexpr int LookupCount = 100000;

// Four letters that number the word, then a few more so lengths vary; sorted by code.
QString wordOf(int i) {
    QString word;
    for (int n = i, k = 0; k < 4; ++k, n /= 26)
        word.prepend(QChar(u'A' + n % 26));
    return word + QString(i % 6, u'E');
}

struct DictionaryWorld {
    QTemporaryDir dir;
    QString path = dir.path() + QStringLiteral("/ahd4c.ind");
    QString fallback = dir.path() + QStringLiteral("/ahd4.ind");
    QStringList queries;  // half present words, half near misses

    DictionaryWorld() {
        QStringList words;
        words.reserve(WordCount);
        for (int i = 0; i < WordCount; ++i)
            words << wordOf(i);
        words.sort(Qt::CaseSensitive);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(coursedata::buildWordIndexFile(words));
        std::mt19937 random(8);
        std::uniform_int_distribution<int> pick(0, WordCount - 1);
        for (int i = 0; i < LookupCount; ++i) {
            const QString& word = words[pick(random)];
            queries << (i % 2 ? word : word + u'Q');
        }
    }
};

DictionaryWorld& world() {
    static DictionaryWorld w;
    return w;
}

void lookUp(benchmark::State& state, coursedata::CompareMode mode) {
    DictionaryWorld& w = world();
    qint64 index = 0;
    qint64 entriesRead = 0;
    qint64 found = 0;
    for (auto _ : state) {
        const auto r =
            coursedata::findIndexedWord(w.queries[index++ % LookupCount], w.path, false, mode, w.fallback);
        entriesRead += r.entriesRead;
        found += r.found ? 1 : 0;
        benchmark::DoNotOptimize(r);
    }
    state.counters["entries_read"] =
        benchmark::Counter(static_cast<double>(entriesRead) / state.iterations());
    state.counters["log2_N"] = std::log2(static_cast<double>(WordCount));
    state.counters["found"] = benchmark::Counter(static_cast<double>(found) / state.iterations());
    state.counters["lookups_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_FindIndexedWordBinary(benchmark::State& state) {
    lookUp(state, coursedata::CompareMode::Binary);
}
BENCHMARK(BM_FindIndexedWordBinary)->Iterations(LookupCount)->Unit(benchmark::kMicrosecond);

void BM_FindIndexedWordText(benchmark::State& state) {
    lookUp(state, coursedata::CompareMode::Text);
}
BENCHMARK(BM_FindIndexedWordText)->Iterations(LookupCount)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
