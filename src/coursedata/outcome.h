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
    // When a file could not be written: what was not saved and where, with the reason. The
    // caller tells the user so in the program's own message box; empty when nothing failed.
    QString notSaved{};

    explicit operator bool() const { return ok; }
};

}  // namespace coursedata
