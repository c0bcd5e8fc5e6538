#pragma once
#include <functional>
#include <string>

// A listening Unix socket bound at strPath, closed (and its name removed) when it goes away.
class BoundSocket {
public:
    explicit BoundSocket(const std::string& strPath);
    ~BoundSocket();
    BoundSocket(const BoundSocket&) = delete;
    BoundSocket& operator=(const BoundSocket&) = delete;

    bool IsBound() const { return m_bBound; }

private:
    std::string m_strPath;
    int m_fd;
    bool m_bBound = false;
};

// In a child process of its own (see InChild): mounts a fresh tmpfs with `options` (such
// as "size=16k,nr_inodes=64") on the existing folder strMountPoint, then runs `work` there.
// Returns "no mount" where this machine gives no private mount.
std::string OnPrivateTmpfs(const std::string& strMountPoint, const std::string& options,
                           const std::function<std::string()>& work);
