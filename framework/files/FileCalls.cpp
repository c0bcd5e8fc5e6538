/*
 * Routes file system calls through one replaceable table and builds whole-buffer reads and writes
 * on it. ReadFully and WriteFully loop over partial transfers, ask ShouldRetry about interrupted
 * ones, and return any other failure as an errno value.
 */
#include "framework/files/FileCalls.h"
#include "framework/platform/StopRequest.h"
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace framework {

// The entries follow the member order of FileCalls. Neighbours with the same signature, such as
// rename and link, would swap without a compile error.
FileCalls FileCalls::Real() {
    return {
        [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
        [](char* pattern, int flags) { return ::mkostemp(pattern, flags); },
        [](int fd, uid_t owner, gid_t group) { return ::fchown(fd, owner, group); },
        [](int fd, mode_t mode) { return ::fchmod(fd, mode); },
        [](int fd, void* buffer, size_t count) { return ::read(fd, buffer, count); },
        [](int fd, const void* buffer, size_t count, off_t offset) {
            return ::pwrite(fd, buffer, count, offset);
        },
        [](int fd) { return ::fdatasync(fd); },
        [](int fd) { return ::close(fd); },
        [](const char* from, const char* to) { return ::rename(from, to); },
        [](const char* from, const char* to) { return ::link(from, to); },
        [](int fd) { return ::fsync(fd); },
        [](const char* path, int mode) { return ::faccessat(AT_FDCWD, path, mode, AT_EACCESS); },
    };
}

FileCalls& GetFileCalls() {
    // Built at the first call and shared by reference, so a replaced entry affects every later
    // caller.
    static FileCalls calls = FileCalls::Real();
    return calls;
}

bool ShouldRetry(int nError) noexcept {
    // Once a stop is requested, EINTR goes back to the caller as an error, which ends its loop.
    return nError == EINTR && !IsStopRequested();
}

int ReadFully(int fd, std::span<BYTE> buffer, std::size_t& nRead) {
    nRead = 0;
    while (nRead < buffer.size()) {
        // If 4 of 10 bytes arrive, the next call asks for 6 at position 4.
        ssize_t n = GetFileCalls().read(fd, buffer.data() + nRead, buffer.size() - nRead);
        if (n < 0 && ShouldRetry(errno))
            continue;
        if (n < 0)
            return errno;
        // The end of the file is no error; the caller sees it as nRead below the buffer's size.
        if (n == 0)
            break;
        nRead += static_cast<std::size_t>(n);
    }
    return 0;
}

int WriteFully(int fd, std::span<const BYTE> bytes, off_t offset) {
    std::size_t nDone = 0;
    while (nDone < bytes.size()) {
        ssize_t n = GetFileCalls().pwrite(fd, bytes.data() + nDone, bytes.size() - nDone,
                                          offset + static_cast<off_t>(nDone));
        if (n < 0 && ShouldRetry(errno))
            continue;
        if (n < 0)
            return errno;
        // Without this exit, a write that takes nothing would repeat forever.
        if (n == 0)
            return ENOSPC;
        nDone += static_cast<std::size_t>(n);
    }
    return 0;
}

} // namespace framework
