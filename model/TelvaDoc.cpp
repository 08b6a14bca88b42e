/*
 * Builds the document's starting state, fills a new document with its first master and page, and
 * tears everything down again. DeleteContents is the shared teardown: the destructor calls it, and
 * the framework calls it before a document is filled anew. DeleteRecords frees the arrays of owned
 * objects for it. The lock commands work through one helper over the objects GetVisibleObjects
 * returns, so locks on objects outside that list are neither counted nor cleared.
 */
#include "model/TelvaDoc.h"

#include "core/ParagraphStyle.h"
#include "model/CurrentTool.h"
#include "model/GuideLines.h"
#include "model/Page.h"
#include "model/Pasteboard.h"
#include "model/SharedDib.h"
#include "model/TelvaObj.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/WinApp.h"

IMPLEMENT_DYNCREATE(CTelvaDoc, COleDocument)

BOOL CTelvaDoc::s_bLowMemoryPictures = FALSE;

namespace {


}  // namespace

CTelvaDoc::CTelvaDoc()
    : m_bUpdateLinks(TRUE),
      m_nCurrentPage(0),
      m_pPasteboard(nullptr),
      m_crPaper(0xFFFFFF),
      m_rcMargins(720, 720, 720, 720),
      m_sizePasteboard(57600, 57600),
      m_nReserved(1440),
      m_sizePage(12240, 15840),
      m_nColumns(1),
      m_nGutter(180),
      m_bFacingPages(FALSE),
      m_bMasterMode(FALSE),
      m_bSaveAs(FALSE),
      m_bClipboardTransfer(FALSE),
      m_bPageNumbering(FALSE),
      m_nStyleForm(0),
      m_nFormatVersion(kVersion200),
      m_nSaveVersion(kVersion200),
      m_nLastStoryId(1)
{
    // Centres the page on the pasteboard: with the sizes set above, (57600 - 12240) / 2 = 22680
    // and (57600 - 15840) / 2 = 20880.
    m_ptPageOrigin = CPoint((m_sizePasteboard.cx - m_sizePage.cx) / 2, (m_sizePasteboard.cy - m_sizePage.cy) / 2);
    m_rcPasteboard = CRect(0, 0, m_sizePasteboard.cx, m_sizePasteboard.cy);
    // Shifts the pasteboard so that the page's top-left corner is at 0,0; the rectangle becomes
    // (-22680, -20880, 34920, 36720).
    m_rcPasteboard.OffsetRect(-m_ptPageOrigin.x, -m_ptPageOrigin.y);
    EnableCompoundFile();
}

CTelvaDoc::~CTelvaDoc()
{
    // The pages own the OLE objects, which own the items: they go before the item list does.
    DeleteContents();
}

// Can run more than once on the same document, so each step has to leave an empty state that the
// next call can pass over. The page set-up and the user colours are not reset here.
void CTelvaDoc::DeleteContents()
{
    // The views let go of what they point at before it is deleted: a view that kept a selection
    // of deleted objects would paint or hit-test freed memory.
    UpdateAllViews(nullptr, ViewUpdateHint::kClearSelection, nullptr);
    // Undo records can name stories by id and hold links to frames, so they go before the pages
    // and stories.
    m_undoStack.Clear();
    DeleteRecords(m_pages);
    DeleteRecords(m_masters);
    delete m_pPasteboard;
    m_pPasteboard = nullptr;
    DeleteAllPictures();
    DeleteRecords(m_stories);
    // The styles are kept as untyped pointers in a CPtrArray, which DeleteRecords cannot take.
    DeleteParagraphStyles();
    m_masterSpread = MasterSpread();
}

CTelvaDoc* CTelvaDoc::FromArchive(const CArchive& ar)
{
    CDocument* pDoc = ar.m_pDocument;
    return pDoc && pDoc->IsKindOf(RUNTIME_CLASS(CTelvaDoc)) ? static_cast<CTelvaDoc*>(pDoc) : nullptr;
}

void CTelvaDoc::AttachToArchive(CArchive& ar)
{
    ar.m_pDocument = this;
}

// Returns null without a main frame or an active view. The view found may belong to another
// document than the one calling.
CObjectView* CTelvaDoc::GetActiveView()
{
    CWnd* pMain = AfxGetMainWnd();
    if (!pMain || !pMain->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
        return nullptr;
    CFrameWnd* pFrame = static_cast<CFrameWnd*>(pMain)->GetActiveFrame();
    CView* pView = pFrame ? pFrame->GetActiveView() : nullptr;
    return pView ? CObjectView::FromFrameworkView(pView) : nullptr;
}

// ---- Document life ----------------------------------------------------------------------------

BOOL CTelvaDoc::OnNewDocument()
{
    if (GetActiveView() && CCurrentTool::Get() != CCurrentTool::kEditTextTool)
        CCurrentTool::Set(CCurrentTool::kSelectTool);
    // The base class empties the document through DeleteContents, so the pages and the pasteboard
    // must be created after this call.
    if (!COleDocument::OnNewDocument())
        return FALSE;
    if (!m_bFacingPages) {
        const CRect rect = MakePageRect(GetPageOrigin(m_sizePage.cx, m_sizePage.cy, FALSE), m_sizePage);
        CPage* pMaster = new CPage(rect.left, rect.top, rect.right, rect.bottom);
        pMaster->m_bMaster = 1;
        pMaster->m_nKind = 1;
        pMaster->m_strName = kFirstMasterName;
        m_masters.Add(pMaster);
        CPage* pPage = new CPage(rect.left, rect.top, rect.right, rect.bottom);
        pPage->m_strMasterName = kFirstMasterName;
        m_pages.Add(pPage);
    } else {
        // A facing document gets a pair of masters under one name, left before right. Its first
        // page takes the right-hand rectangle, because index 0 is even and IsLeftPage holds for
        // odd indexes.
        const CPoint origin = GetPageOrigin(m_sizePage.cx, m_sizePage.cy, TRUE);
        const CRect left = MakePageRect(origin, m_sizePage);
        const CRect right = MakeRightPageRect(origin, m_sizePage);
        for (const CRect& rect : {left, right}) {
            CPage* pMaster = new CPage(rect.left, rect.top, rect.right, rect.bottom);
            pMaster->m_bMaster = 1;
            pMaster->m_nKind = 2;
            pMaster->m_strName = kFirstMasterName;
            m_masters.Add(pMaster);
        }
        CPage* pPage = new CPage(right.left, right.top, right.right, right.bottom);
        pPage->m_nKind = 2;
        pPage->m_strMasterName = kFirstMasterName;
        m_pages.Add(pPage);
    }
    m_nCurrentPage = 0;
    m_bMasterMode = FALSE;
    m_pPasteboard = new CPasteboard;
    ResetUserColors();
    ResetParagraphStyles();
    return TRUE;
}

void CTelvaDoc::OnCloseDocument()
{
    if (GetActiveView() && CCurrentTool::Get() != CCurrentTool::kSelectTool)
        CCurrentTool::Set(CCurrentTool::kSelectTool);
    // Must come before the base call, which closes the views and may delete this document.
    if (m_bFacingPages)
        AssignSpreadObjects();
    COleDocument::OnCloseDocument();
}

void CTelvaDoc::NotifyObjectsOpened()
{
    for (INT_PTR i = 0; i < m_pages.GetSize(); ++i)
        static_cast<CPage*>(m_pages[i])->NotifyObjectsOpened();
    SetModifiedFlag(TRUE);
}

namespace {

// Walks a temporary list that does not own its objects; the position moves on before the action
// runs.
template <typename Action>
void ForEachShownObject(CTelvaDoc& doc, Action action)
{
    CObList shown;
    doc.GetVisibleObjects(shown);
    for (POSITION pos = shown.GetHeadPosition(); pos;)
        action(static_cast<CTelvaObj*>(shown.GetNext(pos)));
}

}  // namespace

int CTelvaDoc::CountLockedObjects()
{
    int count = 0;
    ForEachShownObject(*this, [&](CTelvaObj* pObj) {
        if (pObj->m_bLocked)
            ++count;
    });
    return count;
}

void CTelvaDoc::UnlockAll()
{
    ForEachShownObject(*this, [](CTelvaObj* pObj) { pObj->m_bLocked = 0; });
}

void CTelvaDoc::DeleteAllPictures()
{
    DeleteRecords(m_pictures);
}

int CTelvaDoc::GetPictureMemoryMB() const
{
    double bytes = 0;
    for (INT_PTR i = 0; i < m_pictures.GetSize(); ++i)
        bytes += static_cast<const CSharedDib*>(m_pictures[i])->GetImageSize();
    // The fraction is dropped: 1572864 bytes are 1.5 MB and give 1.
    return static_cast<int>(bytes / 1048576.0);
}

void CTelvaDoc::DeleteRecords(CObArray& records)
{
    // CObject's virtual destructor lets each element be deleted through its base pointer.
    // RemoveAll only drops the pointers, so it has to follow the loop.
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
        delete records[i];
    records.RemoveAll();
}

