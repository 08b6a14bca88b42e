// Placing objects on what is being edited, finding them again, their stacking order and their
// redistribution between the halves of a spread.
#include "model/TelvaDoc.h"

#include "model/CurrentTool.h"
#include "model/MakeUndoRecord.h"
#include "model/Page.h"
#include "model/Pasteboard.h"
#include "model/TelvaItem.h"
#include "model/TelvaObj.h"
#include "model/TelvaOleObj.h"
#include "model/UndoPageRemoval.h"
#include "model/UndoPagesSnapshot.h"
#include "model/ObjectView.h"

namespace {

// OffsetPastedOleObject adds this to both x and y each time the pasted bounds coincide exactly
// with those of another item.
constexpr int kPasteOffset = 140;

// ObjectAt makes its second pass, the one through CPage::ShapeAt, with these four tools; with
// another tool a point that misses in the first pass hits nothing.
BOOL SelectsThroughShape(int nTool)
{
    return nTool == CCurrentTool::kSelectTool || nTool == CCurrentTool::kRotateTool ||
           nTool == CCurrentTool::kLinkTool || nTool == CCurrentTool::kEditTextTool;
}

// Every view of the document is the program's view.
void DeselectInView(CView* pView, CTelvaObj* pObj)
{
    if (CObjectView* pProgramView = CObjectView::FromFrameworkView(pView))
        pProgramView->Deselect(pObj);
}

// Null for an index outside the array, negative ones included, so the result of GetLeftPageIndex
// or GetRightPageIndex can be passed in unchecked and the caller tests the pointer instead.
CPage* PageAt(const CObArray& pages, int nIndex)
{
    if (nIndex < 0 || nIndex >= pages.GetSize())
        return nullptr;
    return static_cast<CPage*>(pages[nIndex]);
}

// FALSE means the page was null or did not hold the object, and nothing changed. Remove relies on
// this to chain its attempts with ||.
BOOL TakeFrom(CPage* pPage, CTelvaObj* pObj)
{
    if (!pPage || !pPage->m_objects.Find(pObj))
        return FALSE;
    pPage->Remove(pObj);
    return TRUE;
}

BOOL TakeFromFirstHolder(const CObArray& pages, CTelvaObj* pObj)
{
    for (INT_PTR i = 0; i < pages.GetSize(); ++i)
        if (TakeFrom(static_cast<CPage*>(pages[i]), pObj))
            return TRUE;
    return FALSE;
}

// Works on a normalized copy because UnionRect ignores a rectangle whose right is not beyond its
// left: bounds of (100,0)-(40,50) join as (40,0)-(100,50), while the object's own bounds stay as
// they are.
void UniteNormalized(CRect& result, const CTelvaObj* pObj)
{
    CRect bounds = pObj->m_rcBounds;
    bounds.NormalizeRect();
    result.UnionRect(&result, &bounds);
}

}  // namespace

// Tests position, not list membership: an object can be held by one page's list and lie on the
// other half of the spread, which is what AssignPairObjects sorts out.
BOOL CTelvaDoc::LiesOn(const CTelvaObj* pObj, const CRect& rect)
{
    const CRect& bounds = pObj->m_rcBounds;
    // IntersectRect finds no overlap with a rectangle that has no area, so a horizontal line at
    // (100,200)-(400,200) is judged by its point (100,200). PtInRect counts the left and top edges
    // as inside, the right and bottom edges as outside.
    if (bounds.Width() <= 0 || bounds.Height() <= 0)
        return rect.PtInRect(bounds.TopLeft());
    CRect common;
    // A shared edge is no overlap: bounds that start exactly at rect.right do not lie on it.
    return common.IntersectRect(&bounds, &rect);
}

// ---- Placement ------------------------------------------------------------------------------------

CPage* CTelvaDoc::GetMasterForAdding() const
{
    // A two-page spread takes new objects on whichever half is current. A one-page master is
    // looked up in the right slot, which is where ShowThumbnailEntry puts it, since
    // GetPageThumbnails lists such a master with a left index of -1.
    if (m_masterSpread.twoPage)
        return GetCurrentPage();
    return m_masterSpread.right;
}

void CTelvaDoc::Add(CTelvaObj* pObj)
{
    if (!pObj)
        return;
    // The back link is set before the page takes the object, so the object already has its
    // document when CPage::Add runs.
    pObj->m_pDocument = this;
    CPage* pPage = m_bMasterMode ? GetMasterForAdding() : GetCurrentPage();
    if (pPage)
        pPage->Add(pObj);
    SetModifiedFlag(TRUE);
}

void CTelvaDoc::AddList(CObList* pList)
{
    CPage* pPage = nullptr;
    if (m_bMasterMode)
        pPage = m_masterSpread.twoPage ? GetCurrentPage()
                                       : (m_masterSpread.right ? m_masterSpread.right : m_masterSpread.left);
    else
        pPage = GetCurrentPage();
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(pList->GetNext(pos));
        pObj->m_pDocument = this;
        // With facing pages Add picks the target for each object and pPage stays unused; the other
        // cases resolve the page once, before the loop.
        if (m_bFacingPages && !m_bMasterMode)
            Add(pObj);
        else if (pPage)
            pPage->Add(pObj);
    }
    SetModifiedFlag(TRUE);
}

CPage* CTelvaDoc::GetSpreadPage(int nIndex) const
{
    return PageAt(m_pages, nIndex);
}

// Looks in the likeliest place first, the current page or both halves of the current spread, and
// goes through the whole page array only when that fails. In master mode the search is confined to
// m_masters.
void CTelvaDoc::Remove(CTelvaObj* pObj)
{
    if (m_bMasterMode) {
        TakeFromFirstHolder(m_masters, pObj);
    } else {
        BOOL found = FALSE;
        if (!m_bFacingPages) {
            found = TakeFrom(GetCurrentPage(), pObj);
        } else {
            found = TakeFrom(GetSpreadPage(GetLeftPageIndex(m_nCurrentPage)), pObj) ||
                    TakeFrom(GetSpreadPage(GetRightPageIndex(m_nCurrentPage)), pObj);
        }
        if (!found)
            TakeFromFirstHolder(m_pages, pObj);
    }
    SetModifiedFlag(TRUE);
    // The views are told last, when the object has left its page, so that none of them keeps it
    // selected.
    for (POSITION pos = m_viewList.GetHeadPosition(); pos;)
        DeselectInView(static_cast<CView*>(m_viewList.GetNext(pos)), pObj);
}

void CTelvaDoc::RemoveList(CObList* pList)
{
    // Walks a copy because CPage::Remove changes the page's own list, which could invalidate the
    // position being followed. It calls the page directly and not CTelvaDoc::Remove, so it has to
    // deselect the object in the views itself.
    auto removeFrom = [&](CPage* pPage) {
        if (!pPage)
            return;
        CObList copy;
        pPage->AppendObjectsTo(&copy);
        for (POSITION pos = copy.GetTailPosition(); pos;) {
            CTelvaObj* pObj = static_cast<CTelvaObj*>(copy.GetPrev(pos));
            if (!pList->Find(pObj))
                continue;
            pPage->Remove(pObj);
            for (POSITION view = m_viewList.GetHeadPosition(); view;)
                DeselectInView(static_cast<CView*>(m_viewList.GetNext(view)), pObj);
        }
    };
    // Either pointer is null when that half does not exist, as for a first page standing alone;
    // such a spread is handled by the last branch below, like a single page.
    CPage* pLeft = GetSpreadPage(GetLeftPageIndex(m_nCurrentPage));
    CPage* pRight = GetSpreadPage(GetRightPageIndex(m_nCurrentPage));
    if (m_bMasterMode) {
        removeFrom(m_masterSpread.left);
        removeFrom(m_masterSpread.right);
    } else if (m_bFacingPages && pLeft && pRight) {
        removeFrom(pLeft);
        removeFrom(pRight);
    } else {
        // The walk follows this local list, so Remove can change the page underneath it. Remove
        // also does the deselecting.
        CObList objects;
        GetObjectsOfKind(objects, m_nCurrentPage, 0);
        for (POSITION pos = objects.GetTailPosition(); pos;) {
            CTelvaObj* pObj = static_cast<CTelvaObj*>(objects.GetPrev(pos));
            if (pList->Find(pObj))
                Remove(pObj);
        }
    }
    SetModifiedFlag(TRUE);
}

// Objects in pList that GetVisibleObjects does not report stay in the document. This method takes
// nothing out of pList itself.
void CTelvaDoc::RemoveVisibleFromList(CObList* pList)
{
    CObList shown;
    GetVisibleObjects(shown);
    for (POSITION pos = pList->GetTailPosition(); pos;) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(pList->GetPrev(pos));
        if (shown.Find(pObj))
            Remove(pObj);
    }
}

// ---- Lookups ----------------------------------------------------------------------------------------

CTelvaObj* CTelvaDoc::ObjectAt(const CPoint& point, CObjectView* pView)
{
    // At most two candidate pages are gathered and then tried in two passes: ObjectAt on both, and
    // ShapeAt only after both have missed. A direct hit on the second page therefore wins over a
    // hit through the shape on the first.
    CPage* pages[2] = {nullptr, nullptr};
    if (m_bMasterMode) {
        if (m_masterSpread.twoPage) {
            pages[0] = m_masterSpread.left;
            pages[1] = m_masterSpread.right;
        } else {
            pages[0] = GetCurrentPage();
        }
    } else if (m_bFacingPages) {
        pages[0] = GetSpreadPage(GetLeftPageIndex(m_nCurrentPage));
        pages[1] = GetSpreadPage(GetRightPageIndex(m_nCurrentPage));
    } else {
        pages[0] = GetCurrentPage();
    }
    for (CPage* pPage : pages)
        if (pPage)
            if (CTelvaObj* pHit = pPage->ObjectAt(point, pView))
                return pHit;
    if (!SelectsThroughShape(CCurrentTool::Get()))
        return nullptr;
    // Facing pages try the right page first; a master spread keeps its left-first order.
    if (!m_bMasterMode && m_bFacingPages)
        std::swap(pages[0], pages[1]);
    for (CPage* pPage : pages)
        if (pPage)
            if (CTelvaObj* pHit = pPage->ShapeAt(point, pView))
                return pHit;
    return nullptr;
}

// The outputs are 0 and 0 both for an object on the first page and for one that no list holds;
// GetObjectPage tells the two apart by returning null for the second.
void CTelvaDoc::LocateObject(const CTelvaObj* pObj, int& nIndex, int& bMaster) const
{
    nIndex = 0;
    bMaster = 0;
    for (int master = 0; master < 2; ++master) {
        const CObArray& pages = master ? m_masters : m_pages;
        for (INT_PTR i = 0; i < pages.GetSize(); ++i) {
            if (static_cast<CPage*>(pages[i])->m_objects.Find(const_cast<CTelvaObj*>(pObj))) {
                nIndex = static_cast<int>(i);
                bMaster = master;
                return;
            }
        }
    }
}

CPage* CTelvaDoc::GetObjectPage(const CTelvaObj* pObj) const
{
    for (const CObArray* pages : {&m_pages, &m_masters})
        for (INT_PTR i = 0; i < pages->GetSize(); ++i) {
            CPage* pPage = static_cast<CPage*>((*pages)[i]);
            if (pPage->m_objects.Find(const_cast<CTelvaObj*>(pObj)))
                return pPage;
        }
    return nullptr;
}

BOOL CTelvaDoc::IsOnCurrentPage(const CTelvaObj* pObj) const
{
    return LiesOn(pObj, GetCurrentPageFrame());
}

BOOL CTelvaDoc::IsInCurrentSpread(const CTelvaObj* pObj) const
{
    return LiesOn(pObj, GetSpreadRect(m_nCurrentPage));
}

BOOL CTelvaDoc::IsOnPage(const CTelvaObj* pObj, int nIndex) const
{
    return LiesOn(pObj, GetPageFrameAt(nIndex));
}

BOOL CTelvaDoc::IsOffPage(const CTelvaObj* pObj) const
{
    return m_bFacingPages ? !IsInCurrentSpread(pObj) : !IsOnCurrentPage(pObj);
}

// A spread without a right half has nothing to be off, so the answer there is FALSE wherever the
// object lies.
BOOL CTelvaDoc::IsOffRightPage(const CTelvaObj* pObj) const
{
    const int right = GetRightPageIndex(m_nCurrentPage);
    if (right < 0)
        return FALSE;
    return !IsOnPage(pObj, right);
}

// An object must pass two tests: be in the current page's list and lie on that page's frame. Hits
// are appended, in list order, to whatever the caller's list already holds.
void CTelvaDoc::GetOnPageObjects(CObList& list) const
{
    CPage* pPage = PageAt(m_pages, m_nCurrentPage);
    if (!pPage)
        return;
    const CRect frame = GetCurrentPageFrame();
    for (POSITION pos = pPage->m_objects.GetHeadPosition(); pos;) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(pPage->m_objects.GetNext(pos));
        if (LiesOn(pObj, frame))
            list.AddTail(pObj);
    }
}

// The halves of a two-page master share one name and AddMasterPage stores the left one first, so
// the first master with the name is the left half. A one-page master with a name of its own
// therefore answers TRUE as well.
BOOL CTelvaDoc::IsLeftMaster(const CPage* pMaster) const
{
    for (INT_PTR i = 0; i < m_masters.GetSize(); ++i) {
        const CPage* pOther = static_cast<const CPage*>(m_masters[i]);
        if (pOther->m_strName == pMaster->m_strName)
            return pOther == pMaster;
    }
    return FALSE;
}

CRect CTelvaDoc::GetCurrentPageContentRect() const
{
    CPage* pPage = PageAt(m_pages, m_nCurrentPage);
    // Returning here keeps GetHead from being called on a list that has no head; the caller gets a
    // rectangle without area.
    if (!pPage || pPage->m_objects.IsEmpty())
        return CRect(0, 0, 0, 0);
    CRect result = static_cast<CTelvaObj*>(pPage->m_objects.GetHead())->m_rcBounds;
    for (POSITION pos = pPage->m_objects.GetHeadPosition(); pos;) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(pPage->m_objects.GetNext(pos));
        if (IsOnPage(pObj, m_nCurrentPage))
            UniteNormalized(result, pObj);
    }
    return result;
}

CRect CTelvaDoc::GetPageContentRect(const CPage* pPage) const
{
    if (!pPage || pPage->m_objects.IsEmpty())
        return CRect(0, 0, 0, 0);
    CRect result = static_cast<CTelvaObj*>(pPage->m_objects.GetHead())->m_rcBounds;
    if (pPage->m_objects.GetCount() == 1)
        return result;
    const CRect frame = GetMasterSideFrame(pPage);
    for (POSITION pos = pPage->m_objects.GetHeadPosition(); pos;) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(pPage->m_objects.GetNext(pos));
        CRect common;
        if (common.IntersectRect(&pObj->m_rcBounds, &frame))
            UniteNormalized(result, pObj);
    }
    return result;
}

// ---- Geometry ----------------------------------------------------------------------------------------

CPoint CTelvaDoc::GetPageOrigin(int cx, int cy, BOOL bFacing) const
{
    // With facing pages the origin is the left page's corner, placed so that the spine falls on
    // the middle of the pasteboard. For a pasteboard 20000 wide and a page of 6000, x is 10000 -
    // 6000 = 4000; a single page is centred instead, at 7000.
    const int x = bFacing ? m_sizePasteboard.cx / 2 - cx : (m_sizePasteboard.cx - cx) / 2;
    return CPoint(x, (m_sizePasteboard.cy - cy) / 2);
}

CRect CTelvaDoc::MakePageRect(const CPoint& origin, const CSize& size)
{
    return CRect(origin.x, origin.y, origin.x + size.cx, origin.y + size.cy);
}

// origin is the left page's corner: with x at 4000 and a width of 6000 the right page starts at
// 10000, sharing its edge with the left one.
CRect CTelvaDoc::MakeRightPageRect(const CPoint& origin, const CSize& size)
{
    CRect rect = MakePageRect(origin, size);
    rect.OffsetRect(size.cx, 0);
    return rect;
}

// ---- Stacking order ------------------------------------------------------------------------------------

void CTelvaDoc::ReorderInList(int nOperation, CObList& list, CTelvaObj* pObj, CObjectView* pView)
{
    // The head of the list is the back and the tail the front. An object that is absent or alone
    // has nothing to move past, so the list stays and nothing is redrawn.
    POSITION pos = list.Find(pObj);
    if (!pos || list.GetCount() < 2)
        return;
    BOOL moved = FALSE;
    switch (nOperation) {
    case kForwardOne: {
        // The neighbour is found before RemoveAt, which invalidates pos. In a list A, B, C moving
        // B forward finds C and gives A, C, B; C itself has no next, so the order stays.
        POSITION next = pos;
        list.GetNext(next);
        if (!next)
            break;
        list.RemoveAt(pos);
        list.InsertAfter(next, pObj);
        moved = TRUE;
        break;
    }
    case kBackOne: {
        POSITION prev = pos;
        list.GetPrev(prev);
        if (!prev)
            break;
        list.RemoveAt(pos);
        list.InsertBefore(prev, pObj);
        moved = TRUE;
        break;
    }
    case kToFront:
        list.RemoveAt(pos);
        list.AddTail(pObj);
        moved = TRUE;
        break;
    case kToBack:
        list.RemoveAt(pos);
        list.AddHead(pObj);
        moved = TRUE;
        break;
    default:
        break;
    }
    if (moved && pView)
        pView->InvalidateObject(pObj);
}

void CTelvaDoc::ReorderSelection(int nOperation, CObjectView* pView)
{
    // Joining a spread's two lists for the move would carry the object into the other page's
    // list; it moves among the objects of its own page.
    OrderObject(nOperation, pView);
}

// ---- Spreads -------------------------------------------------------------------------------------------

void CTelvaDoc::AssignPairObjects(CPage* pLeft, CPage* pRight)
{
    CObList joined;
    pLeft->AppendObjectsTo(&joined);
    pRight->AppendObjectsTo(&joined);
    // RemoveAll on a CObList drops the pointers without deleting the objects; meanwhile joined is
    // what still holds them.
    pLeft->m_objects.RemoveAll();
    pRight->m_objects.RemoveAll();
    // An object that touches the right frame goes to the right page even if it also touches the
    // left one; all others, including those off both pages, go to the left. Coordinates do not
    // change, and objects keep their relative order from the joined list.
    const CRect rightFrame = GetRightFrame();
    for (POSITION pos = joined.GetHeadPosition(); pos;) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(joined.GetNext(pos));
        (LiesOn(pObj, rightFrame) ? pRight : pLeft)->m_objects.AddTail(pObj);
    }
}

void CTelvaDoc::ReturnToSelectTool()
{
    if (GetActiveView() && CCurrentTool::Get() != CCurrentTool::kSelectTool)
        CCurrentTool::Set(CCurrentTool::kSelectTool);
}

void CTelvaDoc::AssignSpreadObjects()
{
    // Leaving before the record is made avoids an undo step that would change nothing.
    if (!m_bFacingPages && m_masters.GetSize() == 0)
        return;
    ReturnToSelectTool();
    auto* pRecord = MakeUndoRecord<CUndoPagesSnapshot>(*this, CCurrentTool::kSelectTool,
                                                       CObjectView::SelectionHint(GetActiveView()));
    m_undoStack.Push(pRecord);
    // The lists must be saved before AssignPairObjects empties and refills them.
    pRecord->SaveLists(this);
    // Page 0 stands alone, so pairs start at 1. With six pages the pairs are 1-2 and 3-4; page 5
    // has no partner and keeps its list.
    if (m_bFacingPages)
        for (INT_PTR i = 1; i < m_pages.GetSize() - 1; i += 2)
            AssignPairObjects(static_cast<CPage*>(m_pages[i]), static_cast<CPage*>(m_pages[i + 1]));
    for (INT_PTR i = 0; i < m_masters.GetSize(); ++i) {
        CPage* pMaster = static_cast<CPage*>(m_masters[i]);
        // A two-page master is stored as two neighbours, left then right. The extra ++i below
        // steps over the right half, which would otherwise be taken for the start of another pair.
        if (pMaster->m_nKind != 2 || i + 1 >= m_masters.GetSize())
            continue;
        AssignPairObjects(pMaster, static_cast<CPage*>(m_masters[i + 1]));
        ++i;
    }
}

// Does for one spread what AssignSpreadObjects does for the document. OnPageDelete calls it first,
// so that the page being deleted holds the objects lying on it and not those of its partner.
void CTelvaDoc::ResplitSpreadObjects(int nPageIndex)
{
    if (nPageIndex <= 0 || nPageIndex >= m_pages.GetSize())
        return;
    const int left = GetLeftPageIndex(nPageIndex);
    CPage* pLeft = PageAt(m_pages, left);
    CPage* pRight = PageAt(m_pages, GetRightPageIndex(nPageIndex));
    if (!pLeft || !pRight || (pLeft->m_objects.IsEmpty() && pRight->m_objects.IsEmpty()))
        return;
    ReturnToSelectTool();
    auto* pRecord = MakeUndoRecord<CUndoPageRemoval>(*this, CCurrentTool::kSelectTool,
                                                     CObjectView::SelectionHint(GetActiveView()));
    m_undoStack.Push(pRecord);
    pRecord->SaveLists(this, left);
    AssignPairObjects(pLeft, pRight);
}

void CTelvaDoc::MoveOffPageObjectsToPasteboard(int nPageIndex)
{
    CPage* pPage = PageAt(m_pages, nPageIndex);
    if (!pPage)
        return;
    if (!m_pPasteboard)
        m_pPasteboard = new CPasteboard;
    // The pasteboard owns what it held; replacing its list must not leak those objects.
    m_pPasteboard->DeleteObjects();
    for (POSITION pos = pPage->m_objects.GetHeadPosition(); pos;) {
        // GetNext moves pos on to the following node, so the current one is kept here; removing it
        // leaves pos valid.
        const POSITION at = pos;
        CTelvaObj* pObj = static_cast<CTelvaObj*>(pPage->m_objects.GetNext(pos));
        if (IsOnCurrentPage(pObj))
            continue;
        pPage->m_objects.RemoveAt(at);
        m_pPasteboard->m_objects.AddTail(pObj);
    }
}

// ---- Story frames and pasted objects --------------------------------------------------------------

BOOL CTelvaDoc::IsFrameVisible(const CPage* pFramePage) const
{
    if (m_bMasterMode)
        return TRUE;
    if (!m_bFacingPages)
        return pFramePage == GetCurrentPage();
    const CPage* pLeft = PageAt(m_pages, GetLeftPageIndex(m_nCurrentPage));
    const CPage* pRight = PageAt(m_pages, GetRightPageIndex(m_nCurrentPage));
    // The null test matters because an absent half is null too: without it a null pFramePage would
    // match the missing page and count as visible.
    return pFramePage && (pFramePage == pLeft || pFramePage == pRight);
}

void CTelvaDoc::OffsetPastedOleObject(CTelvaObj* pObj)
{
    if (!pObj)
        return;
    // Each move makes the bounds larger on both axes, so no item can match twice: the walk ends.
    for (POSITION pos = GetStartPosition(); pos;) {
        CDocItem* pItem = GetNextItem(pos);
        if (!pItem || !pItem->IsKindOf(RUNTIME_CLASS(CTelvaItem)))
            continue;
        const CTelvaObj* pOther = static_cast<CTelvaItem*>(pItem)->m_pDrawObject;
        if (pOther && pOther != pObj && pOther->m_rcBounds == pObj->m_rcBounds) {
            pObj->Offset(kPasteOffset, kPasteOffset);
            // Starts over because the new place may coincide with an item already passed. With
            // others at (0,0) and (140,140) and equal sizes, an object pasted at (0,0) moves twice
            // and ends at (280,280).
            pos = GetStartPosition();
        }
    }
}
