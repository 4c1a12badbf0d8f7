#pragma once
#include <QString>

namespace core {

class MessageBoxes;

// The answer the plain message box gives when its default button is taken: the default
// button (first, or second or third by the msgbox::DefaultButton2/3 bits) of the button set
// in `buttons`.
int defaultButtonResult(int buttons);

// The plain message box of the program's services, with an unattended mode in which no box
// is shown: the default button answers, and the text can go to a log file and to a status
// text. All of it is off at start.
class MessageLog {
public:
    static constexpr qsizetype MaxStatusLength = 255;

    explicit MessageLog(MessageBoxes& boxes);

    // The answer of the box (msgbox::Answer), shown with the default pointer; in unattended
    // mode the default button's answer, after logging the text where that is switched on.
    int showMessage(const QString& text, int buttons = 0, const QString& title = QString());

    void setUnattended(bool on) { unattended_ = on; }
    bool unattended() const { return unattended_; }

    // Each unattended message is appended as a line to this file (a path text).
    void setLogFile(bool on, const QString& path = QString());

    // Each unattended message is appended to the status text, which keeps its first 255
    // characters.
    void setStatusOn(bool on) { statusOn_ = on; }
    const QString& statusText() const { return statusText_; }
    void clearStatusText() { statusText_.clear(); }

private:
    void appendToLogFile(const QString& text) const;

    MessageBoxes& boxes_;
    bool unattended_ = false;
    bool logOn_ = false;
    QString logFile_;
    bool statusOn_ = false;
    QString statusText_;
};

}  // namespace core
