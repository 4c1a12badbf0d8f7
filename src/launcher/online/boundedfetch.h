#pragma once
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QtPlugin>
#include <functional>
#include <memory>

namespace launcher {

// One HTTP GET with a time-out and a bound on what is read: a reply that grows past the bound
// is cut off and counts as failed, so that a server that never stops cannot fill the memory.
// Redirects are not followed: what is read comes from the address that was checked.
// Made by the online module (Qt Network), loaded with the first fetch; destroying a fetch
// aborts its transfer.
class BoundedFetch {
public:
    struct Result {
        bool ok = false;
        QByteArray body;
        QString error;  // "Error! " with the code and what it means, when not ok
    };
    using Done = std::function<void(const Result&)>;
    // The transfer's state as a status text ("Connecting...", "Request Sent", ...).
    using Status = std::function<void(const QString&)>;

    virtual ~BoundedFetch() = default;

    // Starts the request; `done` runs once, when it has ended one way or the other.
    virtual void get(const QUrl& url, Done done, Status status = {}) = 0;
};

// Qt Network, seen by the rest of the program: the announcement's fetches are its only use, a
// while after the start page shows, so its libraries (and Kerberos, proxy resolution and the
// resolver under them) are not linked into the program but live in the module `cp_online` in
// the program folder, loaded with the first fetch and kept for the process.
class OnlineModule {
public:
    virtual ~OnlineModule() = default;
    virtual std::unique_ptr<BoundedFetch> makeFetch(qint64 maxBytes, int timeoutMs) = 0;
};

// A fetch made by the program's module; null, with the reason in `error`, when the module does
// not load (the first failure is logged once).
std::unique_ptr<BoundedFetch> makeBoundedFetch(qint64 maxBytes, int timeoutMs, QString& error);

// The module of that name, loaded and kept for the process; null, with the reason in `error`,
// when it is missing or is not the online module.
OnlineModule* loadOnlineModule(const QString& name, QString& error);

inline constexpr const char* OnlineModuleName = "cp_online";

}  // namespace launcher

#define COURSEPLAYER_ONLINE_IID "courseplayer.launcher.OnlineModule/1"
Q_DECLARE_INTERFACE(launcher::OnlineModule, COURSEPLAYER_ONLINE_IID)
