/*
 * Keeps one process-wide platform pointer without owning it: SetPlatform must run before
 * GetPlatform, which aborts on null, whereas FindPlatform hands the null back.
 */
#include "framework/Platform.h"
#include <cstdio>
#include <cstdlib>

namespace {
framework::Platform* currentPlatform = nullptr;
}

namespace framework {

Platform& GetPlatform() {
    if (currentPlatform == nullptr) {
        std::fputs("morlisk: no windowing platform has been set up\n", stderr);
        std::abort();
    }
    return *currentPlatform;
}

Platform* FindPlatform() {
    return currentPlatform;
}

void SetPlatform(Platform* pPlatform) {
    currentPlatform = pPlatform;
}

} // namespace framework
