/*
 * Keeps colours as the item data of an owner-drawn list and paints each row from that number
 * alone, so no separate array has to be kept in step. Row height, row order and row painting are
 * answered on request, and the caption follows the colour model current at the time of painting.
 */
#include "dialogs/ColorListBox.h"

#include <algorithm>

#include "dialogs/ColorPanelHost.h"
#include "dialogs/ColorText.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Palette.h"
#include "platform/ui/ClientDC.h"

int CColorListBox::AddColor(COLORREF colour)
{
    // The list must be owner-drawn without LBS_HASSTRINGS: then Windows stores lParam as the item
    // data, where otherwise it would read it as a pointer to text. A negative result means that
    // nothing was added.
    return static_cast<int>(SendMessage(LB_ADDSTRING, 0, static_cast<LPARAM>(colour)));
}

int CColorListBox::FindColor(COLORREF colour) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (GetColor(i) == colour)
            return i;
    return -1;
}

void CColorListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    lpMeasureItemStruct->itemHeight = kItemHeight;
    // A caption taller than the row would run into the next one: rows grow to the text.
    if (!GetSafeHwnd())
        return;
    // Text 16 high gives rows of 18, while text 7 high would give 9 and so stays at kItemHeight,
    // 10.
    CClientDC dc(this);
    TEXTMETRIC metrics;
    if (dc.GetTextMetrics(&metrics))
        lpMeasureItemStruct->itemHeight = std::max<UINT>(kItemHeight, static_cast<UINT>(metrics.tmHeight + 2));
}

int CColorListBox::CompareItem(COLORREF first, COLORREF second)
{
    if (first == second)
        return 0;
    const bool lower = GetBValue(second) < GetBValue(first) || GetGValue(second) < GetGValue(first) ||
                       GetRValue(second) < GetRValue(first);
    return lower ? -1 : 1;
}

void CColorListBox::DrawEntire(CDC* pDC, const CRect& item, COLORREF colour)
{
    CRect swatch = item;
    // The left fifth holds the swatch: in a row 200 wide it gets 40, of which the inset leaves 4
    // to 36, and the caption starts at 40.
    swatch.right = item.left + item.Width() / 5;
    swatch.DeflateRect(4, 4);
    CRect text = item;
    text.left = item.left + item.Width() / 5;
    pDC->FillSolidRect(item, RGB(255, 255, 255));
    pDC->FillSolidRect(swatch, colour);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(RGB(0, 0, 0));
    pDC->DrawText(CColorText::Caption(colour, CColorText::CurrentModel()), text, DT_SINGLELINE | DT_VCENTER);
}

void CColorListBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // An empty list asks for its focus to be drawn with item -1, which has no colour.
    if (static_cast<int>(lpDrawItemStruct->itemID) < 0)
        return;
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect item(lpDrawItemStruct->rcItem);
    const auto colour = static_cast<COLORREF>(lpDrawItemStruct->itemData);
    CColorPanelHost* pHost = CColorPanelHost::Find();
    CPalette* pPalette = pHost && pHost->IsPaletteDevice() ? pHost->GetFramePalette() : nullptr;
    CPalette* pOld = nullptr;
    if (pPalette) {
        // The palette has to be realized before the first fill, so that the swatch colours are
        // matched against it.
        pOld = pDC->SelectPalette(pPalette, FALSE);
        pDC->RealizePalette();
    }
    const UINT action = lpDrawItemStruct->itemAction;
    const BOOL bSelected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    // A row that loses the selection is painted whole, since its white ground is what removes the
    // black frame.
    if ((action & ODA_DRAWENTIRE) || (!bSelected && (action & ODA_SELECT)))
        DrawEntire(pDC, item, colour);
    if (bSelected && (action & (ODA_DRAWENTIRE | ODA_SELECT))) {
        CRect frame = item;
        frame.DeflateRect(1, 1);
        CBrush black(RGB(0, 0, 0));
        pDC->FrameRect(frame, &black);
    }
    // TRUE puts the old palette back as a background palette.
    if (pPalette)
        pDC->SelectPalette(pOld, TRUE);
}
