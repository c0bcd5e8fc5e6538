/*
 * Sets up files that ordinary calls do not make: a listening socket with a name, and a tmpfs seen
 * only by a child process.
 */
#include "tests/support/SpecialFiles.h"
#include "tests/support/InChild.h"
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

BoundSocket::BoundSocket(const std::string& strPath)
    : m_strPath(strPath), m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies at most one byte less than the field holds, so the zeroed last byte ends the path.
    std::strncpy(address.sun_path, strPath.c_str(), sizeof address.sun_path - 1);
    m_bBound = m_fd >= 0 &&
               ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
               ::listen(m_fd, 1) == 0;
}

BoundSocket::~BoundSocket() {
    if (m_fd >= 0)
        ::close(m_fd);
    // Only a name this object bound is removed, not a file that was there before.
    if (m_bBound)
        ::unlink(m_strPath.c_str());
}

std::string OnPrivateTmpfs(const std::string& strMountPoint, const std::string& options,
                           const std::function<std::string()>& work) {
    return InChild([&]() -> std::string {
        // Mounts are made private before the tmpfs is added, so it does not spread to the parent's
        // namespace.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", strMountPoint.c_str(), "tmpfs", 0, options.c_str()) != 0)
            return "no mount";
        return work();
    });
}
