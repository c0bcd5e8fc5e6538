#pragma once
#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace framework {

// Turns SIGTERM and SIGHUP into a call on the event loop: the handler only marks the stop
// (framework/StopRequest.h) and writes a byte to a pipe, and the loop reads it and runs
// `onStop`. The signal interrupts whatever the main thread waits on, so the loop is reached
// soon in every state. Only one may exist at a time, made on the main thread.
class StopSignals {
public:
    explicit StopSignals(std::function<void()> onStop);
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    std::function<void()> m_onStop;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace framework
