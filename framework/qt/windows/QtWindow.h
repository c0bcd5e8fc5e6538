#pragma once
#include "framework/platform/PlatformWindow.h"

class QWidget;

namespace framework {

// A platform window made of Qt widgets.
class QtWindow : public PlatformWindow {
public:
    // The widget that stands for this window on screen: the top-level window for a frame.
    virtual QWidget* Widget() const = 0;
};

} // namespace framework
