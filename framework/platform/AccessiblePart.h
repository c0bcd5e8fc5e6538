#pragma once
#include "framework/drawing/CRect.h"
#include <string>

namespace framework {

// One part of a window as the desktop's accessibility layer reads it, such as one square of
// a board. Its rectangle is in the window's client coordinates.
struct AccessiblePart {
    std::string strName;
    std::string strDescription;
    CRect rect;
    // False while something else covers the window's parts; such a part is read as hidden.
    bool bShown = true;
    // Offers the press action, which clicks the middle of the rectangle.
    bool bPressable = false;

    friend bool operator==(const AccessiblePart&, const AccessiblePart&) = default;
};

} // namespace framework
