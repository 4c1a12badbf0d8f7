// The main of the demo course's tests under a real window manager: an X server of the program's
// own (Xvfb) with openbox, and a private sound server, both kept for the whole run (Qt connects
// to the sound server once per process).
#include <gtest/gtest.h>

#include <memory>

#include "support/windowmanager.h"
#include "windowmanagerrun.h"

namespace demotest {

namespace {

QString& problem() {
    static QString reason;
    return reason;
}

std::unique_ptr<testsupport::PrivatePulseServer>& soundServer() {
    static std::unique_ptr<testsupport::PrivatePulseServer> server;
    return server;
}

}  // namespace

QString windowManagerProblem() {
    return problem();
}

testsupport::PrivatePulseServer& windowManagerSoundServer() {
    return *soundServer();
}

}  // namespace demotest

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as the build does) starts no server.
    std::unique_ptr<testsupport::WindowManagerSession> session;
    QString& problem = demotest::problem();
    if (GTEST_FLAG_GET(list_tests)) {
        problem = QStringLiteral("listing only");
    } else {
        session = std::make_unique<testsupport::WindowManagerSession>();
        problem = session->start();
        if (problem.isEmpty()) {
            demotest::soundServer() = std::make_unique<testsupport::PrivatePulseServer>();
            problem = demotest::soundServer()->start();
        }
    }
    const int result = testsupport::runTests(argc, argv, problem.isEmpty());
    demotest::soundServer().reset();
    return result;
}
