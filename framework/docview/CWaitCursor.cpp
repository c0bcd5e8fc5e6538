#include "framework/docview/CWaitCursor.h"
#include "framework/platform/Platform.h"

// Without a windowing platform there is no cursor to show.
CWaitCursor::CWaitCursor() {
    if (framework::Platform* pPlatform = framework::FindPlatform())
        pPlatform->SetWaitCursor(true);
}

CWaitCursor::~CWaitCursor() {
    if (framework::Platform* pPlatform = framework::FindPlatform())
        pPlatform->SetWaitCursor(false);
}
