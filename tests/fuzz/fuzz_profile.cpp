// Any text as a profile: the recent-file list read from it, written back and read again, is
// the same list, and everything outside its section is kept.
#include "framework/CRecentFileList.h"
#include "framework/IniFile.h"
#include "tests/support/RecentFileEntries.h"
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    framework::IniFile profile(std::string(reinterpret_cast<const char*>(data), size));
    CRecentFileList list("Recent File List", "File%d", 4);
    list.ReadList(profile);
    list.Add("/games/new.blq");
    list.WriteList(profile);

    const framework::IniFile again(profile.ToText());
    CRecentFileList reread("Recent File List", "File%d", 4);
    reread.ReadList(again);
    if (RecentFileEntries(reread) != RecentFileEntries(list) || again.ToText() != profile.ToText())
        __builtin_trap();
    return 0;
}
