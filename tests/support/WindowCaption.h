#pragma once
#include "framework/docview/CWnd.h"
#include <string>

// The caption the window shows, as its platform window holds it; empty without a window.
inline std::string CaptionOf(const CWnd& wnd) {
    const framework::PlatformWindow* pWindow = wnd.GetPlatformWindow();
    return pWindow != nullptr ? pWindow->GetCaption() : std::string();
}
