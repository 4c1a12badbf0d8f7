#pragma once
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

namespace launcher {

// One HTTP GET with a time-out and a bound on what is read: a reply that grows past the bound
// is cut off and counts as failed, so that a server that never stops cannot fill the memory.
// Redirects are not followed: what is read comes from the address that was checked.
class BoundedFetch : public QObject {
    Q_OBJECT
public:
    struct Result {
        bool ok = false;
        QByteArray body;
        QString error;  // "Error! " with the code and what it means, when not ok
    };
    using Done = std::function<void(const Result&)>;
    // The transfer's state as a status text ("Connecting...", "Request Sent", ...).
    using Status = std::function<void(const QString&)>;

    BoundedFetch(QNetworkAccessManager& network, qint64 maxBytes, int timeoutMs, QObject* parent = nullptr);
    ~BoundedFetch() override;

    // Starts the request; `done` runs once, when it has ended one way or the other.
    void get(const QUrl& url, Done done, Status status = {});

private:
    void readSome();
    void finish();

    QNetworkAccessManager& network_;
    qint64 maxBytes_;
    int timeoutMs_;
    QPointer<QNetworkReply> reply_;
    QByteArray body_;
    bool tooLong_ = false;
    Done done_;
    Status status_;
};

}  // namespace launcher
