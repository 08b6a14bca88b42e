// Painting a table: the shades of its cells, the outer border and the inner grid lines, then the
// cell texts. Draw is the normal painting on any DC (screen, printer, picture export);
// RedrawInView repaints at once on the window while cells are edited or formats change.
#include "text/variants/Table.h"

#include "model/ObjectView.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "shapes/SelectionScope.h"
#include "text/variants/OTTextComp.h"

namespace {

// Paints a table in two ways that share the pen helpers and the inner-grid loops. Draw lays
// shades, border, inner lines and texts over one another on the caller's DC, in that order, so
// that texts end up on top. RedrawInView makes a client DC of its own and paints the same layers
// with solid pens. Both take their geometry from the cells' bounds and from m_rcBounds, so the
// layout has to be current before either runs. Cells are stored row by row: index = row * m_nCols
// + column.
constexpr int kTableWireframeMode = 1;

}  // namespace

COLORREF CTable::GetCellShade(int nIndex) const
{
    return GetCell(nIndex)->GetBackColor();
}

// Compares each cell with cell 0, so a table with no cells or one cell counts as uniform. Callers
// go on to read the shade of cell 0 and have to rule out an empty table first.
BOOL CTable::HasUniformShade() const
{
    for (int i = 1; i < GetCellCount(); ++i)
        if (GetCellShade(i) != GetCellShade(0))
            return FALSE;
    return TRUE;
}

void CTable::MakeSolidGridPen(CPen& pen, LONG width) const
{
    pen.CreatePen(PS_SOLID, width, m_settings.m_crGrid);
}

// Flat caps end a line exactly at its end point, which the inset passed to DrawInnerGrid relies
// on; mitred joins keep the border's corners square.
void CTable::MakeGeometricGridPen(CPen& pen) const
{
    LOGBRUSH brush = {BS_SOLID, m_settings.m_crGrid, 0};
    pen.CreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_MITER, m_settings.m_nGridWidth, &brush);
}

// ---- Normal painting ----------------------------------------------------------------------------

void CTable::Draw(CDC* pDC, CObjectView* pView)
{
    if (pView != nullptr && pView->GetViewMode() == kTableWireframeMode) {
        CTelvaObj::DrawWireframe(pDC, pView);
        return;
    }
    // The product is widened to 64 bits before multiplying, so large row and column counts cannot
    // overflow LONG.
    if (m_nRows * static_cast<LONGLONG>(m_nCols) == 0 || GetCellCount() == 0)
        return;
    DrawShades(pDC);
    const BOOL bGrid = m_settings.m_bShowGrid && m_settings.m_nGridWidth > 0;
    if (bGrid) {
        DrawOuterBorder(pDC);
        CPen pen;
        MakeGeometricGridPen(pen);
        // With a grid width of 30 the inner lines start 15 units inside the table's edge, where
        // the inner half of the border, centred on that edge, ends.
        DrawInnerGrid(pDC, pen, m_settings.m_nGridWidth / 2);
    }
    DrawCellTexts(pDC, pView);
}

void CTable::DrawShades(CDC* pDC)
{
    if (!m_settings.m_bFill)
        return;
    if (HasUniformShade()) {
        CBrush brush(GetCellShade(0));
        pDC->FillRect(&m_rcBounds, &brush);
        return;
    }
    for (int i = 0; i < GetCellCount(); ++i) {
        CBrush brush(GetCellShade(i));
        pDC->FillRect(&GetCell(i)->m_rcBounds, &brush);
    }
}

void CTable::DrawOuterBorder(CDC* pDC)
{
    CPen pen;
    if (m_settings.m_nGridWidth < kGeometricBorderWidth)
        MakeSolidGridPen(pen, m_settings.m_nGridWidth);
    else
        MakeGeometricGridPen(pen);
    // Locals are destroyed in reverse order, so both scopes end before the pen does; a pen must
    // not be deleted while a DC has it selected.
    CSelectionScope pens(pDC, pDC->SelectObject(&pen));
    CSelectionScope brushes(pDC, pDC->SelectStockObject(NULL_BRUSH));
    pDC->Rectangle(&m_rcBounds);
}

// Column lines follow the right edges of the cells in row 0, row lines the bottom edges of the
// cells in column 0. The last column and row are left out because the border is there: 3 columns
// by 2 rows give two vertical lines, after cells 0 and 1, and one horizontal line, below cell 0.
void CTable::DrawInnerGrid(CDC* pDC, CPen& pen, LONG nInset)
{
    CSelectionScope pens(pDC, pDC->SelectObject(&pen));
    for (LONG col = 0; col + 1 < m_nCols && col < GetCellCount(); ++col) {
        const LONG x = GetCell(col)->m_rcBounds.right;
        pDC->MoveTo(x, m_rcBounds.top + nInset);
        pDC->LineTo(x, m_rcBounds.bottom - nInset);
    }
    for (LONG row = 0; row + 1 < m_nRows && row * static_cast<LONGLONG>(m_nCols) < GetCellCount(); ++row) {
        const LONG y = GetCell(row * m_nCols)->m_rcBounds.bottom;
        pDC->MoveTo(m_rcBounds.left + nInset, y);
        pDC->LineTo(m_rcBounds.right - nInset, y);
    }
}

void CTable::DrawCellTexts(CDC* pDC, CObjectView* pView)
{
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    // Paper and exported pictures show no paragraph or blank marks.
    const BOOL bOutput = pView != nullptr && (pDC->IsPrinting() || pView->IsRenderingExport());
    const BOOL bMarksShown = pView != nullptr && pView->IsShowingParagraphSign();
    // The sign setting belongs to the view and outlives this call, so it is put back after the
    // loop. bOutput is TRUE only when there is a view.
    if (bOutput)
        pView->SetShowParagraphSign(FALSE);
    const BOOL bEdited = IsEditedInView(pView);
    for (int i = 0; i < GetCellCount(); ++i) {
        if (bEdited)
            GetCell(i)->DrawLines(pDC, pView);
        else
            GetCell(i)->Draw(pDC, pView);
    }
    if (bOutput)
        pView->SetShowParagraphSign(bMarksShown);
    pDC->SetBkMode(oldMode);
}

// ---- Immediate repaint --------------------------------------------------------------------------

void CTable::RedrawInView(CObjectView* pView)
{
    if (pView == nullptr || m_nRows * static_cast<LONGLONG>(m_nCols) < 1 || GetCellCount() == 0)
        return;
    // This function owns the DC and deletes it on its last line; a return added in between would
    // leak it.
    CDC* pDC = pView->CreateClientDC();
    if (pDC == nullptr)
        return;
    pView->PrepareDC(pDC);
    RedrawShadesAndBorder(pDC);
    if (m_settings.m_nGridWidth > 0) {
        CPen pen;
        MakeSolidGridPen(pen, m_settings.m_nGridWidth);
        DrawInnerGrid(pDC, pen, 0);
    }
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    for (int i = 0; i < GetCellCount(); ++i)
        GetCell(i)->DrawLines(pDC, pView);
    pDC->SetBkMode(oldMode);
    delete pDC;
}

// The immediate repaint shows the shades whatever the fill flag says when they differ, and the
// grid whether it is shown or not.
void CTable::RedrawShadesAndBorder(CDC* pDC)
{
    const LONG width = m_settings.m_nGridWidth;
    // One Rectangle call paints fill and border together. Without the fill flag the brush is
    // white, so old contents are still covered.
    if (HasUniformShade()) {
        CPen pen;
        if (width >= 1)
            MakeSolidGridPen(pen, width);
        CBrush brush(m_settings.m_bFill ? GetCellShade(0) : RGB(255, 255, 255));
        // With a width below 1 the pen was never created, so the stock null pen takes its place
        // and no border appears.
        CSelectionScope pens(pDC, width >= 1 ? pDC->SelectObject(&pen) : pDC->SelectStockObject(NULL_PEN));
        CSelectionScope brushes(pDC, pDC->SelectObject(&brush));
        pDC->Rectangle(&m_rcBounds);
        return;
    }
    for (int i = 0; i < GetCellCount(); ++i) {
        CBrush brush(GetCellShade(i));
        pDC->FillRect(&GetCell(i)->m_rcBounds, &brush);
    }
    // The border comes after the cell fills, which would otherwise cover its inner half.
    if (width <= 0)
        return;
    CPen pen;
    MakeSolidGridPen(pen, width);
    CSelectionScope pens(pDC, pDC->SelectObject(&pen));
    CSelectionScope brushes(pDC, pDC->SelectStockObject(NULL_BRUSH));
    pDC->Rectangle(&m_rcBounds);
}
