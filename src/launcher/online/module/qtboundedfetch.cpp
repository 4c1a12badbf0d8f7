/*
 * Runs one GET at a time and reports its end through a single callback. Bytes are gathered in
 * body_ as they arrive, and finish() sorts the end into too long, transfer error, HTTP status
 * outside 200 to 299, or success. reply_ is set only while a transfer is running, and both slots
 * return at once without it.
 */
#include "launcher/online/module/qtboundedfetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QLoggingCategory>


namespace launcher {

namespace {
// The launcher's category: the module is not linked against the program's copy.
Q_LOGGING_CATEGORY(lcOnline, "courseplayer.launcher")
}  // namespace

QtBoundedFetch::QtBoundedFetch(QNetworkAccessManager& network, qint64 maxBytes, int timeoutMs)
    : network_(network), maxBytes_(maxBytes), timeoutMs_(timeoutMs) {
}

QtBoundedFetch::~QtBoundedFetch() {
    if (reply_) {
        // Disconnected first because abort() emits finished, which would otherwise run the
        // callback from an object being destroyed.
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
}

void QtBoundedFetch::get(const QUrl& url, Done done, Status status) {
    done_ = std::move(done);
    status_ = std::move(status);
    body_.clear();
    tooLong_ = false;
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs_);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (status_)
        status_(QStringLiteral("Requesting..."));
    reply_ = network_.get(request);
    connect(reply_, &QNetworkReply::socketStartedConnecting, this, [this] {
        if (status_)
            status_(QStringLiteral("Connecting..."));
    });
    connect(reply_, &QNetworkReply::requestSent, this, [this] {
        if (status_)
            status_(QStringLiteral("Request Sent"));
    });
    connect(reply_, &QNetworkReply::metaDataChanged, this, [this] {
        if (status_)
            status_(QStringLiteral("Receiving Response..."));
    });
    connect(reply_, &QNetworkReply::readyRead, this, &QtBoundedFetch::readSome);
    connect(reply_, &QNetworkReply::finished, this, &QtBoundedFetch::finish);
}

void QtBoundedFetch::readSome() {
    if (!reply_ || tooLong_)
        return;
    // Asks for one byte more than the bound allows, as proof of excess: with a bound of 4096 and
    // 4000 bytes held it reads at most 97. A reply of exactly 4096 bytes passes.
    body_ += reply_->read(maxBytes_ + 1 - body_.size());
    if (body_.size() > maxBytes_) {
        tooLong_ = true;
        reply_->abort();  // finished follows
    }
}

void QtBoundedFetch::finish() {
    QNetworkReply* reply = reply_;
    if (!reply)
        return;
    // Takes the bytes still buffered in the reply; this can itself pass the bound, so tooLong_ is
    // tested again below.
    if (!tooLong_)
        readSome();
    Result result;
    const int httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (tooLong_) {
        result.error = QStringLiteral("Error! 0: the reply is longer than %1 bytes").arg(maxBytes_);
    } else if (reply->error() != QNetworkReply::NoError) {
        // Without an HTTP answer the status reads as 0 and Qt's own error number is shown instead.
        const int code = httpStatus != 0 ? httpStatus : static_cast<int>(reply->error());
        result.error = QStringLiteral("Error! %1: %2").arg(code).arg(reply->errorString());
    } else if (httpStatus < 200 || httpStatus > 299) {
        result.error = QStringLiteral("Error! %1: %2")
                           .arg(httpStatus)
                           .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    } else {
        result.ok = true;
        result.body = body_;
        if (status_)
            status_(QStringLiteral("Response Received!"));
    }
    if (!result.ok)
        qCWarning(lcOnline) << "fetching" << reply->url().toString() << "failed:" << result.error;
    reply_ = nullptr;
    reply->deleteLater();
    body_.clear();
    if (done_) {
        // Moved to a local, with reply_ already cleared, so the callback may start another get()
        // or destroy this fetch; no member is touched after it.
        const Done done = std::move(done_);
        done(result);
    }
}

}  // namespace launcher
