/*
 * Builds the documents and frames of one document kind from runtime classes and a resource id, and
 * runs operations over all its open documents. The base class keeps no list itself: it walks the
 * documents through GetFirstDocPosition and GetNextDoc, which a derived class supplies, and only
 * sets each document's pointer back to its template. CreateNewDocument comes before
 * CreateNewFrame, which hands the document and view class to the frame in a CCreateContext;
 * InitialUpdateFrame follows once the frame is loaded.
 */
#include "platform/ui/DocTemplate.h"

#include <strings.h>

#include <cstring>

#include "platform/mfc/FilePaths.h"
#include "platform/res/Resources.h"
#include "platform/res/WindowStyles.h"
#include "platform/ui/AcceleratorApi.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/FrameworkStrings.h"
#include "platform/ui/MenuApi.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

namespace {

// A new object of cls when cls makes objects of that kind; NULL for anything else.
CObject* CreateObjectOfKind(const CRuntimeClass* cls, const CRuntimeClass* kind)
{
    CObject* created = cls != nullptr ? cls->CreateObject() : nullptr;
    // The callers cast the result with static_cast, so an object of the wrong kind must be dropped
    // here; a class that cannot create objects also ends as NULL.
    if (created != nullptr && !created->IsKindOf(kind)) {
        delete created;
        return nullptr;
    }
    return created;
}

}  // namespace

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                           const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{
    // Inside a constructor this runs CDocTemplate's own version, not an override. The container id
    // is still 0, so only the string is loaded.
    LoadTemplate();
}

CDocTemplate::~CDocTemplate()
{
    if (m_hMenuInPlace != nullptr)
        ::DestroyMenu(m_hMenuInPlace);
    if (m_hAccelInPlace != nullptr)
        ::DestroyAcceleratorTable(m_hAccelInPlace);
}

void CDocTemplate::LoadTemplate()
{
    // A template without a string still works: its documents are "Untitled" and have no filter.
    if (m_strDocStrings.IsEmpty())
        m_strDocStrings.LoadString(m_nIDResource);
    // Both parts are guarded so that LoadTemplate can run again: SetContainerInfo calls it a
    // second time, once the container id is known.
    if (m_nIDContainerResource != 0 && m_hMenuInPlace == nullptr) {
        m_hMenuInPlace = ::LoadMenu(nullptr, MAKEINTRESOURCE(m_nIDContainerResource));
        m_hAccelInPlace = ::LoadAccelerators(nullptr, MAKEINTRESOURCE(m_nIDContainerResource));
    }
}

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const
{
    // The enum value is the position of the part: in "\nText\nText\nText Files\n.txt" filterExt is
    // 4 and gives ".txt".
    return AfxExtractSubString(rString, m_strDocStrings, static_cast<int>(index));
}

// A derived template that lists its documents must extend this and RemoveDocument, calling them to
// keep the back pointer right.
void CDocTemplate::AddDocument(CDocument* pDoc) { pDoc->m_pDocTemplate = this; }

void CDocTemplate::RemoveDocument(CDocument* pDoc) { pDoc->m_pDocTemplate = nullptr; }

CDocTemplate::Confidence CDocTemplate::MatchDocType(LPCSTR lpszPathName, CDocument*& rpDocMatch)
{
    rpDocMatch = nullptr;
    POSITION pos = GetFirstDocPosition();
    // Open documents are all checked before the extension, so an open file is found whatever its
    // name ends in.
    while (pos != nullptr) {
        CDocument* pDoc = GetNextDoc(pos);
        if (AfxComparePath(pDoc->GetPathName(), lpszPathName)) {
            rpDocMatch = pDoc;
            return yesAlreadyOpen;
        }
    }
    CString strFilterExt;
    if (lpszPathName != nullptr && GetDocString(strFilterExt, filterExt) && !strFilterExt.IsEmpty()) {
        // Extensions compare without regard to case, as the file types of the system they came from.
        LPCSTR dot = std::strrchr(lpszPathName, '.');
        // The comparison starts at the last dot, so the filter extension must include it:
        // "notes.TXT" matches ".txt" but not "txt".
        if (dot != nullptr && ::strcasecmp(dot, strFilterExt) == 0)
            return yesAttemptNative;
    }
    return yesAttemptForeign;
}

CDocument* CDocTemplate::CreateNewDocument()
{
    CDocument* pDocument = static_cast<CDocument*>(CreateObjectOfKind(m_pDocClass, RUNTIME_CLASS(CDocument)));
    if (pDocument == nullptr)
        return nullptr;
    // AddDocument is virtual, so this is also where a derived template gets to list the new
    // document.
    AddDocument(pDocument);
    return pDocument;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;

    CFrameWnd* pFrame = static_cast<CFrameWnd*>(CreateObjectOfKind(m_pFrameClass, RUNTIME_CLASS(CFrameWnd)));
    if (pFrame == nullptr)
        return nullptr;
    // A frame that fails to load has deleted itself in PostNcDestroy.
    if (!pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
        return nullptr;
    return pFrame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

BOOL CDocTemplate::SaveAllModified()
{
    POSITION pos = GetFirstDocPosition();
    while (pos != nullptr) {
        // The first document to return FALSE stops the walk; later ones are not asked, and earlier
        // ones stay saved.
        if (!GetNextDoc(pos)->SaveModified())
            return FALSE;
    }
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    // The position already names the next document when this one closes and leaves the list.
    POSITION pos = GetFirstDocPosition();
    while (pos != nullptr)
        GetNextDoc(pos)->OnCloseDocument();
}

void CDocTemplate::OnIdle()
{
    POSITION pos = GetFirstDocPosition();
    while (pos != nullptr)
        GetNextDoc(pos)->OnIdle();
}

void CDocTemplate::SetContainerInfo(UINT nIDOleInPlaceContainer)
{
    m_nIDContainerResource = nIDOleInPlaceContainer;
    LoadTemplate();
}
