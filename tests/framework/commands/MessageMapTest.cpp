/*
 * Checks how commands and window messages find their handlers through the message maps of a base
 * and a derived class, and how runtime class records describe and create objects. The handlers
 * leave their name in the shared string ran, so a test that expects nothing to run must clear it
 * first. Command 1 is in both maps, command 2 and the timer in the base's only, and command 3 in
 * neither.
 */
#include "framework/commands/CCmdTarget.h"
#include "framework/commands/CCmdUI.h"
#include "framework/docview/CDocument.h"
#include <gtest/gtest.h>
#include <string>

namespace {

std::string ran;

class CBase : public CCmdTarget {
public:
    void OnShared() { ran = "base shared"; }
    void OnBaseOnly() { ran = "base only"; }
    void OnTimer(UINT_PTR nIDEvent) { ran = "base timer " + std::to_string(nIDEvent); }
    DECLARE_MESSAGE_MAP()
};

class CDerived : public CBase {
public:
    void OnShared() { ran = "derived shared"; }
    // The answer travels back in the caller's CCmdUI, where the test reads m_bEnabled after the
    // dispatch.
    void OnUpdateShared(CCmdUI* pCmdUI) {
        ran = "derived update";
        pCmdUI->Enable(FALSE);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBase, CCmdTarget)
    ON_COMMAND(1, &CBase::OnShared)
    ON_COMMAND(2, &CBase::OnBaseOnly)
    ON_WM_TIMER()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CDerived, CBase)
    ON_COMMAND(1, &CDerived::OnShared)
    ON_UPDATE_COMMAND_UI(1, &CDerived::OnUpdateShared)
END_MESSAGE_MAP()

TEST(MessageMapTest, OwnEntriesComeBeforeTheBaseClassesAndUnknownCommandsAreNotTaken) {
    struct Case {
        CCmdTarget* pTarget;
        UINT nID;
        BOOL bHandled;
        const char* pszRan;
    };
    CBase base;
    CDerived derived;
    // Command 2 sent to derived has no entry in CDerived's map, so the search goes on to CBase,
    // the base named in BEGIN_MESSAGE_MAP, and gives "base only".
    const Case cases[] = {
        {&derived, 1, TRUE, "derived shared"},
        {&derived, 2, TRUE, "base only"},
        {&derived, 3, FALSE, ""},
        {&base, 1, TRUE, "base shared"},
        {&base, 3, FALSE, ""},
    };
    for (const Case& c : cases) {
        // Without this, the unhandled command 3 would still show "base only" from the row before
        // it.
        ran.clear();
        EXPECT_EQ(c.pTarget->OnCmdMsg(c.nID, CN_COMMAND), c.bHandled) << c.nID;
        EXPECT_EQ(ran, c.pszRan) << c.nID;
    }
}

TEST(MessageMapTest, EnablingTestsAndProbesAreSeparateFromHandlers) {
    CDerived derived;
    CCmdUI state(1);
    ran.clear();
    EXPECT_TRUE(derived.OnCmdMsg(1, CN_UPDATE_COMMAND_UI, &state));
    EXPECT_EQ(ran, "derived update");
    EXPECT_FALSE(state.m_bEnabled);

    CCmdUI other(2);
    EXPECT_FALSE(derived.OnCmdMsg(2, CN_UPDATE_COMMAND_UI, &other)); // no test: handler decides

    ran.clear();
    // The fourth argument asks only whether a handler exists. TRUE comes from finding CBase's
    // entry for command 2, which is not called.
    EXPECT_TRUE(derived.OnCmdMsg(2, CN_COMMAND, nullptr, true));
    EXPECT_EQ(ran, ""); // a probe runs nothing
}

TEST(MessageMapTest, WindowMessagesAreFoundThroughTheChainAndCallTheirHandler) {
    CDerived derived;
    const framework::MessageMapEntry* entry = derived.FindMessageEntry(WM_TIMER, 0, 0);
    ASSERT_NE(entry, nullptr);
    framework::MessageArgs args;
    args.nIDEvent = 1000;
    // The thunk has one signature for all messages: it picks out of args what its handler takes,
    // here nIDEvent, so OnTimer gets 1000.
    entry->pfnThunk(derived, args);
    EXPECT_EQ(ran, "base timer 1000");
    EXPECT_EQ(derived.FindMessageEntry(WM_LBUTTONDOWN, 0, 0), nullptr);
}

// The value 42 is set only by construction, so reading it back shows that creation by class record
// ran the real constructor.
class CCreatable : public CDocument {
    DECLARE_DYNCREATE(CCreatable)
public:
    int m_nValue = 42;
};
IMPLEMENT_DYNCREATE(CCreatable, CDocument)

TEST(RuntimeClassTest, RecordsNameSizeBaseAndCreatesByClass) {
    const CRuntimeClass* pClass = RUNTIME_CLASS(CCreatable);
    EXPECT_STREQ(pClass->m_lpszClassName, "CCreatable");
    EXPECT_EQ(pClass->m_nObjectSize, sizeof(CCreatable));
    EXPECT_EQ(pClass->m_pBaseClass, RUNTIME_CLASS(CDocument));
    // CCmdTarget is not the direct base, so this passes only if the whole chain of base records is
    // followed.
    EXPECT_TRUE(pClass->IsDerivedFrom(RUNTIME_CLASS(CCmdTarget)));

    std::unique_ptr<CDocument> pDoc = CreateObjectOf<CDocument>(pClass);
    ASSERT_NE(pDoc, nullptr);
    EXPECT_TRUE(pDoc->IsKindOf(RUNTIME_CLASS(CCreatable)));
    EXPECT_EQ(static_cast<CCreatable*>(pDoc.get())->m_nValue, 42);

    // Not creatable (no creation function), or not of the asked type: nothing.
    EXPECT_EQ(CreateObjectOf<CDocument>(RUNTIME_CLASS(CDocument)), nullptr);
    EXPECT_EQ(CreateObjectOf<CCreatable>(RUNTIME_CLASS(CCmdTarget)), nullptr);
}

} // namespace
