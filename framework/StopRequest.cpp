#include "framework/StopRequest.h"
#include <atomic>

namespace framework {
namespace {

// Lock-free, so that a signal handler may set it.
std::atomic<bool> stopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

} // namespace

void RequestStop() noexcept {
    stopRequested.store(true);
}

bool IsStopRequested() noexcept {
    return stopRequested.load();
}

void ForgetStopRequest() noexcept {
    stopRequested.store(false);
}

} // namespace framework
