#pragma once
#include "framework/docview/CREATESTRUCT.h"
#include "framework/drawing/CPoint.h"

class CCmdUI;

namespace framework {

// What a message carries; each kind of handler reads only its own fields.
struct MessageArgs {
    UINT nFlags = 0;
    UINT nChar = 0;   // a key's virtual-key code
    UINT nRepCnt = 0; // how many times the key went down, held
    CPoint point;
    UINT_PTR nIDEvent = 0;
    LPCREATESTRUCT lpCreateStruct = nullptr;
    CCmdUI* pCmdUI = nullptr;
};

} // namespace framework
