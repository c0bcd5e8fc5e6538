#pragma once
#include "framework/docview/CWnd.h"

class CView;
class CCmdUI;
class CDocument;
struct CCreateContext;

// The main window: caption, menu and shortcuts, and the view as its only child.
class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd() = default;

    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                           CCreateContext* pContext);
    void SetActiveView(CView* pViewNew) { m_pViewActive = pViewNew; }
    CDocument* GetActiveDocument() const;
    virtual void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual void ActivateFrame(int nCmdShow = -1);
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    // Commands from the menu and the shortcuts enter here: the enabling test, then the route.
    using CWnd::OnCommand;
    // Whether a menu item is enabled and checked: its enabling test on the route, else
    // whether the route has a handler for it.
    void GetCommandState(CCmdUI& state);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // View, document, template, this frame, the application.
    BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI = nullptr, bool bProbeOnly = false) override;

protected:
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    CView* CreateView(CCreateContext* pContext);
    void PostNcDestroy() override;
    void DestroyChildren() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnClose();

    DECLARE_MESSAGE_MAP()

private:
    DWORD m_dwStyle = 0;
    CView* m_pViewActive = nullptr;
    CView* m_pChildView = nullptr;
    std::string m_strTitle;
};
