// Preloaded (LD_PRELOAD) into a program, makes a machine without a sound card look to it as one
// with a card whose first device plays: ALSA's list of devices (/proc/asound/pcm) names it. Only
// the list is there, no device files: a machine shaped like a learner's for the program's own
// question whether a sound card can play. The whole test suite runs so with
// LD_PRELOAD=<build>/tests/support/soundcards/libfakesoundcard.so (see docs/architecture.md).
#ifndef _GNU_SOURCE
#define _GNU_SOURCE  // memfd_create, RTLD_NEXT
#endif
#include <sys/mman.h>
#include <unistd.h>

#include "openwrappers.h"

static const char PcmList[] = "00-00: Fake PCM : Fake PCM : playback 1 : capture 1\n";

static int answer(const char* path) {
    if (strcmp(path, "/proc/asound/pcm") != 0)
        return NotAnswered;
    const int fd = memfd_create("asound-pcm", MFD_CLOEXEC);
    if (fd < 0)
        return -1;
    if (write(fd, PcmList, sizeof PcmList - 1) != (ssize_t)(sizeof PcmList - 1) || lseek(fd, 0, SEEK_SET) != 0) {
        close(fd);
        errno = EIO;
        return -1;
    }
    return fd;
}
