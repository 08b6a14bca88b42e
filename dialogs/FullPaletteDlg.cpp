/*
 * Gives the shared palette its own template and controls, places it below the opener's button and
 * routes the model list to the base class's handler.
 */
#include "dialogs/FullPaletteDlg.h"

#include "platform/ui/CmdTarget.h"
#include "platform/ui/ControlMapEntries.h"

namespace {
const CFullPaletteBase::Controls kFullPaletteDlgControls = {CFullPaletteDlg::kModel, CFullPaletteDlg::kGridPlace,
                                              CFullPaletteDlg::kGridControlId, CFullPaletteDlg::kReadout};
}

BEGIN_MESSAGE_MAP(CFullPaletteDlg, CFullPaletteBase)
    ON_CBN_SELCHANGE(CFullPaletteDlg::kModel, OnModelSelChange)
END_MESSAGE_MAP()

CFullPaletteDlg::CFullPaletteDlg(int left, int top, int right, int bottom, BOOL bColourIsSet, CWnd* pParent)
    : CFullPaletteBase(kTemplateId, kFullPaletteDlgControls, CRect(left, top, right, bottom), pParent)
{
    // Has to be set before the window is created, as OnInitDialog shows m_crColor only when this
    // is TRUE.
    m_bColourIsSet = bColourIsSet;
}

// The empty rectangle skips the placement below a button.
CFullPaletteDlg::CFullPaletteDlg(CWnd* pParent) : CFullPaletteBase(kTemplateId, kFullPaletteDlgControls, CRect(0, 0, 0, 0), pParent) {}
