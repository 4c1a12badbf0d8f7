#pragma once
#include <QString>

namespace testsupport {

// A process that may read every file but write none, as a process of another user who can only
// read a folder: as root it becomes the user "nobody" (then the folders it is to read must be
// open to every user); any other user's process gives up its every right to write files through
// Landlock, which the kernel must offer.

// Empty when a forked child of this process can be made so; else what is missing, for the skip
// message of a test that needs it.
QString whyNoProcessCanOnlyRead();

// Makes the calling process one that can only read. For a forked child with one thread: as
// Landlock binds only the thread that asks (and the threads it starts later). False when it
// cannot be made so.
bool makeThisProcessOnlyRead();

}  // namespace testsupport
