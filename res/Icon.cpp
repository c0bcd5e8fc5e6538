/*
 * Publishes the main window's icon in two sizes, 32 and 16 pixels, compiled in from XPM files.
 */
#include "res/ResourceData.h"
#include "res/resource.h"

namespace {

#include "res/mainframe16.xpm"
#include "res/mainframe32.xpm"

constexpr IconImageResource mainFrameImages[] = {{32, mainframe32_xpm}, {16, mainframe16_xpm}};

constexpr IconResource icons[] = {{IDR_MAINFRAME, mainFrameImages}};

} // namespace

const std::span<const IconResource> iconTable = icons;
