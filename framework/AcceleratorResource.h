#pragma once
#include "framework/AfxTypes.h"
#include <span>

inline constexpr BYTE FVIRTKEY = 0x01;
inline constexpr BYTE FSHIFT = 0x04;
inline constexpr BYTE FCONTROL = 0x08;
inline constexpr BYTE FALT = 0x10;

// Virtual keys the shortcuts use; letters and digits are their upper-case characters.
inline constexpr UINT VK_BACK = 0x08;
inline constexpr UINT VK_INSERT = 0x2D;
inline constexpr UINT VK_DELETE = 0x2E;
inline constexpr UINT VK_F1 = 0x70;
inline constexpr UINT VK_F6 = 0x75;

// One shortcut: exactly these modifiers with this key send this command.
struct ACCEL {
    BYTE fVirt;
    UINT key;
    UINT cmd;
};

struct AcceleratorResource {
    UINT nID;
    std::span<const ACCEL> entries;
};
