#include "framework/CWaitCursor.h"
#include "framework/Platform.h"

CWaitCursor::CWaitCursor() {
    framework::GetPlatform().SetWaitCursor(true);
}

CWaitCursor::~CWaitCursor() {
    framework::GetPlatform().SetWaitCursor(false);
}
