// The C library's ways of opening a file by its name, each asking the preloaded library's
// answer(path) first: an open file descriptor, or -1 with errno set, for a path it answers
// itself; NotAnswered for every other path, which the C library opens as it would. Included
// once, by the library that defines answer(), after it defined _GNU_SOURCE.
#pragma once
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

// The value must differ from -1, which is a refused open, and from every descriptor, which is 0 or
// more. The wrappers pass on to the C library only on this value, so a -1 from answer() reaches
// the caller as a failure.
enum { NotAnswered = -2 };

// Declared ahead because the wrappers below call it before the including file defines it. Being
// static, it belongs to that one library.
static int answer(const char* path);

// The wrapper starts the argument list before this call and ends it after. The result is handed to
// the next function even when it is 0, since open ignores the mode when it creates nothing.
static mode_t modeArgument(int flags, va_list arguments) {
    return (flags & (O_CREAT | O_TMPFILE)) ? (mode_t)va_arg(arguments, int) : 0;
}

// Defines a function called `name` and looks up the same name as text. RTLD_NEXT searches only the
// libraries loaded after this one, so the wrapper reaches the C library's function and not itself.
// The caller's flags play no part in an answered open.
#define COURSEPLAYER_OPEN(name)                                                   \
    int name(const char* path, int flags, ...) {                                  \
        const int answered = answer(path);                                        \
        if (answered != NotAnswered)                                              \
            return answered;                                                      \
        va_list arguments;                                                        \
        va_start(arguments, flags);                                               \
        const mode_t mode = modeArgument(flags, arguments);                       \
        va_end(arguments);                                                        \
        int (*next)(const char*, int, ...) = dlsym(RTLD_NEXT, #name);             \
        return next(path, flags, mode);                                           \
    }
// Only an absolute path is put to answer(): openat ignores `folder` for one, so it means the same
// as in open. A relative path depends on `folder` and goes straight on.
#define COURSEPLAYER_OPENAT(name)                                                 \
    int name(int folder, const char* path, int flags, ...) {                      \
        const int answered = path[0] == '/' ? answer(path) : NotAnswered;         \
        if (answered != NotAnswered)                                              \
            return answered;                                                      \
        va_list arguments;                                                        \
        va_start(arguments, flags);                                               \
        const mode_t mode = modeArgument(flags, arguments);                       \
        va_end(arguments);                                                        \
        int (*next)(int, const char*, int, ...) = dlsym(RTLD_NEXT, #name);        \
        return next(folder, path, flags, mode);                                   \
    }
// The checked forms a program built with _FORTIFY_SOURCE calls.
#define COURSEPLAYER_OPEN_2(name)                                                 \
    int name(const char* path, int flags) {                                       \
        const int answered = answer(path);                                        \
        if (answered != NotAnswered)                                              \
            return answered;                                                      \
        int (*next)(const char*, int) = dlsym(RTLD_NEXT, #name);                  \
        return next(path, flags);                                                 \
    }
// There is no mode to pick up here, because the checked forms serve calls that were written
// without one. The rule for absolute paths is the same as in the openat wrapper.
#define COURSEPLAYER_OPENAT_2(name)                                               \
    int name(int folder, const char* path, int flags) {                           \
        const int answered = path[0] == '/' ? answer(path) : NotAnswered;         \
        if (answered != NotAnswered)                                              \
            return answered;                                                      \
        int (*next)(int, const char*, int) = dlsym(RTLD_NEXT, #name);             \
        return next(folder, path, flags);                                         \
    }
// An answer has three outcomes here. A descriptor becomes a stream that owns it, so fclose closes
// it too; -1 becomes NULL, with errno as answer() left it; NotAnswered goes on to the C library.
#define COURSEPLAYER_FOPEN(name)                                                  \
    FILE* name(const char* path, const char* how) {                               \
        const int answered = answer(path);                                        \
        if (answered >= 0)                                                        \
            return fdopen(answered, how);                                         \
        if (answered != NotAnswered)                                              \
            return NULL;                                                          \
        FILE* (*next)(const char*, const char*) = dlsym(RTLD_NEXT, #name);        \
        return next(path, how);                                                   \
    }

// Each line defines a function with external linkage, which the dynamic linker finds before the C
// library's own because this library is preloaded. The names with 64 are symbols of their own,
// called by programs built for large files, so both sets are needed.
COURSEPLAYER_OPEN(open)
COURSEPLAYER_OPEN(open64)
COURSEPLAYER_OPENAT(openat)
COURSEPLAYER_OPENAT(openat64)
COURSEPLAYER_OPEN_2(__open_2)
COURSEPLAYER_OPEN_2(__open64_2)
COURSEPLAYER_OPENAT_2(__openat_2)
COURSEPLAYER_OPENAT_2(__openat64_2)
COURSEPLAYER_FOPEN(fopen)
COURSEPLAYER_FOPEN(fopen64)
