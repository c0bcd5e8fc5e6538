// Start-up of the game against the least Qt Widgets window that shows the same picture, the
// same menu bar over a grid of numbered squares: the wall time from spawning the program to
// its first frame on the X server's screen, its resident memory at that moment and again once
// the window is made 1920x1080 and shows the board at that size, and, when valgrind is
// installed, the instructions run up to the first frame. The two programs take turns, so that
// a busy machine slows both alike; instruction counts do not depend on it.
//
//   startup_bench [--runs N] [--use-display] [--game PATH] [--baseline PATH] [--no-callgrind]
//
// Without --use-display it starts its own Xvfb, so that no window manager or compositor of a
// desktop takes part. Neither program is told it is measured: the bench watches the screen
// itself, through Xlib, for the program's window and the first picture in it with the board,
// the squares in their colour.
#include "board/CBloqArray.h"
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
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

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto FIRST_FRAME_TIMEOUT = std::chrono::seconds(20);
// Under valgrind a program runs some fifty times slower.
constexpr auto CALLGRIND_TIMEOUT = std::chrono::seconds(600);
constexpr int LARGE_WIDTH = 1920, LARGE_HEIGHT = 1080;
// How often the window's pixels are read while its first frame is awaited.
constexpr auto FRAME_POLL_INTERVAL = std::chrono::milliseconds(1);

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
    // stdout and stderr go nowhere (Qt's warnings would bury the report); the child's other
    // descriptors are closed on exec.
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
        std::vector<char*> args, envp;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        for (const std::string& e : env)
            envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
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
    // Whether it has ended; it stays waitable for the destructor either way.
    bool HasEnded() const {
        siginfo_t info{};
        return ::waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
               info.si_pid == m_pid;
    }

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
                         EnvironmentWith({}));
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

// A colour as the window's visual stores it in a pixel.
struct PixelFormat {
    unsigned long redMask, greenMask, blueMask;

    static int Shift(unsigned long mask) {
        int n = 0;
        while (mask != 0 && (mask & 1) == 0) {
            mask >>= 1;
            ++n;
        }
        return n;
    }
    static unsigned long Channel(unsigned long mask, unsigned value) {
        const unsigned long max = mask >> Shift(mask);
        return ((value * max + 127) / 255) << Shift(mask);
    }
    unsigned long PixelOf(COLORREF colour) const {
        return Channel(redMask, GetRValue(colour)) | Channel(greenMask, GetGValue(colour)) |
               Channel(blueMask, GetBValue(colour));
    }
};

// A window the program had not yet mapped, or has already destroyed, is no reason to stop:
// the request that named it just finds nothing.
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

// Our own connection to the display the programs run on, told of every window mapped on it.
class ScreenWatcher {
public:
    explicit ScreenWatcher(const std::string& display) : m_display(XOpenDisplay(display.c_str())) {
        if (m_display == nullptr)
            throw std::runtime_error("cannot open display " + display);
        XSetErrorHandler(IgnoreXError);
        m_pidAtom = XInternAtom(m_display, "_NET_WM_PID", False);
        XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
        XSync(m_display, False);
    }
    ~ScreenWatcher() { XCloseDisplay(m_display); }
    ScreenWatcher(const ScreenWatcher&) = delete;
    ScreenWatcher& operator=(const ScreenWatcher&) = delete;

    // Waits until the program's window shows its board; none when it ended first or the
    // deadline passed.
    Window WaitForBoard(const Child& program, Clock::time_point deadline) {
        Window window = 0;
        while (Clock::now() < deadline && !program.HasEnded()) {
            const Window mapped = MappedWindowOf(program.Pid());
            if (window == 0)
                window = mapped;
            if (window != 0 && ShowsBoard(window))
                return window;
            WaitForEvents(window == 0 ? deadline - Clock::now() : FRAME_POLL_INTERVAL);
        }
        return 0;
    }

    // Makes the window that size and waits until it shows the board at it.
    bool ResizeAndWait(const Child& program, Window window, int nWidth, int nHeight,
                       Clock::time_point deadline) {
        XResizeWindow(m_display, window, static_cast<unsigned>(nWidth),
                      static_cast<unsigned>(nHeight));
        XFlush(m_display);
        while (Clock::now() < deadline && !program.HasEnded()) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(m_display, window, &attributes) &&
                attributes.width == nWidth && attributes.height == nHeight && ShowsBoard(window))
                return true;
            WaitForEvents(FRAME_POLL_INTERVAL);
        }
        return false;
    }

private:
    // A window of pid's among those mapped since the last look, which are all taken from the
    // queue; under a window manager the program's own window may lie inside the manager's
    // frame.
    Window MappedWindowOf(pid_t pid) {
        Window found = 0;
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type == MapNotify && found == 0)
                found = FindWindowOf(pid, event.xmap.window, 3);
        }
        return found;
    }

    Window FindWindowOf(pid_t pid, Window window, int nLevels) {
        if (PidOf(window) == pid)
            return window;
        Window root = 0, parent = 0, *children = nullptr;
        unsigned nChildren = 0;
        Window found = 0;
        if (nLevels > 0 && XQueryTree(m_display, window, &root, &parent, &children, &nChildren)) {
            for (unsigned i = 0; i < nChildren && found == 0; ++i)
                found = FindWindowOf(pid, children[i], nLevels - 1);
            XFree(children);
        }
        return found;
    }

    long PidOf(Window window) {
        Atom type = 0;
        int format = 0;
        unsigned long nItems = 0, nAfter = 0;
        unsigned char* data = nullptr;
        long pid = -1;
        if (XGetWindowProperty(m_display, window, m_pidAtom, 0, 1, False, XA_CARDINAL, &type,
                               &format, &nItems, &nAfter, &data) == Success &&
            data != nullptr) {
            if (format == 32 && nItems == 1)
                pid = *reinterpret_cast<const long*>(data); // Xlib hands 32-bit items as longs
            XFree(data);
        }
        return pid;
    }

    // The board is there when most of the window's pixels down the middle of its first and
    // its last column of squares are the squares' colour; the menu bar, the edges and the
    // numbers are the rest.
    bool ShowsBoard(Window window) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(m_display, window, &attributes) ||
            attributes.map_state != IsViewable)
            return false;
        return ColumnShowsSquares(window, attributes, attributes.width / 8) &&
               ColumnShowsSquares(window, attributes, attributes.width * 7 / 8);
    }

    bool ColumnShowsSquares(Window window, const XWindowAttributes& attributes, int x) {
        XImage* column = XGetImage(m_display, window, x, 0, 1,
                                   static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
        if (column == nullptr)
            return false;
        const PixelFormat format{column->red_mask, column->green_mask, column->blue_mask};
        const unsigned long squareColour = format.PixelOf(CBloqArray::DEFAULT_COLOR);
        const unsigned long colourBits = format.redMask | format.greenMask | format.blueMask;
        int nSquare = 0;
        for (int y = 0; y < attributes.height; ++y)
            nSquare += (XGetPixel(column, 0, y) & colourBits) == squareColour;
        XDestroyImage(column);
        return nSquare * 2 > attributes.height;
    }

    void WaitForEvents(Clock::duration most) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(most).count();
        pollfd pfd{ConnectionNumber(m_display), POLLIN, 0};
        ::poll(&pfd, 1, static_cast<int>(std::max<decltype(ms)>(ms, 1)));
    }

    Display* m_display;
    Atom m_pidAtom;
};

struct Sample {
    double ms;
    long rssKiB;
    long hwmKiB;
    long largeRssKiB; // once the window is LARGE_WIDTH x LARGE_HEIGHT
    long largeHwmKiB;
};

long StatusKiB(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, field.size() + 1, field + ":") == 0)
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    return -1;
}

Sample Launch(ScreenWatcher& screen, const std::string& program,
              const std::vector<std::string>& env) {
    const auto start = Clock::now();
    Child child({program}, env);
    const Window window = screen.WaitForBoard(child, start + FIRST_FRAME_TIMEOUT);
    if (window == 0)
        throw std::runtime_error(program + " put no board on the screen");
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    Sample sample{ms, StatusKiB(child.Pid(), "VmRSS"), StatusKiB(child.Pid(), "VmHWM"), 0, 0};
    if (!screen.ResizeAndWait(child, window, LARGE_WIDTH, LARGE_HEIGHT,
                              Clock::now() + FIRST_FRAME_TIMEOUT))
        throw std::runtime_error(program + " showed no board at 1920x1080");
    sample.largeRssKiB = StatusKiB(child.Pid(), "VmRSS");
    sample.largeHwmKiB = StatusKiB(child.Pid(), "VmHWM");
    return sample;
}

// The Ir total of a callgrind dump.
long long DumpedInstructions(const std::string& path) {
    std::ifstream dump(path);
    std::string line;
    while (std::getline(dump, line))
        if (line.compare(0, 8, "summary:") == 0 || line.compare(0, 7, "totals:") == 0)
            return std::atoll(line.c_str() + line.find(':') + 1);
    return -1;
}

// The instructions the program runs up to its first frame: it runs under callgrind, which
// is told to write its counts as soon as the board is on the screen.
long long InstructionsToFirstFrame(ScreenWatcher& screen, const std::string& program,
                                   const std::vector<std::string>& env) {
    char folder[] = "/tmp/startup-bench-XXXXXX";
    if (::mkdtemp(folder) == nullptr)
        throw SystemError("mkdtemp");
    const std::string out = std::string(folder) + "/callgrind.out";
    long long nInstructions = -1;
    {
        Child child(
            {"/usr/bin/valgrind", "--tool=callgrind", "--callgrind-out-file=" + out, program}, env);
        if (screen.WaitForBoard(child, Clock::now() + CALLGRIND_TIMEOUT) == 0)
            throw std::runtime_error(program + " put no board on the screen under callgrind");
        Child dump({"/usr/bin/callgrind_control", "--dump", std::to_string(child.Pid())}, env);
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        while (nInstructions < 0 && Clock::now() < deadline) {
            nInstructions = DumpedInstructions(out + ".1");
            if (nInstructions < 0)
                ::usleep(100'000);
        }
    }
    std::system(("rm -rf " + std::string(folder)).c_str());
    if (nInstructions < 0)
        throw std::runtime_error("callgrind wrote no counts for " + program);
    return nInstructions;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Medians {
    double ms, rssKiB, hwmKiB, largeRssKiB, largeHwmKiB;
};

Medians MediansOf(const std::vector<Sample>& samples) {
    std::vector<double> ms, rss, hwm, largeRss, largeHwm;
    for (const Sample& s : samples) {
        ms.push_back(s.ms);
        rss.push_back(static_cast<double>(s.rssKiB));
        hwm.push_back(static_cast<double>(s.hwmKiB));
        largeRss.push_back(static_cast<double>(s.largeRssKiB));
        largeHwm.push_back(static_cast<double>(s.largeHwmKiB));
    }
    return {Median(ms), Median(rss), Median(hwm), Median(largeRss), Median(largeHwm)};
}

const char* Verdict(double ratio, double target) {
    return ratio <= target ? "met" : "NOT met";
}

} // namespace

int main(int argc, char** argv) {
    int nRuns = 20;
    bool bUseDisplay = false;
    bool bCallgrind = ::access("/usr/bin/valgrind", X_OK) == 0 &&
                      ::access("/usr/bin/callgrind_control", X_OK) == 0;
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
        else if (arg == "--no-callgrind")
            bCallgrind = false;
        else {
            std::fprintf(stderr,
                         "usage: %s [--runs N] [--use-display] [--game PATH] "
                         "[--baseline PATH] [--no-callgrind]\n",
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
        const std::vector<std::string> env =
            EnvironmentWith({"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb"});
        // Connected before the first launch and until the last: an X server whose last client
        // leaves resets itself, and the next program's start would wait on that.
        ScreenWatcher screen(display);

        // Once each unmeasured: the first start of any Qt program fills the disk caches.
        Launch(screen, game, env);
        Launch(screen, baseline, env);

        std::vector<Sample> gameSamples, baselineSamples;
        for (int i = 0; i < nRuns; ++i) {
            // Each goes first every other turn, so neither always follows the other.
            if (i % 2 == 0) {
                gameSamples.push_back(Launch(screen, game, env));
                baselineSamples.push_back(Launch(screen, baseline, env));
            } else {
                baselineSamples.push_back(Launch(screen, baseline, env));
                gameSamples.push_back(Launch(screen, game, env));
            }
        }

        const Medians g = MediansOf(gameSamples);
        const Medians b = MediansOf(baselineSamples);
        std::printf("Start-up on display %s, %d runs each, interleaved, medians\n", display.c_str(),
                    nRuns);
        std::printf("  %-10s %9s %11s %11s %17s %17s\n", "", "time ms", "VmRSS KiB", "VmHWM KiB",
                    "1920x1080 VmRSS", "1920x1080 VmHWM");
        std::printf("  %-10s %9.1f %11.0f %11.0f %17.0f %17.0f\n", "game", g.ms, g.rssKiB, g.hwmKiB,
                    g.largeRssKiB, g.largeHwmKiB);
        std::printf("  %-10s %9.1f %11.0f %11.0f %17.0f %17.0f\n", "baseline", b.ms, b.rssKiB,
                    b.hwmKiB, b.largeRssKiB, b.largeHwmKiB);
        std::printf("  time  game/baseline             %5.2f\n", g.ms / b.ms);
        const double rssRatio = g.rssKiB / b.rssKiB;
        const double largeRssRatio = g.largeRssKiB / b.largeRssKiB;
        std::printf("  VmRSS game/baseline           %5.2f   target <= 1.03: %s\n", rssRatio,
                    Verdict(rssRatio, 1.03));
        std::printf("  VmRSS game/baseline 1920x1080 %5.2f   target <= 1.05: %s\n", largeRssRatio,
                    Verdict(largeRssRatio, 1.05));
        std::printf("  VmHWM game/baseline           %5.2f, at 1920x1080 %5.2f\n",
                    g.hwmKiB / b.hwmKiB, g.largeHwmKiB / b.largeHwmKiB);
        if (bCallgrind) {
            const long long nGame = InstructionsToFirstFrame(screen, game, env);
            const long long nBaseline = InstructionsToFirstFrame(screen, baseline, env);
            const double ratio = static_cast<double>(nGame) / static_cast<double>(nBaseline);
            std::printf("  instructions to the first frame (callgrind): game %lld, baseline %lld\n",
                        nGame, nBaseline);
            std::printf("  instructions game/baseline    %5.2f   target <= 1.05: %s\n", ratio,
                        Verdict(ratio, 1.05));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "startup_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
