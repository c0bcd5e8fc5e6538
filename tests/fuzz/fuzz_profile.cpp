// Any text as a profile: read into lines and back it is the same bytes; the recent-file list
// read from it, written back and read again, is the same list, and writing that list once
// more changes nothing; and what the write changes are only the keys of the list's section,
// or that section added at the end.
#include "framework/profile/CRecentFileList.h"
#include "framework/profile/IniFile.h"
#include "tests/support/RecentFileEntries.h"
#include <string>

namespace {

const char* const SECTION = "Recent File List";

// The text with the key lines of the list's section taken out.
std::string WithoutListKeys(const std::string& strText) {
    framework::IniFile profile(strText);
    profile.KeepOnlyKeys(SECTION, {});
    return profile.ToText();
}

// Whether `after` is `before`, perhaps with an end given to its last line and a new header
// of the list's section after it.
bool IsTheSameOrExtended(const std::string& before, const std::string& after) {
    for (const char* end : {"", "\n", "\r\n"})
        for (const char* header : {"", "[Recent File List]\n", "[Recent File List]\r\n"})
            if (after == before + end + header)
                return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    framework::IniFile profile(text);
    if (profile.ToText() != text)
        __builtin_trap();
    CRecentFileList list(SECTION, "File%d", 4);
    list.ReadList(profile);
    list.Add("/games/new.blq");
    list.WriteList(profile);
    const std::string written = profile.ToText();

    framework::IniFile again(written);
    CRecentFileList reread(SECTION, "File%d", 4);
    reread.ReadList(again);
    if (RecentFileEntries(reread) != RecentFileEntries(list))
        __builtin_trap();
    reread.WriteList(again);
    if (again.ToText() != written)
        __builtin_trap();
    if (!IsTheSameOrExtended(WithoutListKeys(text), WithoutListKeys(written)))
        __builtin_trap();
    return 0;
}
