#include "ProgramIdentity.h"
#include "framework/StandardIds.h"
#include "res/ResourceData.h"
#include "res/resource.h"

namespace {

constexpr DialogItemResource aboutItems[] = {
    // helpID, exStyle, style, x, y, cx, cy, id, class, text, icon
    {0, 0, 0x50000003, 11, 15, 20, 20, IDC_STATIC, STATIC_CLASS, nullptr, IDR_MAINFRAME},
    {0, 0, 0x50020080, 40, 10, 119, 8, IDC_STATIC, STATIC_CLASS, PROGRAM_VERSION_LINE, 0},
    {0, 0, 0x50020000, 40, 25, 129, 8, IDC_STATIC, STATIC_CLASS, RIGHTS_NOTICE, 0},
    {0, 0, 0x50020000, 40, 41, 78, 8, IDC_STATIC, STATIC_CLASS, PUBLISHER_ADDRESS, 0},
};

constexpr DialogResource dialogs[] = {
    {IDD_ABOUTBOX, 1, 0xFFFF, 0, 0, 0x80C800C0, 0, 0, 177, 78, "About Morlisk", 8, 400, 0, 0,
     "MS Sans Serif", aboutItems},
};

} // namespace

const std::span<const DialogResource> dialogTable = dialogs;
