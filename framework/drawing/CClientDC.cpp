/*
 * Hands CDC the window's surface, or null without a window.
 */
#include "framework/drawing/CClientDC.h"
#include "framework/docview/CWnd.h"

CClientDC::CClientDC(CWnd* pWnd) : CDC(pWnd ? pWnd->GetSurface() : nullptr) {}
