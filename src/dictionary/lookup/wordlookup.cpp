/*
 * Turns a word into an article page: its signs are removed, a search of the index gives a run of
 * equal entries, and the reference records with the same numbers name the articles. The index and
 * the reference file must match entry for entry, as only the number ties them. articleWord goes
 * the other way, from page and anchor back to a word, and followArticleLink needs no index at all.
 */
#include "dictionary/lookup/wordlookup.h"

#include <QFile>

#include "core/state/appstate.h"
#include "coursedata/dictionaryfiles/indexedwordsearch.h"
#include "coursedata/dictionaryfiles/joinedfile.h"
#include "coursedata/dictionaryfiles/wordindexfile.h"
#include "dictionary/logging.h"
#include "dictionary/lookup/contentfilter.h"
#include "dictionary/lookup/wordsigns.h"
#include "platform/files/winpath.h"

namespace dictionary {

std::optional<WordReferences> findaword(const QString& word, const DictionaryFiles& files,
                                        bool filterContent) {
    const QString key = referenceKey(word);
    if (isInvalidDicEntry(word, filterContent))
        return std::nullopt;
    WordReferences found;
    const qint32 p = coursedata::findIndexedWord(key, files.searchIndex, false,
                                                 coursedata::CompareMode::Binary, files.searchIndex)
                         .entry;
    if (p < 1)
        return found;
    // The run of entries equal to the key around p; p alone when it is not equal.
    coursedata::WordIndexFile entries(files.searchIndex);
    // An entry that cannot be read has no value and so is unequal to the key, which stops the
    // walks there.
    const auto isKey = [&](qint64 n) { return entries.readEntry(n) == key; };
    qint64 first = p;
    qint64 last = p;
    if (isKey(p)) {
        // With the key in entries 11 to 14 and p at 12, first goes down to 11 and last up to 14.
        while (first > 1 && isKey(first - 1))
            --first;
        while (isKey(last + 1))
            ++last;
    }
    ArticleReferenceFile referenceFile(files.references);
    for (qint64 n = first; n <= last; ++n) {
        if (std::optional<ArticleReference> reference = referenceFile.read(n))
            found.references.push_back(std::move(*reference));
    }
    sortReferences(found.references);
    found.entry = static_cast<qint32>(first);
    return found;
}

std::optional<QString> articleWord(const QString& pageName, const QString& anchor,
                                   const DictionaryFiles& files) {
    QFile file(platform::resolvePath(files.references));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcDictionary) << "reference file not readable:" << files.references << file.errorString();
        return std::nullopt;
    }
    const QByteArray records = file.readAll();
    qint64 best = 0;
    qsizetype bestLength = 0;
    // Only whole records count: 40 bytes hold two, and the last 6 are ignored.
    for (qint64 n = 1; n * ArticleReference::RecordSize <= records.size(); ++n) {
        const ArticleReference reference = ArticleReference::fromRecord(QByteArrayView(records).sliced(
            (n - 1) * ArticleReference::RecordSize, ArticleReference::RecordSize));
        const QString recordAnchor = reference.anchor();
        // The longer beginning wins and a tie keeps the earlier record: for the anchor "abcd",
        // "abc" beats "ab". Starting from length 0 also rules out records with an empty anchor.
        if (recordAnchor.size() > bestLength && anchor.startsWith(recordAnchor) &&
            reference.pageName().compare(pageName, Qt::CaseInsensitive) == 0) {
            best = n;
            bestLength = recordAnchor.size();
        }
    }
    if (best == 0)
        return std::nullopt;
    return coursedata::readIndexedEntry(best, files.searchIndex);
}

WordLookup::WordLookup(DictionaryFiles files, ArticlePageLoader pageLoader, bool filterContent)
    : files_(std::move(files)), pageLoader_(std::move(pageLoader)), filterContent_(filterContent) {
}

std::optional<QString> WordLookup::searchaWord(const QString& word) {
    // Tested before the signs go, because "isr." is blocked only with its dot; findaword tests
    // again and so catches "jack!", which has become "JACK".
    if (isInvalidDicEntry(word, filterContent_))
        return std::nullopt;
    const QString w = removeSignMain(word, false).toUpper();
    std::optional<WordReferences> found = findaword(w, files_, filterContent_);
    if (!found)
        return std::nullopt;
    // The kept references change even when the next test finds another word; a blocked word leaves
    // them as they were.
    references_ = std::move(found->references);
    // The search can stop at an entry that differs from the word, so the two are compared here.
    if (coursedata::readIndexedEntry(found->entry, files_.searchIndex).toUpper() != w)
        return std::nullopt;
    return buildArticlePage(references_, pageLoader_);
}

QString WordLookup::followArticleLink(const QString& pageName, const QString& anchor) {
    references_ = {ArticleReference::fromLink(pageName, anchor)};
    return buildArticlePage(references_, pageLoader_);
}

ArticlePageLoader articleArchivePages() {
    return [](const QString& pageName) {
        // The data root is read at each page load, so a loader made earlier follows a later
        // change.
        const QString folder = core::appState().paths.dataRoot + QStringLiteral("123.tzh\\htm\\all\\");
        return coursedata::readJoinedFile(pageName, folder + QStringLiteral("index.idx"),
                                          folder + QStringLiteral("joined.dlx"), true,
                                          coursedata::JoinedLookup::ByPath);
    };
}

}  // namespace dictionary
