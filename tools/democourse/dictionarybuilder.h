#pragma once
#include <QString>

#include "democourse/dictionarysource.h"

// Turns the dictionary source into the dictionary data the course's windows read, with the
// project's own writers:
//  - the course data's word files "AHD4b.ind" (the entry list), "ahd4.ind" (the search index)
//    and "ahd4ref.ind" (one article reference per search entry), in "123.tzh\DATA\Index\v\";
//  - the article archive of "123.tzh\htm\all\" (pages of ten articles, complemented, closed by
//    a last record) and the start page "123.tzh\htm\a.htm";
//  - each word spoken by espeak-ng into the "D" book folder's archive;
//  - the short meanings "DataIdx.Far" + "DataDic.Far" and the wave names "WaveIdx.far" in the
//    program's "Res\Far\" folder, and the pictures the articles show in its "Gif" and "jpg".
namespace democourse {

struct DictionaryFolders {
    QString courseRoot;     // holds "123.tzh"
    QString programFolder;  // holds "Res", "Gif" and "jpg"
    QString workFolder;     // scratch files, made if missing
    QString voice;          // the espeak-ng voice the words are spoken in
};

// The 8-character name of the n-th word (1-based, in the source's order): its article's
// anchor and its wave's name.
QString dictionaryWordName(int n);
// The 4-character article page that holds the n-th word's article.
QString dictionaryPageName(int n);

// Empty when the dictionary was made; else what went wrong.
QString buildDictionary(const DictionarySource& source, const DictionaryFolders& folders);

}  // namespace democourse
