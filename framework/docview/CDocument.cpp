/*
 * Moves a document between memory and its file, and keeps it linked to its views and its template.
 * Loading and saving both pass through Serialize on a byte buffer, so the file is closed before
 * its content is interpreted, and is written only after the content is complete. DoSave settles
 * the name, OnSaveDocument writes, and SetPathName then records the file. Closing takes down the
 * views' windows first and ends with the document deleting itself.
 */
#include "framework/docview/CDocument.h"
#include "framework/dialogs/AfxMessageBox.h"
#include "framework/docview/CDocTemplate.h"
#include "framework/docview/CFrameWnd.h"
#include "framework/docview/CView.h"
#include "framework/docview/CWaitCursor.h"
#include "framework/docview/CWinApp.h"
#include "framework/files/CArchive.h"
#include "framework/files/CFileException.h"
#include "framework/files/FileForReading.h"
#include "framework/files/FilePaths.h"
#include "framework/files/SafeFileWriter.h"
#include <algorithm>
#include <filesystem>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_SAVE, &CDocument::OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs)
END_MESSAGE_MAP()

namespace {

// No document of this framework's programs comes near this; a larger file's rest is not read.
constexpr std::size_t READ_LIMIT = std::size_t{64} * 1024;

std::string FullPath(LPCTSTR lpszPathName) {
    return framework::FullPathOf(lpszPathName ? lpszPathName : "");
}

} // namespace

// Views can outlive the document, so their pointers to it are cleared before it goes.
CDocument::~CDocument() {
    for (CView* pView : m_views)
        pView->m_pDocument = nullptr;
    if (m_pDocTemplate != nullptr)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCTSTR lpszTitle) {
    m_strTitle = lpszTitle ? lpszTitle : "";
}

// Replaces any earlier title: for /home/me/a.blq it becomes "a.blq". An empty path is not offered
// to the recent file list.
void CDocument::SetPathName(LPCTSTR lpszPathName) {
    m_strPathName = FullPath(lpszPathName);
    m_strTitle = std::filesystem::path(m_strPathName).filename().string();
    if (CWinApp* pApp = AfxGetApp(); pApp != nullptr && !m_strPathName.empty())
        pApp->AddToRecentFileList(m_strPathName.c_str());
}

void CDocument::Serialize(CArchive&) {}

void CDocument::ReportFileError(const CFileException& error) {
    AfxMessageBox(error.GetErrorMessage().c_str(), MB_ICONEXCLAMATION);
}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName) {
    const std::string strPath = FullPath(lpszPathName);
    std::vector<BYTE> bytes;
    int nOpenError = 0;
    int nReadError = 0;
    {
        // Only while the file is in use: a box that reports a failure comes after it.
        CWaitCursor wait;
        framework::FileForReading file(strPath);
        nOpenError = file.OpenError();
        if (nOpenError == 0) {
            framework::RemoveLeftoverTemporaries(strPath); // what a killed save left beside it
            // Reached only once the file has opened, so a file that cannot be opened leaves the
            // present contents alone.
            DeleteContents();
            SetModifiedFlag(TRUE); // cleared only when the whole file has been taken
            nReadError = file.ReadStart(READ_LIMIT, bytes);
            // The file is closed even after a failed read, but then the read error is the one
            // reported.
            if (int nCloseError = file.Close(); nReadError == 0)
                nReadError = nCloseError;
        }
    }
    if (int nError = nOpenError != 0 ? nOpenError : nReadError; nError != 0) {
        ReportFileError(CFileException::FromErrno(nError, strPath));
        return FALSE;
    }
    // An empty file never reaches Serialize: it counts as opened, and the document stays as
    // DeleteContents left it.
    if (!bytes.empty()) {
        // Data taken before the exception may remain in the document, and the modified flag is
        // still set from above. Other exception types pass through to the caller.
        try {
            CArchive ar(bytes, CArchive::load);
            Serialize(ar);
        } catch (const CArchiveException&) {
            AfxMessageBox(AFX_IDP_FAILED_INVALID_FORMAT, MB_ICONEXCLAMATION);
            return FALSE;
        }
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName) {
    const std::string strPath = FullPath(lpszPathName);
    std::vector<BYTE> bytes;
    CArchive ar(bytes, CArchive::store);
    // Runs before the file is touched, so an exception thrown here leaves the file on disk as it
    // was.
    Serialize(ar);
    int nError = 0;
    {
        CWaitCursor wait;
        nError = framework::WriteFileSafely(strPath, bytes);
    }
    if (nError != 0) {
        ReportFileError(CFileException::FromErrno(nError, strPath));
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

// A null or empty name means asking the user. The return value is TRUE only when the file has been
// written, so a cancelled prompt counts as not saved.
BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace) {
    std::string strName = lpszPathName ? lpszPathName : "";
    if (strName.empty()) {
        strName = m_strPathName;
        if (strName.empty() && m_pDocTemplate != nullptr) {
            std::string strExt;
            // The field is appended as it stands: title "Game" and field ".blq" propose
            // "Game.blq". If the field is missing, strExt is empty and the bare title is proposed.
            m_pDocTemplate->GetDocString(strExt, CDocTemplate::filterExt);
            strName = m_strTitle + strExt;
        }
        CWinApp* pApp = AfxGetApp();
        if (pApp == nullptr ||
            !pApp->DoPromptFileName(strName, AFX_IDS_SAVEFILE, FALSE, m_pDocTemplate))
            return FALSE;
    }
    // A failed save removes a file it made itself and leaves any other as it was.
    if (!OnSaveDocument(strName.c_str()))
        return FALSE;
    // With bReplace FALSE the document keeps its path and title, but OnSaveDocument has already
    // cleared the modified flag.
    if (bReplace)
        SetPathName(strName.c_str());
    return TRUE;
}

void CDocument::OnFileSave() {
    // Without a file, or with one that is gone or read-only: Save As.
    std::error_code ec;
    // The overload with an error code does not throw on a file system error; it returns false,
    // which leads to Save As.
    if (m_strPathName.empty() || !std::filesystem::exists(m_strPathName, ec) ||
        framework::IsReadOnlyFile(m_strPathName))
        DoSave(nullptr);
    else
        DoSave(m_strPathName.c_str());
}

void CDocument::OnFileSaveAs() {
    DoSave(nullptr);
}

// The title is left alone here; only the contents, the path and the modified flag are reset.
BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.clear();
    SetModifiedFlag(FALSE);
    return TRUE;
}

// TRUE means that closing may go on. The base class does not ask about changes; an override that
// returns FALSE makes CanCloseFrame refuse.
BOOL CDocument::SaveModified() {
    return TRUE;
}

BOOL CDocument::CanCloseFrame(CFrameWnd*) {
    return SaveModified();
}

// Must be the last use of the document, which has to come from new because it deletes itself.
// RemoveView only unlinks a view, so pView can still be used to find and destroy its frame.
void CDocument::OnCloseDocument() {
    while (!m_views.empty()) {
        CView* pView = m_views.front();
        RemoveView(pView); // first, so that the loop always moves on
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame != nullptr)
            pFrame->DestroyWindow(); // takes its view with it
        else
            pView->DestroyWindow();
    }
    DeleteContents();
    delete this;
}

// A null pSender updates every view. OnUpdate must not add or remove views, as that would
// invalidate the loop over m_views.
void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
    for (CView* pView : m_views)
        if (pView != pSender)
            pView->OnUpdate(pSender, lHint, pHint);
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bProbeOnly) {
    if (CCmdTarget::OnCmdMsg(nID, nCode, pCmdUI, bProbeOnly))
        return TRUE;
    return m_pDocTemplate != nullptr && m_pDocTemplate->OnCmdMsg(nID, nCode, pCmdUI, bProbeOnly);
}

void CDocument::AddView(CView* pView) {
    m_views.push_back(pView);
    pView->m_pDocument = this;
}

// Removing a view that is not in the list does no harm. The check leaves the pointer alone if the
// view already belongs to another document.
void CDocument::RemoveView(CView* pView) {
    std::erase(m_views, pView);
    if (pView->m_pDocument == this)
        pView->m_pDocument = nullptr;
}
