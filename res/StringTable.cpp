#include "res/ResourceData.h"
#include "res/resource.h"

namespace {

constexpr StringResource strings[] = {
    {IDR_MAINFRAME, "Morlisk\n\nMorlisk\nDezeride Files (*.blq)\n.blq\nMorlisk.Document\n"
                    "Morlisk Document"},
    {AFX_IDS_APP_TITLE, "Morlisk"},
    {IDS_BOARD, "Board"},
    {IDS_BOARD_HOW_TO, "Press a tile next to the hole to slide it into the hole."},
    {IDS_BOARD_BANNER, "Showing the banner. Close the box to go on."},
    {IDS_TILE, "Tile %1"},
    {IDS_HOLE, "Hole"},
    {IDS_SQUARE_PLACE, "Row %1, column %2"},
};

} // namespace

const std::span<const StringResource> stringTable = strings;
