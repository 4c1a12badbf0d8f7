#pragma once
#include <QString>
#include <functional>

namespace core {
class PathManager;
}

namespace coursedata {

// Takes an entry out of the archive pair given by path texts (entry name, output path, index,
// data, complement every byte); the output path or "".
using JoinedFileExtractor =
    std::function<QString(const QString& entryName, const QString& outputPath, const QString& indexPathText,
                          const QString& dataPathText, bool complement)>;

// Starts playing a wave file without waiting; false when it cannot be played.
using SoundStarter = std::function<bool(const QString& wavePath)>;

// The folders a pronunciation is taken from and into, as path texts: the course data folder
// (`DataRoot`), whose "123.tzh\" holds the book folders, and the temp folder.
struct PronunciationFolders {
    QString dataRoot;
    QString tempFolder;
};

struct PronunciationResult {
    QString wavePath;     // the extracted wave; "" when the word has no pronunciation
    bool played = false;  // playback was asked for and started
};

// Recorded pronunciations of dictionary words: "ahd4c.ind" lists the words (upper case),
// "ahd4cwav.ind" the 8-character wave name of each, and the waves lie in the dictionary book's
// archive pair "index.idx" + "joined.dlx", every byte complemented.
class WordPronunciations {
public:
    static constexpr const char* WordFileName = "ahd4c.ind";
    static constexpr const char* WaveNameFileName = "ahd4cwav.ind";
    static constexpr const char* FallbackWordFileName = "ahd4.ind";
    static constexpr const char* ArchiveIndexName = "index.idx";
    static constexpr const char* ArchiveDataName = "joined.dlx";

    // `play` empty: no player was given; asking to play is logged and nothing plays.
    WordPronunciations(const core::PathManager& paths, JoinedFileExtractor extract, SoundStarter play = {});

    // The entry of the trimmed, upper-cased word in "ahd4c.ind" (binary search, then text
    // search); 0 when it has none.
    qint32 findPronouncedWord(const QString& word) const;

    // Module1.HasWordPronunciation.
    bool hasWordPronunciation(const QString& word) const { return findPronouncedWord(word) > 0; }

    // Takes the word's wave out of the archive pair in `bookFolder` ("D": the dictionary's
    // folder of the course data) into the temp folder as "Temp1297.wav" and, when `play` is set,
    // starts playing it (Module1.PlayWordPronunciation).
    PronunciationResult playWordPronunciation(const QString& word, bool play, const QString& bookFolder,
                                              const PronunciationFolders& folders) const;

private:
    const core::PathManager& paths_;
    JoinedFileExtractor extract_;
    SoundStarter play_;
};

// The dictionary's archive pair in a book folder ("D") of the course data folder `dataRoot`, as
// path texts: where the path manager would send the archive names with that folder as the book.
struct DictionaryArchivePaths {
    QString indexPathText;
    QString dataPathText;
};
DictionaryArchivePaths dictionaryBookArchive(const QString& dataRoot, const QString& bookFolder);

// The 8-character wave name of record n (1-based) of a wave-name file ("ahd4cwav.ind",
// "WaveIdx.far"); "" when the record cannot be read.
QString readWaveNameRecord(const QString& pathText, qint64 n);

}  // namespace coursedata
