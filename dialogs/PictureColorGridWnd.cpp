#include "dialogs/PictureColorGridWnd.h"

#include "dialogs/ColorMessages.h"
#include "dialogs/ColorPanelHost.h"

namespace {
constexpr int kPictureColumns = 16;
}

CPictureColorGridWnd::CPictureColorGridWnd() : CPaletteGridWnd(kPictureColumns, CColorPanelHost::kPictureColorCount) {}

void CPictureColorGridWnd::SetupGrid(const CRect& rect, COLORREF, BOOL, WORD, BOOL)
{
    FitCells(rect);
    m_nSelected = 0;
}

COLORREF CPictureColorGridWnd::GetCellColor(int nCell) const
{
    return GetDisplayColor(nCell);
}

COLORREF CPictureColorGridWnd::GetTableColor(int nCell) const
{
    CColorPanelHost* pHost = CColorPanelHost::Find();
    return pHost ? pHost->GetPictureColor(nCell) & 0xFFFFFF : 0;
}

void CPictureColorGridWnd::NotifyClick()
{
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(ColorMessages::kChosen, 0, reinterpret_cast<LPARAM>(&m_crChosen));
}
