#include "support/readonlyprocess.h"

#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace testsupport {

namespace {

constexpr uid_t NobodyId = 65534;

// The Landlock version the kernel offers: 0 when it offers none, with errno saying why.
int landlockVersion() {
    const long version = ::syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    return version > 0 ? static_cast<int>(version) : 0;
}

// Every right to change a file or a folder the kernel's Landlock version can take away.
__u64 writeRights(int version) {
    __u64 rights = LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_REMOVE_DIR |
                   LANDLOCK_ACCESS_FS_REMOVE_FILE | LANDLOCK_ACCESS_FS_MAKE_CHAR |
                   LANDLOCK_ACCESS_FS_MAKE_DIR | LANDLOCK_ACCESS_FS_MAKE_REG | LANDLOCK_ACCESS_FS_MAKE_SOCK |
                   LANDLOCK_ACCESS_FS_MAKE_FIFO | LANDLOCK_ACCESS_FS_MAKE_BLOCK | LANDLOCK_ACCESS_FS_MAKE_SYM;
#ifdef LANDLOCK_ACCESS_FS_REFER
    if (version >= 2)
        rights |= LANDLOCK_ACCESS_FS_REFER;
#endif
#ifdef LANDLOCK_ACCESS_FS_TRUNCATE
    if (version >= 3)
        rights |= LANDLOCK_ACCESS_FS_TRUNCATE;
#endif
    return rights;
}

// Takes every right to write from this thread, allowing none back: what it reads stays open.
bool giveUpWrites() {
    const int version = landlockVersion();
    if (version == 0)
        return false;
    landlock_ruleset_attr rules{};
    rules.handled_access_fs = writeRights(version);
    const long ruleset = ::syscall(SYS_landlock_create_ruleset, &rules, sizeof rules, 0);
    if (ruleset < 0)
        return false;
    const bool restricted = ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
                            ::syscall(SYS_landlock_restrict_self, static_cast<int>(ruleset), 0) == 0;
    ::close(static_cast<int>(ruleset));
    return restricted;
}

}  // namespace

QString whyNoProcessCanOnlyRead() {
    if (::geteuid() == 0 || landlockVersion() > 0)
        return {};
    return QStringLiteral(
               "a process that can only read needs root (to become \"nobody\") or Landlock, "
               "which this kernel does not offer (%1)")
        .arg(QString::fromLocal8Bit(std::strerror(errno)));
}

bool makeThisProcessOnlyRead() {
    if (::geteuid() == 0)
        return ::setgid(NobodyId) == 0 && ::setuid(NobodyId) == 0;
    return giveUpWrites();
}

}  // namespace testsupport
