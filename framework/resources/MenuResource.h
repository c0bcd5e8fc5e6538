#pragma once
#include "framework/objects/AfxTypes.h"
#include <span>

// One item of a drop-down menu: text ("&" before the mnemonic, a tab before the shortcut
// shown at the right) and command; a null text is a separator.
struct MenuItemResource {
    const char* lpszText;
    UINT nID;
};

struct PopupMenuResource {
    const char* lpszText;
    std::span<const MenuItemResource> items;
};

// A menu bar of drop-down menus.
struct MenuResource {
    UINT nID;
    std::span<const PopupMenuResource> popups;
};

inline constexpr MenuItemResource MENU_SEPARATOR{nullptr, 0};
