#include "framework/files/SafeFileWriter.h"
#include "framework/files/FileCalls.h"
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace framework {
namespace {

namespace fs = std::filesystem;

// A temporary file is named ".NAME.XXXXXX" after the file it replaces, with at most this
// much of NAME, so that its name fits in any folder the file's own name fits in.
constexpr std::size_t KEPT_NAME_BYTES = 32;
constexpr std::string_view RANDOM_PART = "XXXXXX";
// The old file's second name while the new one takes its place: the temporary name + this.
constexpr std::string_view KEPT_OLD_SUFFIX = ".old";
// Symbolic links followed at most before the path counts as a loop: as many as the system follows.
constexpr int MAX_LINKS = 40;

int OpenRetrying(const char* path, int flags, mode_t mode) {
    int fd;
    do {
        fd = GetFileCalls().open(path, flags, mode);
    } while (fd < 0 && ShouldRetry(errno));
    return fd;
}

int Flush(int fd) {
    return GetFileCalls().fdatasync(fd) == 0 ? 0 : errno;
}

// A device that keeps nothing to flush says so with EINVAL or EROFS: its bytes are written.
int SyncAndClose(int fd, bool bDevice = false) {
    int nError = Flush(fd);
    if (bDevice && (nError == EINVAL || nError == EROFS))
        nError = 0;
    if (GetFileCalls().close(fd) != 0 && nError == 0)
        nError = errno;
    return nError;
}

std::string FolderOf(const std::string& strPath) {
    std::string folder = fs::path(strPath).parent_path().string();
    return folder.empty() ? "." : folder;
}

// The rename is durable only once the folder's entry is on disk.
int SyncFolder(const std::string& strFolder) {
    int fd = OpenRetrying(strFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0)
        return errno;
    int nError = GetFileCalls().fsyncFolder(fd) == 0 ? 0 : errno;
    ::close(fd);
    return nError;
}

// The file a path names in the end, following symbolic links one by one, so that a link to
// a file that does not exist yet names that file.
std::string FinalTarget(const std::string& strPath) {
    fs::path path = strPath;
    // After the last link the system follows, what it names must be no link either.
    for (int nLinks = 0; nLinks <= MAX_LINKS; ++nLinks) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(path, ec)))
            return path.string();
        if (nLinks == MAX_LINKS)
            break;
        const fs::path target = fs::read_symlink(path, ec);
        if (ec)
            return path.string();
        // Relative to the link's folder as it stands, not normalised: ".." after a linked
        // folder must mean what it means to the system.
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return strPath; // a loop: opening it says so
}

// The start of a file name, at most KEPT_NAME_BYTES, not cut inside a UTF-8 character.
std::string ShortName(const std::string& strName) {
    if (strName.size() <= KEPT_NAME_BYTES)
        return strName;
    std::size_t nBytes = KEPT_NAME_BYTES;
    while (nBytes > 0 && (static_cast<unsigned char>(strName[nBytes]) & 0xC0) == 0x80)
        --nBytes;
    return strName.substr(0, nBytes);
}

// ".NAME." for a file: what its temporary files' names begin with.
// Appended, not "." + name: GCC 12 at -O3 takes the insertion at the front for an
// overlapping copy and warns falsely (-Wrestrict).
std::string TemporaryPrefix(const std::string& strTarget) {
    std::string strPrefix = ".";
    strPrefix += ShortName(fs::path(strTarget).filename().string());
    strPrefix += '.';
    return strPrefix;
}

bool IsTemporaryName(std::string_view name, std::string_view prefix) {
    return name.size() == prefix.size() + RANDOM_PART.size() && name.starts_with(prefix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

bool IsDenial(int nError) {
    return nError == EACCES || nError == EPERM || nError == EROFS;
}

// 0 when the file may be written; else a denial (IsDenial), or why the check itself failed.
int WriteAccess(const std::string& strPath, const struct stat& st) {
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return EACCES;
    return GetFileCalls().access(strPath.c_str(), W_OK) == 0 ? 0 : errno;
}

// After the new file beside the target failed, whether the target itself may still take the
// bytes. Not on a full disk, where writing over the old file could leave it half new, nor on
// a file system gone read-only, nor once the program has been told to stop.
bool TargetMayStillBeWritten(int nError) {
    switch (nError) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
    case EROFS:
    case EINTR:
        return false;
    default:
        return true;
    }
}

// Holds a lock on a new file until it has replaced the old one; the lock tells a later
// clean-up that the file is no leftover. A second descriptor, so that closing the one that
// was written does not let the lock go.
class WriterLock {
public:
    explicit WriterLock(int fd) : m_fd(::fcntl(fd, F_DUPFD_CLOEXEC, 0)) {
        if (m_fd >= 0)
            ::flock(m_fd, LOCK_EX | LOCK_NB);
    }
    ~WriterLock() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;

private:
    int m_fd;
};

// Whether a write under way holds the file: it exists and somebody has it locked.
bool IsHeldByAWriter(const std::string& strPath) {
    int fd = ::open(strPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    const bool bHeld = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                       ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return bHeld;
}

// A name that a write of the file gives its new file, or the old file's second name, found
// beside it. Only regular files: a link of that name leads to somebody else's file.
struct Leftover {
    std::string strPath;
    bool bKeptOld;
};

std::vector<Leftover> LeftoversBeside(const std::string& strTarget) {
    const std::string strPrefix = TemporaryPrefix(strTarget);
    std::vector<Leftover> leftovers;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(FolderOf(strTarget), ec)) {
        if (!entry.is_regular_file(ec) || entry.is_symlink(ec))
            continue;
        const std::string strName = entry.path().filename().string();
        const bool bKeptOld = strName.ends_with(KEPT_OLD_SUFFIX);
        const std::string_view base = std::string_view(strName).substr(
            0, strName.size() - (bKeptOld ? KEPT_OLD_SUFFIX.size() : 0));
        if (IsTemporaryName(base, strPrefix))
            leftovers.push_back({entry.path().string(), bKeptOld});
    }
    return leftovers;
}

// A write under way locks its new file from its first moments on; these moments are what the
// age is for. A time far ahead is no write of now either: the clock was set back since.
bool IsOldEnough(const std::string& strPath) {
    std::error_code ec;
    const fs::file_time_type written = fs::last_write_time(strPath, ec);
    if (ec)
        return false;
    const auto age = fs::file_time_type::clock::now() - written;
    return age > LEFTOVER_AGE || age < -LEFTOVER_AGE;
}

bool IsStale(const Leftover& leftover, const std::string& strTarget) {
    if (!IsOldEnough(leftover.strPath))
        return false;
    if (!leftover.bKeptOld)
        return !IsHeldByAWriter(leftover.strPath);
    // A write under way holds its new file, which after the rename is the target.
    const std::string strNew =
        leftover.strPath.substr(0, leftover.strPath.size() - KEPT_OLD_SUFFIX.size());
    return !IsHeldByAWriter(strNew) && !IsHeldByAWriter(strTarget);
}

void RemoveStaleLeftovers(const std::string& strTarget) {
    for (const Leftover& leftover : LeftoversBeside(strTarget))
        if (IsStale(leftover, strTarget))
            ::unlink(leftover.strPath.c_str());
}

// How many names of the file are its own old names that writes keep while they replace it:
// names the program gave it, not the player, and no reason to write it in place.
nlink_t KeptOldNames(const std::string& strTarget, const struct stat& target) {
    nlink_t nNames = 0;
    for (const Leftover& leftover : LeftoversBeside(strTarget)) {
        struct stat st;
        if (leftover.bKeptOld && ::lstat(leftover.strPath.c_str(), &st) == 0 &&
            st.st_dev == target.st_dev && st.st_ino == target.st_ino)
            ++nNames;
    }
    return nNames;
}

int WriteNewFile(const std::string& strTarget, std::span<const BYTE> bytes) {
    int fd = OpenRetrying(strTarget.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    int nError = WriteFully(fd, bytes, 0);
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
// first: a failure then leaves at worst a mix, not an empty file. The new bytes are on disk
// before the old rest is cut off. Only a device (!bCut) has no rest to cut.
int WriteInPlace(const std::string& strTarget, std::span<const BYTE> bytes, bool bCut) {
    int fd = OpenRetrying(strTarget.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
    if (fd < 0)
        return errno;
    struct stat st;
    int nError = ::fstat(fd, &st) != 0 ? errno : IsPipeOrSocket(st.st_mode) ? NOT_A_FILE_ERROR : 0;
    if (nError == 0)
        nError = WriteFully(fd, bytes, 0);
    if (nError == 0 && bCut) {
        nError = Flush(fd);
        if (nError == 0 && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
            nError = errno;
    }
    if (nError != 0) {
        ::close(fd);
        return nError;
    }
    return SyncAndClose(fd, !bCut);
}

// Gives the new file the old one's owner and permission bits and the bytes, and closes it.
int WriteTemporary(int fd, const struct stat& existing, std::span<const BYTE> bytes) {
    int nError = GetFileCalls().fchown(fd, existing.st_uid, existing.st_gid) == 0 ? 0 : errno;
    if (nError == 0 && GetFileCalls().fchmod(fd, existing.st_mode & 07777) != 0)
        nError = errno;
    if (nError == 0)
        nError = WriteFully(fd, bytes, 0);
    if (nError != 0) {
        ::close(fd);
        return nError;
    }
    return SyncAndClose(fd);
}

int ReplaceFile(const std::string& strTarget, const struct stat& existing,
                std::span<const BYTE> bytes) {
    // Every name of the file must see the new game, and a rename would part them.
    if (existing.st_nlink > 1 && existing.st_nlink - KeptOldNames(strTarget, existing) > 1)
        return WriteInPlace(strTarget, bytes, true);
    const std::string strFolder = FolderOf(strTarget);
    std::string strTemp = strFolder + "/" + TemporaryPrefix(strTarget) + std::string(RANDOM_PART);
    // Whatever keeps the new file from being made, written whole or made the owner's (who
    // must still be able to read it), the old one is written where it is.
    int fd = GetFileCalls().mkostemp(strTemp.data(), O_CLOEXEC);
    if (fd < 0)
        return WriteInPlace(strTarget, bytes, true);
    WriterLock lock(fd);
    int nError = WriteTemporary(fd, existing, bytes);
    if (nError != 0) {
        ::unlink(strTemp.c_str());
        return TargetMayStillBeWritten(nError) ? WriteInPlace(strTarget, bytes, true) : nError;
    }
    // The old file stays reachable under a second name until the new one is safely in its
    // place, so that even a failed folder sync can put it back.
    const std::string strKeep = strTemp + std::string(KEPT_OLD_SUFFIX);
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
    RemoveStaleLeftovers(strTarget);
    struct stat existing;
    if (::stat(strTarget.c_str(), &existing) != 0)
        return errno == ENOENT ? WriteNewFile(strTarget, bytes) : errno;
    if (S_ISDIR(existing.st_mode))
        return EISDIR;
    if (IsPipeOrSocket(existing.st_mode))
        return NOT_A_FILE_ERROR;
    if (int nError = WriteAccess(strTarget, existing); nError != 0)
        return nError;
    if (!S_ISREG(existing.st_mode))
        return WriteInPlace(strTarget, bytes, false); // a device takes the bytes as they come
    return ReplaceFile(strTarget, existing, bytes);
}

bool IsReadOnlyFile(const std::string& strPath) {
    struct stat st;
    return ::stat(strPath.c_str(), &st) == 0 && IsDenial(WriteAccess(strPath, st));
}

void RemoveLeftoverTemporaries(const std::string& strPath) {
    RemoveStaleLeftovers(FinalTarget(strPath));
}

} // namespace framework
