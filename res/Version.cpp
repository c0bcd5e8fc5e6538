/*
 * Builds the version record from the PROGRAM_VERSION constants and a list of named strings, so a
 * new version number is set in one place for both.
 */
#include "ProgramIdentity.h"
#include "res/ResourceData.h"

namespace {

constexpr VersionStringResource versionStrings[] = {
    {"FileDescription", "Morlisk"},
    {"FileVersion", PROGRAM_VERSION_RECORD_TEXT},
    {"InternalName", "Morlisk"},
    {"LegalCopyright", RIGHTS_NOTICE},
    {"LegalTrademarks", PUBLISHER_NAME},
    {"OriginalFilename", "Morlisk.exe"},
    {"PrivateBuild", "1.0"},
    {"ProductName", "Morlisk"},
    {"ProductVersion", PROGRAM_VERSION_RECORD_TEXT},
};

} // namespace

constexpr WORD MAJOR = PROGRAM_VERSION_MAJOR;
constexpr WORD MINOR = PROGRAM_VERSION_MINOR;
constexpr WORD PATCH = PROGRAM_VERSION_PATCH;

// The key "040904b0" spells the last two numbers in hexadecimal: 0409, then 04b0, which is 1200.
// Change them together.
const VersionResource versionInfo = {
    {MAJOR, MINOR, PATCH, 0},
    {MAJOR, MINOR, PATCH, 0},
    0x3F,
    0x8,
    4,
    1,
    0,
    0,
    "040904b0",
    versionStrings,
    0x0409,
    1200,
};
