/*
 * Holds the texts the program adds to the framework's own: its document strings, the command-line
 * help and what the accessibility layer reads for the board.
 */
#include "res/ResourceData.h"
#include "res/resource.h"

namespace {

// The first entry is one string of seven fields separated by newlines, told apart by position; the
// second is empty, and its newline must stay or the later fields shift. The English wording is
// what the translator receives, so rewording an entry changes what it has to recognise. Numbered
// marks let a translation put %2 before %1.
constexpr StringResource strings[] = {
    {IDR_MAINFRAME, "Morlisk\n\nMorlisk\nDezeride Files (*.blq)\n.blq\nMorlisk.Document\n"
                    "Morlisk Document"},
    {AFX_IDS_APP_TITLE, "Morlisk"},
    {IDS_COMMAND_LINE_USAGE,
     "Usage: %1 [OPTION] [GAME.blq]\n"
     "Slide the fifteen tiles into order: click a tile next to the hole to move it,\n"
     "or press an arrow key to slide the tile beside the hole that way.\n"
     "\n"
     "  GAME.blq     start with this saved game instead of a new deal\n"
     "  --help       show this help, and end\n"
     "  --version    show the version, and end\n"
     "\n"
     "Flags begin with \"/\" or \"-\" (/p and -p are the same):\n"
     "  /p GAME.blq, /pt GAME.blq PRINTER DRIVER PORT\n"
     "               load the game without showing it, print nothing, and end\n"
     "  /Register, /Regserver, /Unregister, /Unregserver\n"
     "               register nothing, and end\n"
     "  /Embedding, /Automation\n"
     "               start as without them\n"
     "  /dde         end at once\n"
     "Any other flag, and a lone \"-\" or \"/\", is ignored.\n"
     "\n"
     "The four most recent game files are kept in %2\n"
     "($XDG_CONFIG_HOME/morlisk.INI, else ~/.config/morlisk.INI).\n"},
    {IDS_BOARD, "Board"},
    {IDS_BOARD_HOW_TO, "Press a tile next to the hole to slide it into the hole."},
    {IDS_BOARD_BANNER, "Showing the banner. Close the box to go on."},
    {IDS_TILE, "Tile %1"},
    {IDS_HOLE, "Hole"},
    {IDS_SQUARE_PLACE, "Row %1, column %2"},
};

} // namespace

// Takes its size from the array, so a new entry needs no count changed.
const std::span<const StringResource> stringTable = strings;
