#include "framework/SafeFileWriter.h"
#include "framework/FileCalls.h"
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace framework {
namespace {

// Writes everything, however the kernel splits it; a write that stores nothing is a full disk.
int WriteAll(int fd, std::span<const BYTE> bytes, off_t offset) {
    std::size_t nDone = 0;
    while (nDone < bytes.size()) {
        ssize_t n = GetFileCalls().pwrite(fd, bytes.data() + nDone, bytes.size() - nDone,
                                          offset + static_cast<off_t>(nDone));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return ENOSPC;
        nDone += static_cast<std::size_t>(n);
    }
    return 0;
}

int SyncAndClose(int fd) {
    int nError = GetFileCalls().fdatasync(fd) == 0 ? 0 : errno;
    if (GetFileCalls().close(fd) != 0 && nError == 0)
        nError = errno;
    return nError;
}

// The rename is durable only once the folder's entry is on disk.
int SyncFolder(const std::string& strFolder) {
    int fd = GetFileCalls().open(strFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0)
        return errno;
    int nError = GetFileCalls().fsyncFolder(fd) == 0 ? 0 : errno;
    ::close(fd);
    return nError;
}

// The file a path names in the end: a symbolic link's target, not the link.
std::string FinalTarget(const std::string& strPath) {
    char resolved[PATH_MAX];
    struct stat st;
    if (::lstat(strPath.c_str(), &st) == 0 && S_ISLNK(st.st_mode) &&
        ::realpath(strPath.c_str(), resolved) != nullptr)
        return resolved;
    return strPath;
}

std::string FolderOf(const std::string& strPath) {
    std::string folder = std::filesystem::path(strPath).parent_path().string();
    return folder.empty() ? "." : folder;
}

int WriteNewFile(const std::string& strTarget, std::span<const BYTE> bytes) {
    int fd = GetFileCalls().open(strTarget.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    int nError = WriteAll(fd, bytes, 0);
    if (nError != 0)
        ::close(fd);
    else
        nError = SyncAndClose(fd);
    if (nError == 0)
        nError = SyncFolder(FolderOf(strTarget));
    if (nError != 0)
        ::unlink(strTarget.c_str());
    return nError;
}

// Without a new file beside it, the old one is overwritten from its start, never emptied
// first: a failure then leaves at worst a mix, not an empty file.
int WriteInPlace(const std::string& strTarget, std::span<const BYTE> bytes, bool bCut) {
    int fd = GetFileCalls().open(strTarget.c_str(), O_WRONLY | O_CLOEXEC, 0);
    if (fd < 0)
        return errno;
    int nError = WriteAll(fd, bytes, 0);
    if (nError == 0 && bCut && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
        nError = errno;
    if (nError != 0) {
        ::close(fd);
        return nError;
    }
    return SyncAndClose(fd);
}

int ReplaceFile(const std::string& strTarget, const struct stat& existing,
                std::span<const BYTE> bytes) {
    const std::string strFolder = FolderOf(strTarget);
    std::string strTemp =
        strFolder + "/." + std::filesystem::path(strTarget).filename().string() + ".XXXXXX";
    int fd = GetFileCalls().mkstemp(strTemp.data());
    if (fd < 0) {
        if (errno == EACCES || errno == EPERM || errno == EROFS)
            return WriteInPlace(strTarget, bytes, true);
        return errno;
    }
    int nError = ::fchmod(fd, existing.st_mode & 07777) == 0 ? 0 : errno;
    if (nError == 0)
        nError = WriteAll(fd, bytes, 0);
    if (nError != 0)
        ::close(fd);
    else
        nError = SyncAndClose(fd);
    if (nError != 0) {
        ::unlink(strTemp.c_str());
        return nError;
    }
    // The old file stays reachable under a second name until the new one is safely in its
    // place, so that even a failed folder sync can put it back.
    std::string strKeep = strTemp + ".old";
    const bool bKept = GetFileCalls().link(strTarget.c_str(), strKeep.c_str()) == 0;
    if (GetFileCalls().rename(strTemp.c_str(), strTarget.c_str()) != 0) {
        nError = errno;
        ::unlink(strTemp.c_str());
    } else if ((nError = SyncFolder(strFolder)) != 0 && bKept) {
        ::rename(strKeep.c_str(), strTarget.c_str());
    }
    if (bKept)
        ::unlink(strKeep.c_str());
    return nError;
}

} // namespace

int WriteFileSafely(const std::string& strPath, std::span<const BYTE> bytes) {
    const std::string strTarget = FinalTarget(strPath);
    struct stat existing;
    if (::stat(strTarget.c_str(), &existing) != 0)
        return errno == ENOENT ? WriteNewFile(strTarget, bytes) : errno;
    if (S_ISDIR(existing.st_mode))
        return EISDIR;
    if (!S_ISREG(existing.st_mode))
        return WriteInPlace(strTarget, bytes,
                            false); // a device or pipe takes the bytes as they come
    return ReplaceFile(strTarget, existing, bytes);
}

} // namespace framework
