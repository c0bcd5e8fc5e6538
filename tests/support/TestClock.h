#pragma once
#include "framework/objects/AfxTypes.h"
#include <chrono>
#include <vector>

class CWnd;

// Time that a test steps instead of waiting for: the timers a view sets run on this clock,
// not on Qt's, and moving it on delivers their ticks, in order, as WM_TIMER through the
// view's message map, the dispatch a real tick takes.
class TestClock {
public:
    using Duration = std::chrono::milliseconds;

    // As Windows and Qt do, setting a running timer again starts its period afresh.
    void SetTimer(CWnd& owner, UINT_PTR nIDEvent, UINT nElapse);
    bool KillTimer(const CWnd& owner, UINT_PTR nIDEvent);
    // Every timer of a window that is going away.
    void KillTimers(const CWnd& owner);
    bool IsTimerRunning(const CWnd& owner, UINT_PTR nIDEvent) const;

    // Moves time on by `span`; each tick that falls due on the way is delivered at its moment.
    // Returns how many were.
    int Advance(Duration span);
    // No timers, and time back at its start.
    void Reset();

private:
    struct Timer {
        CWnd* pOwner;
        UINT_PTR nIDEvent;
        Duration period;
        Duration due;
    };

    std::vector<Timer>::iterator Find(const CWnd& owner, UINT_PTR nIDEvent);
    // The timer that falls due first, no later than `limit`; null when none does.
    Timer* NextDue(Duration limit);

    Duration m_now{0};
    std::vector<Timer> m_timers;
};
