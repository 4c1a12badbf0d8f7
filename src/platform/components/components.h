#pragma once
#include <QString>

// Outside components the program needs, asked directly: the speech recogniser with its
// English model.
namespace platform {

// The folder of the recogniser's US English model, as Debian installs it.
QString defaultSpeechModelFolder();

// Empty when the PocketSphinx library can be loaded and the model folder holds the
// acoustic model and the dictionary; otherwise what is missing.
QString speechRecognizerProblem(const QString& modelFolder = defaultSpeechModelFolder());

}  // namespace platform
