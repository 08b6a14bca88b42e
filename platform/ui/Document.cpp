/*
 * Keeps a document's views, name and modified flag, and runs opening, saving and closing on top of
 * them. Opening and saving wrap a file from GetFile in an archive, pass it to Serialize and run
 * under AttemptFileStep, which answers FALSE for framework and standard exceptions instead of
 * letting them out. The File commands go through SaveModified, DoFileSave and DoSave, so a
 * cancelled prompt or a failed save stops what was to follow. Views and document point at each
 * other, and AddView, RemoveView and DisconnectViews keep both ends in step. Removing the last
 * view can delete the document, so nothing may touch it after such a call.
 */
#include "platform/ui/Document.h"

#include <exception>

#include "platform/mfc/Archive.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/FileException.h"
#include "platform/mfc/FilePaths.h"
#include "platform/mfc/MirrorFile.h"
#include "platform/mfc/UserException.h"
#include "platform/res/FrameworkIds.h"
#include "platform/res/WindowStyles.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FilePrompt.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/FrameworkStrings.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "platform/win/FileSystem.h"
#include "platform/win/NativePath.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

namespace {

// The Save As prompt's options: OFN_HIDEREADONLY | OFN_PATHMUSTEXIST.
const DWORD kSaveAsPromptFlags = 0x00000004 | 0x00000800;

// Names that the Save As prompt proposes stop at the first character unfit for a file name.
const char kDubiousNameChars[] = " #%;/\\";

// Causes that mean the data does not fit the expected format share one message; other causes keep
// the caller's default.
UINT ArchiveFailurePrompt(int cause, UINT nIDPDefault)
{
    switch (cause) {
    case CArchiveException::badSchema:
    case CArchiveException::badClass:
    case CArchiveException::badIndex:
    case CArchiveException::endOfFile: return AFX_IDP_FAILED_INVALID_FORMAT;
    default: return nIDPDefault;
    }
}

UINT FileFailurePrompt(int cause, BOOL bSaving, UINT nIDPDefault)
{
    switch (cause) {
    case CFileException::fileNotFound:
    case CFileException::badPath: return AFX_IDP_FAILED_INVALID_PATH;
    case CFileException::diskFull: return AFX_IDP_FAILED_DISK_FULL;
    case CFileException::accessDenied:
    case CFileException::sharingViolation:
    case CFileException::lockViolation: return bSaving ? AFX_IDP_FAILED_ACCESS_WRITE : AFX_IDP_FAILED_ACCESS_READ;
    case CFileException::hardIO: return bSaving ? AFX_IDP_FAILED_IO_ERROR_WRITE : AFX_IDP_FAILED_IO_ERROR_READ;
    default: return nIDPDefault;
    }
}

}  // namespace

CDocument::CDocument() = default;

CDocument::~CDocument()
{
    // The views lose their pointer to the document without OnChangedViewList being called, which
    // could otherwise start closing a document already being destroyed.
    DisconnectViews();
    if (m_pDocTemplate != nullptr)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCSTR lpszTitle)
{
    m_strTitle = lpszTitle;
    UpdateFrameCounts();
}

void CDocument::SetPathName(LPCSTR lpszPathName, BOOL bAddToMRU)
{
    m_strPathName = AfxFullPath(lpszPathName);
    m_bEmbedded = FALSE;
    // The title is program text; the path keeps the system's bytes.
    SetTitle(DisplayPath(AfxGetFileTitle(m_strPathName).GetString()).c_str());
    CWinApp* app = AfxGetApp();
    if (bAddToMRU && app != nullptr)
        app->AddToRecentFileList(m_strPathName);
}

void CDocument::AddView(CView* pView)
{
    // A view belongs to one document at most, so one that is already attached is left where it is.
    if (pView == nullptr || pView->m_pDocument != nullptr)
        return;
    m_viewList.AddTail(pView);
    pView->m_pDocument = this;
    OnChangedViewList();   // last: it may close the document
}

void CDocument::RemoveView(CView* pView)
{
    POSITION pos = pView != nullptr ? m_viewList.Find(pView) : nullptr;
    if (pos == nullptr)
        return;
    m_viewList.RemoveAt(pos);
    // The back pointer is cleared before the notification, because the document may be gone when
    // OnChangedViewList returns.
    pView->m_pDocument = nullptr;
    OnChangedViewList();   // last: it may delete the document
}

POSITION CDocument::GetFirstViewPosition() const { return m_viewList.GetHeadPosition(); }

CView* CDocument::GetNextView(POSITION& rPosition) const
{
    return static_cast<CView*>(m_viewList.GetNext(rPosition));
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    POSITION pos = GetFirstViewPosition();
    while (pos != nullptr) {
        // GetNextView has moved pos on before OnUpdate runs, so a view may remove itself there;
        // the view that pos now stands at must stay in the list.
        CView* pView = GetNextView(pos);
        if (pView != pSender)
            pView->OnUpdate(pSender, lHint, pHint);
    }
}

void CDocument::DisconnectViews()
{
    while (!m_viewList.IsEmpty())
        static_cast<CView*>(m_viewList.RemoveHead())->m_pDocument = nullptr;
}

void CDocument::OnChangedViewList()
{
    // Closing the document directly, or ending the program, does not come through here.
    if (m_viewList.IsEmpty() && m_bAutoDelete) {
        OnCloseDocument();
        return;
    }
    UpdateFrameCounts();
}

// Works in three passes because several views can share a frame. With views A and B in one frame
// and C in another, the frames become 1 and 2; B is skipped in the second pass as its frame is no
// longer -1, and in the third as its number 1 is not the 2 then awaited. Frames with no visible
// view are neither counted nor retitled.
void CDocument::UpdateFrameCounts()
{
    // Mark every frame that shows a visible view, number each once, then retitle them in order.
    POSITION pos = GetFirstViewPosition();
    while (pos != nullptr) {
        CView* pView = GetNextView(pos);
        CFrameWnd* pFrame = pView->IsWindowVisible() ? pView->GetParentFrame() : nullptr;
        if (pFrame != nullptr)
            pFrame->m_nWindow = -1;
    }
    int nFrames = 0;
    pos = GetFirstViewPosition();
    while (pos != nullptr) {
        CView* pView = GetNextView(pos);
        CFrameWnd* pFrame = pView->IsWindowVisible() ? pView->GetParentFrame() : nullptr;
        if (pFrame != nullptr && pFrame->m_nWindow == -1)
            pFrame->m_nWindow = ++nFrames;
    }
    int iFrame = 1;
    pos = GetFirstViewPosition();
    while (pos != nullptr) {
        CView* pView = GetNextView(pos);
        CFrameWnd* pFrame = pView->IsWindowVisible() ? pView->GetParentFrame() : nullptr;
        if (pFrame == nullptr || pFrame->m_nWindow != iFrame)
            continue;
        if (nFrames == 1)
            pFrame->m_nWindow = 0;   // the only frame: no number in its title
        pFrame->OnUpdateFrameTitle(TRUE);
        ++iFrame;
    }
}

void CDocument::DeleteContents() {}

BOOL CDocument::OnNewDocument()
{
    // The title is left alone; with the path empty, the next File > Save asks for a name.
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCSTR lpszPathName)
{
    CFileException fe;
    // The file is opened before the contents are dropped, so a file that cannot be opened leaves
    // the present document as it was. Path and title are not set here; that is up to the caller.
    CFile* pFile = GetFile(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &fe);
    if (pFile == nullptr) {
        ReportSaveLoadException(lpszPathName, &fe, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    DeleteContents();
    SetModifiedFlag();   // dirty while it is being read
    CArchive loadArchive(pFile, CArchive::load | CArchive::bNoFlushOnDelete);
    loadArchive.m_pDocument = this;
    loadArchive.m_strFileName = lpszPathName;
    return AttemptFileStep(
        [&] {
            // A file of length zero skips Serialize and opens as an empty document.
            if (pFile->GetLength() != 0)
                Serialize(loadArchive);
            loadArchive.Close();
            // If closing raises, pFile is still set and the clean-up step abandons and deletes the
            // file. It is nulled only after a full release, so it cannot be released twice.
            ReleaseFile(pFile, FALSE);
            pFile = nullptr;
        },
        [&] {
            loadArchive.Abort();
            ReleaseFile(pFile, TRUE);
            DeleteContents();
        },
        lpszPathName, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
}

BOOL CDocument::OnSaveDocument(LPCSTR lpszPathName)
{
    CFileException fe;
    CFile* pFile = GetFile(lpszPathName, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive, &fe);
    if (pFile == nullptr) {
        ReportSaveLoadException(lpszPathName, &fe, TRUE, AFX_IDP_INVALID_FILENAME);
        return FALSE;
    }
    // bNoFlushOnDelete keeps the archive's destructor from writing buffered data after a failure;
    // on success Close has written it before the file is closed.
    CArchive saveArchive(pFile, CArchive::store | CArchive::bNoFlushOnDelete);
    saveArchive.m_pDocument = this;
    saveArchive.m_strFileName = lpszPathName;
    return AttemptFileStep(
        [&] {
            Serialize(saveArchive);
            saveArchive.Close();
            ReleaseFile(pFile, FALSE);
            pFile = nullptr;
        },
        [&] {
            // Unlike a failed load, a failed save keeps the contents in memory, so the user can
            // try again.
            saveArchive.Abort();
            ReleaseFile(pFile, TRUE);
        },
        lpszPathName, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
}

// The step and the clean-up run before this returns, so their lambdas may capture the caller's
// locals by reference. The modified flag is cleared only when the step comes through without
// raising.
BOOL CDocument::AttemptFileStep(const std::function<void()>& step, const std::function<void()>& cleanUp,
                                LPCSTR lpszPathName, BOOL bSaving, UINT nIDPDefault)
{
    CException* failure = nullptr;
    try {
        step();
        SetModifiedFlag(FALSE);
        return TRUE;
    } catch (CException* e) {
        failure = e;
    } catch (const std::exception&) {
        // Not a framework error (memory, a broken collection): reported with the general text.
    }
    // The file is let go before the message is shown. This block has its own handlers so that an
    // error while cleaning up does not escape, and the first exception is deleted only after the
    // report has read it.
    try {
        cleanUp();
        ReportSaveLoadException(lpszPathName, failure, bSaving, nIDPDefault);
    } catch (CException* e) {
        e->Delete();
    } catch (const std::exception&) {
    }
    if (failure != nullptr)
        failure->Delete();
    return FALSE;
}

void CDocument::OnCloseDocument()
{
    // The views go with their frames; the last one must not delete the document under us.
    BOOL bAutoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;
    // Takes the head afresh each time instead of walking the list, since destroying one frame can
    // remove several views.
    while (!m_viewList.IsEmpty()) {
        CView* pView = static_cast<CView*>(m_viewList.GetHead());
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame != nullptr) {
            PreCloseFrame(pFrame);
            pFrame->DestroyWindow();
        } else {
            pView->DestroyWindow();
        }
        // A view that outlived its window would keep this loop going for ever.
        if (!m_viewList.IsEmpty() && m_viewList.GetHead() == pView)
            RemoveView(pView);
    }
    m_bAutoDelete = bAutoDelete;
    // Called while the object is still whole: from the base destructor a virtual call would no
    // longer reach a derived class's DeleteContents.
    DeleteContents();
    if (m_bAutoDelete)
        delete this;
}

void CDocument::ReportSaveLoadException(LPCSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault)
{
    UINT nIDP = nIDPDefault;
    CString prompt;
    if (e != nullptr && e->IsKindOf(RUNTIME_CLASS(CUserException)))
        return;   // the user has been told already
    if (e != nullptr && e->IsKindOf(RUNTIME_CLASS(CArchiveException))) {
        nIDP = ArchiveFailurePrompt(static_cast<CArchiveException*>(e)->m_cause, nIDPDefault);
    } else if (e != nullptr && e->IsKindOf(RUNTIME_CLASS(CFileException))) {
        CFileException* fileError = static_cast<CFileException*>(e);
        if (fileError->m_strFileName.IsEmpty())
            fileError->m_strFileName = lpszPathName;
        // The exception's own text is preferred; the cause is mapped to a framework message only
        // when that text is empty.
        prompt = fileError->GetErrorText();
        if (prompt.IsEmpty())
            nIDP = FileFailurePrompt(fileError->m_cause, bSaving, nIDPDefault);
    }
    if (prompt.IsEmpty())
        AfxFormatString1(prompt, nIDP, DisplayPath(AfxGetFileTitle(lpszPathName).GetString()).c_str());
    AfxMessageBox(prompt, MB_ICONEXCLAMATION, nIDP);
}

// The caller owns the returned file and hands it back through ReleaseFile. An override of one must
// suit the other.
CFile* CDocument::GetFile(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    CMirrorFile* pFile = new CMirrorFile;
    if (!pFile->Open(lpszFileName, nOpenFlags, pError)) {
        delete pFile;
        return nullptr;
    }
    return pFile;
}

void CDocument::ReleaseFile(CFile* pFile, BOOL bAbort)
{
    if (pFile == nullptr)
        return;
    if (bAbort)
        pFile->Abort();
    else
        pFile->Close();   // may raise; the caller then abandons the file
    delete pFile;
}

BOOL CDocument::CanCloseFrame(CFrameWnd*)
{
    POSITION pos = GetFirstViewPosition();
    while (pos != nullptr) {
        // Relies on the numbers from UpdateFrameCounts: two frames carry 1 and 2 and either may
        // close unasked, while a single frame carries 0 and goes on to SaveModified.
        CFrameWnd* pFrame = GetNextView(pos)->GetParentFrame();
        // A numbered frame means another one still shows the document.
        if (pFrame != nullptr && pFrame->m_nWindow > 0)
            return TRUE;
    }
    return SaveModified();
}

BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    CString name = m_strPathName.IsEmpty() ? m_strTitle : AfxGetFileTitle(m_strPathName);
    if (name.IsEmpty())
        name = AfxFrameworkString(AFX_IDS_UNTITLED);
    CString prompt;
    AfxFormatString1(prompt, AFX_IDP_ASK_TO_SAVE, name);
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL, AFX_IDP_ASK_TO_SAVE)) {
    case IDCANCEL: return FALSE;
    // A save that fails, or whose name prompt is cancelled, answers FALSE just as Cancel does, so
    // the caller does not go on and lose the changes.
    case IDYES: return DoFileSave();
    default: return TRUE;   // No: go on without saving
    }
}

void CDocument::PreCloseFrame(CFrameWnd*) {}

CString CDocument::ProposedFileName() const
{
    if (!m_strPathName.IsEmpty())
        return m_strPathName;
    CString name = m_strTitle;
    // A title "Plan #2" is cut at the space, index 4, to "Plan"; with a template extension of
    // ".txt" the proposal is "Plan.txt". The extension is added as it stands, so it must bring its
    // own dot.
    int bad = name.FindOneOf(kDubiousNameChars);
    if (bad >= 0)
        name = name.Left(bad);
    CString ext;
    if (m_pDocTemplate != nullptr && m_pDocTemplate->GetDocString(ext, CDocTemplate::filterExt) && !ext.IsEmpty())
        name += ext;
    return name;
}

BOOL CDocument::PromptSaveFileName(CString& rFileName, BOOL bReplace)
{
    UINT nIDSTitle = bReplace ? AFX_IDS_SAVEFILE : AFX_IDS_SAVEFILECOPY;
    CWinApp* app = AfxGetApp();
    // The application's prompt is used when there is one; otherwise the template's filter strings
    // are fetched here and passed to the plain prompt.
    if (app != nullptr)
        return app->DoPromptFileName(rFileName, nIDSTitle, kSaveAsPromptFlags, FALSE, m_pDocTemplate);
    CString filterName, filterExt;
    if (m_pDocTemplate != nullptr) {
        m_pDocTemplate->GetDocString(filterName, CDocTemplate::filterName);
        m_pDocTemplate->GetDocString(filterExt, CDocTemplate::filterExt);
    }
    return AfxPromptFileName(rFileName, AfxFrameworkString(nIDSTitle), kSaveAsPromptFlags, FALSE, filterName,
                             filterExt);
}

BOOL CDocument::DoSave(LPCSTR lpszPathName, BOOL bReplace)
{
    CString newName = lpszPathName;
    if (newName.IsEmpty()) {
        newName = bReplace ? ProposedFileName() : m_strPathName;
        if (!PromptSaveFileName(newName, bReplace))
            return FALSE;
    }
    // The save writes beside the file, so a failed one has left nothing behind to remove.
    if (!OnSaveDocument(newName))
        return FALSE;
    // The name changes only after the file has been written, so a failed save keeps the old one.
    // With bReplace FALSE the document keeps its name and path, but OnSaveDocument has still
    // cleared the modified flag.
    if (bReplace)
        SetPathName(newName);
    return TRUE;
}

BOOL CDocument::DoFileSave()
{
    // No name yet, a file that has gone, or one we may not write: ask for a name.
    DWORD attributes = GetFileAttributes(m_strPathName);
    // On failure GetFileAttributes returns a value with all bits set, the read-only bit among
    // them, so this one test also catches an empty name and a missing file.
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0)
        return DoSave(nullptr);
    return DoSave(m_strPathName);
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The document's own handlers come first, so the template sees only commands left unhandled
    // here.
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocTemplate != nullptr && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CDocument::OnFileClose()
{
    if (!SaveModified())
        return;
    OnCloseDocument();   // usually deletes the document
}

// The result can be dropped because OnSaveDocument has already reported a failure to the user.
void CDocument::OnFileSave() { DoFileSave(); }

void CDocument::OnFileSaveAs() { DoSave(nullptr); }
