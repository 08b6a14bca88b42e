/*
 * Turns the buttons beside the colour grid into a message to the view or a further colour dialog,
 * and closes the drop-down with OnOK once a choice is made. A colour dialog left without OK keeps
 * the drop-down open.
 */
#include "dialogs/FillColorPopup.h"

#include "dialogs/ColorMessages.h"
#include "dialogs/ColorPanelHost.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/ControlMapEntries.h"

namespace {
const CToolbarColorPopup::Grid kGrid = {CFillColorPopup::kGridPlace, CFillColorPopup::kGridControlId,
                                        static_cast<WORD>(ColorMessages::kFillColor)};
}

BEGIN_MESSAGE_MAP(CFillColorPopup, CToolbarColorPopup)
    ON_BN_CLICKED(CFillColorPopup::kNoFill, OnNoFill)
    ON_BN_CLICKED(CFillColorPopup::kMoreColor, OnMoreColor)
    ON_BN_CLICKED(CFillColorPopup::kUserColor, OnUserColor)
    ON_BN_CLICKED(CFillColorPopup::kFillEffect, OnFillEffect)
END_MESSAGE_MAP()

CFillColorPopup::CFillColorPopup(int left, int top, int right, int bottom, BOOL bColourIsSet, CControlBar* pParentBar)
    : CToolbarColorPopup(kTemplateId, kGrid, left, top, right, bottom, bColourIsSet, pParentBar)
{
}

CFillColorPopup::CFillColorPopup(CControlBar* pParentBar) : CFillColorPopup(0, 0, 0, 0, FALSE, pParentBar) {}

void CFillColorPopup::OnNoFill()
{
    SendToView(ColorMessages::kNoFill, nullptr);
    OnOK();
}

void CFillColorPopup::OnMoreColor()
{
    COLORREF last = m_crColor;
    if (RunFullPalette(TRUE, &last) == IDOK) {
        OnOK();
        return;
    }
    // Without OK, m_crColor still takes whatever value RunFullPalette left in last.
    m_crColor = last;
}

void CFillColorPopup::OnUserColor()
{
    // Works on a copy, which is dropped here whatever the result.
    COLORREF chosen = m_crColor;
    if (RunUserColors(TRUE, &chosen) == IDOK)
        OnOK();
}

void CFillColorPopup::OnFillEffect()
{
    // Posted, not sent, so this handler goes on to OnOK without waiting for the view to act.
    if (CWnd* pView = CColorPanelHost::FindTargetView())
        pView->PostMessage(ColorMessages::kFillMessage, ColorMessages::kOpenFillEffects, 0);
    OnOK();
}
