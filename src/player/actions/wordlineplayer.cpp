/*
 * Plays a list of words as a chain of callbacks: `next` starts the first queued word that has a
 * sound and returns, and the end of that sound calls `next` again. The generation number ties each
 * callback to the run that started it.
 */
#include "player/actions/wordlineplayer.h"

#include "player/audio/objectsounds.h"

namespace player {

WordLinePlayer::WordLinePlayer(ObjectSounds& audio, WordSoundSource source)
    : audio_(audio), source_(std::move(source)) {
}

void WordLinePlayer::play(const QStringList& words) {
    ++generation_;
    queue_ = words;
    next();
}

void WordLinePlayer::cancel() {
    // A callback still pending now holds an older number and does nothing.
    ++generation_;
    queue_.clear();
    playing_ = false;
}

void WordLinePlayer::next() {
    while (!queue_.isEmpty()) {
        const QString word = queue_.takeFirst();
        qint32 record = -1;
        if (source_.getShortMeaning)
            source_.getShortMeaning(word, record);
        if (record <= 0 || !source_.waveNameOf || !source_.extractWave)
            continue;
        const QString waveName = source_.waveNameOf(record);
        const QString wave = waveName.isEmpty() ? QString() : source_.extractWave(waveName);
        if (wave.isEmpty())
            continue;
        // Set before the call, because the sound may end inside it and the nested `next` may clear
        // the flag.
        playing_ = true;
        const int generation = generation_;
        audio_.playWordSound(wave, [this, generation] {
            if (generation == generation_)
                next();
        });
        return;
    }
    playing_ = false;
}

}  // namespace player
