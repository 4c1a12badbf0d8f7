#pragma once
#include <QProcessEnvironment>
#include <QString>

namespace testsupport {

// The environment of a child process that has no sound output, whatever this machine has: no
// sound server (none is named, and the runtime folder where libpulse looks for the session's is
// `runtimeFolder`, where no server listens unless the test leaves a socket there) and no sound
// card (soundcards/nosoundcard.c, preloaded, hides ALSA's devices from it). So a test arranges
// that premise for the process it runs, and passes on a machine with a sound card and a session
// sound server as on one with neither. The child finds NoSoundOutputMark set.
QProcessEnvironment environmentWithoutSoundOutput(const QString& runtimeFolder);
inline constexpr char NoSoundOutputMark[] = "COURSEPLAYER_TEST_NO_OUTPUT";

// Runs the tests `filter` of this test program (disabled ones included: the child side of a
// test is a disabled test) again in a child process with `environment`. True when the child ran
// at least one test and every test it ran passed; `output` holds what it printed.
bool runChildTests(const QString& filter, const QProcessEnvironment& environment, QString* output);

}  // namespace testsupport
