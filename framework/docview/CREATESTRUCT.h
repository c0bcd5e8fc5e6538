#pragma once
#include "framework/objects/AfxTypes.h"
#include <string>

struct CCreateContext;

// What a window is created with; PreCreateWindow may change it first.
struct CREATESTRUCT {
    DWORD style = 0;
    DWORD dwExStyle = 0;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    std::string lpszName;
    UINT nIDIcon = 0;
    CCreateContext* lpCreateParams = nullptr;
};
using LPCREATESTRUCT = CREATESTRUCT*;
