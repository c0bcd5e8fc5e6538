#include "framework/qt/StopSignals.h"
#include "framework/StopRequest.h"
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace framework {
namespace {

int signalPipe[2] = {-1, -1};
pthread_t mainThread;

extern "C" void OnStopSignal(int nSignal) {
    const int nSavedErrno = errno;
    RequestStop();
    const char byte = 1;
    [[maybe_unused]] ssize_t n = ::write(signalPipe[1], &byte, 1);
    // The signal must interrupt what the main thread is waiting on, such as a slow file, so
    // that it can go back to its loop; another thread that caught it hands it on.
    if (!pthread_equal(pthread_self(), mainThread))
        ::pthread_kill(mainThread, nSignal);
    errno = nSavedErrno;
}

} // namespace

StopSignals::StopSignals(std::function<void()> onStop) : m_onStop(std::move(onStop)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0)
        return;
    mainThread = pthread_self();
    m_notifier = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] {
        char byte;
        while (::read(signalPipe[0], &byte, 1) > 0) {
        }
        m_onStop();
    });
    // Without SA_RESTART: a call the signal interrupts returns instead of waiting on.
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

StopSignals::~StopSignals() {
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGHUP, SIG_DFL);
    m_notifier.reset();
    for (int& fd : signalPipe)
        if (fd >= 0)
            ::close(std::exchange(fd, -1));
}

} // namespace framework
