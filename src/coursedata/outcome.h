#pragma once
#include <QString>
#include <QStringList>

namespace coursedata {

// What an operation of the course data did: whether it got through, and the messages the
// program shows the user about it. The course data never opens a message box: its caller
// shows the messages, in order, in the plain system box (core::showPlainMessages), at the
// moment the operation returns.
struct Outcome {
    bool ok = true;
    QStringList messages;
    // What could not be written and where, for the program's own message box; empty when every
    // write got through (a file left alone on purpose, such as a read-only one, is no failure).
    // Its initialiser lets a result written as {ok, messages} leave it empty.
    QString failure{};

    explicit operator bool() const { return ok; }
};

}  // namespace coursedata
