#pragma once
#include <QString>
#include <QtGlobal>
#include <vector>

namespace testsupport {

// The samples of a 16-bit mono wave file and its rate; none when it is not one.
std::vector<qint16> monoSamples(const QString& wavePath, int* rate);

// A film's own sound decoded by ffmpeg into a 16-bit mono wave file at `sampleRate`: what a
// learner should hear of it. False when ffmpeg fails.
bool decodeFilmSound(const QString& filmPath, const QString& wavePath, int sampleRate);

// How much of a sound a recording of the sound server's output holds. Both are 16-bit mono at
// the same rate. The sound's "loud" samples are those at or above an eighth of its peak; it
// lasts from its first loud sample to its last. The recording is looked at from where the
// sound's first 60 ms are found in it (anything heard before that is not the sound's start);
// its "audible" samples are those at or above a 64th of its peak.
struct SoundHeard {
    double matchAtStart = 0;  // how alike the recording is to the sound's first 60 ms there (1: alike)
    qint64 soundMs = 0;       // the sound, from its first loud sample to its last
    qint64 heardMs = 0;       // the recording, from where the sound starts to its last loud sample
    // The share of the sound's 20 ms pieces that are loud where the recording's piece at the same
    // time is quiet, or quiet where it is loud, one piece either way forgiven: a part left out
    // (or played twice) shifts all that follows and shows here.
    double piecesOff = 1;
    // The loudest sample of the recording before the place where the sound's first audible sample
    // falls (one piece forgiven), as a share of the sound's peak: something heard before the sound
    // starts, such as a click or a piece of it heard twice.
    double heardBefore = 1;
};
SoundHeard soundHeardIn(const QString& soundWav, const QString& recordingWav);

// What a 16-bit mono wave file holds of a sound: from its first sample at or above half the peak
// `reference` to its last one, and its level there (the middle one of the highest samples of
// its 50 ms pieces: a click where a decoder starts does not count).
struct Heard {
    qint64 spanMs = 0;
    int level = 0;
};
Heard heardIn(const QString& wavePath, int reference);

// How long a recording sounds, in milliseconds: its 10 ms pieces whose highest sample reaches
// `threshold`. Silence between and around the sounds does not count, however long.
qint64 soundingMs(const QString& wavePath, int threshold);

}  // namespace testsupport
