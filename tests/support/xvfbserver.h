#pragma once
#include <QProcess>
#include <QString>

namespace testsupport {

// A private X server (Xvfb) for the run of one test program: it picks a free display, which
// start() makes this process's DISPLAY. It ends with the program, also when that is killed.
class XvfbServer {
public:
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // Starts the server and waits for its display; otherwise says why not.
    QString start();

private:
    QProcess xvfb_;
};

}  // namespace testsupport
