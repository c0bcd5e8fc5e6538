#include "framework/ResourceTables.h"
#include "res/resource.h"

namespace {

constexpr StringResource stringTable[] = {
    {IDR_MAINFRAME, "Morlisk\n\nMorlisk\nDezeride Files (*.blq)\n.blq\nMorlisk.Document\n"
                    "Morlisk Document"},
    {AFX_IDS_APP_TITLE, "Morlisk"},
};

constexpr framework::ResourceTables resources{stringTable};

const framework::ResourceRegistration registration(resources);

} // namespace
