#pragma once
#include "framework/drawing/CDC.h"

class CWnd;

// The device context a paint handler is given.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
};
