#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace testsupport {

// Collects what the program logs through its own categories ("courseplayer...") while it
// lives, so that a test can show that a step reports nothing (or what it reports). Every
// message still reaches the handler that was there before. One capture at a time.
class LogCapture {
public:
    LogCapture() : previous_(qInstallMessageHandler(&LogCapture::handle)) { current() = this; }
    ~LogCapture() {
        current() = nullptr;
        qInstallMessageHandler(previous_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // "category: message", in the order logged.
    const QStringList& lines() const { return lines_; }

private:
    static LogCapture*& current() {
        static LogCapture* capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        LogCapture* capture = current();
        if (capture == nullptr)
            return;
        const QByteArray category(context.category != nullptr ? context.category : "");
        if (category.startsWith("courseplayer"))
            capture->lines_ << QString::fromLatin1(category) + QStringLiteral(": ") + message;
        if (capture->previous_ != nullptr)
            capture->previous_(type, context, message);
    }

    QtMessageHandler previous_;
    QStringList lines_;
};

}  // namespace testsupport
