/*
 * Gives each document a frame of its own and keeps the open documents in a list. OpenDocumentFile
 * makes the document and its frame first, then fills the document from OnNewDocument or
 * OnOpenDocument, and updates and shows the frame last; a step that fails takes down what was made
 * before it. Untitled documents are numbered from a count that rises only when one has been made.
 */
#include "platform/ui/MultiDocTemplate.h"

#include "platform/res/Resources.h"
#include "platform/res/WindowStyles.h"
#include "platform/ui/AcceleratorApi.h"
#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/FrameworkStrings.h"
#include "platform/ui/MenuApi.h"
#include "platform/ui/MessageBox.h"

IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                     const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
    LoadTemplate();   // the base constructor could only load its own part
}

CMultiDocTemplate::~CMultiDocTemplate()
{
    // Documents may outlive the template, and their pointer to it would dangle.
    while (!m_docList.IsEmpty())
        static_cast<CDocument*>(m_docList.RemoveHead())->m_pDocTemplate = nullptr;
    if (m_hMenuShared != nullptr)
        ::DestroyMenu(m_hMenuShared);
    if (m_hAccelTable != nullptr)
        ::DestroyAcceleratorTable(m_hAccelTable);
}

void CMultiDocTemplate::LoadTemplate()
{
    CDocTemplate::LoadTemplate();
    // Loaded once: a later call keeps the handles that the frames share.
    if (m_nIDResource != 0 && m_hMenuShared == nullptr) {
        m_hMenuShared = ::LoadMenu(nullptr, MAKEINTRESOURCE(m_nIDResource));
        m_hAccelTable = ::LoadAccelerators(nullptr, MAKEINTRESOURCE(m_nIDResource));
    }
}

void CMultiDocTemplate::AddDocument(CDocument* pDoc)
{
    // A document belongs to one template at a time, so one that has a template already is not
    // listed again.
    if (pDoc == nullptr || pDoc->m_pDocTemplate != nullptr)
        return;
    CDocTemplate::AddDocument(pDoc);
    m_docList.AddTail(pDoc);
}

void CMultiDocTemplate::RemoveDocument(CDocument* pDoc)
{
    // A document that is not in this list is ignored, and the base class is not called for it.
    POSITION pos = pDoc != nullptr ? m_docList.Find(pDoc) : nullptr;
    if (pos == nullptr)
        return;
    CDocTemplate::RemoveDocument(pDoc);
    m_docList.RemoveAt(pos);
}

POSITION CMultiDocTemplate::GetFirstDocPosition() const { return m_docList.GetHeadPosition(); }

CDocument* CMultiDocTemplate::GetNextDoc(POSITION& rPos) const
{
    return static_cast<CDocument*>(m_docList.GetNext(rPos));
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* pDocument = CreateNewDocument();
    if (pDocument == nullptr) {
        AfxMessageBox(AfxFrameworkString(AFX_IDP_FAILED_TO_CREATE_DOC));
        return nullptr;
    }
    // The document must outlive a frame that fails half-way, so it cannot delete itself yet.
    BOOL bAutoDelete = pDocument->m_bAutoDelete;
    pDocument->m_bAutoDelete = FALSE;
    CFrameWnd* pFrame = CreateNewFrame(pDocument, nullptr);
    pDocument->m_bAutoDelete = bAutoDelete;
    if (pFrame == nullptr) {
        AfxMessageBox(AfxFrameworkString(AFX_IDP_FAILED_TO_CREATE_DOC));
        // No frame is left whose closing would delete the document, so it is deleted here.
        delete pDocument;
        return nullptr;
    }

    if (lpszPathName == nullptr) {
        SetDefaultTitle(pDocument);
        if (!bMakeVisible)
            pDocument->m_bEmbedded = TRUE;
        // The document told the user what failed; closing its frame deletes it.
        if (!pDocument->OnNewDocument()) {
            pFrame->DestroyWindow();
            return nullptr;
        }
        // Counted only after success, so a new document that fails does not use up its number.
        ++m_nUntitledCount;
    } else {
        if (!pDocument->OnOpenDocument(lpszPathName)) {
            pFrame->DestroyWindow();
            return nullptr;
        }
        // The path is set once the file has been read; a failed open never gets this far.
        pDocument->SetPathName(lpszPathName);
    }

    // Comes last, so that the first update of the views finds the document filled.
    InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
    return pDocument;
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString strDocName;
    if (GetDocString(strDocName, docName) && !strDocName.IsEmpty()) {
        CString number;
        // With docName "Drawing" and a count of 2 the title is Drawing3. Closing a document does
        // not lower the count, so its number is not given out again.
        number.Format("%u", m_nUntitledCount + 1);
        strDocName += number;
    } else {
        strDocName = AfxFrameworkString(AFX_IDS_UNTITLED);
    }
    pDocument->SetTitle(strDocName);
}
