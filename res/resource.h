#pragma once
// The program's own resource and command numbers.
#include "framework/StandardIds.h"

inline constexpr UINT IDR_MAINFRAME = 128; // template string, menu, shortcuts and icon
inline constexpr UINT IDD_ABOUTBOX = 100;
inline constexpr UINT ID_VIEW_DEMOMODE = 32771;
inline constexpr UINT ID_VIEW_SETCOLOR = 32772;
