/*
 * Sends the outline choice made in the drop-down to the view and then closes the popup. The two
 * colour dialogs start from the current colour and work on a copy, so cancelling one sends nothing
 * and leaves the popup open.
 */
#include "dialogs/OutlineColorPopup.h"

#include "dialogs/ColorMessages.h"
#include "dialogs/ColorPanelHost.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/WindowMapEntries.h"

namespace {
const CToolbarColorPopup::Grid kOutlineGrid = {COutlineColorPopup::kGridPlace, COutlineColorPopup::kGridControlId,
                                        static_cast<WORD>(ColorMessages::kOutlineColor)};
}

BEGIN_MESSAGE_MAP(COutlineColorPopup, CToolbarColorPopup)
    ON_BN_CLICKED(COutlineColorPopup::kNoLine, OnNoLine)
    ON_BN_CLICKED(COutlineColorPopup::kMoreColor, OnMoreColor)
    ON_BN_CLICKED(COutlineColorPopup::kUserColor, OnUserColor)
    ON_BN_CLICKED(COutlineColorPopup::kLineEffect, OnLineEffect)
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

COutlineColorPopup::COutlineColorPopup(int left, int top, int right, int bottom, BOOL bColourIsSet,
                                       CControlBar* pParentBar)
    : CToolbarColorPopup(kTemplateId, kOutlineGrid, left, top, right, bottom, bColourIsSet, pParentBar)
{
}

// Without a position the popup starts from an empty rectangle and with no colour marked as set.
COutlineColorPopup::COutlineColorPopup(CControlBar* pParentBar) : COutlineColorPopup(0, 0, 0, 0, FALSE, pParentBar) {}

void COutlineColorPopup::OnNoLine()
{
    // No colour goes with this message, hence the null pointer.
    SendToView(ColorMessages::kNoOutline, nullptr);
    OnOK();
}

void COutlineColorPopup::OnMoreColor()
{
    COLORREF last = m_crColor;
    if (RunFullPalette(FALSE, &last) != IDOK)
        return;
    SendToView(ColorMessages::kOutlineColor, &last);
    OnOK();
}

void COutlineColorPopup::OnUserColor()
{
    COLORREF chosen = m_crColor;
    if (RunUserColors(FALSE, &chosen) != IDOK)
        return;
    SendToView(ColorMessages::kOutlineColor, &chosen);
    OnOK();
}

void COutlineColorPopup::OnLineEffect()
{
    // SendMessage returns only when the view has handled the request, so the popup closes after
    // that. Without a target view it just closes.
    if (CWnd* pView = CColorPanelHost::FindTargetView())
        pView->SendMessage(ColorMessages::kOutlineMessage, ColorMessages::kOpenOutline, 0);
    OnOK();
}

void COutlineColorPopup::OnKeyDown(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/)
{
    // With TRUE as the last argument, WM_NEXTDLGCTL takes the window handle of the control to
    // focus instead of a direction; whichever key arrives, the focus goes to the grid.
    if (CWnd* pGrid = GetDlgItem(kGridControlId))
        SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pGrid->GetSafeHwnd()), TRUE);
}
