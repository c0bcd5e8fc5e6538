// Start-up of the game against a minimal Qt Widgets window: the wall time from spawning the
// program to its "first-frame" line, and its resident memory at that moment. The two programs
// take turns, so that a busy machine slows both alike.
//
//   startup_bench [--runs N] [--use-display] [--game PATH] [--baseline PATH]
//
// Without --use-display it starts its own Xvfb, so that no window manager or compositor of a
// desktop takes part.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto FIRST_FRAME_TIMEOUT = std::chrono::seconds(20);

std::runtime_error SystemError(const std::string& what) {
    return std::runtime_error(what + ": " + std::strerror(errno));
}

class Fd {
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    Fd(Fd&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Fd& operator=(Fd&& other) noexcept {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    ~Fd() { Close(); }
    int Get() const { return m_fd; }
    void Close() {
        if (m_fd >= 0)
            ::close(std::exchange(m_fd, -1));
    }

private:
    int m_fd;
};

struct Pipe {
    Fd read, write;
};

Pipe MakePipe() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        throw SystemError("pipe");
    return {Fd(fds[0]), Fd(fds[1])};
}

// A child process that is ended (SIGTERM, then waited for) when this goes away.
class Child {
public:
    // stdout goes to outFd and stderr nowhere (Qt's warnings would bury the report); the
    // child's other descriptors are closed on exec.
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& env, int outFd) {
        std::vector<char*> args, envp;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        for (const std::string& e : env)
            envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (outFd >= 0)
            posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int rc = posix_spawn(&m_pid, args[0], &actions, nullptr, args.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) {
            errno = rc;
            throw SystemError("spawn " + argv[0]);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        ::kill(m_pid, SIGTERM);
        int status = 0;
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    pid_t Pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
};

// Reads from fd until text has come, or the deadline passes; false then.
bool WaitForText(int fd, std::string& received, const std::string& text,
                 Clock::time_point deadline) {
    char buffer[256];
    while (received.find(text) == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd pfd{fd, POLLIN, 0};
        const int ready = ::poll(&pfd, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return false; // the child closed its output or died
        received.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& overrides) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        const bool bOverridden = std::any_of(overrides.begin(), overrides.end(), [&](auto& o) {
            return o.compare(0, name.size() + 1, name + "=") == 0;
        });
        if (!bOverridden)
            env.push_back(entry);
    }
    env.insert(env.end(), overrides.begin(), overrides.end());
    return env;
}

// An X server of our own on a display number it picks itself.
class Xvfb {
public:
    Xvfb() {
        Pipe displayPipe = MakePipe();
        // The server writes its display number to this descriptor, which must survive exec.
        const int fd = ::fcntl(displayPipe.write.Get(), F_DUPFD, 10);
        if (fd < 0)
            throw SystemError("dup");
        Fd inherited(fd);
        m_server.emplace(std::vector<std::string>{"/usr/bin/Xvfb", "-displayfd",
                                                  std::to_string(inherited.Get()), "-screen", "0",
                                                  "1920x1080x24", "-nolisten", "tcp"},
                         EnvironmentWith({}), -1);
        inherited.Close();
        displayPipe.write.Close();
        std::string received;
        if (!WaitForText(displayPipe.read.Get(), received, "\n",
                         Clock::now() + std::chrono::seconds(10)))
            throw std::runtime_error("Xvfb did not start");
        m_display = ":" + received.substr(0, received.find('\n'));
    }
    const std::string& Display() const { return m_display; }

private:
    std::optional<Child> m_server;
    std::string m_display;
};

struct Sample {
    double ms;
    long rssKiB;
    long hwmKiB;
};

long StatusKiB(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, field.size() + 1, field + ":") == 0)
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    return -1;
}

Sample Launch(const std::string& program, const std::vector<std::string>& env) {
    Pipe out = MakePipe();
    const auto start = Clock::now();
    Child child({program}, env, out.write.Get());
    out.write.Close();
    std::string received;
    if (!WaitForText(out.read.Get(), received, "first-frame\n", start + FIRST_FRAME_TIMEOUT))
        throw std::runtime_error(program + " printed no first-frame line");
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return {ms, StatusKiB(child.Pid(), "VmRSS"), StatusKiB(child.Pid(), "VmHWM")};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Medians {
    double ms, rssKiB, hwmKiB;
};

Medians MediansOf(const std::vector<Sample>& samples) {
    std::vector<double> ms, rss, hwm;
    for (const Sample& s : samples) {
        ms.push_back(s.ms);
        rss.push_back(static_cast<double>(s.rssKiB));
        hwm.push_back(static_cast<double>(s.hwmKiB));
    }
    return {Median(ms), Median(rss), Median(hwm)};
}

} // namespace

int main(int argc, char** argv) {
    int nRuns = 20;
    bool bUseDisplay = false;
    std::string game = MORLISK_PROGRAM;
    std::string baseline = BASELINE_PROGRAM;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            nRuns = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--use-display")
            bUseDisplay = true;
        else if (arg == "--game" && i + 1 < argc)
            game = argv[++i];
        else if (arg == "--baseline" && i + 1 < argc)
            baseline = argv[++i];
        else {
            std::fprintf(stderr,
                         "usage: %s [--runs N] [--use-display] [--game PATH] "
                         "[--baseline PATH]\n",
                         argv[0]);
            return 2;
        }
    }

    try {
        std::optional<Xvfb> xvfb;
        std::string display;
        if (bUseDisplay) {
            const char* d = std::getenv("DISPLAY");
            if (d == nullptr || *d == '\0')
                throw std::runtime_error("--use-display, but DISPLAY is not set");
            display = d;
        } else {
            xvfb.emplace();
            display = xvfb->Display();
        }
        const std::vector<std::string> env = EnvironmentWith(
            {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb", "MORLISK_REPORT_FIRST_FRAME=1"});

        // Once each unmeasured: the first start of any Qt program fills the disk caches.
        Launch(game, env);
        Launch(baseline, env);

        std::vector<Sample> gameSamples, baselineSamples;
        for (int i = 0; i < nRuns; ++i) {
            // Each goes first every other turn, so neither always follows the other.
            if (i % 2 == 0) {
                gameSamples.push_back(Launch(game, env));
                baselineSamples.push_back(Launch(baseline, env));
            } else {
                baselineSamples.push_back(Launch(baseline, env));
                gameSamples.push_back(Launch(game, env));
            }
        }

        const Medians g = MediansOf(gameSamples);
        const Medians b = MediansOf(baselineSamples);
        std::printf("Start-up on display %s, %d runs each, interleaved, medians\n", display.c_str(),
                    nRuns);
        std::printf("  %-10s %9s %11s %11s\n", "", "time ms", "VmRSS KiB", "VmHWM KiB");
        std::printf("  %-10s %9.1f %11.0f %11.0f\n", "game", g.ms, g.rssKiB, g.hwmKiB);
        std::printf("  %-10s %9.1f %11.0f %11.0f\n", "baseline", b.ms, b.rssKiB, b.hwmKiB);
        const double timeRatio = g.ms / b.ms;
        const double rssRatio = g.rssKiB / b.rssKiB;
        std::printf("  time  game/baseline %5.2f   target <= 1.30: %s\n", timeRatio,
                    timeRatio <= 1.30 ? "met" : "NOT met");
        std::printf("  VmRSS game/baseline %5.2f   target <= 1.25: %s\n", rssRatio,
                    rssRatio <= 1.25 ? "met" : "NOT met");
        std::printf("  VmHWM game/baseline %5.2f\n", g.hwmKiB / b.hwmKiB);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "startup_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
