#pragma once
#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>
#include <thread>

namespace framework {

// Turns SIGTERM and SIGHUP into a call on the event loop: the handler only marks the stop
// (framework/platform/StopRequest.h) and writes a byte to a pipe, and the loop reads it and runs
// `onStop`. The signal interrupts whatever the main thread waits on, so the loop is reached
// soon in every state. Only one may exist at a time, made on the main thread.
//
// A call that starts again after the signal, as the toolkit's own file reads do, can keep
// the loop from it for good. A watchdog thread, waiting from the start for a stop, then gives
// the loop a second to take it; after that `onForcedEnd` runs on the watchdog's thread, and
// the process ends at once with the exit code it returns, or by SIGALRM if that call still
// runs a second later. Once the loop has taken a stop, the watchdog stands down.
class StopSignals {
public:
    StopSignals(std::function<void()> onStop, std::function<int()> onForcedEnd);
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    void Watch() const;

    std::function<void()> m_onStop;
    std::function<int()> m_onForcedEnd;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::thread m_watchdog;
};

} // namespace framework
