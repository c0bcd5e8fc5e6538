// Any bytes as a saved game: the load never reads past them, and a game that loaded whole
// is stored again as exactly its first 64 bytes.
#include "board/CBloqDoc.h"
#include "framework/files/CArchive.h"
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CBloqDoc doc;
    std::vector<BYTE> bytes(data, data + size);
    bool bWhole = true;
    try {
        CArchive ar(bytes, CArchive::load);
        doc.Serialize(ar);
    } catch (const CArchiveException&) {
        bWhole = false;
    }
    if (bWhole != (size >= 64))
        __builtin_trap();
    std::vector<BYTE> stored;
    CArchive out(stored, CArchive::store);
    doc.Serialize(out);
    if (stored.size() != 64 || (bWhole && std::memcmp(stored.data(), data, 64) != 0))
        __builtin_trap();
    return 0;
}
