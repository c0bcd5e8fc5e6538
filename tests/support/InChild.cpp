/*
 * Forks, runs the work in the child and sends its string back through a pipe. The parent reads
 * until the child's end closes, then collects the exit status.
 */
#include "tests/support/InChild.h"
#include <sys/wait.h>
#include <unistd.h>

std::string InChild(const std::function<std::string()>& work) {
    int fds[2];
    if (::pipe(fds) != 0)
        return "no pipe";
    pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(10); // a call that hangs fails the test instead of the whole run
        ::close(fds[0]);
        const std::string result = work();
        [[maybe_unused]] ssize_t n = ::write(fds[1], result.data(), result.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string result;
    char buffer[512];
    // Read before waitpid: a result larger than the pipe holds would block the child's write, and
    // both would wait.
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by the alarm's signal has not exited normally, so its partial result is
    // dropped.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? result : "child failed";
}

std::string AsNobody(const std::function<std::string()>& work) {
    return InChild([&work] {
        // The group goes first, since after setuid the process may no longer change it.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            return std::string("could not become nobody");
        return work();
    });
}
