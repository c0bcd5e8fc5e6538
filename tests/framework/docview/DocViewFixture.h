#pragma once
// A small program of its own for the framework's tests: a document, a view, a frame and a
// template whose message maps write down which of them ran a command.
#include "framework/commands/CCmdUI.h"
#include "framework/docview/CDocument.h"
#include "framework/docview/CFrameWnd.h"
#include "framework/docview/CSingleDocTemplate.h"
#include "framework/docview/CView.h"
#include "framework/docview/CWinApp.h"
#include <functional>
#include <string>

inline constexpr UINT IDR_ROUTE = 300;
inline constexpr UINT IDR_ROUTE_NO_DOT = 301; // strings only, with the extension written "rte"
inline std::string ranBy;
inline int nNewDocuments = 0;
inline int nPreCreateCalls = 0;
inline int nLiving = 0; // documents, views and frames alive

class CRouteDoc : public CDocument {
    DECLARE_DYNCREATE(CRouteDoc)
public:
    CRouteDoc() { ++nLiving; }
    ~CRouteDoc() override { --nLiving; }
    BOOL OnNewDocument() override;
    void OnCommand() { ranBy = "document"; }
    DECLARE_MESSAGE_MAP()
};

class CRouteBaseView : public CView {
    DECLARE_DYNAMIC(CRouteBaseView)
public:
    void OnDraw(CDC* pDC) override {
        if (drawing)
            drawing(pDC);
    }
    // What the views draw in a paint, for the tests of painting; nothing when empty.
    inline static std::function<void(CDC*)> drawing;
    void OnBaseCommand() { ranBy = "view base"; }
    DECLARE_MESSAGE_MAP()
};

class CRouteView : public CRouteBaseView {
    DECLARE_DYNCREATE(CRouteView)
public:
    CRouteView() { ++nLiving; }
    ~CRouteView() override { --nLiving; }
    void OnRouteCommand() { ranBy = "view"; }
    void OnDisabled(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    void OnEnabled(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
    DECLARE_MESSAGE_MAP()
};

class CRouteFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CRouteFrame)
public:
    CRouteFrame() { ++nLiving; }
    ~CRouteFrame() override { --nLiving; }
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnRouteCommand() { ranBy = "frame"; }
    void OnPrintDirect() { ranBy = "print"; }
    DECLARE_MESSAGE_MAP()
};

// Keeps FWS_ADDTOTITLE, so the caption names the document.
class CTitledFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CTitledFrame)
};

// Refuses to be created.
class CFailingFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CFailingFrame)
protected:
    afx_msg int OnCreate(LPCREATESTRUCT) { return -1; }
    DECLARE_MESSAGE_MAP()
};

class CRouteTemplate : public CSingleDocTemplate {
public:
    explicit CRouteTemplate(const CRuntimeClass* pFrameClass = RUNTIME_CLASS(CRouteFrame))
        : CSingleDocTemplate(IDR_ROUTE, RUNTIME_CLASS(CRouteDoc), pFrameClass,
                             RUNTIME_CLASS(CRouteView)) {}
    void OnCommand() { ranBy = "template"; }
    DECLARE_MESSAGE_MAP()
};

class CRouteApp : public CWinApp {
public:
    void OnCommand() { ranBy = "application"; }
    DECLARE_MESSAGE_MAP()
};

// Registers the route program's strings; the last registration wins.
void UseRouteResources();
