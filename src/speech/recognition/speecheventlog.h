#pragma once
#include <QString>
#include <QStringList>

namespace speech {

// `EventTextfiled`: the running log of the recogniser's events, one line per event: four
// blanks per indentation level, the event's name and its parameter text. The level is 0
// around a stream, 1 inside it and 2 inside a sound. Only the last MaxLines lines are kept: the
// voice-command hub's object lives as long as the program.
class SpeechEventLog {
public:
    static constexpr int MaxLines = 1000;

    void startStream();
    void soundStart();
    void soundEnd();
    void endStream(bool released);
    void phraseStart();
    void audioLevel(int level);
    void interference(int value);
    void hypothesis(const QString& text);
    void recognition(const QString& text, int recoType);
    void falseRecognition(const QString& text);

    // The lines, each ended by CR LF.
    QString text() const;
    const QStringList& lines() const { return lines_; }
    void reset() { level_ = 0; }

private:
    void append(const QString& line);

    QStringList lines_;
    int level_ = 0;
};

}  // namespace speech
