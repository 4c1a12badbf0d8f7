#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The demo course's dictionary source (demo/course/dictionary.txt; demo/README.md describes
// it): English words with their Persian meanings and short articles, and the start page's text.
namespace democourse {

struct DictionaryWord {
    QString english;     // as the entry list shows it
    QString persian;     // the short meaning
    QString definition;  // the article; "{word}" refers to the article of another word
    int line = 0;
};

struct DictionarySource {
    QStringList startPage;              // paragraphs of the start page
    std::vector<DictionaryWord> words;  // sorted by their upper-cased English text
    // The words a definition refers to, in order; every one is a word of the source.
    static QStringList references(const QString& definition);
};

struct DictionaryParse {
    std::optional<DictionarySource> source;
    QString error;  // "line 12: ..."
};

// Refuses a word given twice (without regard to case), a reference to a word that is not in
// the source, a word or meaning the dictionary files' code page cannot hold, and "|" or "{"
// where they do not belong.
DictionaryParse parseDictionary(const QString& text);

}  // namespace democourse
