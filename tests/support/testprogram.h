#pragma once
// The end of a test program's main: the tests in a QApplication, then LeakSanitizer's check.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "support/browserengine.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace testsupport {

// LeakSanitizer's check, run at the end of main (a no-op in a build without AddressSanitizer).
//
// Checked at exit instead, a program that played a film could report Qt's record of a
// GStreamer streaming thread as leaked: Qt Core deletes the thread-local key of its records of
// the threads it adopted while it unloads, and a GLib pool thread that ends after that (an idle
// one stops after 15 s; the leak check runs twice when it suppressed a library's leak, and the
// threads run between the two) ends without its record being freed. Here, after the
// application object is gone but before the libraries unload, such a thread is either still
// there or ended with its record freed.
inline void checkLeaksAtEndOfMain() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();  // once; the check at exit is then skipped
#endif
}

// A test program's main once GoogleTest has read its options and the platform is chosen: the
// tests in a QApplication that may show web pages, then the leak check.
inline int runTestsInApplication(int& argc, char** argv) {
    int result = 0;
    {
        QApplication app(argc, argv);
        allowBrowserEngine();
        result = RUN_ALL_TESTS();
        // The application ends as the program's does, through its event loop: what waits for
        // the end (aboutToQuit) runs.
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
        app.exec();
    }
    checkLeaksAtEndOfMain();
    return result;
}

}  // namespace testsupport
