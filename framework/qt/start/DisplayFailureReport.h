#pragma once
#include <string>

namespace framework {

// While it lives (around the making of the QApplication), the toolkit failing to reach a
// display ends the program with one line of its own on standard error and exit code 1,
// instead of the toolkit's advice to reinstall and an abort. What the toolkit says meanwhile
// is held back, and passed on once the display has been reached. Only one may exist at a time.
class DisplayFailureReport {
public:
    explicit DisplayFailureReport(std::string strProgram);
    ~DisplayFailureReport();
    DisplayFailureReport(const DisplayFailureReport&) = delete;
    DisplayFailureReport& operator=(const DisplayFailureReport&) = delete;
};

} // namespace framework
