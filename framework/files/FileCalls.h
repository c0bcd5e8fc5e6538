#pragma once
#include "framework/objects/AfxTypes.h"
#include <cerrno>
#include <functional>
#include <span>
#include <sys/stat.h>
#include <sys/types.h>

namespace framework {

// The system calls that reading and writing files go through. They are the real ones; a test
// may replace any of them to make one step fail, with the errno it chooses.
struct FileCalls {
    std::function<int(const char* path, int flags, mode_t mode)> open;
    std::function<int(char* pattern, int flags)> mkostemp;
    std::function<int(int fd, uid_t owner, gid_t group)> fchown;
    std::function<int(int fd, mode_t mode)> fchmod;
    std::function<ssize_t(int fd, void* buffer, size_t count)> read;
    std::function<ssize_t(int fd, const void* buffer, size_t count, off_t offset)> pwrite;
    std::function<int(int fd)> fdatasync;
    std::function<int(int fd)> close;
    std::function<int(const char* from, const char* to)> rename;
    std::function<int(const char* from, const char* to)> link;
    std::function<int(int fd)> fsyncFolder;
    // Whether the program, by its effective user, may use the file as `mode` asks (W_OK).
    std::function<int(const char* path, int mode)> access;

    static FileCalls Real();
};

FileCalls& GetFileCalls();

// What a pipe or a socket is refused with where a game or the profile is expected: it cannot
// hold one, so its handle is of no use.
inline constexpr int NOT_A_FILE_ERROR = EBADF;
inline bool IsPipeOrSocket(mode_t mode) noexcept {
    return S_ISFIFO(mode) || S_ISSOCK(mode);
}

// Whether a call that failed with nError should be made again: it was interrupted by a
// signal, and not by the one that tells the program to stop.
bool ShouldRetry(int nError) noexcept;

// Reads until `buffer` is full or the file ends, however the kernel splits it. 0 or errno;
// nRead tells how much came either way.
int ReadFully(int fd, std::span<BYTE> buffer, std::size_t& nRead);
// Writes all of `bytes` at `offset`, however the kernel splits it; a write that stores
// nothing is a full disk. 0 or errno.
int WriteFully(int fd, std::span<const BYTE> bytes, off_t offset);

} // namespace framework
