#pragma once
#include "framework/docview/CDocument.h"
#include "framework/docview/CFrameWnd.h"

// The view the frame shows: its active document's only view; null before there is one.
inline CView* ActiveViewOf(const CFrameWnd& frame) {
    const CDocument* pDoc = frame.GetActiveDocument();
    return pDoc != nullptr && !pDoc->GetViews().empty() ? pDoc->GetViews().front() : nullptr;
}
