// The page and master operations of the document, page navigation, the thumbnail entries of the
// Pages panel and Document Setup, with the operations their undo records redo them through. The
// view's commands ask the user and then call these.
#include "model/TelvaDoc.h"

#include <algorithm>

#include "core/DrawUtils.h"
#include "model/CurrentTool.h"
#include "model/DocumentSetupValues.h"
#include "model/InsertPageChoice.h"
#include "model/MakeUndoRecord.h"
#include "model/Page.h"
#include "model/PageCommandServices.h"
#include "model/TelvaObj.h"
#include "model/UndoAddPage.h"
#include "model/UndoApplyMaster.h"
#include "model/UndoDeleteAll.h"
#include "model/UndoDeletePage.h"
#include "model/UndoDeletePageRecord.h"
#include "model/UndoDocumentSetup.h"
#include "model/UndoInsertPage.h"
#include "model/UndoNewMaster.h"
#include "model/UndoPaperColor.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/CmdUI.h"

namespace {

// Page sizes, margins and the gutter are held in twips, while DocumentSetupValues carries inches;
// ToTwips and GetDocumentSetupValues convert with this factor.
constexpr int kTwipsPerInch = 1440;

CPageCommandServices& Services()
{
    return CPageCommandServices::Get();
}

// Null for an index outside the array. ShowThumbnailEntry and RedoDeleteMaster count on this for
// an index of -1, which stands for a side that has no page.
CPage* PageIn(const CObArray& pages, int nIndex)
{
    if (nIndex < 0 || nIndex >= pages.GetSize())
        return nullptr;
    return static_cast<CPage*>(pages[nIndex]);
}

int CountOf(const CObArray& pages)
{
    return static_cast<int>(pages.GetSize());
}

// Accepts null, so that the redo operations can run when the document has no active view.
void EmptySelection(CObjectView* pView)
{
    if (!pView)
        return;
    pView->ClearSelectionList();
    pView->ClearLockedList();
}

// The caller receives a raw pointer and puts it in m_pages; the pages are deleted explicitly when
// RemoveInsertedPages or RedoDeletePage takes them out.
CPage* NewPage(const CRect& rect, int nKind, const CString& masterName)
{
    CPage* pPage = new CPage(rect.left, rect.top, rect.right, rect.bottom);
    pPage->m_bMaster = 0;
    pPage->m_nKind = nKind;
    pPage->m_strMasterName = masterName;
    return pPage;
}

CPage* NewMaster(const CRect& rect, int nKind, const CString& name)
{
    CPage* pMaster = new CPage(rect.left, rect.top, rect.right, rect.bottom);
    pMaster->m_bMaster = 1;
    pMaster->m_nKind = nKind;
    pMaster->m_strName = name;
    return pMaster;
}

// Rectangles that only share an edge do not intersect, and neither do bounds without width or
// height, so ResizePages and the two conversions judge a flat line by their other cases.
BOOL Intersects(const CRect& bounds, const CRect& rect)
{
    CRect common;
    return common.IntersectRect(&bounds, &rect);
}

// The cast cuts off the fraction of a twip: 8.5 inches give 12240, and 0.3333 inches give 479.952,
// stored as 479.
int ToTwips(double inches)
{
    return static_cast<int>(inches * kTwipsPerInch);
}

// The end of a command that changed the pages: modified, redrawn, the current page centred and
// the Pages panel refreshed.
void EndPageChange(CTelvaDoc& doc, CObjectView* pView)
{
    doc.SetModifiedFlag(TRUE);
    doc.UpdateAllViews(nullptr, ViewUpdateHint::kRedrawAll, nullptr);
    if (pView) {
        pView->UpdateStatusPane(1);
        pView->CenterPage(doc.m_nCurrentPage, doc.m_bMasterMode ? 1 : 0);
    }
    Services().RefreshPagesPanel(&doc);
}

// Gives the flagged pages the master (and the kind, unless nKind is -1), keeping what each page
// had in the record.
void ApplyMasterToPages(CTelvaDoc& doc, CUndoApplyMaster* pRecord, const CDWordArray& flags, const CString& name,
                        int nKind)
{
    pRecord->m_nPageIndex = doc.m_nCurrentPage;
    pRecord->m_strNewMaster = name;
    pRecord->m_nNewKind = nKind;
    for (int i = 0; i < CountOf(doc.m_pages); ++i) {
        CPage* pPage = PageIn(doc.m_pages, i);
        // flags may be shorter than the page array; pages beyond its end count as not flagged.
        const BOOL set = i < flags.GetSize() && flags[i] != 0;
        // The three arrays of the record get an entry for every page, flagged or not, before the
        // loop can skip it. That keeps them aligned with the page index.
        pRecord->m_applied.Add(set ? 1 : 0);
        pRecord->m_oldMasters.Add(pPage->m_strMasterName);
        pRecord->m_oldKinds.Add(static_cast<UINT>(pPage->m_nKind));
        if (!set)
            continue;
        pPage->m_strMasterName = name;
        if (nKind > 0)
            pPage->m_nKind = nKind;
    }
    Services().RefreshPagesPanel(&doc);
}

}  // namespace

// ---- Common steps ---------------------------------------------------------------------------------

void CTelvaDoc::ShowAfterPageUndo(CObjectView* pView, int nIndex, int bMaster, BOOL bGoTo)
{
    SetModifiedFlag(TRUE);
    UpdateAllViews(nullptr, ViewUpdateHint::kRedrawAll, nullptr);
    if (pView)
        pView->UpdateStatusPane(1);
    // GoToPage also ends the tool mode and empties the selection; ShowPage is the path that takes
    // bMaster and so can lead to a master.
    if (bGoTo)
        GoToPage(nIndex);
    else
        ShowPage(nIndex, bMaster);
    if (pView)
        pView->CenterPage(m_nCurrentPage, m_bMasterMode ? 1 : 0);
    Services().RefreshPagesPanel(this);
}

// Makes no undo record. ChangePaperColor stores the old colour first and then comes here.
void CTelvaDoc::SetPaperColor(COLORREF colour)
{
    m_crPaper = colour;
    SetModifiedFlag(TRUE);
    UpdateAllViews(nullptr, ViewUpdateHint::kRedrawAll, nullptr);
}

// An index past the end appends and a negative one inserts at the start. The array keeps the
// pointer that is passed in; rectangles and objects of the following pages are not adjusted here.
void CTelvaDoc::InsertPageAt(int nIndex, int bMaster, CPage* pPage)
{
    CObArray& pages = bMaster ? m_masters : m_pages;
    nIndex = std::max(0, std::min(nIndex, CountOf(pages)));
    pages.InsertAt(nIndex, pPage);
}

// ---- Paper colour and Delete All -------------------------------------------------------------------

void CTelvaDoc::ChangePaperColor(COLORREF colour)
{
    CObjectView* pView = GetActiveView();
    if (!pView)
        return;
    auto* pRecord = MakeUndoRecord<CUndoPaperColor>(*this, CCurrentTool::Get(), CObjectView::SelectionHint(pView));
    // The old colour must be kept before SetPaperColor overwrites it.
    pRecord->m_crPaper = m_crPaper;
    m_undoStack.Push(pRecord);
    SetPaperColor(colour);
}

void CTelvaDoc::DeleteAll()
{
    CObjectView* pView = GetActiveView();
    if (!pView)
        return;
    pView->ResetTool();
    // The hint is taken from the view's selection, so it goes out before ClearSelectionList
    // empties that.
    UpdateAllViews(nullptr, ViewUpdateHint::kDeselectList, CObjectView::SelectionHint(pView));
    pView->ClearSelectionList();
    auto* pRecord = MakeUndoRecord<CUndoDeleteAll>(*this, CCurrentTool::Get(), CObjectView::SelectionHint(pView));
    m_undoStack.Push(pRecord);
    pRecord->TakeDocument(this);
    Services().RefreshPagesPanel(this);
}

void CTelvaDoc::OnUpdateEditDeleteAll(CCmdUI* pCmdUI)
{
    // One object on one page is enough, and the loop stops there. Objects on masters do not count.
    BOOL any = FALSE;
    for (INT_PTR i = 0; i < m_pages.GetSize() && !any; ++i)
        any = !static_cast<CPage*>(m_pages[i])->m_objects.IsEmpty();
    pCmdUI->Enable(any);
}

// ---- Add, insert and delete pages ------------------------------------------------------------------

void CTelvaDoc::OnPageAdd()
{
    CObjectView* pView = GetActiveView();
    if (!pView)
        return;
    pView->EndToolMode();
    UpdateAllViews(nullptr, ViewUpdateHint::kClearSelection, nullptr);
    EmptySelection(pView);
    auto* pRecord = MakeUndoRecord<CUndoAddPage>(*this, CCurrentTool::Get(), CObjectView::SelectionHint(pView));
    // RedoAddPage moves m_nCurrentPage to the new page, so the place to return to is noted before
    // it runs. Kind 2 stands for a page of a spread, 1 for a single page.
    pRecord->m_nPreviousPage = m_nCurrentPage;
    pRecord->m_nKind = m_bFacingPages ? 2 : 1;
    m_undoStack.Push(pRecord);
    RedoAddPage(pRecord);
    ReloadVisiblePictures();
}

// Does the actual work for OnPageAdd, which supplies only the record. The new page goes to the end
// and takes over the master of the last page, or none when there is no page.
void CTelvaDoc::RedoAddPage(CUndoAddPage* pRecord)
{
    CObjectView* pView = GetActiveView();
    if (pView)
        pView->EndToolMode();
    EmptySelection(pView);
    m_bMasterMode = FALSE;
    // The count before adding is also the index of the new page, which is why it decides the side
    // and becomes the current page.
    const int n = CountOf(m_pages);
    CPage* pLast = PageIn(m_pages, n - 1);
    const CString masterName = pLast ? pLast->m_strMasterName : CString(CPage::kNoMaster);
    CPage* pPage = nullptr;
    if (pRecord->m_nKind != 2) {
        // A single page copies the rectangle of the last page; the centred rectangle is worked out
        // only for a document without pages.
        const CRect rect = pLast ? pLast->GetRect() : MakePageRect(GetPageOrigin(m_sizePage.cx, m_sizePage.cy, FALSE), m_sizePage);
        pPage = NewPage(rect, 1, masterName);
    } else {
        const CPoint origin = GetPageOrigin(m_sizePage.cx, m_sizePage.cy, TRUE);
        // With pages 0 to 2 present the new index is 3, the left half of a new spread; with 0 to 3
        // it is 4 and fills the right half.
        pPage = NewPage(IsLeftPage(n) ? MakePageRect(origin, m_sizePage) : MakeRightPageRect(origin, m_sizePage), 2, masterName);
    }
    m_pages.Add(pPage);
    m_nCurrentPage = n;
    EndPageChange(*this, pView);
}

void CTelvaDoc::OnUpdatePageAdd(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bMasterMode);
}

// Returns FALSE and leaves choice untouched when there is no active view. Master mode is left for
// page 0 first, because the insertion point counts document pages.
BOOL CTelvaDoc::PrepareInsertPages(InsertPageChoice& choice)
{
    CObjectView* pView = GetActiveView();
    if (!pView)
        return FALSE;
    pView->EndToolMode();
    UpdateAllViews(nullptr, ViewUpdateHint::kClearSelection, nullptr);
    if (m_bMasterMode) {
        m_bMasterMode = FALSE;
        m_nCurrentPage = 0;
    }
    // choice counts pages from 1, the document from 0; InsertPages subtracts the 1 again.
    choice.pageNumber = m_nCurrentPage + 1;
    choice.pageCount = CountOf(m_pages);
    return TRUE;
}

void CTelvaDoc::InsertPages(const InsertPageChoice& choice)
{
    CObjectView* pView = GetActiveView();
    if (!pView || choice.count < 1)
        return;
    // This list begins with the entry for no master, so it is never empty and the clamped index
    // below is valid. choice.master counts its entries, not m_masters: a two-page master is one
    // entry.
    std::vector<PageThumbnail> masters;
    GetPageThumbnails(masters, 1);
    const int entry = std::max(0, std::min(choice.master, static_cast<int>(masters.size()) - 1));
    const CString masterName = masters[entry].name;
    const int count = CountOf(m_pages);
    // The dialog refuses a number below 1; one from elsewhere must not insert before the start.
    const int pageNumber = std::max(1, std::min(choice.pageNumber, count));
    const int base = pageNumber - 1;
    int insertAt = base;
    // For page 3 of 5 the base is 2: before gives index 2, after gives 3, at the start gives 0,
    // and the remaining choice appends at 5.
    switch (choice.position) {
    case InsertPageChoice::kBeforePage: insertAt = base; break;
    case InsertPageChoice::kAfterPage: insertAt = base + 1; break;
    case InsertPageChoice::kAtStart: insertAt = 0; break;
    default: insertAt = count; break;
    }
    auto* pRecord = MakeUndoRecord<CUndoInsertPage>(*this, CCurrentTool::Get(), CObjectView::SelectionHint(pView));
    pRecord->m_nPreviousPage = m_nCurrentPage;
    pRecord->m_nInsertAt = std::max(0, std::min(insertAt, count));
    pRecord->m_nCount = choice.count;
    pRecord->m_strMasterName = masterName;
    pRecord->m_bPageMaster = 0;
    // RedoInsertPage uses m_rcPage only for single pages; for kind 2 it works out the rectangle of
    // each page from the side its index falls on.
    pRecord->m_nKind = m_bFacingPages ? 2 : 1;
    if (!m_bFacingPages) {
        CPage* pCurrent = GetCurrentPage();
        pRecord->m_rcPage = pCurrent ? pCurrent->GetRect() : MakePageRect(GetPageOrigin(m_sizePage.cx, m_sizePage.cy, FALSE), m_sizePage);
    } else {
        const CPoint origin = GetPageOrigin(m_sizePage.cx, m_sizePage.cy, TRUE);
        pRecord->m_rcPage = IsLeftPage(m_nCurrentPage) ? MakePageRect(origin, m_sizePage) : MakeRightPageRect(origin, m_sizePage);
    }
    m_undoStack.Push(pRecord);
    RedoInsertPage(pRecord);
    ReloadVisiblePictures();
}

// With facing pages an insertion can turn left pages into right ones. Objects are measured from
// the left page's corner, so those on a right page stand one page width further along and must be
// shifted whenever their page changes side.
void CTelvaDoc::RedoInsertPage(CUndoInsertPage* pRecord)
{
    CObjectView* pView = GetActiveView();
    const int insertAt = std::max(0, std::min(pRecord->m_nInsertAt, CountOf(m_pages)));
    if (pRecord->m_nKind != 2) {
        for (int i = 0; i < pRecord->m_nCount; ++i)
            m_pages.InsertAt(insertAt + i, NewPage(pRecord->m_rcPage, 1, pRecord->m_strMasterName));
    } else {
        const int width = m_sizePage.cx;
        const CPoint origin = GetPageOrigin(m_sizePage.cx, m_sizePage.cy, TRUE);
        const CRect left = MakePageRect(origin, m_sizePage);
        const CRect right = MakeRightPageRect(origin, m_sizePage);
        // The following pages are set aside with their objects brought to left-page coordinates.
        // At a width of 6000, inserting one page at 1 takes an object at 7000 on old page 2 to
        // 1000; its page becomes index 3, a left page, and it stays there.
        CObArray later;
        for (int i = insertAt; i < CountOf(m_pages); ++i) {
            CPage* pPage = static_cast<CPage*>(m_pages[i]);
            // i is still the old index here, so this asks which side the page stood on before the
            // insertion.
            if (!IsLeftPage(i))
                pPage->OffsetObjects(-width, 0);
            later.Add(pPage);
        }
        // Shortening a CObArray drops pointers without deleting the pages; later still holds them.
        m_pages.SetSize(insertAt);
        for (int i = 0; i < pRecord->m_nCount; ++i) {
            // Pages are appended, so the current count is the index the next one will get.
            const int index = CountOf(m_pages);
            m_pages.Add(NewPage(IsLeftPage(index) ? left : right, 2, pRecord->m_strMasterName));
        }
        for (INT_PTR i = 0; i < later.GetSize(); ++i) {
            CPage* pPage = static_cast<CPage*>(later[i]);
            const int index = CountOf(m_pages);
            // Now the new index decides: old page 1 becomes index 2, a right page, and its object
            // at 1000 moves to 7000. When the number of inserted pages is even, the two shifts
            // cancel out.
            if (!IsLeftPage(index))
                pPage->OffsetObjects(width, 0);
            const CRect& rect = IsLeftPage(index) ? left : right;
            pPage->SetRect(rect.left, rect.top, rect.right, rect.bottom);
            m_pages.Add(pPage);
        }
    }
    EmptySelection(pView);
    EndPageChange(*this, pView);
}

// Reverses RedoInsertPage. The pages taken out are deleted, since a later redo builds new ones
// from the record.
void CTelvaDoc::RemoveInsertedPages(int nInsertAt, int nCount, int nKind)
{
    const int width = m_sizePage.cx;
    // Both values are clamped, the start first, because the count is limited by what remains after
    // it.
    nInsertAt = std::max(0, std::min(nInsertAt, CountOf(m_pages)));
    nCount = std::max(0, std::min(nCount, CountOf(m_pages) - nInsertAt));
    if (nKind == 2) {
        // The pages after the block first take left-page places by the side they stand on now.
        for (int i = nInsertAt + nCount; i < CountOf(m_pages); ++i)
            if (!IsLeftPage(i))
                static_cast<CPage*>(m_pages[i])->OffsetObjects(-width, 0);
    }
    for (int i = 0; i < nCount; ++i) {
        // The index stays the same on each round: RemoveAt closes the gap and brings the next page
        // of the block to nInsertAt.
        delete static_cast<CPage*>(m_pages[nInsertAt]);
        m_pages.RemoveAt(nInsertAt);
    }
    if (nKind == 2) {
        // The second half of the shift, with indices as they are after the removal: pages that now
        // fall on the right get their width back.
        for (int i = nInsertAt; i < CountOf(m_pages); ++i)
            if (!IsLeftPage(i))
                static_cast<CPage*>(m_pages[i])->OffsetObjects(width, 0);
        PlacePagesFrom(nInsertAt);
    }
}

// Sets the rectangles of the pages and leaves their objects alone, so callers shift those
// separately. m_bFacingPages and m_sizePage must already have their final values.
void CTelvaDoc::PlacePagesFrom(int nIndex)
{
    const CPoint single = GetPageOrigin(m_sizePage.cx, m_sizePage.cy, FALSE);
    const CPoint spread = GetPageOrigin(m_sizePage.cx, m_sizePage.cy, TRUE);
    for (int i = std::max(0, nIndex); i < CountOf(m_pages); ++i) {
        const CRect rect = !m_bFacingPages ? MakePageRect(single, m_sizePage)
                           : IsLeftPage(i) ? MakePageRect(spread, m_sizePage)
                                           : MakeRightPageRect(spread, m_sizePage);
        PageIn(m_pages, i)->SetRect(rect.left, rect.top, rect.right, rect.bottom);
    }
}

void CTelvaDoc::OnUpdatePageInsert(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bMasterMode);
}

void CTelvaDoc::OnPageDelete()
{
    CObjectView* pView = GetActiveView();
    if (!pView)
        return;
    pView->ResetTool();
    pView->EndToolMode();
    UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    if (m_bMasterMode) {
        auto* pRecord = MakeUndoRecord<CUndoDeletePageRecord>(*this, CCurrentTool::Get(),
                                                              CObjectView::SelectionHint(pView));
        // A one-page master occupies just one slot of the spread, so whichever slot is filled
        // names it.
        CPage* pMaster = m_masterSpread.left ? m_masterSpread.left : m_masterSpread.right;
        if (!pMaster)
            pMaster = GetCurrentPage();
        if (!pMaster) {
            // The record has not been pushed yet, so nothing else would delete it.
            delete pRecord;
            return;
        }
        pRecord->m_strName = pMaster->m_strName;
        pRecord->m_strMasterName = pMaster->m_strMasterName;
        pRecord->m_bPageMaster = 1;
        pRecord->m_nKind = m_masterSpread.twoPage ? 2 : 1;
        // RedoDeleteMaster finds the masters by these indices. For kind 2 it uses both; otherwise
        // it looks at the left index first and turns to the right one when the left is negative.
        if (pRecord->m_nKind == 2) {
            pRecord->m_nLeftIndex = GetMasterIndex(m_masterSpread.left);
            pRecord->m_nRightIndex = GetMasterIndex(m_masterSpread.right);
        } else if (m_masterSpread.left || !m_masterSpread.right) {
            pRecord->m_nLeftIndex = GetMasterIndex(pMaster);
        } else {
            pRecord->m_nRightIndex = GetMasterIndex(pMaster);
        }
        m_undoStack.Push(pRecord);
        RedoDeleteMaster(pRecord);
        ReloadVisiblePictures();
        return;
    }
    // A document keeps at least one page; RedoDeletePage makes the same test for calls that come
    // from elsewhere.
    if (CountOf(m_pages) < 2)
        return;
    EmptySelection(pView);
    // This may push an undo record of its own before the one for the deletion, so undoing brings
    // back the page first and the old split of the objects after it.
    if (m_bFacingPages)
        ResplitSpreadObjects(m_nCurrentPage);
    auto* pRecord = MakeUndoRecord<CUndoDeletePage>(*this, CCurrentTool::Get(), CObjectView::SelectionHint(pView));
    m_undoStack.Push(pRecord);
    RedoDeletePage(pRecord);
    ReloadVisiblePictures();
    if (pView)
        pView->CenterPage(m_nCurrentPage, 0);
}

void CTelvaDoc::RedoDeletePage(CUndoDeletePage* pRecord)
{
    CObjectView* pView = GetActiveView();
    EmptySelection(pView);
    const int index = pRecord->m_nPage;
    CPage* pPage = PageIn(m_pages, index);
    if (!pPage || CountOf(m_pages) < 2)
        return;
    // The page that followed moves into the freed index and becomes current; deleting the last
    // page falls back to the one before. Of five pages, deleting index 2 shows 2 again and
    // deleting 4 shows 3.
    const int newCurrent = index == CountOf(m_pages) - 1 ? index - 1 : index;
    pRecord->m_strName = pPage->m_strName;
    pRecord->m_strMasterName = pPage->m_strMasterName;
    pRecord->m_bPageMaster = pPage->m_bMaster;
    pRecord->m_nKind = m_bFacingPages ? pPage->m_nKind : 1;
    // The snapshot and the names above must be taken while the page exists; it is deleted a few
    // lines below.
    pRecord->m_snapshot.Take(pView, pPage);
    if (m_bFacingPages) {
        const int width = m_sizePage.cx;
        // Removing one page makes each later page change sides. i is the index before the removal:
        // a left page becomes a right one and its objects move right by a page width, a right
        // page's objects move left.
        for (int i = index + 1; i < CountOf(m_pages); ++i)
            static_cast<CPage*>(m_pages[i])->OffsetObjects(IsLeftPage(i) ? width : -width, 0);
    }
    m_pages.RemoveAt(index);
    delete pPage;
    if (m_bFacingPages)
        PlacePagesFrom(index);
    // Page mode is set before SetCurrentPage because newCurrent is an index into m_pages.
    m_bMasterMode = FALSE;
    SetCurrentPage(newCurrent);
    EndPageChange(*this, pView);
}

void CTelvaDoc::OnUpdatePageDelete(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bMasterMode && CountOf(m_pages) >= 2);
}

void CTelvaDoc::OnUpdatePagesDeletePage(CCmdUI* pCmdUI)
{
    // Differs from OnUpdatePageDelete in master mode: that one is disabled there, this one is
    // enabled as long as a master exists, matching the master branch of OnPageDelete.
    pCmdUI->Enable(m_bMasterMode ? CountOf(m_masters) >= 1 : CountOf(m_pages) >= 2);
}

// ---- Navigation --------------------------------------------------------------------------------------

void CTelvaDoc::OnPageFirst()
{
    CObjectView* pView = GetActiveView();
    if (!pView)
        return;
    pView->EndToolMode();
    UpdateAllViews(nullptr, ViewUpdateHint::kClearSelection, nullptr);
    EmptySelection(pView);
    // On the first page already, the pictures are not reloaded and nothing is redrawn; the view is
    // still centred below.
    if (m_nCurrentPage != 0) {
        m_nCurrentPage = 0;
        EmptySelection(pView);
        ReloadVisiblePictures();
        UpdateAllViews(nullptr, ViewUpdateHint::kRedrawAll, nullptr);
        Services().SelectPanelPage(m_nCurrentPage);
    }
    pView->CenterPage(m_nCurrentPage, m_bMasterMode ? 1 : 0);
    pView->UpdateStatusPane(1);
}

void CTelvaDoc::OnUpdatePageFirst(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bMasterMode && m_nCurrentPage != 0);
}

void CTelvaDoc::OnPageLast()
{
    CObjectView* pView = GetActiveView();
    if (!pView)
        return;
    pView->EndToolMode();
    UpdateAllViews(nullptr, ViewUpdateHint::kClearSelection, nullptr);
    // Counts the masters when they are being edited. The lower limit gives index 0 for an empty
    // array instead of -1.
    const int last = std::max(0, CountOf(m_bMasterMode ? m_masters : m_pages) - 1);
    if (m_nCurrentPage != last) {
        m_nCurrentPage = last;
        EmptySelection(pView);
        ReloadVisiblePictures();
        UpdateAllViews(nullptr, ViewUpdateHint::kRedrawAll, nullptr);
        pView->CenterPage(m_nCurrentPage, m_bMasterMode ? 1 : 0);
    }
    Services().SelectPanelPage(m_nCurrentPage);
    pView->UpdateStatusPane(1);
}

void CTelvaDoc::OnUpdatePageLast(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bMasterMode && CountOf(m_pages) > 1 && m_nCurrentPage != CountOf(m_pages) - 1);
}

void CTelvaDoc::OnPageNext()
{
    CObjectView* pView = GetActiveView();
    if (!pView)
        return;
    pView->EndToolMode();
    UpdateAllViews(nullptr, ViewUpdateHint::kClearSelection, nullptr);
    EmptySelection(pView);
    SetCurrentPage(m_nCurrentPage + 1);
    // The active view is invalidated directly and then named as the sender, which UpdateAllViews
    // leaves out, so the other views get the redraw hint. The other navigation methods that pass
    // the view as sender work the same way.
    pView->InvalidateAll(TRUE);
    ReloadVisiblePictures();
    UpdateAllViews(CObjectView::AsFrameworkView(pView), ViewUpdateHint::kRedrawAll, nullptr);
    Services().SelectPanelPage(m_nCurrentPage);
    pView->CenterPage(m_nCurrentPage, m_bMasterMode ? 1 : 0);
    pView->UpdateStatusPane(1);
}

// The last page has no successor, so the command is disabled there and OnPageNext can simply add
// 1.
void CTelvaDoc::OnUpdatePageNext(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bMasterMode && m_nCurrentPage < CountOf(m_pages) - 1);
}

void CTelvaDoc::OnPagePrevious()
{
    CObjectView* pView = GetActiveView();
    if (!pView)
        return;
    pView->EndToolMode();
    UpdateAllViews(nullptr, ViewUpdateHint::kClearSelection, nullptr);
    // Clamped at both ends: from page 0 it stays at 0, and an index beyond the array comes back to
    // the last page.
    m_nCurrentPage = std::max(0, std::min(m_nCurrentPage - 1, CountOf(m_pages) - 1));
    pView->InvalidateAll(TRUE);
    ReloadVisiblePictures();
    UpdateAllViews(CObjectView::AsFrameworkView(pView), ViewUpdateHint::kRedrawAll, nullptr);
    Services().SelectPanelPage(m_nCurrentPage);
    pView->CenterPage(m_nCurrentPage, m_bMasterMode ? 1 : 0);
    pView->UpdateStatusPane(1);
}

void CTelvaDoc::OnUpdatePagePrevious(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bMasterMode && m_nCurrentPage > 0);
}

// Takes a number counted from 1. One above the page count leads to the last page: 99 in a document
// of five gives index 4. When that page is already current nothing happens, and tool and selection
// stay.
void CTelvaDoc::GoToPageNumber(int nNumber)
{
    CObjectView* pView = GetActiveView();
    const int target = std::min(nNumber, CountOf(m_pages)) - 1;
    if (target == m_nCurrentPage || !pView)
        return;
    if (pView)
        pView->EndToolMode();
    UpdateAllViews(nullptr, ViewUpdateHint::kClearSelection, nullptr);
    EmptySelection(pView);
    SetCurrentPage(target);
    pView->InvalidateAll(TRUE);
    ReloadVisiblePictures();
    UpdateAllViews(CObjectView::AsFrameworkView(pView), ViewUpdateHint::kRedrawAll, nullptr);
    if (pView)
        pView->CenterPage(m_nCurrentPage, 0);
    Services().SelectPanelPage(m_nCurrentPage);
    if (pView)
        pView->UpdateStatusPane(1);
}

void CTelvaDoc::OnUpdatePageGoto(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bMasterMode && CountOf(m_pages) >= 1);
}

void CTelvaDoc::GoToPage(int nIndex)
{
    CObjectView* pView = GetActiveView();
    // Remembered before EndToolMode, which can switch to another tool. If text was being edited,
    // ChangeTool below brings the text tool back on the new page.
    const int tool = CCurrentTool::Get();
    if (pView)
        pView->EndToolMode();
    EmptySelection(pView);
    SetCurrentPage(nIndex);
    if (pView) {
        pView->InvalidateAll(TRUE);
        UpdateAllViews(CObjectView::AsFrameworkView(pView), ViewUpdateHint::kRedrawAll, nullptr);
        if (tool == CCurrentTool::kEditTextTool && CCurrentTool::Get() != tool)
            pView->ChangeTool(CCurrentTool::Get(), tool);
    } else {
        // Without an active view there is no sender to leave out, so every view gets the hint.
        UpdateAllViews(nullptr, ViewUpdateHint::kRedrawAll, nullptr);
    }
    if (pView)
        pView->UpdateStatusPane(1);
    Services().RefreshPagesPanel(this);
}

void CTelvaDoc::ShowThumbnailEntry(int bMaster, int nIndex, const PageThumbnail& entry, CObjectView* pView)
{
    // Both flags are reduced to true or false before comparing, since a BOOL or int may hold other
    // non-zero values. An entry already shown is just redrawn: selection, master spread and page
    // origin stay.
    const BOOL same = (bMaster != 0) == (m_bMasterMode != FALSE) && nIndex == m_nCurrentPage;
    if (!same) {
        if (pView)
            pView->EndToolMode();
        EmptySelection(pView);
        m_bMasterMode = bMaster != 0;
        SetCurrentPage(nIndex);
    }
    if (pView) {
        pView->InvalidateAll(TRUE);
        UpdateAllViews(CObjectView::AsFrameworkView(pView), ViewUpdateHint::kRedrawAll, nullptr);
    }
    if (pView) {
        pView->UpdateStatusPane(1);
        // The selection was emptied with the page change: its pane must not keep the old one.
        pView->UpdateStatusPane(3);
    }
    if (same)
        return;
    // Fills the spread from the entry's indices. For one page just one slot is set and the other
    // is cleared, so no half of the spread shown before remains.
    if (m_bMasterMode) {
        m_masterSpread.twoPage = entry.kind == 2;
        m_masterSpread.valid = 1;
        if (entry.kind == 2) {
            m_masterSpread.left = PageIn(m_masters, entry.leftIndex);
            m_masterSpread.right = PageIn(m_masters, entry.rightIndex);
        } else if (entry.rightIndex < 0) {
            m_masterSpread.left = PageIn(m_masters, entry.leftIndex);
            m_masterSpread.right = nullptr;
        } else {
            m_masterSpread.right = PageIn(m_masters, entry.rightIndex);
            m_masterSpread.left = nullptr;
        }
    }
    // For a master the entry decides where the page stands, not the document's setting: a one-page
    // master is centred even in a document with facing pages.
    const BOOL twoPage = m_bMasterMode ? entry.kind == 2 : m_bFacingPages;
    m_ptPageOrigin = GetPageOrigin(m_sizePage.cx, m_sizePage.cy, twoPage);
    if (pView)
        pView->CenterPage(m_nCurrentPage, m_bMasterMode ? 1 : 0);
}

// Builds one entry for each thumbnail, so a spread is a single entry with two indices. An index of
// -1 marks a side without a page. Entries are appended to what list already holds.
void CTelvaDoc::GetPageThumbnails(std::vector<PageThumbnail>& list, int bMaster) const
{
    auto entry = [](int master, int kind, const CString& name, const CString& left, const CString& right, int l, int r) {
        PageThumbnail t;
        t.master = master;
        t.kind = kind;
        t.name = name;
        t.leftLabel = left;
        t.rightLabel = right;
        t.leftIndex = l;
        t.rightIndex = r;
        return t;
    };
    const CString none;
    if (bMaster) {
        // Comes first so that entry 0 means no master. InsertPages and ApplyMasterToPageRange take
        // indices into this list.
        list.push_back(entry(1, 1, CPage::kNoMaster, none, none, -1, 0));
        // The step depends on the kind: a two-page master takes two neighbouring places in
        // m_masters, a one-page master one.
        for (int i = 0; i < CountOf(m_masters);) {
            const CPage* pMaster = PageIn(m_masters, i);
            if (pMaster->m_nKind == 2) {
                list.push_back(entry(1, 2, pMaster->m_strName, none, none, i, i + 1));
                i += 2;
            } else {
                list.push_back(entry(1, 1, pMaster->m_strName, none, none, -1, i));
                i += 1;
            }
        }
        return;
    }
    if (!m_bFacingPages) {
        for (int i = 0; i < CountOf(m_pages); ++i) {
            const CPage* pPage = PageIn(m_pages, i);
            list.push_back(entry(0, 1, pPage->m_strName, none, pPage->m_strMasterName, -1, i));
        }
        return;
    }
    const CPage* pFirst = PageIn(m_pages, 0);
    if (!pFirst)
        return;
    list.push_back(entry(0, 1, pFirst->m_strName, none, pFirst->m_strMasterName, -1, 0));
    // Four pages give three entries: page 0 alone on the right, the spread 1-2, and page 3 alone
    // on the left with a right index of -1.
    for (int i = 1; i < CountOf(m_pages); i += 2) {
        const CPage* pLeft = PageIn(m_pages, i);
        const CPage* pRight = PageIn(m_pages, i + 1);
        if (pRight)
            list.push_back(entry(0, 2, pFirst->m_strName, pLeft->m_strMasterName, pRight->m_strMasterName, i, i + 1));
        else
            list.push_back(entry(0, 1, pFirst->m_strName, pLeft->m_strMasterName, none, i, -1));
    }
}

// ---- Masters -------------------------------------------------------------------------------------------

BOOL CTelvaDoc::IsMasterNameFree(const CString& name) const
{
    for (int i = 0; i < CountOf(m_masters); ++i)
        if (PageIn(m_masters, i)->m_strName == name)
            return FALSE;
    return TRUE;
}

BOOL CTelvaDoc::AddNewMaster(const CString& prefix, const CString& name, int nPages)
{
    // The prefix B and the name Master give B-Master. An empty prefix is replaced by the letter
    // from GetNewMasterLetter. A name already taken returns FALSE before anything has changed.
    const CString fullName = (prefix.IsEmpty() ? GetNewMasterLetter() : prefix) + "-" + name;
    if (!IsMasterNameFree(fullName))
        return FALSE;
    auto* pRecord = MakeUndoRecord<CUndoNewMaster>(*this, CCurrentTool::Get(),
                                                   CObjectView::SelectionHint(GetActiveView()));
    pRecord->m_nKind = nPages >= 2 ? 2 : 1;
    pRecord->m_strName = fullName;
    AddMasterPage(pRecord);
    m_undoStack.Push(pRecord);
    // A master is part of the document: closing it unsaved would lose the master.
    SetModifiedFlag(TRUE);
    return TRUE;
}

// The two halves are added next to each other, left first, under one name. GetPageThumbnails,
// IsLeftMaster and AssignSpreadObjects depend on that order.
void CTelvaDoc::AddMasterPage(CUndoNewMaster* pRecord)
{
    const CRect rect = MakePageRect(GetPageOrigin(m_sizePage.cx, m_sizePage.cy, m_bFacingPages), m_sizePage);
    if (pRecord->m_nKind == 2) {
        CRect right = rect;
        right.OffsetRect(m_sizePage.cx, 0);
        m_masters.Add(NewMaster(rect, 2, pRecord->m_strName));
        m_masters.Add(NewMaster(right, 2, pRecord->m_strName));
    } else {
        m_masters.Add(NewMaster(rect, 1, pRecord->m_strName));
    }
    Services().RefreshPagesPanel(this);
}

BOOL CTelvaDoc::RemoveNewMaster(const CString& name, int nKind)
{
    // Names are unique, so the masters carrying it are the ones the record added; from the end,
    // so that the pair goes and nothing before it.
    int left = nKind == 2 ? 2 : 1;
    BOOL found = FALSE;
    for (int i = CountOf(m_masters) - 1; i >= 0 && left > 0; --i) {
        CPage* pMaster = PageIn(m_masters, i);
        if (pMaster->m_strName != name)
            continue;
        // The spread points at the masters themselves, so it is cleared before one of them is
        // deleted; otherwise it would keep a pointer to a freed page.
        if (m_masterSpread.left == pMaster || m_masterSpread.right == pMaster)
            m_masterSpread = MasterSpread();
        m_masters.RemoveAt(i);
        delete pMaster;
        --left;
        found = TRUE;
    }
    return found;
}

void CTelvaDoc::ApplyMasterToPageRange(const CString& pages, int nEntry)
{
    CObjectView* pView = GetActiveView();
    std::vector<PageThumbnail> masters;
    GetPageThumbnails(masters, 1);
    if (nEntry < 0 || nEntry >= static_cast<int>(masters.size()))
        return;
    const PageThumbnail& chosen = masters[nEntry];
    CDWordArray flags;
    // SetSize fills the new elements with zero, so pages that ParsePageRange does not mark stay
    // unflagged.
    flags.SetSize(CountOf(m_pages));
    CDrawUtils::ParsePageRange(pages, flags, CountOf(m_pages));
    ValidateCurrentPage();
    auto* pRecord = MakeUndoRecord<CUndoApplyMaster>(*this, CCurrentTool::Get(), CObjectView::SelectionHint(pView));
    m_undoStack.Push(pRecord);
    // The kind of the chosen entry is passed along and written to the flagged pages too;
    // ApplyMasterToSelectedPages passes -1 and leaves their kind as it is.
    ApplyMasterToPages(*this, pRecord, flags, chosen.name, chosen.kind);
    SetModifiedFlag(TRUE);
    UpdateAllViews(nullptr, ViewUpdateHint::kRedrawAll, nullptr);
    if (pView)
        pView->UpdateStatusPane(1);
}

// nMaster is an index into m_masters, not an entry of the thumbnail list as in
// ApplyMasterToPageRange. For a two-page master either half will do, since both carry the name.
// With bNone set nMaster is ignored.
void CTelvaDoc::ApplyMasterToSelectedPages(int nMaster, const CDWordArray& flags, BOOL bNone)
{
    CPage* pMaster = PageIn(m_masters, nMaster);
    if (!bNone && !pMaster)
        return;
    const CString name = bNone ? CString(CPage::kNoMaster) : pMaster->m_strName;
    BOOL any = FALSE;
    // Flags beyond the last page are not looked at, so they cannot make an empty request seem to
    // change something.
    for (int i = 0; i < CountOf(m_pages) && i < flags.GetSize(); ++i)
        any = any || flags[i] != 0;
    // A request that changes no page leaves no record that would clear the redo array.
    if (!any)
        return;
    CObjectView* pView = GetActiveView();
    ValidateCurrentPage();
    auto* pRecord = MakeUndoRecord<CUndoApplyMaster>(*this, CCurrentTool::Get(), CObjectView::SelectionHint(pView));
    m_undoStack.Push(pRecord);
    ApplyMasterToPages(*this, pRecord, flags, name, -1);
    SetModifiedFlag(TRUE);
    UpdateAllViews(nullptr, ViewUpdateHint::kRedrawAll, nullptr);
    if (pView)
        pView->UpdateStatusPane(1);
}

void CTelvaDoc::RedoDeleteMaster(CUndoDeletePageRecord* pRecord)
{
    CObjectView* pView = GetActiveView();
    if (pView)
        pView->EndToolMode();
    EmptySelection(pView);
    // Emptied first because a redo uses the same record again. It then gets one entry for each
    // page, marking those that used the master and lose it here.
    pRecord->m_users.RemoveAll();
    for (int i = 0; i < CountOf(m_pages); ++i) {
        CPage* pPage = PageIn(m_pages, i);
        const BOOL user = pPage->m_strMasterName == pRecord->m_strName;
        pRecord->m_users.Add(user ? 1 : 0);
        if (user)
            pPage->m_strMasterName = CPage::kNoMaster;
    }
    auto take = [&](CPageSnapshot& snapshot, int nIndex) {
        CPage* pMaster = PageIn(m_masters, nIndex);
        if (!pMaster)
            return;
        // The order is fixed: the snapshot reads the master, the array lets go of it, and then it
        // is deleted. An index without a master is passed over.
        snapshot.Take(pView, pMaster);
        m_masters.RemoveAt(nIndex);
        delete pMaster;
    };
    if (pRecord->m_nKind == 2) {
        // The higher index first, so that the lower one still names its master.
        if (pRecord->m_nRightIndex > pRecord->m_nLeftIndex) {
            // With the left half at 2 and the right at 3, taking 3 first leaves 2 in place; the
            // other way round, the right half would have slid down to 2.
            take(pRecord->m_right, pRecord->m_nRightIndex);
            take(pRecord->m_left, pRecord->m_nLeftIndex);
        } else {
            take(pRecord->m_left, pRecord->m_nLeftIndex);
            take(pRecord->m_right, pRecord->m_nRightIndex);
        }
    } else if (pRecord->m_nLeftIndex >= 0) {
        take(pRecord->m_left, pRecord->m_nLeftIndex);
    } else {
        take(pRecord->m_right, pRecord->m_nRightIndex);
    }
    // The spread may still point at the masters just deleted. Editing goes back to the document's
    // first page.
    m_masterSpread = MasterSpread();
    m_bMasterMode = FALSE;
    m_nCurrentPage = 0;
    SetModifiedFlag(TRUE);
    UpdateAllViews(nullptr, ViewUpdateHint::kRedrawAll, nullptr);
    if (pView)
        pView->UpdateStatusPane(1);
    ValidateCurrentPage();
    if (pView)
        pView->CenterPage(0, 0);
    Services().RefreshPagesPanel(this);
}

// ---- Document Setup ----------------------------------------------------------------------------------

DocumentSetupRecord CTelvaDoc::GetDocumentSetup() const
{
    DocumentSetupRecord setup;
    setup.pageCount = CountOf(m_pages);
    setup.pageSize = m_sizePage;
    setup.margins = m_rcMargins;
    setup.columns = m_nColumns;
    setup.gutter = m_nGutter;
    setup.facing = m_bFacingPages ? 1 : 0;
    // Orientation is derived from the size, not stored: 12240 by 15840 gives 0, and so does a
    // square page.
    setup.landscape = m_sizePage.cy < m_sizePage.cx ? 1 : 0;
    return setup;
}

DocumentSetupValues CTelvaDoc::GetDocumentSetupValues() const
{
    const DocumentSetupRecord old = GetDocumentSetup();
    DocumentSetupValues values;
    // The cast comes before the division, which would otherwise drop the fraction: 12240 twips are
    // 8.5 inches, not 8.
    values.width = static_cast<double>(m_sizePage.cx) / kTwipsPerInch;
    values.height = static_cast<double>(m_sizePage.cy) / kTwipsPerInch;
    values.left = static_cast<double>(m_rcMargins.left) / kTwipsPerInch;
    values.top = static_cast<double>(m_rcMargins.top) / kTwipsPerInch;
    values.right = static_cast<double>(m_rcMargins.right) / kTwipsPerInch;
    values.bottom = static_cast<double>(m_rcMargins.bottom) / kTwipsPerInch;
    values.gutter = static_cast<double>(m_nGutter) / kTwipsPerInch;
    values.columns = m_nColumns;
    values.facing = old.facing;
    values.landscape = old.landscape;
    return values;
}

void CTelvaDoc::ChangeDocumentSetup(const DocumentSetupValues& values)
{
    const DocumentSetupRecord old = GetDocumentSetup();
    DocumentSetupRecord setup;
    setup.pageCount = old.pageCount;
    setup.pageSize = CSize(ToTwips(values.width), ToTwips(values.height));
    setup.margins = CRect(ToTwips(values.left), ToTwips(values.top), ToTwips(values.right), ToTwips(values.bottom));
    setup.columns = values.columns;
    setup.gutter = ToTwips(values.gutter);
    setup.facing = values.facing ? 1 : 0;
    setup.landscape = old.landscape;
    auto* pRecord = MakeUndoRecord<CUndoDocumentSetup>(*this, CCurrentTool::Get(),
                                                       CObjectView::SelectionHint(GetActiveView()));
    // Both states go into the record, because ApplyDocumentSetup overwrites the old values and
    // makes no record of its own.
    pRecord->m_old = old;
    pRecord->m_new = setup;
    m_undoStack.Push(pRecord);
    ApplyDocumentSetup(setup);
}

// ResizePages and the two conversions read the old page size from m_sizePage and the new one from
// setup, so m_sizePage is assigned only after they have run. Margins, columns and gutter move no
// objects and are stored straight away.
void CTelvaDoc::ApplyDocumentSetup(const DocumentSetupRecord& setup)
{
    m_rcMargins = setup.margins;
    m_nColumns = setup.columns;
    m_nGutter = setup.gutter;
    const BOOL facing = setup.facing != 0;
    const BOOL resized = setup.pageSize != m_sizePage;
    if (facing != (m_bFacingPages != FALSE)) {
        // When both the size and the facing choice change, the objects are first adapted to the
        // new size and then converted.
        if (resized)
            ResizePages(setup);
        if (!facing) {
            ConvertToSinglePages(setup);
            m_bFacingPages = FALSE;
            m_sizePage = setup.pageSize;
            m_ptPageOrigin = CPoint((m_sizePasteboard.cx - m_sizePage.cx) / 2, (m_sizePasteboard.cy - m_sizePage.cy) / 2);
        } else {
            ConvertToFacingPages(setup);
            m_bFacingPages = TRUE;
            m_sizePage = setup.pageSize;
            m_ptPageOrigin = CPoint(m_sizePasteboard.cx / 2 - m_sizePage.cx, (m_sizePasteboard.cy - m_sizePage.cy) / 2);
        }
        m_nCurrentPage = 0;
        m_bMasterMode = FALSE;
        m_rcPasteboard = CRect(0, 0, m_sizePasteboard.cx, m_sizePasteboard.cy);
        // The pasteboard rectangle is expressed from the page corner. A pasteboard of 20000 by
        // 20000 with the page origin at (7000,6000) runs from (-7000,-6000) to (13000,14000).
        m_rcPasteboard.OffsetRect(-m_ptPageOrigin.x, -m_ptPageOrigin.y);
    } else if (resized) {
        ResizePages(setup);
        m_nCurrentPage = 0;
        m_bMasterMode = FALSE;
        m_sizePage = setup.pageSize;
        m_ptPageOrigin = GetPageOrigin(m_sizePage.cx, m_sizePage.cy, m_bFacingPages);
        m_rcPasteboard = CRect(0, 0, m_sizePasteboard.cx, m_sizePasteboard.cy);
        m_rcPasteboard.OffsetRect(-m_ptPageOrigin.x, -m_ptPageOrigin.y);
    }
    // The pages' own rectangles follow the page size and the choice of facing pages.
    PlacePagesFrom(0);
    m_masterSpread = MasterSpread();
    Services().RefreshPagesPanel(this);
    SetModifiedFlag(TRUE);
    UpdateAllViews(nullptr, ViewUpdateHint::kRedrawAll, nullptr);
    CObjectView* pView = GetActiveView();
    EmptySelection(pView);
    if (pView)
        pView->UpdateStatusPane(1);
}

void CTelvaDoc::ResizePages(const DocumentSetupRecord& setup)
{
    const int W = m_sizePage.cx;
    const int H = m_sizePage.cy;
    const int W2 = setup.pageSize.cx;
    const int H2 = setup.pageSize.cy;
    if (setup.facing) {
        const CPoint origin = GetPageOrigin(W2, H2, TRUE);
        const CRect left = MakePageRect(origin, setup.pageSize);
        const CRect right = MakeRightPageRect(origin, setup.pageSize);
        // The area of both old pages, measured from the left page's corner; objects are sorted by
        // whether they touch it or lie beside it.
        const CRect spread(0, 0, 2 * W, H);
        for (int i = 0; i < CountOf(m_pages); ++i) {
            CPage* pPage = PageIn(m_pages, i);
            const BOOL rightPage = !IsLeftPage(i);
            for (POSITION pos = pPage->m_objects.GetHeadPosition(); pos;) {
                CTelvaObj* pObj = static_cast<CTelvaObj*>(pPage->m_objects.GetNext(pos));
                const CRect bounds = pObj->m_rcBounds;
                // When the width grows from 6000 to 7000, an object at 6500 on the right page
                // moves to 7500 and keeps its distance from the spine; one on the left page stays.
                if (Intersects(bounds, spread)) {
                    if (rightPage)
                        pObj->Offset(W2 - W, 0);
                } else if (bounds.left >= spread.right) {
                    // Both pages have grown, so an object right of the spread moves by twice the
                    // difference: from 12500 to 14500 in the same example, still 500 from the
                    // edge.
                    pObj->Offset(2 * (W2 - W), 0);
                } else if (bounds.top >= spread.bottom) {
                    pObj->Offset(0, 2 * (H2 - H));
                }
            }
            const CRect& rect = rightPage ? right : left;
            pPage->SetRect(rect.left, rect.top, rect.right, rect.bottom);
        }
        // Two-page masters are stored left then right, so the flag alternates between the
        // rectangles. One-page masters get the left one and do not disturb the alternation.
        BOOL first = TRUE;
        for (int i = 0; i < CountOf(m_masters); ++i) {
            CPage* pMaster = PageIn(m_masters, i);
            CRect rect = left;
            if (pMaster->m_nKind == 2) {
                rect = first ? left : right;
                first = !first;
            }
            pMaster->SetRect(rect.left, rect.top, rect.right, rect.bottom);
        }
        m_ptPageOrigin = origin;
        return;
    }
    const CRect page(0, 0, W, H);
    const CRect rect = MakePageRect(GetPageOrigin(W2, H2, TRUE), setup.pageSize);
    for (int i = 0; i < CountOf(m_pages); ++i) {
        CPage* pPage = PageIn(m_pages, i);
        for (POSITION pos = pPage->m_objects.GetHeadPosition(); pos;) {
            CTelvaObj* pObj = static_cast<CTelvaObj*>(pPage->m_objects.GetNext(pos));
            const CRect bounds = pObj->m_rcBounds;
            // The page corner is the fixed point, so what touches the page stays. An object right
            // of it moves by the change in width and one below it by the change in height, which
            // keeps their distance from the page.
            if (Intersects(bounds, page))
                continue;
            if (bounds.left >= page.right)
                pObj->Offset(W2 - W, 0);
            else if (bounds.top >= page.bottom)
                pObj->Offset(0, H2 - H);
        }
        pPage->SetRect(rect.left, rect.top, rect.right, rect.bottom);
    }
}

// Right-hand pages move one page width along, and their objects go with them. What lies beside a
// page moves or stays so that it ends up outside the spread and not on the neighbouring page.
void CTelvaDoc::ConvertToFacingPages(const DocumentSetupRecord& setup)
{
    const int W = m_sizePage.cx;
    const int H = m_sizePage.cy;
    const int W2 = setup.pageSize.cx;
    const CRect page(0, 0, W, H);
    const int last = CountOf(m_pages) - 1;
    for (int i = 0; i <= last; ++i) {
        CPage* pPage = PageIn(m_pages, i);
        pPage->m_nKind = 2;
        const BOOL rightPage = !IsLeftPage(i);
        for (POSITION pos = pPage->m_objects.GetHeadPosition(); pos;) {
            CTelvaObj* pObj = static_cast<CTelvaObj*>(pPage->m_objects.GetNext(pos));
            const CRect bounds = pObj->m_rcBounds;
            BOOL move = FALSE;
            if (Intersects(bounds, page))
                move = rightPage;
            else if (bounds.right <= page.left)
                move = i == 0;
            else if (bounds.left >= page.right)
                move = !(i == last && !rightPage);
            else if (bounds.bottom <= page.top || bounds.top >= page.bottom)
                move = rightPage;
            if (move)
                pObj->Offset(W2, 0);
        }
    }
    m_ptPageOrigin = GetPageOrigin(setup.pageSize.cx, setup.pageSize.cy, TRUE);
}

void CTelvaDoc::ConvertToSinglePages(const DocumentSetupRecord& setup)
{
    const int W = m_sizePage.cx;
    const int H = m_sizePage.cy;
    const int W2 = setup.pageSize.cx;
    // Page 0 stood on the right-hand side of its spread, so its objects come back by one page
    // width.
    if (CPage* pFirst = PageIn(m_pages, 0)) {
        pFirst->m_nKind = 1;
        pFirst->OffsetObjects(-W2, 0);
    }
    const CRect left(0, 0, W, H);
    const CRect right(W, 0, 2 * W, H);
    for (int i = 1; i + 1 < CountOf(m_pages); i += 2) {
        CPage* pLeft = PageIn(m_pages, i);
        CPage* pRight = PageIn(m_pages, i + 1);
        CObList all;
        // The two lists are joined so that an object ends up on the page it lies on, even if the
        // other page's list held it.
        all.AddTail(&pLeft->m_objects);
        all.AddTail(&pRight->m_objects);
        pLeft->m_objects.RemoveAll();
        pRight->m_objects.RemoveAll();
        for (POSITION pos = all.GetHeadPosition(); pos;) {
            CTelvaObj* pObj = static_cast<CTelvaObj*>(all.GetNext(pos));
            const CRect bounds = pObj->m_rcBounds;
            // For an object touching both pages the centre decides, unlike in AssignPairObjects,
            // where touching the right page is enough. At a width of 6000, bounds from 5000 to
            // 6400 have their centre at 5700 and go left; 5000 to 8000 has it at 6500 and goes
            // right.
            const BOOL onLeft = Intersects(bounds, left);
            const BOOL onRight = Intersects(bounds, right);
            const CPoint centre = bounds.CenterPoint();
            BOOL toRight = FALSE;
            if (onLeft && onRight)
                toRight = !left.PtInRect(centre);
            else if (onRight)
                toRight = TRUE;
            else if (!onLeft)
                toRight = centre.x > W;
            if (toRight) {
                // A single page is measured from its own corner, so objects of the right page lose
                // one page width: 6500 becomes 500.
                pObj->Offset(-W, 0);
                pRight->m_objects.AddTail(pObj);
            } else {
                pLeft->m_objects.AddTail(pObj);
            }
        }
        pLeft->m_nKind = 1;
        pRight->m_nKind = 1;
    }
    const CRect rect = MakePageRect(GetPageOrigin(m_sizePage.cx, m_sizePage.cy, TRUE), m_sizePage);
    for (int i = 0; i < CountOf(m_pages); ++i)
        PageIn(m_pages, i)->SetRect(rect.left, rect.top, rect.right, rect.bottom);
    m_ptPageOrigin = GetPageOrigin(setup.pageSize.cx, setup.pageSize.cy, TRUE);
}
