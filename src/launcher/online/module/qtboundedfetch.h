/*
 * Declares the Qt Network form of the bounded fetch, which keeps the callbacks, the bytes read so
 * far and the running reply between signals.
 */
#pragma once
#include <QByteArray>
#include <QObject>
#include <QPointer>

#include "launcher/online/boundedfetch.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace launcher {

// A bounded fetch on Qt Network's access manager (boundedfetch.h).
class QtBoundedFetch : public QObject, public BoundedFetch {
    Q_OBJECT
public:
    QtBoundedFetch(QNetworkAccessManager& network, qint64 maxBytes, int timeoutMs);
    ~QtBoundedFetch() override;

    void get(const QUrl& url, Done done, Status status = {}) override;

private:
    void readSome();
    void finish();

    // Not owned; it has to outlive the fetch.
    QNetworkAccessManager& network_;
    qint64 maxBytes_;
    int timeoutMs_;
    // Becomes null by itself if the reply is deleted elsewhere.
    QPointer<QNetworkReply> reply_;
    QByteArray body_;
    bool tooLong_ = false;
    Done done_;
    Status status_;
};

}  // namespace launcher
