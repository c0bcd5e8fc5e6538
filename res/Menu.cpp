/*
 * Defines the main window's menu bar and its keyboard shortcuts as constant tables, both under
 * IDR_MAINFRAME, and publishes them through the two spans at the end. A shortcut named after the
 * tab in a menu text is just a label: the key works through the accelerator table, so both must
 * change together.
 */
#include "res/ResourceData.h"
#include "res/resource.h"

namespace {

constexpr MenuItemResource fileMenu[] = {
    {"&New Game\tCtrl+N", ID_FILE_NEW},
    {"&Load Game...\tCtrl+O", ID_FILE_OPEN},
    MENU_SEPARATOR,
    {"&Save Game\tCtrl+S", ID_FILE_SAVE},
    {"Save Game &As...", ID_FILE_SAVE_AS},
    MENU_SEPARATOR,
    {"E&xit", ID_APP_EXIT},
};

constexpr MenuItemResource viewMenu[] = {
    {"&Demo Mode", ID_VIEW_DEMOMODE},
    MENU_SEPARATOR,
    {"S&et Color", ID_VIEW_SETCOLOR},
};

constexpr MenuItemResource helpMenu[] = {
    {"&About...", ID_APP_ABOUT},
};

constexpr PopupMenuResource mainFrameMenu[] = {
    {"&File", fileMenu},
    {"&View", viewMenu},
    {"&Help", helpMenu},
};

constexpr MenuResource menus[] = {{IDR_MAINFRAME, mainFrameMenu}};

// With FVIRTKEY the letters are key codes, so they must be capitals. Undo, Cut, Copy and Paste
// have two shortcuts apiece, such as Ctrl+Z and Alt+Backspace for Undo, and no menu item.
constexpr ACCEL mainFrameAccelerators[] = {
    {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},       {FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN},
    {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE},      {FVIRTKEY | FCONTROL, 'Z', ID_EDIT_UNDO},
    {FVIRTKEY | FCONTROL, 'X', ID_EDIT_CUT},       {FVIRTKEY | FCONTROL, 'C', ID_EDIT_COPY},
    {FVIRTKEY | FCONTROL, 'V', ID_EDIT_PASTE},     {FVIRTKEY | FALT, VK_BACK, ID_EDIT_UNDO},
    {FVIRTKEY | FSHIFT, VK_DELETE, ID_EDIT_CUT},   {FVIRTKEY | FCONTROL, VK_INSERT, ID_EDIT_COPY},
    {FVIRTKEY | FSHIFT, VK_INSERT, ID_EDIT_PASTE}, {FVIRTKEY, VK_F6, ID_NEXT_PANE},
    {FVIRTKEY | FSHIFT, VK_F6, ID_PREV_PANE},
};

constexpr AcceleratorResource accelerators[] = {{IDR_MAINFRAME, mainFrameAccelerators}};

} // namespace

const std::span<const MenuResource> menuTable = menus;
const std::span<const AcceleratorResource> acceleratorTable = accelerators;
