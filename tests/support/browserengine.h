#pragma once

namespace testsupport {

// Lets a test program show web pages: the browser engine's module is found in the build's
// program folder, and Chromium's sandbox is turned off unless the environment says otherwise
// (the tests run as root in CI, where the sandbox cannot run). Only the test programs turn it
// off; the program itself never does. Call it once the QApplication exists.
void allowBrowserEngine();

}  // namespace testsupport
