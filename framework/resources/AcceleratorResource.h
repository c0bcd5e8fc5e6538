#pragma once
#include "framework/commands/VirtualKeys.h"
#include "framework/objects/AfxTypes.h"
#include <span>

inline constexpr BYTE FVIRTKEY = 0x01;
inline constexpr BYTE FSHIFT = 0x04;
inline constexpr BYTE FCONTROL = 0x08;
inline constexpr BYTE FALT = 0x10;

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
