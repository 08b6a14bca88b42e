// The document's pages, spreads, masters of pages and page geometry.
#include "model/TelvaDoc.h"

#include <algorithm>

#include "model/GuideLines.h"
#include "model/Page.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"

namespace {

// The cast is unchecked, so the arrays passed here must hold CPage objects. An index outside the
// array gives null, which lets callers pass the -1 that the facing-page methods return for an
// absent side.
CPage* PageAtIndex(const CObArray& pages, int nIndex)
{
    if (nIndex < 0 || nIndex >= pages.GetSize())
        return nullptr;
    return static_cast<CPage*>(pages[nIndex]);
}

// Compares addresses, not contents, and gives -1 when the page is not in the array or is null with
// no null entry present.
int IndexOf(const CObArray& pages, const CPage* pPage)
{
    for (INT_PTR i = 0; i < pages.GetSize(); ++i)
        if (pages[i] == pPage)
            return static_cast<int>(i);
    return -1;
}

// Adds to the list without emptying it first, so several calls can gather the objects of a whole
// spread. A null page adds nothing.
void AppendObjects(CObList& list, const CPage* pPage)
{
    if (pPage)
        pPage->AppendObjectsTo(&list);
}

// The first two masters carrying the name.
void FindMasterPair(const CObArray& masters, const CString& name, CPage*& pFirst, CPage*& pSecond)
{
    // Both outputs are cleared first, so pSecond staying null tells the caller that the name
    // belongs to a single master, and both null that no master carries it.
    pFirst = pSecond = nullptr;
    for (INT_PTR i = 0; i < masters.GetSize(); ++i) {
        CPage* pMaster = static_cast<CPage*>(masters[i]);
        if (pMaster->m_strName != name)
            continue;
        if (!pFirst) {
            pFirst = pMaster;
        } else {
            pSecond = pMaster;
            return;
        }
    }
}

}  // namespace

// ---- Current position ---------------------------------------------------------------------------

CPage* CTelvaDoc::GetCurrentPage() const
{
    return GetPage(m_nCurrentPage);
}

// The index is read against the masters or the ordinary pages depending on the current mode, so
// the same number names a different page after a mode switch. GetPageOfKind takes the kind from
// the caller instead.
CPage* CTelvaDoc::GetPage(int nIndex) const
{
    return PageAtIndex(m_bMasterMode ? m_masters : m_pages, nIndex);
}

CPage* CTelvaDoc::GetPageOfKind(int nIndex, int bMaster) const
{
    return PageAtIndex(bMaster ? m_masters : m_pages, nIndex);
}

void CTelvaDoc::GetCurrentPagePos(int& nPage, int& bMaster) const
{
    nPage = m_nCurrentPage;
    bMaster = m_bMasterMode ? 1 : 0;
}

// Pulls the stored index back into range after the array may have shrunk: index 7 with 5 pages
// becomes 4. An empty array gives 0, which is still not a usable index, so callers must check the
// size.
int CTelvaDoc::ValidateCurrentPage()
{
    const int count = static_cast<int>((m_bMasterMode ? m_masters : m_pages).GetSize());
    m_nCurrentPage = count == 0 ? 0 : std::max(0, std::min(m_nCurrentPage, count - 1));
    return m_nCurrentPage;
}

void CTelvaDoc::SetCurrentPage(int nIndex)
{
    const int count = static_cast<int>((m_bMasterMode ? m_masters : m_pages).GetSize());
    // With no pages, count - 1 is -1 and the outer max brings the result back to 0.
    m_nCurrentPage = std::max(0, std::min(nIndex, count - 1));
}

// The pointer refers to a member inside the page, so it must not be kept beyond the page's
// lifetime.
CGuideLines* CTelvaDoc::GetCurrentGuideLines() const
{
    CPage* pPage = GetCurrentPage();
    return pPage ? &pPage->m_guideLines : nullptr;
}

void CTelvaDoc::DrawGuideLines(CDC* pDC, CObjectView* pView)
{
    if (CGuideLines* pGuides = GetCurrentGuideLines())
        pGuides->Draw(pDC, pView);
}

void CTelvaDoc::ShowPage(int nPage, int bMaster)
{
    CObjectView* pView = GetActiveView();
    const BOOL changed = nPage != m_nCurrentPage || (bMaster == 1) != (m_bMasterMode != FALSE);
    // Sent before the mode and index change, so views handle the hint while the old page is still
    // current. The selection goes along only when the page really changes.
    if (pView)
        UpdateAllViews(nullptr, changed ? ViewUpdateHint::kDeselectList : ViewUpdateHint::kObjectList, changed ? CObjectView::SelectionHint(pView) : nullptr);
    // The mode has to be set before SetCurrentPage, which clamps the index against the array that
    // the mode selects.
    m_bMasterMode = bMaster == 1;
    SetCurrentPage(nPage);
    if (pView) {
        pView->ClearSelectionList();
        pView->InvalidateAll(TRUE);
        // The active view is passed as the sender, so UpdateAllViews skips it; it has just been
        // invalidated directly.
        UpdateAllViews(CObjectView::AsFrameworkView(pView), ViewUpdateHint::kRedrawAll, nullptr);
    }
}

// An unknown or null page gives 0, the same answer as for the first page. Use GetMasterIndex when
// a missing master must be told apart, since it returns -1.
int CTelvaDoc::GetPageIndex(const CPage* pPage) const
{
    if (!pPage)
        return 0;
    const int index = IndexOf(pPage->m_bMaster ? m_masters : m_pages, pPage);
    return index < 0 ? 0 : index;
}

int CTelvaDoc::GetMasterIndex(const CPage* pPage) const
{
    return IndexOf(m_masters, pPage);
}

// ---- Facing pairs and spreads -------------------------------------------------------------------

int CTelvaDoc::GetLeftPageIndex(int nIndex) const
{
    // The first page stands alone on the right side, so it has no left partner.
    if (nIndex == 0)
        return -1;
    return IsLeftPage(nIndex) ? nIndex : nIndex - 1;
}

int CTelvaDoc::GetRightPageIndex(int nIndex) const
{
    if (nIndex == 0)
        return 0;
    if (!IsLeftPage(nIndex))
        return nIndex;
    // A left page at the end of the document has no right partner: with 4 pages, index 3 gives -1.
    return nIndex + 1 < m_pages.GetSize() ? nIndex + 1 : -1;
}

int CTelvaDoc::GetShownPageCount(int nIndex) const
{
    if (m_bMasterMode)
        return m_masterSpread.twoPage ? 2 : 1;
    if (nIndex >= m_pages.GetSize())
        return 0;
    // With 4 pages, index 0 gives 1, index 2 gives 2 because it shares its spread with page 1, and
    // index 3 gives 1.
    return (nIndex == 0 || GetRightPageIndex(nIndex) == -1) ? 1 : 2;
}

int CTelvaDoc::GetSpreadCount() const
{
    // The first page is set aside as its own spread and the rest are paired, rounding up. For 4
    // pages n is 3, giving 2 pairs plus 1, so 3 spreads; 5 pages also give 3.
    const int n = static_cast<int>(m_pages.GetSize()) - 1;
    return ((n & 1) ? n / 2 + 1 : n / 2) + 1;
}

void CTelvaDoc::GetSpreadOf(const CPage* pPage, MasterSpread& spread) const
{
    spread = MasterSpread();
    spread.valid = 1;
    if (pPage->m_bMaster) {
        CPage* pFirst = nullptr;
        CPage* pSecond = nullptr;
        FindMasterPair(m_masters, pPage->m_strName, pFirst, pSecond);
        spread.twoPage = pSecond != nullptr;
        spread.left = pSecond ? pFirst : nullptr;
        // A lone master goes on the right with left null. If no stored master has the name, the
        // page itself is used; the const_cast is needed because the spread holds non-const
        // pointers.
        spread.right = pSecond ? pSecond : (pFirst ? pFirst : const_cast<CPage*>(pPage));
        return;
    }
    const int index = GetPageIndex(pPage);
    const int left = GetLeftPageIndex(index);
    const int right = GetRightPageIndex(index);
    spread.twoPage = left >= 0 && right >= 0;
    // A side index of -1 becomes a null pointer here, so the first page yields a null left and
    // itself on the right.
    spread.left = PageAtIndex(m_pages, left);
    spread.right = PageAtIndex(m_pages, right);
}

// The outside page paired with booklet sheet n; the middle page of an odd booklet prints once,
// beside a blank partner.
static int BookletPartner(int n, int count)
{
    const int partner = count - n - 1;
    return partner == n ? -1 : partner;
}

int CTelvaDoc::GetSpreadLeftPage(int n, BOOL bBooklet) const
{
    const int count = static_cast<int>(m_pages.GetSize());
    // Sheet sides alternate: even n puts page n on the right, odd n puts it on the left. With 8
    // pages, n = 0 pairs 7 with 0, and n = 1 pairs 1 with 6.
    if (bBooklet)
        return (n & 1) ? n : BookletPartner(n, count);
    if (n == 0)
        return -1;
    // Outside booklets, spread n holds pages 2n - 1 and 2n, so spread 2 shows 3 and 4. A side past
    // the end is -1.
    return 2 * n - 1 < count ? 2 * n - 1 : -1;
}

int CTelvaDoc::GetSpreadRightPage(int n, BOOL bBooklet) const
{
    const int count = static_cast<int>(m_pages.GetSize());
    if (bBooklet)
        return (n & 1) ? BookletPartner(n, count) : n;
    return 2 * n < count ? 2 * n : -1;
}

// ---- Masters of pages ---------------------------------------------------------------------------

CPage* CTelvaDoc::FindMaster(const CString& name, int nPageIndex) const
{
    for (INT_PTR i = 0; i < m_masters.GetSize(); ++i) {
        CPage* pMaster = static_cast<CPage*>(m_masters[i]);
        if (pMaster->m_strName != name)
            continue;
        // An index of -1 counts as a left-hand page.
        if (!m_bFacingPages || pMaster->m_nKind == 1 || (nPageIndex & 1))
            return pMaster;
        // For an even page index the right-hand master is taken as the next array entry, without
        // checking its name, so the two masters of a pair must be stored next to each other, left
        // one first.
        if (i + 1 < m_masters.GetSize())
            return static_cast<CPage*>(m_masters[i + 1]);
    }
    return nullptr;
}

CString CTelvaDoc::GetNewMasterLetter() const
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr int kLettersTried = 24;
    for (int i = 0; i < kLettersTried; ++i) {
        BOOL taken = FALSE;
        for (INT_PTR m = 0; m < m_masters.GetSize() && !taken; ++m) {
            const CString& name = static_cast<CPage*>(m_masters[m])->m_strName;
            // Only the first character counts, so a master called "Body" makes B unavailable. The
            // comparison is case-sensitive.
            taken = !name.IsEmpty() && name[0] == kLetters[i];
        }
        if (!taken)
            return CString(kLetters[i]);
    }
    return CString("AA");
}

// ---- Objects of pages ---------------------------------------------------------------------------

void CTelvaDoc::GetCurrentPageObjects(CObList& list) const
{
    AppendObjects(list, GetCurrentPage());
}

void CTelvaDoc::GetPageObjectsAt(CObList& list, int nIndex) const
{
    AppendObjects(list, PageAtIndex(m_pages, nIndex));
}

void CTelvaDoc::GetObjectsOfKind(CObList& list, int nIndex, int bMaster) const
{
    AppendObjects(list, GetPageOfKind(nIndex, bMaster));
}

// Gathers the whole spread around the index, unlike GetObjectsOfKind, which takes one page. For a
// two-page master spread the index is ignored and the stored m_masterSpread decides, provided it
// is marked valid.
void CTelvaDoc::GetPageObjects(CObList& list, int nIndex, int bMaster) const
{
    if (bMaster) {
        if (!m_masterSpread.twoPage) {
            AppendObjects(list, PageAtIndex(m_masters, nIndex));
        } else if (m_masterSpread.valid) {
            AppendObjects(list, m_masterSpread.left);
            AppendObjects(list, m_masterSpread.right);
        }
        return;
    }
    if (!m_bFacingPages) {
        AppendObjects(list, PageAtIndex(m_pages, nIndex));
        return;
    }
    AppendObjects(list, PageAtIndex(m_pages, GetLeftPageIndex(nIndex)));
    AppendObjects(list, PageAtIndex(m_pages, GetRightPageIndex(nIndex)));
}

// Not const, because in master mode it may clamp the current index and rebuild m_masterSpread,
// which GetPageObjects, GetInDrawingOrder and the geometry methods then read.
void CTelvaDoc::GetVisibleObjects(CObList& list)
{
    if (!m_bMasterMode) {
        if (!m_bFacingPages || m_nCurrentPage == 0) {
            AppendObjects(list, GetCurrentPage());
            return;
        }
        const int left = GetLeftPageIndex(m_nCurrentPage);
        AppendObjects(list, PageAtIndex(m_pages, left));
        // left + 1 may lie past the last page; PageAtIndex then gives null and nothing is added.
        AppendObjects(list, PageAtIndex(m_pages, left + 1));
        return;
    }
    if (!m_masterSpread.twoPage) {
        AppendObjects(list, GetCurrentPage());
        return;
    }
    // The clamped index is 0 even when there are no masters, so this size check guards the array
    // access below.
    if (ValidateCurrentPage() >= m_masters.GetSize())
        return;
    CPage* pFirst = nullptr;
    CPage* pSecond = nullptr;
    FindMasterPair(m_masters, static_cast<CPage*>(m_masters[m_nCurrentPage])->m_strName, pFirst, pSecond);
    m_masterSpread.valid = 1;
    // If the second master of the pair has gone, this drops the spread back to one page, and later
    // calls take the single-master branch above.
    m_masterSpread.twoPage = pSecond != nullptr;
    m_masterSpread.left = pFirst;
    m_masterSpread.right = pSecond;
    AppendObjects(list, pFirst);
    AppendObjects(list, pSecond);
}

void CTelvaDoc::GetInDrawingOrder(CObList& list, const CObList& selection) const
{
    CPage* pFirst = nullptr;
    CPage* pSecond = nullptr;
    if (m_bMasterMode) {
        pFirst = m_masterSpread.left;
        pSecond = m_masterSpread.right;
    } else {
        pFirst = PageAtIndex(m_pages, GetLeftPageIndex(m_nCurrentPage));
        pSecond = PageAtIndex(m_pages, GetRightPageIndex(m_nCurrentPage));
    }
    for (CPage* pPage : {pFirst, pSecond})
        if (pPage)
            pPage->GetInDrawingOrder(&list, &selection);
}

// ---- Page geometry --------------------------------------------------------------------------------

CSize CTelvaDoc::GetSpreadSize() const
{
    return m_bFacingPages ? CSize(2 * m_sizePage.cx, m_sizePage.cy) : m_sizePage;
}

CRect CTelvaDoc::GetPageFrameAt(int nIndex) const
{
    if (!m_bFacingPages || IsLeftPage(nIndex))
        return GetLeftFrame();
    return GetRightFrame();
}

CRect CTelvaDoc::GetCurrentPageRect() const
{
    if (!m_bMasterMode)
        return GetCurrentPageFrame();
    // The left master is recognised by pointer, so m_masterSpread must be up to date with the
    // current page.
    if (m_masters.GetSize() == 0 || !m_masterSpread.twoPage || GetCurrentPage() == m_masterSpread.left)
        return GetLeftFrame();
    return GetRightFrame();
}

CRect CTelvaDoc::GetMasterSideFrame(const CPage* pMaster) const
{
    return IsLeftMaster(pMaster) ? GetLeftFrame() : GetRightFrame();
}

CRect CTelvaDoc::GetSpreadRect(int nIndex) const
{
    const CRect both(0, 0, 2 * m_sizePage.cx, m_sizePage.cy);
    if (m_bMasterMode)
        return m_masterSpread.twoPage ? both : GetLeftFrame();
    if (!m_bFacingPages)
        return GetLeftFrame();
    // A lone page keeps its own side of the spread: the first page gets the right frame, a final
    // unpaired left page the left frame.
    const BOOL hasLeft = PageAtIndex(m_pages, GetLeftPageIndex(nIndex)) != nullptr;
    const BOOL hasRight = PageAtIndex(m_pages, GetRightPageIndex(nIndex)) != nullptr;
    if (hasLeft && hasRight)
        return both;
    return hasRight ? GetRightFrame() : GetLeftFrame();
}

CRect CTelvaDoc::GetShownRectOnPasteboard() const
{
    // With facing pages on, double width is reserved even when one page is shown, so the first
    // page does not shift the layout.
    const BOOL twoWide = m_bMasterMode ? GetShownPageCount(m_nCurrentPage) == 2 : m_bFacingPages;
    const int shownWidth = twoWide ? 2 * m_sizePage.cx : m_sizePage.cx;
    // Centres the area, measured from the pasteboard's corner. On a pasteboard 1000 wide with two
    // pages of 200, left is 500 - 200 = 300 and the right edge 700.
    const int left = m_rcPasteboard.Width() / 2 - shownWidth / 2;
    const int top = m_rcPasteboard.Height() / 2 - m_sizePage.cy / 2;
    return CRect(left, top, left + shownWidth, top + m_sizePage.cy);
}

void CTelvaDoc::SetAllPageRects(int cx, int cy)
{
    constexpr int kCorner = 28800;
    // Call this before m_sizePage takes the new size; otherwise the sizes match and the pages keep
    // their old rectangles. This method does not update m_sizePage itself.
    if (CSize(cx, cy) == m_sizePage)
        return;
    for (INT_PTR i = 0; i < m_pages.GetSize(); ++i)
        static_cast<CPage*>(m_pages[i])->SetRect(kCorner, kCorner, kCorner + cx, kCorner + cy);
}
