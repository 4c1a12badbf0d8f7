// The dictionary window's search box: every typed character moves the twelve-row list over a
// 200,000-word entry file, shows the short meaning and finds the word's article references,
// all straight from the files. Each must stay a bisection: O(log N) entries, well under 100 ms,
// and within 3x of a bare look-up plus the twelve row reads. Building an article page must
// stay within 2x of taking its pages out of the archive.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <optional>
#include <random>

#include "common/ratiotable.h"
#include "core/paths/pathmanager.h"
#include "core/settings/registryaccess.h"
#include "core/settings/settingsstores.h"
#include "core/state/appstate.h"
#include "coursedata/archives/archivewriter.h"
#include "coursedata/dictionaryfiles/dictionaryindex.h"
#include "coursedata/dictionaryfiles/indexedwordsearch.h"
#include "coursedata/dictionaryfiles/joinedfile.h"
#include "coursedata/dictionaryfiles/shortmeanings.h"
#include "coursedata/dictionaryfiles/wordindexfile.h"
#include "coursedata/persian/persianchartable.h"
#include "coursedata/persian/persianshaper.h"
#include "dictionary/articles/articlepage.h"
#include "dictionary/entrylist/entrylistcontroller.h"
#include "dictionary/lookup/wordlookup.h"
#include "platform/registry/registry.h"

namespace {

// Four base-26 digits count up to 456,975, so every number below 200,000 gets its own
// four-character start in wordOf.
constexpr int WordCount = 200000;
constexpr int QueryCount = 20000;
constexpr int ArticlesPerPage = 1000;

// The word's number in base 26, then a few more letters so lengths vary.
QString wordOf(int i) {
    // Number 27 gives "0011EEE": 27 is 11 in base 26, padded to four, and 27 % 6 adds three
    // letters. The last, 199,999, gives "B9M7E". The first four characters already tell any two
    // words apart, so the tail changes only the length.
    return QString::number(i, 26).toUpper().rightJustified(4, u'0') + QString(i % 6, u'E');
}

// Stops the whole program on a failed or short write, so that no benchmark runs on a partly built
// dictionary. The folder must exist already, because opening a QFile does not create it.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
}

// 42 becomes "w0000042". The fixed eight characters keep the reference records below equally long.
QString anchorOf(int i) {
    return QStringLiteral("w%1").arg(i, 7, 10, QChar(u'0'));
}

// The dictionary of 200,000 words: the entry list, a search index where every tenth word
// stands three times, their references, the short meanings, and an article archive of three
// pages of 1,000 articles each.
struct SearchWorld {
    // The members are initialised in the order they stand, and many take an earlier one: the
    // folder comes from dir, the registry from folder, and so on down to meanings. Moving one
    // above what it is built from would use an object not yet constructed.
    QTemporaryDir dir;
    QString folder = dir.path() + u'/';
    platform::Registry registry{folder + QStringLiteral("user.reg"), folder + QStringLiteral("machine.reg")};
    core::RegistryAccess access{registry};
    core::SettingsStores settings{access};
    core::PathManager paths{settings};
    coursedata::PersianCharTable table;
    coursedata::PersianShaper shaper{table};
    coursedata::ShortMeanings meanings{paths, shaper};
    dictionary::DictionaryFiles files;
    QString articleIndex = folder + QStringLiteral("index.idx");
    QString articleData = folder + QStringLiteral("joined.dlx");
    dictionary::ArticleReferences threeReferences;
    // These two are optional because the file paths they depend on are filled in only in the
    // constructor's body. The list is built on the look-up, so it is declared after it and
    // destroyed before it.
    std::optional<dictionary::WordLookup> lookup;
    std::optional<dictionary::EntryListController> list;
    QStringList queries;  // nine in ten present, one a near miss

    SearchWorld() {
        // This is process-wide state, set before the short meanings are first asked for. Their two
        // files are written below this same folder.
        core::appState().paths.programFolder = folder;
        QDir(folder).mkpath(QStringLiteral("Res/Far"));
        files.englishEntryWords = folder + QStringLiteral("AHD4b.ind");
        files.searchIndex = folder + QStringLiteral("ahd4.ind");
        files.references = folder + QStringLiteral("ahd4ref.ind");

        QStringList words;
        for (int i = 0; i < WordCount; ++i)
            words << wordOf(i);
        // The files are bisected, so their words must be in order. Digits sort before capitals and
        // the first four characters decide, so words[i] is still wordOf(i) afterwards.
        words.sort(Qt::CaseSensitive);
        writeFile(files.englishEntryWords, coursedata::buildWordIndexFile(words));

        QStringList search;
        QByteArray references;
        QByteArray shortIndex;
        QByteArray shortMeanings;
        for (int i = 0; i < WordCount; ++i) {
            // The search index and the references grow side by side, one record for each copy of a
            // word, so entry and record numbers agree. Copies stand next to each other, which
            // keeps the index sorted and makes a word's references one run. In all there are
            // 240,000 entries: 200,000 words and two extra copies for 20,000 of them.
            for (int copy = 0; copy < (i % 10 == 0 ? 3 : 1); ++copy) {
                search << words[i];
                // Each record is 17 characters: two four-digit numbers, the anchor and a closing
                // x. Word 0 gives "00030001w0000000x", then "00020002w0000000x" and
                // "00010003w0000000x". The numbers stay within 1 to 3, the pages packed below, and
                // the anchor is taken modulo 1,000 because every page has the same 1,000 anchors.
                references += QStringLiteral("%1%2%3x")
                                  .arg(3 - copy, 4, 10, QChar(u'0'))
                                  .arg(copy + 1, 4, 10, QChar(u'0'))
                                  .arg(anchorOf(i % ArticlesPerPage))
                                  .toLatin1();
            }
            // The stored position counts from 1 and is taken before the meaning is appended.
            // "meaning 0000" is 12 characters long, so the first word gets 1 and the second 13.
            shortIndex +=
                coursedata::encodeDictionaryIndexEntry({words[i], qint32(shortMeanings.size() + 1)});
            shortMeanings += "meaning " + words[i].toLatin1();
        }
        writeFile(files.searchIndex, coursedata::buildWordIndexFile(search));
        writeFile(files.references, references);
        writeFile(folder + QStringLiteral("Res/Far/DataIdx.Far"), shortIndex);
        writeFile(folder + QStringLiteral("Res/Far/DataDic.Far"), shortMeanings + '\x1a');

        coursedata::JoinedArchiveWriter writer(coursedata::ShortIndexLayout, coursedata::SplitRule::Text);
        for (int page = 1; page <= 3; ++page) {
            QByteArray html = "<html><head><title>page</title></head><body><!--end-->";
            for (int a = 0; a < ArticlesPerPage; ++a)
                html += "<A NAME=\"" + anchorOf(a).toLatin1() +
                        "\"></A><b>word</b> a meaning of some length, <a href=\"0002.htm#" +
                        anchorOf(a + 1).toLatin1() + "\">see</a><!--end-->";
            writer.add({QString(), html, QStringLiteral("%1").arg(page, 4, 10, QChar(u'0')), true, false});
        }
        writer.add({QString(), QByteArray("end"), QStringLiteral("~END"), true, false});
        if (!writer.write(articleIndex, articleData).ok)
            std::abort();
        // Word 100,000 is a multiple of ten, so it stands three times in the index. This look-up
        // reads the index and the references from disk, so both must be written by now; a count
        // other than three means that they don't match.
        threeReferences = dictionary::findaword(words[WordCount / 2], files, false)->references;
        if (threeReferences.size() != 3)
            std::abort();

        // Reads one meaning back through the real path, so that a wrong folder or a bad index
        // stops the program here instead of making the typed-word times too short.
        qint32 record = 0;
        if (!meanings.getShortMeaning(words[7], record).startsWith(QStringLiteral("meaning")))
            std::abort();

        lookup.emplace(files, pageLoader(), false);
        list.emplace(*lookup, dictionary::shortMeaningSource(meanings));
        list->setIndexFile(files.englishEntryWords);

        // The fixed seed gives the same queries in the same order on each run. Every tenth one
        // gets a Q, which no word contains, so 2,000 of the 20,000 are sure to be absent.
        std::mt19937 random(24);
        std::uniform_int_distribution<int> pick(0, WordCount - 1);
        for (int i = 0; i < QueryCount; ++i) {
            const QString& word = words[pick(random)];
            queries << (i % 10 ? word : word + u'Q');
        }
    }

    // The loader keeps a pointer to this object, and the look-up member is given one too, so the
    // world must stay at its address for as long as a loader is in use.
    dictionary::ArticlePageLoader pageLoader() const {
        return [this](const QString& page) {
            return coursedata::readJoinedFile(page, articleIndex, articleData, true,
                                              coursedata::JoinedLookup::ByPath);
        };
    }
};

// Built on the first call and then shared. The benchmarks call it ahead of their timed loops, so
// writing the files is not counted.
SearchWorld& world() {
    static SearchWorld w;
    return w;
}

void counters(benchmark::State& state) {
    state.counters["log2_N"] = std::log2(static_cast<double>(WordCount));
    state.counters["per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The yardstick: wave 1's bare look-up in the entry file and the reads of twelve rows.
void BM_BareLookupAndTwelveRows(benchmark::State& state) {
    SearchWorld& w = world();
    qint64 i = 0;
    qint64 entriesRead = 0;
    for (auto _ : state) {
        const QString word = w.queries[i++ % QueryCount].toUpper();
        // The query goes through the same entry file that the list shows, so both benchmarks
        // bisect the same 200,000 words.
        const auto found = coursedata::findIndexedWord(word, w.files.englishEntryWords, true,
                                                       coursedata::CompareMode::Binary, w.files.searchIndex);
        // The file object is made anew for each query, so its cost is part of the yardstick. Its
        // own count of entries read is added to that of the bisection.
        coursedata::WordIndexFile rows(w.files.englishEntryWords);
        for (int r = 0; r < 12; ++r)
            benchmark::DoNotOptimize(rows.readEntry(found.entry + r));
        entriesRead += found.entriesRead + rows.entriesRead();
    }
    state.counters["entries_read"] = benchmark::Counter(double(entriesRead) / state.iterations());
    counters(state);
}
// 20,000 iterations use each query exactly once, here and in BM_TypedWord. The fixed count also
// becomes part of the benchmark's name, "/iterations:20000", which the ratio rows must repeat.
BENCHMARK(BM_BareLookupAndTwelveRows)->Iterations(QueryCount)->Unit(benchmark::kMicrosecond);

// A typed word: the list positioned, its twelve rows, the short meaning and the reference run.
void BM_TypedWord(benchmark::State& state) {
    SearchWorld& w = world();
    qint64 i = 0;
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        const QString& word = w.queries[i++ % QueryCount];
        // The list has to be moved first, since the rows asked for next are those at its new
        // position.
        benchmark::DoNotOptimize(w.list->searchTextChanged(word));
        benchmark::DoNotOptimize(w.list->rows());
        benchmark::DoNotOptimize(dictionary::findaword(word, w.files, false));
    }
    // Wall-clock time of the whole loop in milliseconds, shared among the words: 2 seconds for
    // 20,000 words would show 0.1.
    state.counters["ms_per_word"] = double(clock.nsecsElapsed()) / 1e6 / double(state.iterations());
    counters(state);
}
BENCHMARK(BM_TypedWord)->Iterations(QueryCount)->Unit(benchmark::kMicrosecond);

// The three pages of a word's three references, taken out of the archive alone.
void BM_ExtractThreePages(benchmark::State& state) {
    SearchWorld& w = world();
    const dictionary::ArticlePageLoader load = w.pageLoader();
    for (auto _ : state) {
        for (const dictionary::ArticleReference& reference : w.threeReferences)
            benchmark::DoNotOptimize(load(reference.pageName()));
    }
}
BENCHMARK(BM_ExtractThreePages)->Unit(benchmark::kMicrosecond);

// The article page of those three references.
void BM_BuildArticlePage(benchmark::State& state) {
    SearchWorld& w = world();
    const dictionary::ArticlePageLoader load = w.pageLoader();
    qint64 size = 0;
    for (auto _ : state) {
        // The loader is the one timed alone in BM_ExtractThreePages, so the ratio shows what
        // building the page adds to fetching its parts.
        const QString page = dictionary::buildArticlePage(w.threeReferences, load);
        size = page.size();
        benchmark::DoNotOptimize(page);
    }
    state.counters["page_chars"] = double(size);
}
BENCHMARK(BM_BuildArticlePage)->Unit(benchmark::kMicrosecond);

// Runs while the program's globals are initialised, so the rows are registered before main starts
// the benchmarks. The names must match the registered ones to the letter, arguments included.
const bool rows = [] {
    benchsupport::addRatio(
        {"Dictionary search box, 200000 words: vs bare look-up and twelve rows",
         {"BM_TypedWord/iterations:20000"},
         {"BM_BareLookupAndTwelveRows/iterations:20000"},
         false,
         benchsupport::Goal::AtMost,
         3,
         {{"BM_TypedWord/iterations:20000", "ms_per_word", "ms per word (goal < 100)"},
          {"BM_BareLookupAndTwelveRows/iterations:20000", "entries_read", "bare entries read"},
          {"BM_TypedWord/iterations:20000", "log2_N", "log2 N"}}});
    benchsupport::addRatio({"Dictionary article page of three references: vs extracting its pages",
                            {"BM_BuildArticlePage"},
                            {"BM_ExtractThreePages"},
                            false,
                            benchsupport::Goal::AtMost,
                            2});
    return true;
}();

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::runBenchmarks(argc, argv);
}
