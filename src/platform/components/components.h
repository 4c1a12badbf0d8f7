#pragma once
#include <QString>

// Outside components the program needs, asked directly: the media framework that plays
// sounds and movies, and the speech recogniser with its English model.
namespace platform {

// Empty when Qt Multimedia has a backend that can decode audio; otherwise why it cannot.
QString mediaPlaybackProblem();

// The folder of the recogniser's US English model, as Debian installs it.
QString defaultSpeechModelFolder();

// Empty when the PocketSphinx library can be loaded and the model folder holds the
// acoustic model and the dictionary; otherwise what is missing.
QString speechRecognizerProblem(const QString& modelFolder = defaultSpeechModelFolder());

}  // namespace platform
