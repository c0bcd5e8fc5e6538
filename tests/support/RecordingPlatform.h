#pragma once
#include "framework/qt/start/QtPlatform.h"
#include "tests/support/TestClock.h"
#include <functional>
#include <string>
#include <vector>

// The real Qt platform, with a log of what the program asked of its views and boxes:
// "invalidate", "set-timer 1000 800", "kill-timer 1000", "box <text>", "beep", "wait-cursor
// on" and "wait-cursor off"; each entry ends with what the state probe says at that moment.
// The views' timers run on m_clock, which the test moves on, or on Qt's when m_bRealTimers.
class RecordingPlatform : public framework::QtPlatform {
public:
    std::unique_ptr<framework::PlatformWindow> CreateChildWindow(CWnd& owner,
                                                                 framework::PlatformWindow& parent,
                                                                 const CREATESTRUCT& cs) override;
    int MessageBox(framework::PlatformWindow* pOwner, const std::string& text,
                   const std::string& caption, UINT nType) override;
    void Beep(DWORD dwFreq, DWORD dwDuration) override;
    void SetWaitCursor(bool bWait) override;

    // Whether the program's loop was told to end, and with what; ForgetQuit lets a later
    // loop run.
    bool QuitPosted() const { return m_bQuitPosted; }
    void ForgetQuit() { m_bQuitPosted = false; }
    int QuitCode() const { return m_nQuitCode; }

    void Log(const std::string& event);
    void Clear();

    std::vector<std::string> m_events;
    std::vector<std::string> m_boxCaptions;
    std::vector<UINT> m_boxTypes;
    int m_nBeeps = 0;
    std::function<std::string()> m_stateProbe;
    TestClock m_clock;
    bool m_bRealTimers = false;
    // Child windows (the view) cannot be made, as when the windowing system refuses one.
    bool m_bRefuseChildWindows = false;
};

RecordingPlatform& TestPlatform();
