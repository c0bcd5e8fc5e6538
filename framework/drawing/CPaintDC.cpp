/*
 * Paints on the window's surface, or on none for a null window.
 */
#include "framework/drawing/CPaintDC.h"
#include "framework/docview/CWnd.h"

CPaintDC::CPaintDC(CWnd* pWnd) : CDC(pWnd ? pWnd->GetSurface() : nullptr) {}
