/*
 * Passes the tone to the platform; the TRUE returned says nothing about sound.
 */
#include "framework/Beep.h"
#include "framework/Platform.h"

BOOL Beep(DWORD dwFreq, DWORD dwDuration) {
    framework::GetPlatform().Beep(dwFreq, dwDuration);
    return TRUE;
}
