#include "framework/commands/CCmdTarget.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const framework::MessageMap* CCmdTarget::GetThisMessageMap() {
    static constexpr framework::MessageMap rootMap{nullptr, {}};
    return &rootMap;
}

const framework::MessageMap* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

const framework::MessageMapEntry* CCmdTarget::FindMessageEntry(UINT nMessage, int nCode,
                                                               UINT nID) const {
    for (const framework::MessageMap* map = GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const framework::MessageMapEntry& entry : map->entries)
            if (entry.nMessage == nMessage && entry.nCode == nCode && entry.nID == nID)
                return &entry;
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bProbeOnly) {
    const framework::MessageMapEntry* entry = FindMessageEntry(WM_COMMAND, nCode, nID);
    if (entry == nullptr)
        return FALSE;
    if (!bProbeOnly) {
        framework::MessageArgs args;
        args.pCmdUI = pCmdUI;
        entry->pfnThunk(*this, args);
    }
    return TRUE;
}
