#pragma once
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// Speech for the demo course's sounds, spoken by espeak-ng: each line to a wave of its own,
// then the lines joined with pauses into one sound, so that the start and end of every line
// in it are known to the millisecond (the spoken-line highlight follows them).
namespace democourse {

struct LineToSpeak {
    QString text;
    QString voice;  // an espeak-ng voice, e.g. "en-us+f3"
};

struct LineTime {
    int startMs = 0;
    int endMs = 0;
};

struct JoinedSound {
    QByteArray wave;  // a PCM wave file
    std::vector<LineTime> lines;
};

struct SpeechResult {
    std::optional<JoinedSound> sound;
    QString error;
};

// Speaks the lines and joins them: `leadMs` of silence first, `gapMs` between the lines.
SpeechResult speakLines(const std::vector<LineToSpeak>& lines, int leadMs, int gapMs);

}  // namespace democourse
