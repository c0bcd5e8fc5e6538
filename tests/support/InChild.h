#pragma once
#include <functional>
#include <string>

// Runs `work` in a child process and returns what it returned, or "child failed" when the
// child did not end well, also when it hung for 10 s. What the work changes (the user, the
// open-file limit, a private mount, a signal handler) goes away with the child.
std::string InChild(const std::function<std::string()>& work);

// The same, as the unprivileged user nobody (65534); the caller must be root.
std::string AsNobody(const std::function<std::string()>& work);
