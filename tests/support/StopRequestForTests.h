#pragma once
#include "framework/platform/StopRequest.h"

namespace framework {

// What the program never does: clears the stop, so that the next case starts unstopped.
class StopRequestForTests {
public:
    static void Forget() noexcept { StopRequest::s_bRequested.store(false); }
};

} // namespace framework
