#pragma once
#include <QString>
#include <optional>

#include "dictionary/articles/articlepage.h"
#include "dictionary/lookup/articlereference.h"
#include "dictionary/lookup/dictionaryfiles.h"

namespace dictionary {

// The references of a word in the search index (findaword).
struct WordReferences {
    // The first entry of the run of entries equal to the word; the entry the search stopped at
    // when none is equal (its references are the run's then); 0 for an empty index.
    qint32 entry = 0;
    ArticleReferences references;  // sorted, each once
};

// The references of `word` (made ready with referenceKey) in the search index: the entries
// equal to it around the one the bisection finds, and their records in the reference file.
// Nothing when the content filter blocks the word.
std::optional<WordReferences> findaword(const QString& word, const DictionaryFiles& files,
                                        bool filterContent);

// The word an article link leads to: the search index's entry whose reference names that page
// and the longest beginning of the anchor (a reference's anchor begins the anchor's name).
// Nothing when no reference names the article.
std::optional<QString> articleWord(const QString& pageName, const QString& anchor,
                                   const DictionaryFiles& files);

// The English look-up of the dictionary window: a word gives the article page of its
// references, and an article link gives the page of the article it names. The references of
// the page last built are kept (List1).
class WordLookup {
public:
    WordLookup(DictionaryFiles files, ArticlePageLoader pageLoader, bool filterContent);

    // SearchaWord: the article page of the word, or nothing when the filter blocks it or the
    // search index does not hold it.
    std::optional<QString> searchaWord(const QString& word);

    // The page of an article link: its one reference replaces the kept ones.
    QString followArticleLink(const QString& pageName, const QString& anchor);

    const ArticleReferences& references() const { return references_; }
    const DictionaryFiles& files() const { return files_; }

private:
    DictionaryFiles files_;
    ArticlePageLoader pageLoader_;
    bool filterContent_;
    ArticleReferences references_;
};

// The article archive's pages: "index.idx" + "joined.dlx" of the course data's
// "123.tzh\htm\all\" folder, every byte complemented, looked up by path.
ArticlePageLoader articleArchivePages();

}  // namespace dictionary
