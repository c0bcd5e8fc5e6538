#pragma once
#include "framework/commands/MessageMap.h"
#include "framework/objects/CObject.h"

// Whatever a command can be offered to: it searches its own message map, then its bases'.
class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    // Runs the handler for a command (CN_COMMAND) or its enabling test (CN_UPDATE_COMMAND_UI).
    // With bProbeOnly, reports whether a handler exists without running it.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI = nullptr, bool bProbeOnly = false);

    // The first entry for a message, searching this object's class first, then its bases.
    const framework::MessageMapEntry* FindMessageEntry(UINT nMessage, int nCode, UINT nID) const;

protected:
    static const framework::MessageMap* GetThisMessageMap();
    virtual const framework::MessageMap* GetMessageMap() const;
};
