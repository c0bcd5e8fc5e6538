/*
 * Opens a file, checks what kind it is, and hands out its bytes up to a limit. The constructor
 * never reports failure by throwing an errno; it stores it, and ReadStart returns it later. A
 * descriptor of -1 marks a file that is not open.
 */
#include "framework/files/FileForReading.h"
#include "framework/files/FileCalls.h"
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace framework {
namespace {

// A socket cannot be opened at all (ENXIO), which would read as a hardware fault.
int OpenFailure(const std::string& strPath, int nError) {
    struct stat st;
    if (nError == ENXIO && ::stat(strPath.c_str(), &st) == 0 && IsPipeOrSocket(st.st_mode))
        return NOT_A_FILE_ERROR;
    return nError;
}

} // namespace

FileForReading::FileForReading(const std::string& strPath) {
    do {
        m_fd =
            GetFileCalls().open(strPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
    } while (m_fd < 0 && ShouldRetry(errno));
    if (m_fd < 0) {
        m_nOpenError = OpenFailure(strPath, errno);
        return;
    }
    // Asks the open descriptor, not the path, so the answer concerns the very file that was
    // opened. A directory opens for reading without error and has to be refused here.
    struct stat st;
    if (::fstat(m_fd, &st) != 0)
        m_nOpenError = errno;
    else if (IsPipeOrSocket(st.st_mode))
        m_nOpenError = NOT_A_FILE_ERROR;
    else if (S_ISDIR(st.st_mode))
        m_nOpenError = EISDIR;
    if (m_nOpenError != 0)
        ::close(std::exchange(m_fd, -1));
}

FileForReading::~FileForReading() {
    if (m_fd >= 0)
        ::close(m_fd);
}

int FileForReading::ReadStart(std::size_t nLimit, std::vector<BYTE>& bytes) {
    bytes.clear();
    if (m_fd < 0)
        return m_nOpenError != 0 ? m_nOpenError : EBADF;
    bytes.resize(nLimit);
    std::size_t nRead = 0;
    const int nError = ReadFully(m_fd, bytes, nRead);
    // Cuts the buffer from nLimit to what arrived, or to nothing after an error.
    bytes.resize(nError == 0 ? nRead : 0);
    return nError;
}

int FileForReading::Close() {
    if (m_fd < 0)
        return 0;
    // The descriptor is forgotten before the result is known, so the destructor cannot close it
    // twice.
    return GetFileCalls().close(std::exchange(m_fd, -1)) == 0 ? 0 : errno;
}

} // namespace framework
