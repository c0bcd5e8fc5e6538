#pragma once
#include "framework/commands/CCmdTarget.h"
#include <string>
#include <vector>

class CView;
class CFrameWnd;
class CDocTemplate;
class CArchive;
class CFileException;

// The data a program shows: title, file, modified flag, and the views that show it.
class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    ~CDocument() override;

    const std::string& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCTSTR lpszTitle);
    const std::string& GetPathName() const { return m_strPathName; }
    // Takes the full path, and the file's name as the title.
    virtual void SetPathName(LPCTSTR lpszPathName);
    BOOL IsModified() const { return m_bModified; }
    void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }
    const std::vector<CView*>& GetViews() const { return m_views; }

    // Forgets the file and clears the modified flag; a program deals its new data after it.
    virtual BOOL OnNewDocument();
    virtual void DeleteContents() {}
    virtual BOOL SaveModified();
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    // Destroys the frames of the views, then the document itself.
    virtual void OnCloseDocument();
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

    // Reads or writes the document's data.
    virtual void Serialize(CArchive& ar);
    // Reads the file; a failure is reported. If reading began, the modified flag stays set.
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    // Writes the file whole or not at all; a failure is reported.
    virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
    // Save As when lpszPathName is null: asks for a name first.
    virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);

    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();

    // Own map first, then the template's.
    BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI = nullptr, bool bProbeOnly = false) override;

protected:
    CDocument() = default;
    DECLARE_MESSAGE_MAP()

private:
    void ReportFileError(const CFileException& error);
    friend class CView;
    friend class CDocTemplate;
    void AddView(CView* pView);
    void RemoveView(CView* pView);

    std::string m_strTitle;
    std::string m_strPathName;
    BOOL m_bModified = FALSE;
    CDocTemplate* m_pDocTemplate = nullptr;
    std::vector<CView*> m_views;
};
