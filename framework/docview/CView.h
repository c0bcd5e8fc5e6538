#pragma once
#include "framework/docview/CWnd.h"
#include "framework/drawing/CDC.h"

class CDocument;
class CFrameWnd;
struct CCreateContext;

// A window that shows a document: the frame's only child, inside one sunken edge.
class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    CFrameWnd* GetParentFrame() const { return m_pParentFrame; }
    BOOL Create(CFrameWnd& parent, CCreateContext* pContext);

    virtual void OnDraw(CDC* pDC) = 0;
    virtual void OnInitialUpdate();
    // By default the whole view is invalidated and erased to its background, and the
    // accessibility layer is told that all of it may read differently.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI = nullptr, bool bProbeOnly = false) override;

protected:
    CView() = default;
    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    // The view is never split into panes: the pane commands are always disabled.
    afx_msg void OnUpdateNextPaneMenu(CCmdUI* pCmdUI);
    afx_msg void OnNextPaneCmd();

    DECLARE_MESSAGE_MAP()

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
    CFrameWnd* m_pParentFrame = nullptr;
};
