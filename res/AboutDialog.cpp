/*
 * Describes the About box as constant data: an icon and three lines of text, with no button among
 * them, gathered into a single template that dialogTable offers to the resource lookup.
 */
#include "ProgramIdentity.h"
#include "framework/commands/StandardIds.h"
#include "framework/drawing/LOGFONT.h"
#include "res/ResourceData.h"
#include "res/resource.h"

namespace {

constexpr DWORD CONTROL = WS_CHILD | WS_VISIBLE;
// SS_LEFT is 0, so it adds no bits; the icon item differs by carrying SS_ICON in the same type
// bits.
constexpr DWORD TEXT_LINE = CONTROL | WS_GROUP | SS_LEFT;

constexpr DialogItemResource aboutItems[] = {
    // helpID, exStyle, style, x, y, cx, cy, id, class, text, icon
    {0, 0, CONTROL | SS_ICON, 11, 15, 20, 20, IDC_STATIC, STATIC_CLASS, nullptr, IDR_MAINFRAME},
    {0, 0, TEXT_LINE | SS_NOPREFIX, 40, 10, 119, 8, IDC_STATIC, STATIC_CLASS, PROGRAM_VERSION_LINE,
     0},
    {0, 0, TEXT_LINE, 40, 25, 129, 8, IDC_STATIC, STATIC_CLASS, RIGHTS_NOTICE, 0},
    {0, 0, TEXT_LINE, 40, 41, 78, 8, IDC_STATIC, STATIC_CLASS, PUBLISHER_ADDRESS, 0},
};

// The extended template format: version 1, signature 0xFFFF.
constexpr WORD EXTENDED_VERSION = 1;
constexpr WORD EXTENDED_SIGNATURE = 0xFFFF;

constexpr DialogResource dialogs[] = {
    {IDD_ABOUTBOX, EXTENDED_VERSION, EXTENDED_SIGNATURE, 0, 0,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, 0, 177, 78,
     "About Morlisk", 8, FW_NORMAL, FALSE, ANSI_CHARSET, "MS Sans Serif", aboutItems},
};

} // namespace

// A const at namespace scope is normally private to its file; the extern declaration in
// ResourceData.h is what makes this one visible elsewhere.
const std::span<const DialogResource> dialogTable = dialogs;
