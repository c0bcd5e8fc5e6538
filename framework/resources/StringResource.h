#pragma once
#include "framework/objects/AfxTypes.h"

// One entry of a string table.
struct StringResource {
    UINT nID;
    const char* lpszText;
};
