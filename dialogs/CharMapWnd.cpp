/*
 * Paints a font's characters in a grid and lets the mouse move the selection. Setup has to run
 * before the window is used, since painting, hit testing and the font size all rest on the cell
 * size it derives. Cells are counted row by row, and a cell's index plus m_nFirstCode is its
 * character code. A press redraws just the old and the new cell and then tells the parent; a new
 * font repaints the whole window.
 */
#include "dialogs/CharMapWnd.h"

#include "dialogs/FixedText.h"
#include "dialogs/PickerServices.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMapEntries.h"

BEGIN_MESSAGE_MAP(CCharMapWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_MESSAGE(CCharMapWnd::kSetFontMessage, OnSetFontDesc)
END_MESSAGE_MAP()

CCharMapWnd::CCharMapWnd()
{
    m_font.m_nCharSet = DEFAULT_CHARSET;
    m_font.m_nPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
}

// Setup calls this before it divides by the counts, so an override can give the grid another size.
void CCharMapWnd::InitGrid()
{
    m_nColumns = 20;
    m_nCellCount = 220;
}

void CCharMapWnd::Setup(CRect area, int nCode)
{
    InitGrid();
    // With first code 32, code 65 gives index 33, which is row 1, column 13; a code below 32 gives
    // a negative index.
    m_nSelection = nCode - m_nFirstCode;
    const int rows = m_nCellCount / m_nColumns + (m_nCellCount % m_nColumns != 0 ? 1 : 0);
    // Room is left at the right as wide as a scroll bar.
    m_nCellWidth = (area.Width() - ::GetSystemMetrics(SM_CXVSCROLL)) / m_nColumns;
    m_nCellHeight = area.Height() / rows;
    // SelectAt divides by both sizes, so neither may be 0, however small the area.
    if (m_nCellWidth < 1)
        m_nCellWidth = 1;
    if (m_nCellHeight < 1)
        m_nCellHeight = 1;
}

CRect CCharMapWnd::CellRect(int nIndex) const
{
    const int left = (nIndex % m_nColumns) * m_nCellWidth;
    const int top = (nIndex / m_nColumns) * m_nCellHeight;
    return CRect(left, top, left + m_nCellWidth, top + m_nCellHeight);
}

LOGFONT CCharMapWnd::CellFont() const
{
    LOGFONT logFont = CPickerServices::Get().GetDefaultLogFont();
    // A negative height asks GDI for the height of the characters without internal leading; a cell
    // 30 high gives -15.
    logFont.lfHeight = -(m_nCellHeight / 2);
    logFont.lfCharSet = m_font.m_nCharSet;
    logFont.lfPitchAndFamily = m_font.m_nPitchAndFamily;
    CFixedText::Copy(logFont.lfFaceName, LF_FACESIZE, m_font.m_strFace.GetString());
    return logFont;
}

// ---- Painting -----------------------------------------------------------------------------

void CCharMapWnd::DrawSelectionFrame(CDC* pDC, CRect cell)
{
    // The frame lies in the same inset rectangle that DrawCellInFont fills with white, so
    // deselecting wipes it and spares the grid lines.
    cell.DeflateRect(2, 2);
    CPen pen(PS_SOLID, 1, RGB(0, 0, 255));
    CPen* pOldPen = pDC->SelectObject(&pen);
    // The hollow brush keeps Rectangle from painting over the character drawn just before.
    CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
    pDC->Rectangle(cell.left, cell.top, cell.right, cell.bottom);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

void CCharMapWnd::DrawCellText(CDC* pDC, CRect cell, int nIndex, BOOL bSelected)
{
    CRect place = cell;
    pDC->DrawText(CString(static_cast<char>(m_nFirstCode + nIndex)), &place, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (bSelected)
        DrawSelectionFrame(pDC, cell);
}

void CCharMapWnd::DrawCell(CDC* pDC, CRect cell, int nIndex, BOOL bSelected)
{
    // A selection outside the grid (a code below the first) has no cell to show.
    if (nIndex < 0 || nIndex >= m_nCellCount)
        return;
    DrawCellInFont(pDC, cell, nIndex, bSelected, CellFont());
}

void CCharMapWnd::DrawCellInFont(CDC* pDC, CRect cell, int nIndex, BOOL bSelected, const LOGFONT& logFont)
{
    CFont font;
    if (!font.CreateFontIndirect(&logFont))
        return;
    CFont* pOldFont = pDC->SelectObject(&font);
    if (!bSelected) {
        CRect paper = cell;
        paper.DeflateRect(2, 2);
        CBrush white(RGB(255, 255, 255));
        pDC->FillRect(&paper, &white);
    }
    DrawCellText(pDC, cell, nIndex, bSelected);
    pDC->SelectObject(pOldFont);
}

void CCharMapWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CBrush white(RGB(255, 255, 255));
    dc.FillRect(&client, &white);
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* pOldPen = dc.SelectObject(&black);
    const int rows = m_nCellCount / m_nColumns;
    for (int row = 0; row < rows; ++row) {
        dc.MoveTo(client.left, client.top + row * m_nCellHeight);
        dc.LineTo(client.right, client.top + row * m_nCellHeight);
    }
    // One line more than there are columns, which closes the last column at the right.
    for (int column = 0; column <= m_nColumns; ++column) {
        dc.MoveTo(client.left + column * m_nCellWidth, client.top);
        dc.LineTo(client.left + column * m_nCellWidth, client.bottom);
    }
    dc.SelectObject(pOldPen);
    // One font serves the whole grid here; going through DrawCell would create one for each cell.
    LOGFONT logFont = CellFont();
    CFont font;
    if (font.CreateFontIndirect(&logFont)) {
        CFont* pOldFont = dc.SelectObject(&font);
        for (int i = 0; i < m_nCellCount; ++i)
            DrawCellText(&dc, CellRect(i), i, FALSE);
        dc.SelectObject(pOldFont);
    }
    DrawSelection(&dc);
}

void CCharMapWnd::DrawSelection(CDC* pDC)
{
    DrawCell(pDC, CellRect(m_nSelection), m_nSelection, TRUE);
}

void CCharMapWnd::EraseSelection(CDC* pDC)
{
    DrawCell(pDC, CellRect(m_nSelection), m_nSelection, FALSE);
}

// ---- Picking ------------------------------------------------------------------------------

void CCharMapWnd::SelectAt(CPoint point)
{
    CClientDC dc(this);
    // The old cell must be redrawn while m_nSelection still names it.
    EraseSelection(&dc);
    const int column = point.x / m_nCellWidth;
    const int row = point.y / m_nCellHeight;
    int index = row * m_nColumns + column;
    // Setup rounds the cell height down, so a click in the pixels left under the last row gives an
    // index past the end; it picks the last cell.
    if (index >= m_nCellCount)
        index = m_nCellCount - 1;
    if (index < 0)
        index = 0;
    m_nSelection = index;
    DrawSelection(&dc);
}

void CCharMapWnd::Notify(WPARAM nCode)
{
    // Sent after the selection has changed, so the parent can already read it with
    // GetSelectedChar.
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(kPickedMessage, nCode, 0);
}

void CCharMapWnd::OnLButtonDown(UINT, CPoint point)
{
    SelectAt(point);
    Notify(kClicked);
}

void CCharMapWnd::OnLButtonDblClk(UINT, CPoint point)
{
    SelectAt(point);
    Notify(kDoubleClicked);
}

LRESULT CCharMapWnd::OnSetFontDesc(WPARAM, LPARAM lParam)
{
    // The descriptor is copied, so the sender's may go after the call; a null one just causes a
    // repaint.
    if (lParam != 0)
        m_font = *reinterpret_cast<const CFontDesc*>(lParam);
    Invalidate(TRUE);
    return 1;
}
