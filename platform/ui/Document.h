// A document: the data its views show, with its title and file, the modified flag, the open,
// save and close protocol of the framework, and the File > Save, Save As and Close commands.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/mfc/PtrList.h"
#include "platform/mfc/String.h"
#include "platform/ui/CmdTarget.h"

class CArchive;
class CCmdUI;
class CDocTemplate;
class CException;
class CFile;
class CFileException;
class CFrameWnd;
class CView;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    ~CDocument() override;   // detaches its views and leaves its template

    // --- Title, file and template ---
    const CString& GetTitle() const { return m_strTitle; }
    // The frames of the views show the new title.
    virtual void SetTitle(LPCSTR lpszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    // Keeps the full path, takes the file's name as title and, with bAddToMRU, puts the file
    // on the application's recent-file list.
    virtual void SetPathName(LPCSTR lpszPathName, BOOL bAddToMRU = TRUE);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    // --- Views ---
    void AddView(CView* pView);
    // Removing the last view of an auto-delete document closes the document.
    void RemoveView(CView* pView);
    virtual POSITION GetFirstViewPosition() const;
    virtual CView* GetNextView(POSITION& rPosition) const;
    // OnUpdate of every view but the sender.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

    // --- Overridables of the document's life ---
    virtual void DeleteContents();
    // An empty, unnamed, unmodified document.
    virtual BOOL OnNewDocument();
    // Reads the file through Serialize. On failure the error is reported, the document is left
    // empty and the answer is FALSE.
    virtual BOOL OnOpenDocument(LPCSTR lpszPathName);
    // Writes the file through Serialize, beside it first, so a failed save leaves the old file
    // whole. On failure the error is reported and the answer is FALSE.
    virtual BOOL OnSaveDocument(LPCSTR lpszPathName);
    // Closes every frame showing the document, then empties it and, when auto-delete, deletes it.
    virtual void OnCloseDocument();
    virtual void ReportSaveLoadException(LPCSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault);
    // The file to read or write; NULL with the cause in *pError when it cannot be opened.
    virtual CFile* GetFile(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError);
    // Closes (or, with bAbort, abandons) and deletes a file from GetFile.
    virtual void ReleaseFile(CFile* pFile, BOOL bAbort);
    virtual void OnIdle() {}

    // --- Closing frames ---
    // TRUE when the frame may close: another frame still shows the document, or SaveModified.
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    // Asks "Save changes to ...?" for a modified document: Yes saves, No goes on without
    // saving, Cancel answers FALSE.
    virtual BOOL SaveModified();
    virtual void PreCloseFrame(CFrameWnd* pFrame);

    // --- Saving ---
    // Saves to lpszPathName, or after the Save As prompt when it is NULL; with bReplace the
    // document takes the new name.
    virtual BOOL DoSave(LPCSTR lpszPathName, BOOL bReplace = TRUE);
    // Saves under the document's name, or through Save As when it has none or may not write it.
    virtual BOOL DoFileSave();
    // Numbers the frames in their titles (name:1, name:2) when several show the document.
    virtual void UpdateFrameCounts();

    // The document's own commands, then its template's.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // --- Mail (DocumentMail.cpp) ---
    // Starts the mail program with an argument vector, the program first; FALSE when it could
    // not be started.
    typedef std::function<BOOL(const std::vector<std::string>& argv)> MailLauncher;
    // Replaces how File > Send starts the mail program (tests); an empty one restores the real one.
    static void SetMailLauncher(MailLauncher launcher);

    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr;
    CPtrList m_viewList;   // of CView*
    BOOL m_bModified = FALSE;
    BOOL m_bAutoDelete = TRUE;
    BOOL m_bEmbedded = FALSE;

protected:
    virtual void OnChangedViewList();
    void DisconnectViews();
    // Runs one step of a load or save; after it the document counts as unmodified. When it
    // raises, cleanUp runs and the failure is reported as ReportSaveLoadException reports it;
    // the answer is FALSE.
    BOOL AttemptFileStep(const std::function<void()>& step, const std::function<void()>& cleanUp,
                         LPCSTR lpszPathName, BOOL bSaving, UINT nIDPDefault);

    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();
    // File > Send: the document goes to the desktop's mail program as an attachment
    // (xdg-email); the program's message map routes the command here.
    void OnFileSendMail();
    // Enabled while xdg-email is installed.
    void OnUpdateFileSendMail(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    // What Save As proposes: the file's name, or the title cut at the first unfit character
    // with the template's extension.
    CString ProposedFileName() const;
    BOOL PromptSaveFileName(CString& rFileName, BOOL bReplace);
    // The file File > Send attaches: the document's own file when it is saved and unchanged,
    // otherwise a copy (SaveMailCopy). Empty, the user told, when there is none.
    CString PrepareMailAttachment(BOOL* pbCopy);
    // The name the attachment goes by: the file's or the title's, made one safe file name, with
    // the template's extension when it has none.
    CString MailAttachmentName() const;
    // A copy written through the document's own save under its name, in a new folder of the
    // user's runtime (or temporary) folder, its modified flag kept; empty on failure.
    CString SaveMailCopy();

    friend class CDocTemplate;
};
