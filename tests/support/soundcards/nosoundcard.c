// Preloaded (LD_PRELOAD) into a test's child process, makes the machine look to it as one without
// a sound card, however many cards it has: ALSA's list of devices (/proc/asound) and its device
// files (/dev/snd) are not there for it.
#ifndef _GNU_SOURCE
#define _GNU_SOURCE  // memfd_create, RTLD_NEXT
#endif
#include "openwrappers.h"

// True when `path` is `folder` or lies in it.
static int underFolder(const char* path, const char* folder) {
    const size_t length = strlen(folder);
    return strncmp(path, folder, length) == 0 && (path[length] == '\0' || path[length] == '/');
}

static int answer(const char* path) {
    if (underFolder(path, "/proc/asound") || underFolder(path, "/dev/snd")) {
        errno = ENOENT;
        return -1;
    }
    return NotAnswered;
}
