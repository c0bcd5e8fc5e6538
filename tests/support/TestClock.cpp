/*
 * Keeps a list of timers, each with the moment it next falls due, and a current time that moves
 * only in Advance. A timer is known by its window and id together, so two windows may use the same
 * id. Owners are held as plain pointers, so a window's timers must be killed before it goes.
 */
#include "tests/support/TestClock.h"
#include "framework/commands/MessageArgs.h"
#include "framework/docview/CWnd.h"
#include <algorithm>

void TestClock::SetTimer(CWnd& owner, UINT_PTR nIDEvent, UINT nElapse) {
    // A period of nothing would make Advance endless; Qt runs such a timer whenever it is idle.
    const Duration period(std::max<UINT>(nElapse, 1));
    auto it = Find(owner, nIDEvent);
    if (it != m_timers.end())
        *it = {&owner, nIDEvent, period, m_now + period};
    else
        m_timers.push_back({&owner, nIDEvent, period, m_now + period});
}

bool TestClock::KillTimer(const CWnd& owner, UINT_PTR nIDEvent) {
    auto it = Find(owner, nIDEvent);
    if (it == m_timers.end())
        return false;
    m_timers.erase(it);
    return true;
}

void TestClock::KillTimers(const CWnd& owner) {
    std::erase_if(m_timers, [&](const Timer& timer) { return timer.pOwner == &owner; });
}

bool TestClock::IsTimerRunning(const CWnd& owner, UINT_PTR nIDEvent) const {
    return std::any_of(m_timers.begin(), m_timers.end(), [&](const Timer& timer) {
        return timer.pOwner == &owner && timer.nIDEvent == nIDEvent;
    });
}

int TestClock::Advance(Duration span) {
    const Duration end = m_now + span;
    int nTicks = 0;
    // Looked for afresh after every tick: the view may set or kill timers in OnTimer.
    while (Timer* pTimer = NextDue(end)) {
        m_now = pTimer->due;
        // The next due time is stored before the dispatch, because OnTimer may change m_timers and
        // leave pTimer dangling. With a period of 800, Advance(1600) from 0 ticks at 800 and 1600
        // and returns 2.
        pTimer->due += pTimer->period;
        framework::MessageArgs args;
        args.nIDEvent = pTimer->nIDEvent;
        pTimer->pOwner->DispatchMessage(WM_TIMER, args);
        ++nTicks;
    }
    m_now = end;
    return nTicks;
}

void TestClock::Reset() {
    m_timers.clear();
    m_now = Duration(0);
}

std::vector<TestClock::Timer>::iterator TestClock::Find(const CWnd& owner, UINT_PTR nIDEvent) {
    return std::find_if(m_timers.begin(), m_timers.end(), [&](const Timer& timer) {
        return timer.pOwner == &owner && timer.nIDEvent == nIDEvent;
    });
}

TestClock::Timer* TestClock::NextDue(Duration limit) {
    Timer* pNext = nullptr;
    // On equal due times the strict comparison keeps the timer that stands earlier in the list.
    for (Timer& timer : m_timers)
        if (timer.due <= limit && (pNext == nullptr || timer.due < pNext->due))
            pNext = &timer;
    return pNext;
}
