#pragma once

namespace platform {

// Qt Multimedia and GStreamer start cold at the first film or sound: the backend plugin and
// GStreamer's libraries are loaded and relocated, GStreamer reads its plugin registry, the
// playback plugins are loaded, and the backend starts a device monitor that loads the device
// providers' plugins. On the main thread that is most of a first film's wait. The warm-up does
// it on a thread of its own while the learner reads a page, so that the first film or sound
// finds the backend ready.
//
// Starts the warm-up (once; later calls do nothing). Call it from the main thread once the
// window whose films and sounds it is for is on the screen.
void startMediaWarmUp();

// Waits until the warm-up has finished; at once when none was started or it is over. Whatever
// makes a Qt Multimedia object on the main thread calls it first, so that the backend is never
// started on two threads at once.
void waitForMediaWarmUp();

// True once a started warm-up has finished.
bool mediaWarmUpFinished();

}  // namespace platform
