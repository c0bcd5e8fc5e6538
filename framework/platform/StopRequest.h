#pragma once
#include <atomic>

namespace framework {

// Set, from a signal handler, once the program has been told to stop. A file call that the
// signal interrupts then gives up instead of starting again, so that nothing keeps the
// program from ending.
void RequestStop() noexcept;
bool IsStopRequested() noexcept;

// The flag behind the two calls. The program never clears it; only tests that stop more than
// once in one process do, through their own friend.
class StopRequest {
    friend void RequestStop() noexcept;
    friend bool IsStopRequested() noexcept;
    friend class StopRequestForTests;

    // Lock-free, so that a signal handler may set it.
    static std::atomic<bool> s_bRequested;
    static_assert(std::atomic<bool>::is_always_lock_free);
};

} // namespace framework
