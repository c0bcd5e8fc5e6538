#pragma once
#include "framework/objects/AfxTypes.h"

// Virtual-key codes: the keys of shortcuts and of WM_KEYDOWN. Letters and digits are their
// upper-case characters.
inline constexpr UINT VK_BACK = 0x08;
inline constexpr UINT VK_LEFT = 0x25;
inline constexpr UINT VK_UP = 0x26;
inline constexpr UINT VK_RIGHT = 0x27;
inline constexpr UINT VK_DOWN = 0x28;
inline constexpr UINT VK_INSERT = 0x2D;
inline constexpr UINT VK_DELETE = 0x2E;
inline constexpr UINT VK_F1 = 0x70;
inline constexpr UINT VK_F6 = 0x75;
