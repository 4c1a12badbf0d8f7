/*
 * Keeps recogniser events as indented text lines. Stream and sound events set the level outright
 * instead of stepping it, so a missing end event cannot make the indentation drift; the other
 * events use the level they find.
 */
#include "speech/recognition/speecheventlog.h"

namespace speech {

void SpeechEventLog::startStream() {
    level_ = 0;
    append(QStringLiteral("StartStream"));
    level_ = 1;
}

void SpeechEventLog::soundStart() {
    // The line itself stands at level 1; only what follows it moves to 2.
    level_ = 1;
    append(QStringLiteral("SoundStart"));
    level_ = 2;
}

void SpeechEventLog::soundEnd() {
    // The level stays at 1 afterwards, as the stream goes on until endStream().
    level_ = 1;
    append(QStringLiteral("SoundEnd"));
}

void SpeechEventLog::endStream(bool released) {
    level_ = 0;
    append(QStringLiteral("EndStream [Stream Released=%1]").arg(released ? u"True" : u"False"));
}

void SpeechEventLog::phraseStart() {
    append(QStringLiteral("PhraseStart"));
}

void SpeechEventLog::audioLevel(int level) {
    append(QStringLiteral("AudioLevel [Level=") + QString::number(level) + u']');
}

void SpeechEventLog::interference(int value) {
    append(QStringLiteral("Interference [Value=") + QString::number(value) + u']');
}

void SpeechEventLog::hypothesis(const QString& text) {
    append(QStringLiteral("Hypothesis [Text=") + text + u']');
}

void SpeechEventLog::recognition(const QString& text, int recoType) {
    append(QStringLiteral("Recognition [Text=") + text + QStringLiteral(", RecoType=") +
           QString::number(recoType) + u']');
}

void SpeechEventLog::falseRecognition(const QString& text) {
    append(QStringLiteral("FalseRecognition [Text=") + text + u']');
}

QString SpeechEventLog::text() const {
    QString all;
    for (const QString& line : lines_)
        all += line + QStringLiteral("\r\n");
    return all;
}

void SpeechEventLog::append(const QString& line) {
    lines_.append(QString(4 * level_, u' ') + line);
    // Trims from the front after each append: the 1001st line pushes out the oldest.
    if (lines_.size() > MaxLines)
        lines_.remove(0, lines_.size() - MaxLines);
}

}  // namespace speech
