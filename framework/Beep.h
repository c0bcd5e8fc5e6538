#pragma once
#include "framework/AfxTypes.h"

// The platform's beep; whether it sounds is up to the desktop.
BOOL Beep(DWORD dwFreq, DWORD dwDuration);
