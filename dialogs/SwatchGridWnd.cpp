/*
 * Feeds the palette grid with colours from the colour panel host and tells the parent about
 * clicks. The message carries no colour, so the parent reads it from m_crChosen.
 */
#include "dialogs/SwatchGridWnd.h"

#include "dialogs/ColorMessages.h"
#include "dialogs/ColorPanelHost.h"

namespace {
constexpr int kSwatchColumns = 18;
constexpr int kSwatchLastDarkFramedRow = 10;
constexpr int kSwatchFirstGrey = 249;
}  // namespace

CSwatchGridWnd::CSwatchGridWnd() : CPaletteGridWnd(kSwatchColumns, CColorPanelHost::kSwatchColorCount) {}

void CSwatchGridWnd::SetupGrid(const CRect& rect, COLORREF colour, BOOL bColourIsSet, WORD nId, BOOL bNotifyView)
{
    CPaletteGridWnd::SetupGrid(rect, colour, bColourIsSet, nId, bNotifyView);
    m_crChosen = colour;
}

BOOL CSwatchGridWnd::SelectColor(COLORREF colour)
{
    // A colour not in the table leaves no cell selected but keeps the former m_crChosen.
    m_nSelected = FindCell(colour);
    if (m_nSelected >= 0)
        m_crChosen = colour;
    if (GetSafeHwnd())
        Invalidate();
    return m_nSelected >= 0;
}

COLORREF CSwatchGridWnd::GetTableColor(int nCell) const
{
    CColorPanelHost* pHost = CColorPanelHost::Find();
    // The mask drops the top byte, leaving plain RGB; without a host each cell is black.
    return pHost ? pHost->GetSwatchColor(nCell) & 0xFFFFFF : 0;
}

COLORREF CSwatchGridWnd::GetFrameColor(int nCell) const
{
    const int row = nCell / m_nColumns;
    // Cell 40 is in row 40 / 18 = 2, so black; cell 18, in row 1, is white. Row 12 is past the
    // limit and white, while cells from 249 on are black.
    const bool dark = (row <= kSwatchLastDarkFramedRow && row % 2 == 0) || nCell >= kSwatchFirstGrey;
    return dark ? RGB(0, 0, 0) : RGB(255, 255, 255);
}

void CSwatchGridWnd::NotifyClick()
{
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(ColorMessages::kChosen, 0, 0);
}
