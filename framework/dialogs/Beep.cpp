/*
 * Passes the beep on to the platform and reports success whatever happens.
 */
#include "framework/dialogs/Beep.h"
#include "framework/platform/Platform.h"

BOOL Beep(DWORD dwFreq, DWORD dwDuration) {
    framework::GetPlatform().Beep(dwFreq, dwDuration);
    return TRUE;
}
