#pragma once
#include "framework/objects/AfxTypes.h"
#include <span>

// One image of an icon, as XPM text.
struct IconImageResource {
    int nSize;
    const char* const* xpm;
};

struct IconResource {
    UINT nID;
    std::span<const IconImageResource> images;
};
