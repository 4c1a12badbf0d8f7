#pragma once
#include <QString>
#include <QStringList>

namespace core {

// Button, icon and default-button flags of the plain system message box, and its answers,
// with the values the Windows program used.
namespace msgbox {
enum Buttons : int {
    OkOnly = 0,
    OkCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
    DefaultButton2 = 256,
    DefaultButton3 = 512,
};
enum Answer : int { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
}  // namespace msgbox

// One request to the program's own message box.
struct MessageFormRequest {
    QString text;
    int style = 1;  // the box's style code: 1 OK only; -3355 OK, Cancel and close; ...
    bool rightToLeft = false;  // Persian text
    int fontSize = 0;  // 0: the default size
    QString dontShowKey;  // the program setting a "Don't show next time" box writes; empty: no box
};

// The two kinds of message box the program shows: the plain system box and the program's
// own skinned box. Windows take them through this interface so that tests can answer them.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // The plain system box; returns the answer (msgbox::Answer).
    virtual int msgBox(const QString& text, int buttons = msgbox::OkOnly,
                       const QString& title = QString()) = 0;

    // The program's message box; returns 1 (OK), 2 (Cancel) or 7 (No, or the close button
    // in the styles that give 7).
    virtual int showMessageForm(const MessageFormRequest& request) = 0;
};

// Shows each text in the plain system box with OK only, in order: the messages that a lower
// layer (the course data) hands back with its result instead of showing them itself.
inline void showPlainMessages(MessageBoxes& boxes, const QStringList& texts) {
    for (const QString& text : texts)
        boxes.msgBox(text);
}

// Tells the user, in the program's box with OK, why what they asked for was not done (a text a
// lower layer handed back); nothing when the text is empty, that is when it was done.
inline void showFailure(MessageBoxes& boxes, const QString& failure) {
    if (!failure.isEmpty())
        boxes.showMessageForm({failure, 1, false, 0, QString()});
}

// The same for a save: what it could not write and where; nothing when the save got through.
inline void showSaveFailure(MessageBoxes& boxes, const QString& failure) {
    showFailure(boxes, failure);
}

}  // namespace core
