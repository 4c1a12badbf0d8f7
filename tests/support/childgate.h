#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace testsupport {

// A gate that forked children (ForkedChild) wait at until the test lets them through, so that
// two of them are surely at the same step together (both have read a file, say) before either
// goes on: no timer decides the order. Made before the children are forked; a child that
// waits blocks until the test lets it through, or until the test ends and kills it.
class ChildGate {
public:
    ChildGate() {
        if (::pipe2(fds_, O_CLOEXEC) != 0)
            fds_[0] = fds_[1] = -1;
    }
    ~ChildGate() {
        for (const int fd : fds_) {
            if (fd >= 0)
                ::close(fd);
        }
    }
    ChildGate(const ChildGate&) = delete;
    ChildGate& operator=(const ChildGate&) = delete;

    // Child side: waits until the test lets one child through; false when the gate is broken.
    bool pass() const {
        char byte = 0;
        ssize_t got = 0;
        while ((got = ::read(fds_[0], &byte, 1)) < 0 && errno == EINTR) {
        }
        return got == 1;
    }
    // Test side: lets that many children through.
    void letThrough(int children) const {
        for (int i = 0; i < children; ++i) {
            const char byte = 'g';
            while (::write(fds_[1], &byte, 1) < 0 && errno == EINTR) {
            }
        }
    }

private:
    int fds_[2] = {-1, -1};
};

}  // namespace testsupport
