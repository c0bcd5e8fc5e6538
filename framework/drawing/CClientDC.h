#pragma once
#include "framework/drawing/CDC.h"

class CWnd;

// Draws on a window's client area in any handler; what it draws shows at once.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
};
