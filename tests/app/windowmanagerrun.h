#pragma once
// The run of the window-manager test program (windowmanagermain.cpp): its main starts a private
// X server with openbox, which the program's windows are shown on, and a private sound server
// with a null sink whose monitor a test can record, before anything touches Qt's audio.
#include <QString>

#include "support/privatepulseserver.h"

namespace demotest {

// Why the X server, the window manager or the sound server does not run; empty while they do.
QString windowManagerProblem();

// The program's sound server; only while windowManagerProblem() is empty.
testsupport::PrivatePulseServer& windowManagerSoundServer();

}  // namespace demotest
