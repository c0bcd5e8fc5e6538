#pragma once
#include "framework/objects/AfxTypes.h"

// The platform's beep; whether it sounds is up to the desktop.
BOOL Beep(DWORD dwFreq, DWORD dwDuration);
