/*
 * Sits between the framework and the Qt platform and keeps one log, in order, of what the program
 * asks for. Child windows are real ones wrapped in a RecordingWindow, which logs invalidations and
 * timers before handing them on. Message boxes and the wait cursor also reach Qt, while a beep is
 * only counted and logged.
 */
#include "tests/support/RecordingPlatform.h"
#include "framework/qt/windows/QtWindow.h"

namespace {

// Passes everything on to the real window, writing down invalidations and timers; the
// timers run on the test clock unless the test asked for Qt's.
class RecordingWindow : public framework::QtWindow {
public:
    // The wrapper is itself a QtWindow, so code that casts a window to reach its widget still
    // works. The cast throws if the inner window is not one.
    RecordingWindow(RecordingPlatform& platform, CWnd& owner,
                    std::unique_ptr<framework::PlatformWindow> inner)
        : m_platform(platform), m_owner(owner), m_inner(std::move(inner)),
          m_qtInner(dynamic_cast<framework::QtWindow&>(*m_inner)) {}
    // The clock files timers under their owner and would otherwise keep those of a window that is
    // gone. The platform must therefore outlive its windows.
    ~RecordingWindow() override { m_platform.m_clock.KillTimers(m_owner); }

    QWidget* Widget() const override { return m_qtInner.Widget(); }
    CRect GetClientRect() const override { return m_inner->GetClientRect(); }
    void SetCaption(const std::string& caption) override { m_inner->SetCaption(caption); }
    std::string GetCaption() const override { return m_inner->GetCaption(); }
    void Show(int nCmdShow) override { m_inner->Show(nCmdShow); }
    bool IsMinimized() const override { return m_inner->IsMinimized(); }
    bool IsVisible() const override { return m_inner->IsVisible(); }
    void BringToTop() override { m_inner->BringToTop(); }
    void Invalidate(bool bErase) override {
        m_platform.Log(bErase ? "invalidate" : "invalidate-no-erase");
        m_inner->Invalidate(bErase);
    }
    void SetTimer(UINT_PTR nIDEvent, UINT nElapse) override {
        m_platform.Log("set-timer " + std::to_string(nIDEvent) + " " + std::to_string(nElapse));
        // Decided at each call, so changing the flag leaves timers already running where they are.
        if (m_platform.m_bRealTimers)
            m_inner->SetTimer(nIDEvent, nElapse);
        else
            m_platform.m_clock.SetTimer(m_owner, nIDEvent, nElapse);
    }
    bool KillTimer(UINT_PTR nIDEvent) override {
        m_platform.Log("kill-timer " + std::to_string(nIDEvent));
        // Both are asked, since the flag may have changed after the timer was set. Calling
        // KillTimer inside the || would skip Qt whenever the clock had the timer.
        const bool bOnTheClock = m_platform.m_clock.KillTimer(m_owner, nIDEvent);
        const bool bOnQt = m_inner->KillTimer(nIDEvent);
        return bOnTheClock || bOnQt;
    }
    framework::DrawingSurface* GetSurface() override { return m_inner->GetSurface(); }
    void AccessiblePartChanged(int nPart) override { m_inner->AccessiblePartChanged(nPart); }
    void AccessibleContentChanged() override { m_inner->AccessibleContentChanged(); }

private:
    RecordingPlatform& m_platform;
    CWnd& m_owner;
    // Must stay declared before m_qtInner, which is initialised from it.
    std::unique_ptr<framework::PlatformWindow> m_inner;
    framework::QtWindow& m_qtInner;
};

} // namespace

std::unique_ptr<framework::PlatformWindow>
RecordingPlatform::CreateChildWindow(CWnd& owner, framework::PlatformWindow& parent,
                                     const CREATESTRUCT& cs) {
    if (m_bRefuseChildWindows)
        return nullptr;
    auto inner = QtPlatform::CreateChildWindow(owner, parent, cs);
    if (!inner)
        return nullptr;
    return std::make_unique<RecordingWindow>(*this, owner, std::move(inner));
}

int RecordingPlatform::MessageBox(framework::PlatformWindow* pOwner, const std::string& text,
                                  const std::string& caption, UINT nType) {
    Log("box " + text);
    m_boxCaptions.push_back(caption);
    m_boxTypes.push_back(nType);
    // Whatever is logged between "box" and "box-closed" happened while this call was running.
    int nResult = QtPlatform::MessageBox(pOwner, text, caption, nType);
    Log("box-closed");
    return nResult;
}

void RecordingPlatform::Beep(DWORD, DWORD) {
    ++m_nBeeps;
    Log("beep");
}

void RecordingPlatform::SetWaitCursor(bool bWait) {
    Log(bWait ? "wait-cursor on" : "wait-cursor off");
    QtPlatform::SetWaitCursor(bWait);
}

void RecordingPlatform::Log(const std::string& event) {
    // The probe runs at the moment of the event, so the entry shows the state at that point:
    // "beep" with a probe giving "7" becomes "beep 7". A probe must not cause logged events
    // itself, or Log would call it again.
    m_events.push_back(m_stateProbe ? event + " " + m_stateProbe() : event);
}

// Leaves the probe, the clock and the timer flag alone; GameWindow resets those itself.
void RecordingPlatform::Clear() {
    m_events.clear();
    m_boxCaptions.clear();
    m_boxTypes.clear();
    m_nBeeps = 0;
}
