#include "res/ResourceData.h"

namespace {

constexpr VersionStringResource versionStrings[] = {
    {"FileDescription", "Morlisk"},
    {"FileVersion", "2, 0, 0, 0"},
    {"InternalName", "Morlisk"},
    {"LegalCopyright", RIGHTS_NOTICE},
    {"LegalTrademarks", PUBLISHER_NAME},
    {"OriginalFilename", "Morlisk.exe"},
    {"PrivateBuild", "1.0"},
    {"ProductName", "Morlisk"},
    {"ProductVersion", "2, 0, 0, 0"},
};

} // namespace

const VersionResource versionInfo = {
    {2, 0, 0, 0}, {2, 0, 0, 0}, 0x3F, 0x8, 4, 1, 0, 0, "040904b0", versionStrings, 0x0409, 1200,
};
