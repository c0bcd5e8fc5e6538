/*
 * Keeps one process-wide pointer to the platform, without owning it. SetPlatform must come before
 * GetPlatform, which aborts the program on null, while FindPlatform hands the null back.
 */
#include "framework/platform/Platform.h"
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {
framework::Platform* currentPlatform = nullptr;
}

namespace framework {

Platform& GetPlatform() {
    if (currentPlatform == nullptr) {
        std::fprintf(stderr, "%s: no windowing platform has been set up\n",
                     program_invocation_short_name);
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
