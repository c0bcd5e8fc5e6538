#pragma once
#include <QString>
#include <QStringList>
#include <filesystem>
#include <sys/inotify.h>
#include <unistd.h>

// Every open of a file in a folder, by anyone, as the kernel reports it.
class OpensIn {
public:
    explicit OpensIn(const std::filesystem::path& folder)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
          m_watch(::inotify_add_watch(m_fd, folder.c_str(), IN_OPEN | IN_ACCESS)) {}
    ~OpensIn() { ::close(m_fd); }
    OpensIn(const OpensIn&) = delete;
    OpensIn& operator=(const OpensIn&) = delete;

    bool IsWatching() const { return m_fd >= 0 && m_watch >= 0; }
    // The names opened or read since the last call; the folder's own listing names none.
    QStringList Names() const {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(m_fd, buffer, sizeof buffer)) > 0;)
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0)
                    names << QString::fromUtf8(event->name);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        names.removeDuplicates();
        return names;
    }

private:
    int m_fd;
    int m_watch;
};
