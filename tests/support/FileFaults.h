#pragma once
#include "framework/files/FileCalls.h"
#include <cerrno>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

// The file calls a test can make misbehave through the framework's seam.
enum class FileStep {
    Open,
    MakeTemp,
    Chown,
    Chmod,
    Read,
    Write,
    Flush,
    Close,
    Replace,
    Link,
    FolderSync,
    Access
};

// How some calls of one step misbehave: calls nFromCall (counted from 1) to
// nFromCall + nCalls - 1 fail with nError, or, with nShortenTo set, a read or a write goes
// through with at most that many bytes. The other calls are made as they come.
struct FileFault {
    static constexpr int EVERY_CALL = std::numeric_limits<int>::max();

    FileStep step;
    int nError = EIO; // EINTR for a call a signal interrupted
    int nFromCall = 1;
    int nCalls = 1;
    std::size_t nShortenTo = 0; // 0: the call fails instead
};

// Puts faults into the seam until it goes away, in turn: the last one sees each call first and
// hands on what it lets through to the one before, so that several may be stacked on one step.
// Whatever the seam held before comes back afterwards.
class FileFaultInjector {
public:
    explicit FileFaultInjector(const FileFault& fault) : FileFaultInjector(std::vector{fault}) {}
    explicit FileFaultInjector(const std::vector<FileFault>& faults);
    ~FileFaultInjector();
    FileFaultInjector(const FileFaultInjector&) = delete;
    FileFaultInjector& operator=(const FileFaultInjector&) = delete;

    // How many calls reached the last fault's step, and how many of them it took.
    int Calls() const { return *m_pCalls; }
    int Affected() const { return *m_pAffected; }

private:
    void Apply(const FileFault& fault);

    framework::FileCalls m_before;
    std::shared_ptr<int> m_pCalls;
    std::shared_ptr<int> m_pAffected;
};

// Runs `before` ahead of every call through the seam until it goes away, as a test's window
// on each step of a save or a load; then whatever the seam held before comes back.
class FileCallWatch {
public:
    explicit FileCallWatch(const std::function<void()>& before);
    ~FileCallWatch();
    FileCallWatch(const FileCallWatch&) = delete;
    FileCallWatch& operator=(const FileCallWatch&) = delete;

private:
    framework::FileCalls m_before;
};
