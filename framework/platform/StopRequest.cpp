/*
 * One atomic flag, false at start, that RequestStop only sets, so repeated requests change
 * nothing.
 */
#include "framework/platform/StopRequest.h"

namespace framework {

std::atomic<bool> StopRequest::s_bRequested{false};

void RequestStop() noexcept {
    StopRequest::s_bRequested.store(true);
}

bool IsStopRequested() noexcept {
    return StopRequest::s_bRequested.load();
}

} // namespace framework
