#pragma once
#include "framework/objects/AfxTypes.h"
#include <span>

inline constexpr DWORD SS_LEFT = 0x00000000;
inline constexpr DWORD SS_ICON = 0x00000003;
inline constexpr DWORD SS_NOPREFIX = 0x00000080;
inline constexpr DWORD SS_TYPEMASK = 0x0000001F;
inline constexpr DWORD WS_GROUP = 0x00020000;
inline constexpr DWORD WS_POPUP = 0x80000000;
inline constexpr DWORD WS_CAPTION = 0x00C00000;
inline constexpr DWORD WS_SYSMENU = 0x00080000;
inline constexpr DWORD DS_MODALFRAME = 0x00000080;
inline constexpr DWORD DS_SETFONT = 0x00000040;
inline constexpr WORD STATIC_CLASS = 0x0082;
inline constexpr int IDC_STATIC = -1;

// One control of a dialog template; positions and sizes in dialog units. An icon control
// names its icon in nIconID.
struct DialogItemResource {
    DWORD helpID;
    DWORD exStyle;
    DWORD style;
    short x, y, cx, cy;
    int id;
    WORD windowClass;
    const char* lpszText;
    UINT nIconID;
};

// A dialog template in the extended form: a horizontal dialog unit is a quarter of the
// dialog font's average character width, a vertical one an eighth of its character height.
struct DialogResource {
    UINT nID;
    WORD dlgVer;
    WORD signature;
    DWORD helpID;
    DWORD exStyle;
    DWORD style;
    short x, y, cx, cy;
    const char* lpszCaption;
    WORD pointSize;
    WORD weight;
    BYTE italic;
    BYTE charset;
    const char* lpszTypeface;
    std::span<const DialogItemResource> items;
};
