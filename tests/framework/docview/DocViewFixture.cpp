/*
 * Holds the message maps, class records and resources of the small route program. Its handlers
 * write their owner into ranBy, so sending an id that several maps share shows which target was
 * asked first. UseRouteResources has to run before a template loads its strings or an application
 * looks up its title, since both come from the tables registered here.
 */
#include "tests/framework/docview/DocViewFixture.h"
#include "framework/commands/StandardIds.h"
#include "framework/resources/ResourceTables.h"

// CRouteBaseView alone is DYNAMIC: it has a class record for IsKindOf but cannot be created from
// it, so templates name CRouteView instead.
IMPLEMENT_DYNCREATE(CRouteDoc, CDocument)
IMPLEMENT_DYNAMIC(CRouteBaseView, CView)
IMPLEMENT_DYNCREATE(CRouteView, CRouteBaseView)
IMPLEMENT_DYNCREATE(CRouteFrame, CFrameWnd)
IMPLEMENT_DYNCREATE(CTitledFrame, CFrameWnd)
IMPLEMENT_DYNCREATE(CFailingFrame, CFrameWnd)

// Command ids: 100 everybody handles, 101 all but the view, 102 template onwards, 103 frame
// and application, 104 the application only, 105 nobody; 106 both view classes, 107 the
// view's base only; 108 disabled by the view's enabling test, 109 enabled by it.
BEGIN_MESSAGE_MAP(CRouteDoc, CDocument)
    ON_COMMAND(100, &CRouteDoc::OnCommand)
    ON_COMMAND(101, &CRouteDoc::OnCommand)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CRouteBaseView, CView)
    ON_COMMAND(106, &CRouteBaseView::OnBaseCommand)
    ON_COMMAND(107, &CRouteBaseView::OnBaseCommand)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CRouteView, CRouteBaseView)
    ON_COMMAND(100, &CRouteView::OnRouteCommand)
    ON_COMMAND(106, &CRouteView::OnRouteCommand)
    ON_COMMAND(108, &CRouteView::OnRouteCommand)
    ON_UPDATE_COMMAND_UI(108, &CRouteView::OnDisabled)
    ON_COMMAND(109, &CRouteView::OnRouteCommand)
    ON_UPDATE_COMMAND_UI(109, &CRouteView::OnEnabled)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CRouteFrame, CFrameWnd)
    ON_COMMAND(100, &CRouteFrame::OnRouteCommand)
    ON_COMMAND(101, &CRouteFrame::OnRouteCommand)
    ON_COMMAND(102, &CRouteFrame::OnRouteCommand)
    ON_COMMAND(103, &CRouteFrame::OnRouteCommand)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, &CRouteFrame::OnPrintDirect)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CFailingFrame, CFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CRouteTemplate, CSingleDocTemplate)
    ON_COMMAND(100, &CRouteTemplate::OnCommand)
    ON_COMMAND(101, &CRouteTemplate::OnCommand)
    ON_COMMAND(102, &CRouteTemplate::OnCommand)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CRouteApp, CWinApp)
    ON_COMMAND(ID_FILE_NEW, &CWinApp::OnFileNew)
    ON_COMMAND(100, &CRouteApp::OnCommand)
    ON_COMMAND(101, &CRouteApp::OnCommand)
    ON_COMMAND(102, &CRouteApp::OnCommand)
    ON_COMMAND(103, &CRouteApp::OnCommand)
    ON_COMMAND(104, &CRouteApp::OnCommand)
END_MESSAGE_MAP()

BOOL CRouteDoc::OnNewDocument() {
    // Counted before the base class runs, so the count holds calls, whatever their result.
    ++nNewDocuments;
    return CDocument::OnNewDocument();
}

BOOL CRouteFrame::PreCreateWindow(CREATESTRUCT& cs) {
    ++nPreCreateCalls;
    // Without this style the caption leaves out the document: "Route Window", where CTitledFrame
    // shows "Untitled - Route Window". The change must come before the base call, and as this runs
    // twice for a window it has to be harmless when repeated.
    cs.style &= ~FWS_ADDTOTITLE;
    return CFrameWnd::PreCreateWindow(cs);
}

void UseRouteResources() {
    // Each template string has seven fields parted by line breaks. The second is empty, and the
    // fifth is the extension, the one field in which the two templates differ: ".rte" and "rte".
    static constexpr StringResource strings[] = {
        {IDR_ROUTE, "Route Window\n\nRoute\nRoute Files (*.rte)\n.rte\nRoute.Document\nRoute"},
        {AFX_IDS_APP_TITLE, "Route Title"},
        {IDR_ROUTE_NO_DOT,
         "Route Window\n\nRoute\nRoute Files (*.rte)\nrte\nRoute.Document\nRoute"},
    };
    // The item sends 100, the id that all the route's targets handle.
    static constexpr MenuItemResource items[] = {{"&Go", 100}};
    static constexpr PopupMenuResource popups[] = {{"&Route", items}};
    static constexpr MenuResource menus[] = {{IDR_ROUTE, popups}};
    static constexpr framework::ResourceTables tables{strings, menus};
    // Being static, the registration is made on the first call only and lasts until the program
    // ends; later calls do nothing. The tables are static too, so they outlive the call that
    // registers them.
    static const framework::ResourceRegistration registration(tables);
}
