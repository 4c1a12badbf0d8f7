// The main of the demo course's window tests: as tests/support/testmain.cpp, but the offscreen
// screen is 1024 x 768 pixels. The product-line windows are made for that size; on a smaller
// screen the start-up warns of the resolution in a plain system box, which no test answers.

#include "support/testprogram.h"

int main(int argc, char** argv) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" OFFSCREEN_SCREEN_CONFIG);
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    ::testing::InitGoogleTest(&argc, argv);
    return testsupport::runTestsInApplication(argc, argv);
}
