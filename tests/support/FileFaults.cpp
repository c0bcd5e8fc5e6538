/*
 * Swaps entries in the framework's table of file calls for functions that count, fail, shorten or
 * announce a call and otherwise go on to the entry they replaced. Each fault adds one layer with
 * counters of its own, while a watch wraps the whole table. Both classes copy the table before
 * changing it and put that copy back at the end, so objects whose lives overlap must go away in
 * reverse order, or one would wipe out or revive the layers of another.
 */
#include "tests/support/FileFaults.h"
#include <algorithm>
#include <memory>

namespace {

// Whether the call about to be made is one the fault takes, counting it either way.
struct Counter {
    FileFault fault;
    // Shared, because the lambdas hold copies of this struct: plain numbers would be counted in a
    // copy the injector never sees.
    std::shared_ptr<int> pCalls;
    std::shared_ptr<int> pAffected;

    bool Takes() const {
        const int nCall = ++*pCalls;
        // Subtracting keeps EVERY_CALL from overflowing, as nFromCall + nCalls would. With
        // nFromCall 2 and nCalls 2, call 3 gives 1 < 2 and is taken, call 4 gives 2 and goes
        // through.
        const bool bTaken = nCall >= fault.nFromCall && nCall - fault.nFromCall < fault.nCalls;
        if (bTaken)
            ++*pAffected;
        return bTaken;
    }
    bool Fails() const {
        if (!Takes())
            return false;
        errno = fault.nError;
        return true;
    }
};

} // namespace

FileFaultInjector::FileFaultInjector(const std::vector<FileFault>& faults)
    : m_before(framework::GetFileCalls()) {
    for (const FileFault& fault : faults)
        Apply(fault);
}

void FileFaultInjector::Apply(const FileFault& fault) {
    // Fresh counters for each fault, so the injector ends up reading the last one's; earlier
    // layers keep their own alive through their lambdas.
    m_pCalls = std::make_shared<int>(0);
    m_pAffected = std::make_shared<int>(0);
    const Counter counter{fault, m_pCalls, m_pAffected};
    // A copy, not a reference: once the entry below is replaced, a reference would lead the new
    // function back to itself without end.
    const framework::FileCalls next = framework::GetFileCalls(); // what the fault lets through
    framework::FileCalls& calls = framework::GetFileCalls();
    switch (fault.step) {
    case FileStep::Open:
        calls.open = [=](const char* p, int f, mode_t m) {
            return counter.Fails() ? -1 : next.open(p, f, m);
        };
        break;
    case FileStep::MakeTemp:
        calls.mkostemp = [=](char* p, int f) { return counter.Fails() ? -1 : next.mkostemp(p, f); };
        break;
    case FileStep::Chown:
        calls.fchown = [=](int fd, uid_t u, gid_t g) {
            return counter.Fails() ? -1 : next.fchown(fd, u, g);
        };
        break;
    case FileStep::Chmod:
        calls.fchmod = [=](int fd, mode_t m) { return counter.Fails() ? -1 : next.fchmod(fd, m); };
        break;
    case FileStep::Read:
        calls.read = [=](int fd, void* b, size_t n) {
            // A shortened call asks Takes, not Fails, since it is really made and must leave errno
            // alone. With nShortenTo 10, a request for 64 bytes becomes 10 and one for 4 stays 4.
            if (fault.nShortenTo == 0)
                return counter.Fails() ? ssize_t(-1) : next.read(fd, b, n);
            return next.read(fd, b, counter.Takes() ? std::min(n, fault.nShortenTo) : n);
        };
        break;
    case FileStep::Write:
        calls.pwrite = [=](int fd, const void* b, size_t n, off_t o) {
            if (fault.nShortenTo == 0)
                return counter.Fails() ? ssize_t(-1) : next.pwrite(fd, b, n, o);
            return next.pwrite(fd, b, counter.Takes() ? std::min(n, fault.nShortenTo) : n, o);
        };
        break;
    case FileStep::Flush:
        calls.fdatasync = [=](int fd) { return counter.Fails() ? -1 : next.fdatasync(fd); };
        break;
    case FileStep::Close:
        // The descriptor goes away even when close reports an error.
        calls.close = [=](int fd) {
            const bool bFail = counter.Fails();
            const int nResult = next.close(fd);
            // Set again, because the real close may have changed errno since Fails set it.
            if (bFail)
                errno = fault.nError;
            return bFail ? -1 : nResult;
        };
        break;
    case FileStep::Replace:
        calls.rename = [=](const char* a, const char* b) {
            return counter.Fails() ? -1 : next.rename(a, b);
        };
        break;
    case FileStep::Link:
        calls.link = [=](const char* a, const char* b) {
            return counter.Fails() ? -1 : next.link(a, b);
        };
        break;
    case FileStep::FolderSync:
        calls.fsyncFolder = [=](int fd) { return counter.Fails() ? -1 : next.fsyncFolder(fd); };
        break;
    case FileStep::Access:
        calls.access = [=](const char* p, int m) {
            return counter.Fails() ? -1 : next.access(p, m);
        };
        break;
    }
}

FileFaultInjector::~FileFaultInjector() {
    framework::GetFileCalls() = m_before;
}

namespace {

// Holds the old entry by value, so the caller can assign the result over that same entry. `before`
// must not make calls through the seam unguarded, as each would run it again.
template <typename Result, typename... Args>
std::function<Result(Args...)> Watched(const std::function<Result(Args...)>& next,
                                       const std::function<void()>& before) {
    return [=](Args... args) {
        before();
        return next(args...);
    };
}

} // namespace

FileCallWatch::FileCallWatch(const std::function<void()>& before)
    : m_before(framework::GetFileCalls()) {
    framework::FileCalls& calls = framework::GetFileCalls();
    calls.open = Watched(calls.open, before);
    calls.mkostemp = Watched(calls.mkostemp, before);
    calls.fchown = Watched(calls.fchown, before);
    calls.fchmod = Watched(calls.fchmod, before);
    calls.read = Watched(calls.read, before);
    calls.pwrite = Watched(calls.pwrite, before);
    calls.fdatasync = Watched(calls.fdatasync, before);
    calls.close = Watched(calls.close, before);
    calls.rename = Watched(calls.rename, before);
    calls.link = Watched(calls.link, before);
    calls.fsyncFolder = Watched(calls.fsyncFolder, before);
    calls.access = Watched(calls.access, before);
}

FileCallWatch::~FileCallWatch() {
    framework::GetFileCalls() = m_before;
}
