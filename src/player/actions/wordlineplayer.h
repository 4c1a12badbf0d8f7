#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace player {

class ObjectSounds;

// Where the words of a word line find their sounds.
struct WordSoundSource {
    // `Module1.GetShortMeaning`: the meaning, and the word's record number (-1 when absent).
    std::function<QString(const QString& word, qint32& record)> getShortMeaning;
    // The wave's name in record `record` of "WaveIdx.far"; "" when there is none.
    std::function<QString(qint32 record)> waveNameOf;
    // The wave taken out of the dictionary-wave archive into a temp file: its path on this
    // machine, "" when it is not there.
    std::function<QString(const QString& waveName)> extractWave;
};

// Pronounces the words of a word line one after the other on the page audio. The click that
// starts it returns at once; each word's sound is looked up when its turn comes and the next
// follows when the page audio reports the end of the last one, so the window stays responsive
// and never waits inside a nested event loop. A word without a sound is passed over.
class WordLinePlayer {
public:
    WordLinePlayer(ObjectSounds& audio, WordSoundSource source);

    // Starts the words, dropping what was still queued.
    void play(const QStringList& words);
    // Drops the queue (another sound takes the page audio).
    void cancel();
    bool playing() const { return playing_; }

private:
    void next();

    ObjectSounds& audio_;
    WordSoundSource source_;
    QStringList queue_;
    int generation_ = 0;
    bool playing_ = false;
};

}  // namespace player
