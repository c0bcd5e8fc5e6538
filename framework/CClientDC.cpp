/*
 * Ties the drawing context to the window's surface, or to none for a null window.
 */
#include "framework/CClientDC.h"
#include "framework/CWnd.h"

CClientDC::CClientDC(CWnd* pWnd) : CDC(pWnd ? pWnd->GetSurface() : nullptr) {}
