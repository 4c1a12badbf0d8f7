#include "coursedata/dictionaryfiles/indexedwordsearch.h"

#include "coursedata/dictionaryfiles/wordindexfile.h"

namespace coursedata {
namespace {

// The bytes one search may read from the fallback file: enough to step back over thousands of
// empty entries, while a file whose entries are all empty cannot make one look-up walk back
// through all of it.
constexpr qint64 FallbackByteLimit = 64 * 1024;

// The entries of one search: an empty entry borrows the text of an earlier entry of the
// fallback file, walking back one more entry each time it is needed during the search.
class ProbeReader {
public:
    ProbeReader(const QString& pathText, bool upperCase, const QString& fallbackPathText)
        : file_(pathText), upperCase_(upperCase), fallbackPathText_(fallbackPathText) {}

    qint32 entryCount() const { return file_.entryCount(); }
    int entriesRead() const { return file_.entriesRead(); }
    qint64 fallbackBytesRead() const { return fallbackBytes_; }

    // Updates `text` with entry m; an unreadable entry leaves it as it was.
    void read(qint64 m, QString& text) {
        std::optional<QString> entry = file_.readEntry(m);
        if (!entry)
            return;
        if (entry->isEmpty())
            entry = fallback(m);
        text = upperCase_ ? entry->toUpper() : *entry;
    }

private:
    // The nearest earlier non-empty text within the search's share of fallback bytes; "" when
    // there is none (or the share is spent).
    QString fallback(qint64 m) {
        if (fallbackBytes_ >= FallbackByteLimit)
            return {};
        WordIndexFile fallbackFile(fallbackPathText_);
        QString text;
        while (text.isEmpty() && fallbackFile.isOpen() && m + step_ - 1 >= 1 &&
               fallbackBytes_ + fallbackFile.bytesRead() < FallbackByteLimit) {
            --step_;
            text = fallbackFile.readEntry(m + step_).value_or(QString());
        }
        fallbackBytes_ += fallbackFile.bytesRead();
        return text;
    }

    WordIndexFile file_;
    bool upperCase_;
    QString fallbackPathText_;
    qint64 step_ = 0;  // never reset during a search
    qint64 fallbackBytes_ = 0;
};

}  // namespace

IndexedWordResult findIndexedWord(const QString& word, const QString& pathText, bool upperCase,
                                  CompareMode mode, const QString& fallbackPathText) {
    IndexedWordResult result;
    ProbeReader entries(pathText, upperCase, fallbackPathText);
    const qint64 n = entries.entryCount();
    if (n < 1)
        return result;
    const WordComparer comparer(mode);
    // The lower bound starts at 2: the probe taken after the last step can still be entry 1.
    qint64 hi = n;
    qint64 lo = 2;
    qint64 mid = std::max<qint64>(1, n / 2);
    QString text;
    entries.read(mid, text);
    while (text != word && hi >= lo) {
        if (comparer.compareWords(word, text) >= 0) {
            result.wentLeft = false;
            lo = mid + 1;
        } else {
            result.wentLeft = true;
            hi = mid - 1;
        }
        mid = (hi + lo) / 2;
        entries.read(mid, text);
    }
    result.found = text == word;
    result.entry = static_cast<qint32>(mid);
    result.entriesRead = entries.entriesRead();
    result.fallbackBytesRead = entries.fallbackBytesRead();
    return result;
}

}  // namespace coursedata
