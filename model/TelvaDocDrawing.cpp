// How the document draws itself for a view: masters behind pages, the margin frame, the page
// border with its shadow, and the guides.
#include "model/TelvaDoc.h"

#include "model/GuideLines.h"
#include "model/Page.h"
#include "model/ObjectView.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/win/Arithmetic.h"

namespace {

constexpr COLORREF kMarginColour = RGB(0, 255, 255);

// An empty name and kNoMaster both mean that the page has no master, so callers can skip the
// lookup in either case.
BOOL HasMasterName(const CPage* pPage)
{
    return !pPage->m_strMasterName.IsEmpty() && pPage->m_strMasterName != CPage::kNoMaster;
}

// When the two rectangles do not meet, IntersectRect sets the result to an empty rectangle, so the
// caller gets an empty clip and not a stale one.
CRect Clipped(const CRect& area, const CRect& clip)
{
    CRect result;
    result.IntersectRect(&area, &clip);
    return result;
}

// The range check lets callers ask for the neighbour of a master without testing for the end of
// the array: one past the last gives null, which DrawMasterFor skips.
CPage* MasterAt(const CObArray& masters, INT_PTR nIndex)
{
    return nIndex >= 0 && nIndex < masters.GetSize() ? static_cast<CPage*>(masters[nIndex]) : nullptr;
}

// A margin frame: the page rectangle less the margins, left and right swapped when mirrored.
CRect MarginFrame(const CRect& page, const CRect& margins, BOOL bMirrored)
{
    // With margins of 100 left and 50 right, a page from 0 to 1000 gives a frame from 100 to 950,
    // or from 50 to 900 when mirrored. On a spread the left page is the mirrored one, so
    // margins.left lies along the fold on both pages.
    const int left = bMirrored ? margins.right : margins.left;
    const int right = bMirrored ? margins.left : margins.right;
    return CRect(page.left + left, page.top + margins.top, page.right - right, page.bottom - margins.bottom);
}

void DrawLine(CDC* pDC, int x1, int y1, int x2, int y2)
{
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

}  // namespace

// ---- Masters and pages ----------------------------------------------------------------------

void CTelvaDoc::DrawDocument(CDC* pDC, CObjectView* pView, const CRect& clip)
{
    // Printing is tested first because a print job draws one page on its own sheet, whatever mode
    // or spread the window is showing.
    if (pDC->IsPrinting()) {
        DrawPrintedPage(pDC, pView, clip);
        return;
    }
    if (m_bMasterMode) {
        DrawShownMasters(pDC, pView, clip);
        return;
    }
    if (m_pages.GetSize() == 0)
        return;
    if (m_bFacingPages)
        DrawFacingSpread(pDC, pView, clip);
    else
        DrawSinglePage(pDC, pView, clip);
}

// Draws the masters being edited as pages in their own right. The view's page number is not set
// here, as no page stands in front of them.
void CTelvaDoc::DrawShownMasters(CDC* pDC, CObjectView* pView, const CRect& clip)
{
    if (m_masters.GetSize() == 0)
        return;
    CPage* pLeft = m_masterSpread.left;
    CPage* pRight = m_masterSpread.right;
    if (!m_masterSpread.twoPage) {
        // A spread that is not two-page may hold its master in either half; the left one wins when
        // both are set.
        if (CPage* pShown = pLeft ? pLeft : pRight)
            pShown->Draw(pDC, pView, clip);
        return;
    }
    if (pLeft)
        pLeft->Draw(pDC, pView, clip);
    if (pRight)
        pRight->Draw(pDC, pView, clip);
}

// Page indexes count from 0 and the start is an offset: index 0 with start 0 shows 1, and index 2
// with start 4 shows 7. A null master is accepted, so callers pass lookup results straight in.
void CTelvaDoc::DrawMasterFor(int nPageIndex, CPage* pMaster, CDC* pDC, CObjectView* pView, const CRect& clip)
{
    if (!pMaster)
        return;
    // Page-number fields on a master show the number of the page it is drawn behind.
    pView->SetDrawPageNumber(nPageIndex + m_pageNumbering.start + 1);
    pMaster->Draw(pDC, pView, clip);
}

void CTelvaDoc::DrawShiftedMaster(int nPageIndex, CPage* pMaster, CDC* pDC, CObjectView* pView, const CRect& clip)
{
    if (!pMaster)
        return;
    // A single-page master lives at the left page's place; behind a right page it moves over.
    pMaster->OffsetObjects(m_sizePage.cx, 0);
    // The objects themselves are moved, not the device origin, so the clip stays in the
    // coordinates of the spread and needs no change.
    DrawMasterFor(nPageIndex, pMaster, pDC, pView, clip);
    // The same master object serves other pages too, so this offset must undo the first one
    // exactly; otherwise the master would drift by a page width at each repaint.
    pMaster->OffsetObjects(-m_sizePage.cx, 0);
}

void CTelvaDoc::DrawSinglePage(CDC* pDC, CObjectView* pView, const CRect& clip)
{
    CPage* pPage = GetPageOfKind(m_nCurrentPage, FALSE);
    if (!pPage)
        return;
    // A page whose named master cannot be found is still drawn, just with nothing behind it.
    CPage* pMaster = HasMasterName(pPage) ? FindMaster(pPage->m_strMasterName, m_nCurrentPage) : nullptr;
    if (pMaster) {
        const CRect masterClip = Clipped(GetLeftFrame(), clip);
        DrawMasterFor(m_nCurrentPage, pMaster, pDC, pView, masterClip);
        // A master of kind 2 is one of a pair whose halves are neighbours in m_masters. The next
        // entry is drawn as well, under the same page number and held to the same page frame.
        if (pMaster->m_nKind == 2)
            DrawMasterFor(m_nCurrentPage, MasterAt(m_masters, GetMasterIndex(pMaster) + 1), pDC, pView, masterClip);
    }
    pPage->Draw(pDC, pView, clip);
}

void CTelvaDoc::DrawFacingSpread(CDC* pDC, CObjectView* pView, const CRect& clip)
{
    const int nLeft = GetLeftPageIndex(m_nCurrentPage);
    const int nRight = GetRightPageIndex(m_nCurrentPage);
    CPage* pLeft = GetPageOfKind(nLeft, FALSE);
    CPage* pRight = GetPageOfKind(nRight, FALSE);
    const CRect leftClip = Clipped(GetLeftFrame(), clip);
    const CRect rightClip = Clipped(GetRightFrame(), clip);
    // When both pages name the same master, its halves are drawn with the whole clip, so an object
    // may run across the fold. With different masters, or only one page present, each master is
    // held to its own page's frame and cannot spill onto the other page.
    const BOOL bShared = pLeft && pRight && HasMasterName(pLeft) && pLeft->m_strMasterName == pRight->m_strMasterName;
    if (bShared) {
        DrawMasterFor(nLeft, FindMaster(pLeft->m_strMasterName, nLeft), pDC, pView, clip);
        CPage* pMaster = FindMaster(pRight->m_strMasterName, nRight);
        if (pMaster && pMaster->m_nKind == 1)
            DrawShiftedMaster(nRight, pMaster, pDC, pView, rightClip);
        else
            DrawMasterFor(nRight, pMaster, pDC, pView, clip);
    } else {
        if (pLeft && HasMasterName(pLeft))
            DrawLeftMaster(nLeft, nRight, pLeft, pDC, pView, leftClip);
        if (pRight && HasMasterName(pRight))
            DrawRightMaster(nLeft, nRight, pRight, pDC, pView, rightClip);
    }
    // Both masters are drawn by now. Drawing a page before the other side's master would let that
    // master cover objects of the page that reach over the fold.
    if (pLeft)
        pLeft->Draw(pDC, pView, clip);
    if (pRight)
        pRight->Draw(pDC, pView, clip);
}

void CTelvaDoc::DrawLeftMaster(int nLeft, int nRight, CPage* pLeft, CDC* pDC, CObjectView* pView, const CRect& clip)
{
    CPage* pMaster = FindMaster(pLeft->m_strMasterName, nLeft);
    DrawMasterFor(nLeft, pMaster, pDC, pView, clip);
    // The other half of the pair can hold objects that cross the fold. It is drawn with the left
    // page's number and clip, so only what reaches the left page shows.
    if (pMaster && pMaster->m_nKind == 2 && nRight >= 0)
        DrawMasterFor(nLeft, FindMaster(pLeft->m_strMasterName, nRight), pDC, pView, clip);
}

void CTelvaDoc::DrawRightMaster(int nLeft, int nRight, CPage* pRight, CDC* pDC, CObjectView* pView, const CRect& clip)
{
    CPage* pMaster = FindMaster(pRight->m_strMasterName, nRight);
    if (!pMaster)
        return;
    // A single-page master has no second half to draw, and it has to be moved across to the right
    // page first.
    if (pMaster->m_nKind == 1) {
        DrawShiftedMaster(nRight, pMaster, pDC, pView, clip);
        return;
    }
    // Page 0 has no left page; index -1 still finds the left half of the pair.
    DrawMasterFor(nRight, FindMaster(pRight->m_strMasterName, nLeft), pDC, pView, clip);
    // The right half comes last and so lies over whatever the left half carries across the fold.
    DrawMasterFor(nRight, pMaster, pDC, pView, clip);
}

void CTelvaDoc::DrawPrintedPage(CDC* pDC, CObjectView* pView, const CRect& clip)
{
    // The view holds the printed number, and the difference is the index from 0: number 5 in a
    // document that starts at 3 is index 2, the third page.
    const int nIndex = pView->GetDrawPageNumber() - pView->GetFirstPageNumber();
    CPage* pPage = GetPageOfKind(nIndex, FALSE);
    if (!pPage)
        return;
    if (!m_bFacingPages) {
        if (HasMasterName(pPage))
            DrawMasterFor(nIndex, FindMaster(pPage->m_strMasterName, nIndex), pDC, pView, clip);
        pPage->Draw(pDC, pView, clip);
        return;
    }
    CPage* pMaster = pPage->m_strMasterName.IsEmpty() ? nullptr : FindMaster(pPage->m_strMasterName, nIndex);
    // A left page already lies where the sheet begins, so page and master are drawn without moving
    // the origin.
    if (IsLeftPage(nIndex)) {
        if (pMaster)
            pMaster->Draw(pDC, pView, GetLeftFrame());
        pPage->Draw(pDC, pView, GetLeftFrame());
        return;
    }
    // Every page prints at the sheet's left, so a right page is drawn through a shifted origin.
    if (pMaster && pMaster->m_nKind == 1)
        pMaster->Draw(pDC, pView, GetLeftFrame());
    // With a page width of 12240 and an origin of 0, the new origin is 12240, so an object at
    // 12340 prints 100 from the sheet's left. A kind 1 master is drawn before this shift because
    // its objects already lie at the left page's place; a kind 2 right half lies with the right
    // page and needs it.
    const CPoint origin = pDC->GetWindowOrg();
    pDC->SetWindowOrg(origin.x + m_sizePage.cx, origin.y);
    if (pMaster && pMaster->m_nKind == 2)
        pMaster->Draw(pDC, pView, GetRightFrame());
    pPage->Draw(pDC, pView, GetRightFrame());
    // The device context is used again by the caller, so the origin goes back to what it was.
    pDC->SetWindowOrg(origin);
}

// ---- Margins, border and guides ---------------------------------------------------------------

void CTelvaDoc::DrawMargins(CObjectView* /*pView*/, CDC* pDC)
{
    CPen pen(PS_SOLID, 1, kMarginColour);
    CPen* pOldPen = pDC->SelectObject(&pen);
    // Rectangle fills with the current brush; the hollow one leaves the page contents visible
    // inside the frame.
    CGdiObject* pOldBrush = pDC->SelectStockObject(HOLLOW_BRUSH);
    const BOOL bTwoMasters = m_bMasterMode && m_masterSpread.twoPage;
    if (bTwoMasters) {
        DrawMarginFrame(pDC, MarginFrame(GetLeftFrame(), m_rcMargins, TRUE));
        DrawMarginFrame(pDC, MarginFrame(GetRightFrame(), m_rcMargins, FALSE));
    } else if (m_bMasterMode) {
        DrawMarginFrame(pDC, MarginFrame(GetLeftFrame(), m_rcMargins, FALSE));
    } else if (!m_bFacingPages) {
        DrawMarginFrame(pDC, MarginFrame(GetPageFrameAt(m_nCurrentPage), m_rcMargins, FALSE));
    } else if (m_nCurrentPage == 0) {
        // Page 0 of a facing document has no left partner and stands at the right, so only that
        // frame is drawn.
        DrawMarginFrame(pDC, MarginFrame(GetRightFrame(), m_rcMargins, FALSE));
    } else {
        DrawMarginFrame(pDC, MarginFrame(GetLeftFrame(), m_rcMargins, TRUE));
        // The last spread may lack its right page: with 4 pages and a left index of 3, 3 + 1 < 4
        // fails and only the left frame is drawn.
        if (GetLeftPageIndex(m_nCurrentPage) + 1 < m_pages.GetSize())
            DrawMarginFrame(pDC, MarginFrame(GetRightFrame(), m_rcMargins, FALSE));
    }
    pDC->SelectObject(pOldBrush);
    // The pen is a local object, so it must be out of the device context before it is destroyed at
    // the end of the method.
    pDC->SelectObject(pOldPen);
}

void CTelvaDoc::DrawMarginFrame(CDC* pDC, const CRect& frame) const
{
    pDC->Rectangle(&frame);
    if (m_nColumns <= 1)
        return;
    const int gutter = static_cast<int>(m_nGutter);
    const int columns = static_cast<int>(m_nColumns);
    // The gutters are taken off before dividing. A frame 1000 wide with 3 columns and a gutter of
    // 50 gives (1000 - 100) / 3 = 300, so lines fall at 300 and 350, then at 650 and 700. The
    // column count is above 1 here, so the division is never by zero.
    const int column = (frame.Width() - (columns - 1) * gutter) / columns;
    int x = frame.left + column;
    for (int i = 1; i < columns; ++i) {
        DrawLine(pDC, x, frame.top, x, frame.bottom);
        DrawLine(pDC, x + gutter, frame.top, x + gutter, frame.bottom);
        x += column + gutter;
    }
}

void CTelvaDoc::DrawPageBorder(CObjectView* pView, CDC* pDC)
{
    const COLORREF oldBack = pDC->SetBkColor(m_crPaper);
    // 1/36 inch on the screen whatever the zoom.
    const int s = MulDiv(1440, pView->GetZoomDen(), 36 * pView->GetZoomNum());
    // At a zoom of 1:1, s is 1440 / 36 = 40 and t is 13; at 2:1 they are 20 and 6, which the zoom
    // enlarges to about the same size on the screen.
    const int t = s / 3;
    const BOOL bSpread = m_bMasterMode ? m_masterSpread.twoPage != 0 : m_bFacingPages != FALSE;
    const CRect r = bSpread ? GetSpreadRect(m_nCurrentPage) : GetLeftFrame();

    CPen shadow(PS_SOLID, s, GetSysColor(COLOR_BTNSHADOW));
    CPen* pOldPen = pDC->SelectObject(&shadow);
    // The shadow runs along the right and bottom edges only, and starts s below the top and s in
    // from the left so that it looks offset from the page.
    DrawLine(pDC, r.right + t, r.top + s, r.right + t, r.bottom + t);
    DrawLine(pDC, r.left + s, r.bottom + t, r.right + t, r.bottom + t);

    CPen border(PS_SOLID, 1, GetSysColor(COLOR_WINDOWFRAME));
    // The first old pen is the one kept for restoring; the pen returned here is the local shadow
    // pen and is not needed.
    pDC->SelectObject(&border);
    // Polyline does not close a figure, so the first corner is repeated as the fifth point.
    const POINT outline[] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}, {r.left, r.top}};
    pDC->Polyline(outline, 5);
    // The fold line is drawn only where two pages meet; page 0 of a facing document stands alone
    // and gets none.
    if (!m_bMasterMode && m_bFacingPages && m_nCurrentPage > 0) {
        DrawLine(pDC, m_sizePage.cx, 0, m_sizePage.cx, m_sizePage.cy);
    } else if (m_bMasterMode && m_masterSpread.twoPage) {
        const int x = r.left + r.Width() / 2;
        DrawLine(pDC, x, 0, x, r.top + r.Height());
    }
    pDC->SelectObject(pOldPen);
    pDC->SetBkColor(oldBack);
}

void CTelvaDoc::DrawGuides(CDC* pDC, CObjectView* pView)
{
    DrawGuideLines(pDC, pView);
}
