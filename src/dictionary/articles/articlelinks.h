#pragma once
#include <QString>

namespace dictionary {

// What a link of an article page leads to, as the dictionary window catches it.
struct ArticleLink {
    enum class Kind {
        Pronunciation,  // the address ends in "wav" (any case): a word sound, never navigated
        Article,        // an article link the page builder rewrote ("0123.htm@abcd")
        Browse,         // anything else: the browser follows it
    };
    Kind kind = Kind::Browse;
    QString waveName;  // Pronunciation: the wave's file name, with its extension
    QString pageName;  // Article: the page ("0123")
    QString anchor;    // Article: the article's anchor ("abcd")
};

// The address is cut after its last "\" or "/" (the browser reports file addresses with "/").
// Only ".htm@" makes an article link, so that a "mailto:" address is followed as it is.
ArticleLink classifyLink(const QString& address);

}  // namespace dictionary
