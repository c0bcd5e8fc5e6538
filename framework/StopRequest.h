#pragma once

namespace framework {

// Set, from a signal handler, once the program has been told to stop. A file call that the
// signal interrupts then gives up instead of starting again, so that nothing keeps the
// program from ending.
void RequestStop() noexcept;
bool IsStopRequested() noexcept;
// For tests that stop more than once in one process.
void ForgetStopRequest() noexcept;

} // namespace framework
