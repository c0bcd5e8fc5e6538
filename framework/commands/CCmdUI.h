#pragma once
#include "framework/objects/AfxTypes.h"

class CCmdTarget;

// The state an enabling test reports for one command.
class CCmdUI {
public:
    explicit CCmdUI(UINT nID) : m_nID(nID) {}
    void Enable(BOOL bOn = TRUE) { m_bEnabled = bOn; }

    UINT m_nID;
    BOOL m_bEnabled = TRUE;
};
