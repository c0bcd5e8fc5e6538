#include "res/ResourceData.h"
#include "res/resource.h"

namespace {

constexpr StringResource strings[] = {
    {IDR_MAINFRAME, "Morlisk\n\nMorlisk\nDezeride Files (*.blq)\n.blq\nMorlisk.Document\n"
                    "Morlisk Document"},
    {AFX_IDS_APP_TITLE, "Morlisk"},
};

} // namespace

const std::span<const StringResource> stringTable = strings;
