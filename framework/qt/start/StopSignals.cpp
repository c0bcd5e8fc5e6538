#include "framework/qt/start/StopSignals.h"
#include "framework/platform/StopRequest.h"
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace framework {
namespace {

int signalPipe[2] = {-1, -1};   // to the loop
int watchdogPipe[2] = {-1, -1}; // to the watchdog: a stop, the loop's taking it, or the end
pthread_t mainThread;

// Who ends the program once it is told to stop: the loop, or the watchdog when the loop has
// not come to it in time. Whichever claims it first; the other then does nothing.
enum class Ending { Open, ByTheLoop, ByTheWatchdog };
std::atomic<Ending> ending{Ending::Open};
static_assert(std::atomic<Ending>::is_always_lock_free);

constexpr std::chrono::seconds timeForTheLoop{1};

void Tell(int fd) {
    const char byte = 1;
    [[maybe_unused]] ssize_t n = ::write(fd, &byte, 1);
}

extern "C" void OnStopSignal(int nSignal) {
    const int nSavedErrno = errno;
    RequestStop();
    Tell(signalPipe[1]);
    Tell(watchdogPipe[1]);
    // The signal must interrupt what the main thread is waiting on, such as a slow file, so
    // that it can go back to its loop; another thread that caught it hands it on.
    if (!pthread_equal(pthread_self(), mainThread))
        ::pthread_kill(mainThread, nSignal);
    errno = nSavedErrno;
}

// The loop's or the end's claim; false when the watchdog ends the program already.
bool ClaimTheEnd() {
    Ending expected = Ending::Open;
    if (ending.compare_exchange_strong(expected, Ending::ByTheLoop)) {
        Tell(watchdogPipe[1]);
        return true;
    }
    return expected == Ending::ByTheLoop;
}

int MillisecondsUntil(std::optional<std::chrono::steady_clock::time_point> deadline) {
    using namespace std::chrono;
    if (!deadline)
        return -1; // for ever
    const auto left = ceil<milliseconds>(*deadline - steady_clock::now()).count();
    return static_cast<int>(std::max<decltype(left)>(left, 0));
}

// Waits for bytes on fd until `deadline`, or for ever without one, and takes all there are;
// false when the deadline came first.
bool AwaitBytes(int fd, std::optional<std::chrono::steady_clock::time_point> deadline) {
    for (;;) {
        pollfd ready{fd, POLLIN, 0};
        const int nReady = ::poll(&ready, 1, MillisecondsUntil(deadline));
        if (nReady > 0) {
            char bytes[16];
            while (::read(fd, bytes, sizeof bytes) > 0) {
            }
            return true;
        }
        if (nReady == 0 || errno != EINTR)
            return false;
    }
}

void ClosePair(int (&fds)[2]) {
    for (int& fd : fds)
        if (fd >= 0)
            ::close(std::exchange(fd, -1));
}

} // namespace

StopSignals::StopSignals(std::function<void()> onStop, std::function<int()> onForcedEnd)
    : m_onStop(std::move(onStop)), m_onForcedEnd(std::move(onForcedEnd)) {
    const int nPairType = SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK;
    if (::socketpair(AF_UNIX, nPairType, 0, signalPipe) != 0 ||
        ::socketpair(AF_UNIX, nPairType, 0, watchdogPipe) != 0) {
        ClosePair(signalPipe);
        ClosePair(watchdogPipe);
        return;
    }
    mainThread = pthread_self();
    ending = Ending::Open;
    m_notifier = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] {
        char byte;
        while (::read(signalPipe[0], &byte, 1) > 0) {
        }
        if (ClaimTheEnd())
            m_onStop();
    });
    // The signals go to the main thread, not to the watchdog, which inherits this mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    sigset_t previous;
    ::pthread_sigmask(SIG_BLOCK, &stopSignals, &previous);
    m_watchdog = std::thread([this] { Watch(); });
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    // Without SA_RESTART: a call the signal interrupts returns instead of waiting on.
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

// Once the program's end is here, the watchdog has nothing left to wait for; if it has
// claimed the end already, it ends the process while this waits for it.
StopSignals::~StopSignals() {
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGHUP, SIG_DFL);
    m_notifier.reset();
    if (m_watchdog.joinable()) {
        ClaimTheEnd();
        m_watchdog.join();
    }
    ClosePair(signalPipe);
    ClosePair(watchdogPipe);
}

void StopSignals::Watch() const {
    if (!AwaitBytes(watchdogPipe[0], std::nullopt)) // a stop, or the end
        return;
    const auto deadline = std::chrono::steady_clock::now() + timeForTheLoop;
    while (ending == Ending::Open && AwaitBytes(watchdogPipe[0], deadline)) {
    }
    Ending expected = Ending::Open;
    if (!ending.compare_exchange_strong(expected, Ending::ByTheWatchdog))
        return;
    ::alarm(1); // its default action ends the process should onForcedEnd hang as well
    ::_exit(m_onForcedEnd());
}

} // namespace framework
