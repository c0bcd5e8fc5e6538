/*
 * Draws on the surface of the given window, or on a null surface when the window is null.
 */
#include "framework/CPaintDC.h"
#include "framework/CWnd.h"

CPaintDC::CPaintDC(CWnd* pWnd) : CDC(pWnd ? pWnd->GetSurface() : nullptr) {}
