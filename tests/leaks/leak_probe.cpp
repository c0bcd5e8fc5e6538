// Leaks one block on purpose, in the way its argument names, so that leak_check.sh can see
// what LeakSanitizer makes of it under the suite's suppressions:
//   own     from a function of our own, called from main: must be reported, by name
//   filter  from an application event filter, under the Qt frame that calls every filter,
//           as the accessibility bridge's copy of a key is: must be let pass
//   dbus    from libdbus itself: must be let pass
// Each way runs on a thread of its own that has ended before the check: a copy of the
// block's address left in a dead frame of a live stack would keep the block reachable, and
// so unreported, depending on how deep later calls go.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <dlfcn.h>

#include <cstdio>
#include <string_view>
#include <thread>

namespace {

// Where each block is put and then forgotten, so the compiler cannot leave it unmade.
void* volatile g_pLast = nullptr;

[[gnu::noinline]] int LeakOfOurOwn() {
    g_pLast = new char[24];
    g_pLast = nullptr;
    return 0;
}

class CLeakingFilter : public QObject {
protected:
    [[gnu::noinline]] bool eventFilter(QObject* /*pWatched*/, QEvent* /*pEvent*/) override {
        g_pLast = new char[24];
        g_pLast = nullptr;
        return false;
    }
};

int LeakFromAnEventFilter() {
    int argc = 1;
    char szName[] = "leak_probe";
    char* argv[] = {szName, nullptr};
    QCoreApplication app(argc, argv);
    CLeakingFilter filter;
    QCoreApplication::instance()->installEventFilter(&filter);
    QObject receiver;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &event);
    return 0;
}

// A signal message made and never let go, as the library's own allocations: malloc alone is
// a jump from dbus_malloc, which would leave no frame of the library's in the stack. Through
// dlopen: the library is on every machine Qt runs on, its headers need not be.
int LeakFromDbus() {
    void* pLibrary = ::dlopen("libdbus-1.so.3", RTLD_NOW);
    if (pLibrary == nullptr) {
        std::fprintf(stderr, "leak_probe: %s\n", ::dlerror());
        return 2;
    }
    using NewSignal = void* (*)(const char*, const char*, const char*);
    auto* pNewSignal = reinterpret_cast<NewSignal>(::dlsym(pLibrary, "dbus_message_new_signal"));
    if (pNewSignal == nullptr) {
        std::fprintf(stderr, "leak_probe: no dbus_message_new_signal in libdbus\n");
        return 2;
    }
    g_pLast = pNewSignal("/org/example/Probe", "org.example.Probe", "Leaked");
    g_pLast = nullptr;
    return 0; // the library stays loaded, so the block's frames can still be placed in it
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view way = argc > 1 ? argv[1] : "";
    int (*pLeak)() = way == "own"      ? LeakOfOurOwn
                     : way == "filter" ? LeakFromAnEventFilter
                     : way == "dbus"   ? LeakFromDbus
                                       : nullptr;
    if (pLeak == nullptr) {
        std::fprintf(stderr, "usage: leak_probe own|filter|dbus\n");
        return 2;
    }
    int nResult = 0;
    std::thread([&] { nResult = pLeak(); }).join();
    return nResult;
}
