// The view's painting, its invalidation, the tools' mouse capture and the cursors.
#include "commands/TelvaView.h"

#include "app/TelvaApp.h"
#include "model/DrawnExtent.h"
#include "model/FillEnvironment.h"
#include "model/TelvaDoc.h"
#include "model/TelvaItem.h"
#include "model/TelvaObj.h"
#include "model/TelvaOleObj.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Palette.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/RectTracker.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowApi.h"

namespace {

// The values are compared with the program's m_gridLineType as plain integers, so they must keep
// matching what that setting holds.
enum GridLineType { kGridDots = 0, kGridDotted = 1, kGridSolid = 2 };
constexpr int kPrinterGridPen = 10;

// Truncates toward zero, as integer division does.
int ToGrid(int value, int nGrid)
{
    // With a grid of 360, 1000 becomes 720 and -500 becomes -360. nGrid must not be 0; DrawGrid
    // returns before calling with such a size.
    return value / nGrid * nGrid;
}


}  // namespace

// ---- Painting ---------------------------------------------------------------------------------

BOOL CTelvaView::OnEraseBkgnd(CDC* /*pDC*/)
{
    // OnDraw paints every pixel of the clip box.
    return TRUE;
}

void CTelvaView::OnDraw(CDC* pDC)
{
    CTelvaDoc* pDoc = GetDocument();
    if (!pDoc || pDoc->m_pages.GetSize() == 0)
        return;
    // A printer DC leaves here, before the rulers and the layout log, which both describe the
    // window.
    if (pDC->IsPrinting()) {
        DrawForPrinter(pDC);
        return;
    }
    // Whatever changed the mapping repaints the view: the rulers show what is painted.
    UpdateRulers();
    if (IsTextEditing())
        DrawWhileEditing(pDC);
    else
        DrawFullPaint(pDC);
    WriteTextLayoutLog();
}

void CTelvaView::FillPaper(CDC* pDC, const CRect& clip)
{
    CBrush paper(GetDocument()->GetPaperColor());
    pDC->FillRect(&clip, &paper);
}

void CTelvaView::DrawForPrinter(CDC* pDC)
{
    CRect clip;
    pDC->GetClipBox(&clip);
    // A page always prints in the normal mode.
    const int nSavedMode = m_nViewMode;
    // The mode is a member that the drawing code can read through the view passed to it, so it is
    // switched for the duration and put back at the end. An early return added in between would
    // leave the window in the wrong mode.
    m_nViewMode = 0;
    FillPaper(pDC, clip);
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    if (pApp && pApp->m_useGrid && pApp->m_printGrid)
        DrawGrid(pDC);
    GetDocument()->DrawDocument(pDC, this, clip);
    m_nViewMode = nSavedMode;
}

void CTelvaView::DrawPageDecorations(CDC* pDC)
{
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    if (pApp && pApp->m_useGrid)
        DrawGrid(pDC);
    if (m_bShowMargins)
        GetDocument()->DrawMargins(this, pDC);
    GetDocument()->DrawPageBorder(this, pDC);
}

// Paints from back to front: the grey surround, the paper, grid and margins, the objects, then the
// guides on top. Changing the order would hide one layer beneath another.
void CTelvaView::DrawFullPaint(CDC* pDC)
{
    CTelvaDoc* pDoc = GetDocument();
    CRect clip;
    pDC->GetClipBox(&clip);
    CRect board = pDoc->GetPasteboardRect();
    CRect paper;
    if (ClientReachesBeyondPasteboard()) {
        // Grey where nothing can be placed; only the pasteboard gets the paper colour.
        DrawOutsidePasteboard(pDC);
        // IntersectRect takes a rectangle with swapped edges as empty, which would leave the paper
        // unpainted.
        board.NormalizeRect();
        paper.IntersectRect(&clip, &board);
    } else {
        paper = clip;
    }
    // Empty when the clip box lies wholly in the grey part.
    if (!paper.IsRectEmpty())
        FillPaper(pDC, paper);
    DrawPageDecorations(pDC);
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    CPalette* pPalette = pApp && pApp->m_paletteDevice ? GetMainFramePalette() : nullptr;
    CPalette* pOldPalette = nullptr;
    if (pPalette) {
        pOldPalette = pDC->SelectPalette(pPalette, FALSE);
        pDC->RealizePalette();
    }
    pDoc->DrawDocument(pDC, this, clip);
    pDoc->DrawGuides(pDC, this);
    // The palette is put back before the DC goes back to its owner; nothing was selected when
    // pPalette is null.
    if (pPalette)
        pDC->SelectPalette(pOldPalette, FALSE);
}

// Must be called only while text is edited: it takes the head of the selection as the edited
// object, and GetHead needs a list that is not empty.
void CTelvaView::DrawWhileEditing(CDC* pDC)
{
    CTelvaObj* pEdited = static_cast<CTelvaObj*>(m_selection.GetHead());
    CRect clip;
    pDC->GetClipBox(&clip);
    CRect bounds = pEdited->m_rcBounds;
    bounds.NormalizeRect();
    CRect common;
    const BOOL bHit = common.IntersectRect(&bounds, &clip);
    if (bHit && m_bQuickTextUpdate) {
        // Typing repaints only the text being typed into.
        pEdited->DrawTextContent(pDC, this);
        // The flag serves a single paint. Whoever wants the next one to be quick has to set it
        // again; the full paint below clears it too, even when the text was outside the clip box.
        m_bQuickTextUpdate = FALSE;
        // While the text scrolls, grid, margins, page border and guides are drawn again as well,
        // though not the other objects.
        if (m_bScrollingWhileEditing) {
            DrawPageDecorations(pDC);
            GetDocument()->DrawGuides(pDC, this);
        }
        return;
    }
    DrawFullPaint(pDC);
    // Drawn a second time over the finished page, so that the edited text shows above objects that
    // lie over it.
    if (bHit)
        pEdited->DrawTextContent(pDC, this);
    m_bQuickTextUpdate = FALSE;
}

// ---- The grid ---------------------------------------------------------------------------------

CRect CTelvaView::GetGridArea(CDC* pDC, int nGrid)
{
    // On the screen the area is the visible part of the document, not rounded. In print it is the
    // page within its margins, with every edge rounded to the grid: on a page 12240 wide with a
    // right margin of 1000 and a grid of 720, the right edge is 11240 rounded to 10800.
    if (!pDC->IsPrinting()) {
        CRect client;
        GetClientRect(&client);
        ClientToDocRect(client);
        return client;
    }
    const CSize page = GetDocument()->GetPageSize();
    const CRect margins = GetDocument()->GetMargins();
    return CRect(ToGrid(margins.left, nGrid), ToGrid(margins.top, nGrid), ToGrid(page.cx - margins.right, nGrid),
                 ToGrid(page.cy - margins.bottom, nGrid));
}

void CTelvaView::DrawGrid(CDC* pDC)
{
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    const int nGrid = GetGridSize();
    const int nType = pApp ? static_cast<int>(pApp->m_gridLineType) : static_cast<int>(kGridDotted);
    // The size is a divisor in ToGrid and the step of the loops, so zero would divide by zero and
    // a negative step would never reach the end.
    if (nGrid <= 0)
        return;
    const BOOL bPrinting = pDC->IsPrinting();
    // GDI fills the gaps of a dotted pen with the background colour, so that is set to the
    // paper's.
    const COLORREF oldBack = pDC->SetBkColor(GetDocument()->GetPaperColor());
    const CRect area = GetGridArea(pDC, nGrid);
    // Starting at a multiple of the grid keeps the lines fixed to the document while the window
    // scrolls: a left edge at 1000 with a grid of 720 starts at 720. The printed area is already
    // rounded.
    const CPoint first = bPrinting ? area.TopLeft() : CPoint(ToGrid(area.left, nGrid), ToGrid(area.top, nGrid));
    const int nStyle = nType == kGridDotted ? PS_DOT : PS_SOLID;
    // A width of 0 is one device pixel at any zoom. Under the 1440 units per inch that OnPrint
    // sets, 10 units make 1/144 inch.
    const int nWidth = bPrinting ? kPrinterGridPen : nType == kGridSolid ? 0 : 1;
    const COLORREF colour = bPrinting && nType == kGridSolid ? RGB(0, 0, 0) : m_crGrid;
    CPen pen(nStyle, nWidth, colour);
    CPen* pOldPen = pDC->SelectObject(&pen);
    if (nType == kGridDots) {
        DrawGridDots(pDC, area, nGrid, first);
    } else {
        for (int x = first.x; x <= area.right; x += nGrid) {
            pDC->MoveTo(x, area.top);
            pDC->LineTo(x, area.bottom);
        }
        for (int y = first.y; y <= area.bottom; y += nGrid) {
            pDC->MoveTo(area.left, y);
            pDC->LineTo(area.right, y);
        }
    }
    // The pen must leave the DC before it is destroyed at the end of the function.
    pDC->SelectObject(pOldPen);
    pDC->SetBkColor(oldBack);
}

void CTelvaView::DrawGridDots(CDC* pDC, const CRect& area, int nGrid, CPoint first)
{
    CSize dot(2, 2);
    ClientToDocSize(dot);
    // Half the width of a dot, in document units. If two pixels are 30 units, e is 22 and the dot
    // is 44 across, about three pixels.
    const int e = dot.cx * 3 / 4;
    // On paper the dots stay strictly inside the margins.
    const int nLast = pDC->IsPrinting() ? 1 : 0;
    CBrush brush(m_crGrid);
    // The brush only fills the dots; their outline comes from the pen that DrawGrid still has
    // selected.
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    for (int y = first.y; y <= area.bottom - nLast; y += nGrid)
        for (int x = first.x; x <= area.right - nLast; x += nGrid)
            pDC->Ellipse(x - e, y - e, x + e, y + e);
    pDC->SelectObject(pOldBrush);
}

LRESULT CTelvaView::OnRealizePalette(WPARAM hwndChanged, LPARAM /*lParam*/)
{
    CPalette* pPalette = GetMainFramePalette();
    if (!pPalette || !m_hWnd)
        return 0;
    CClientDC dc(this);
    // When another window caused the change, the palette is selected as a background one, so this
    // view doesn't take the system colours away from it.
    const BOOL bBackground = reinterpret_cast<HWND>(hwndChanged) != m_hWnd;
    CPalette* pOld = dc.SelectPalette(pPalette, bBackground);
    // RealizePalette returns how many entries were mapped anew. Only then can the pixels on the
    // screen show wrong colours, so only then are the views repainted.
    if (dc.RealizePalette() != 0 && GetDocument())
        GetDocument()->UpdateAllViews(nullptr);
    dc.SelectPalette(pOld, TRUE);
    return 0;
}

// With a null object the tracker and pTrueRect stay untouched, so the caller must not rely on
// either.
void CTelvaView::SetupTracker(CRectTracker* pTracker, CTelvaObj* pObj, CRect* pTrueRect)
{
    if (!pObj)
        return;
    CRect rect = pObj->m_rcBounds;
    DocToClientRect(rect);
    pTracker->m_rect = rect;
    pTracker->m_sizeMin = CSize(8, 8);
    pTracker->m_nStyle = 0;
    // Only the first selected object gets resize handles, even when several are selected.
    if (!m_selection.IsEmpty() && m_selection.GetHead() == pObj)
        pTracker->m_nStyle |= CRectTracker::resizeInside;
    if (pObj->IsKindOf(RUNTIME_CLASS(CTelvaOleObj))) {
        const CTelvaItem* pItem = static_cast<CTelvaOleObj*>(pObj)->m_pItem;
        if (pItem) {
            // A linked item gets a dotted outline and other items a solid one; hatching is added
            // while the item is open or active in place.
            pTracker->m_nStyle |= pItem->GetType() == OT_LINK ? CRectTracker::dottedLine : CRectTracker::solidLine;
            const UINT state = pItem->GetItemState();
            if (state == COleClientItem::openState || state == COleClientItem::activeUIState)
                pTracker->m_nStyle |= CRectTracker::hatchInside;
        }
    }
    // Comes last because the true rectangle takes in the handles and hatching chosen by the style
    // above.
    if (pTrueRect)
        pTracker->GetTrueRect(pTrueRect);
}

// ---- Invalidation ---------------------------------------------------------------------------

void CTelvaView::InvalidateObject(CTelvaObj* pObj)
{
    if (!pObj)
        return;
    // What the object paints: its nodes, and its pen wherever that reaches beyond them.
    CRect rect;
    pObj->GetNodeBounds(rect, this);
    rect.NormalizeRect();
    const CRect drawn = CDrawnExtent::DrawnBounds(pObj, 0);
    rect.UnionRect(&rect, &drawn);
    DocToClientRect(rect);
    rect.InflateRect(2, 2);
    // Together with the two pixels above, an active view repaints 10 pixels beyond each edge: 100
    // to 200 becomes 90 to 210.
    if (m_bActive)
        rect.InflateRect(8, 8);
    InvalidateClientRect(rect, FALSE);
}

void CTelvaView::InvalidateDocRect(int l, int t, int r, int b)
{
    CRect rect(l, t, r, b);
    DocToClientRect(rect);
    InvalidateClientRect(rect, FALSE);
}

void CTelvaView::InvalidateTrackerRect(CRect rect)
{
    // The handles reach half a handle beyond the rectangle, and their outlines a little more;
    // the margin is the same across and down.
    CSize pixels(4, 4);
    ClientToDocSize(pixels);
    // Eight pixels in document units, plus 5. At 15 units a pixel, four pixels are 60 and the
    // margin is 125. The later pixel on each side covers rounding in the conversion.
    const int margin = 2 * pixels.cx + 5;
    rect.InflateRect(margin, margin);
    DocToClientRect(rect);
    rect.InflateRect(1, 1);
    InvalidateClientRect(rect, FALSE);
}

void CTelvaView::InvalidateSelection()
{
    if (m_selection.IsEmpty())
        return;
    const CRect redraw = GetSelectionRedrawRect();
    if (!redraw.IsRectEmpty())
        InvalidateTrackerRect(redraw);
}

// Uses the bounds as last stored, whereas InvalidateSelection asks for them afresh. After objects
// have moved, this one still reaches their old place until m_rcSelection is updated.
void CTelvaView::InvalidateStoredSelection()
{
    if (!m_selection.IsEmpty())
        InvalidateTrackerRect(m_rcSelection);
}

void CTelvaView::InvalidateClientRect(const CRect& rect, BOOL bErase)
{
    // The view may have no window yet, or no longer; then there is nothing to repaint.
    if (m_hWnd)
        InvalidateRect(&rect, bErase);
}

void CTelvaView::InvalidateAll(BOOL bErase)
{
    if (m_hWnd)
        Invalidate(bErase);
}

// ---- Capture and cursors ------------------------------------------------------------------------

BOOL CTelvaView::HasCapture() const
{
    // Without the first test, a view without a window would match the null that GetCapture returns
    // when no window has the capture.
    return m_hWnd && ::GetCapture() == m_hWnd;
}

void CTelvaView::ReleaseCapture()
{
    // A capture held by another window is left alone.
    if (HasCapture())
        ::ReleaseCapture();
}

HCURSOR CTelvaView::LoadStandardCursor(LPCSTR name)
{
    return ::LoadCursor(nullptr, name);
}

HCURSOR CTelvaView::LoadProgramCursor(UINT nResourceId)
{
    // The id is recorded before loading, so it is kept even when there is no application object
    // and null is returned.
    m_nCursorResource = nResourceId;
    CWinApp* pApp = AfxGetApp();
    return pApp ? pApp->LoadCursor(nResourceId) : nullptr;
}
