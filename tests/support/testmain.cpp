// The main of every test program: a QApplication on the offscreen platform, so widget tests
// run without a display, with the browser engine allowed, then GoogleTest. The platform is set
// here as well as in the test environment because test discovery runs the program at build
// time without that environment.

#include "support/testprogram.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    ::testing::InitGoogleTest(&argc, argv);
    return testsupport::runTestsInApplication(argc, argv);
}
