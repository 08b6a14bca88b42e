/*
 * Adds a width in points to the picked preset, set from the initial selection and again after a
 * pick.
 */
#include "dialogs/LineStylePopupDlg.h"

#include "dialogs/PickerPainting.h"
#include "platform/ui/WindowMessages.h"

namespace {

float WidthOf(int nPreset)
{
    // A point is 20 twips, so 15 twips give 0.75. The preset must be a valid table index.
    return static_cast<float>(PickerPainting::kLineWidthTwips[nPreset]) / 20.0f;
}

}  // namespace

CLineStylePopupDlg::CLineStylePopupDlg(int left, int top, int right, int bottom, int nSelection, CWnd* pParent)
    : CGridPopupDlg(kTemplateId, kPlaceholderId, WM_USER + 39, 0x101, CRect(left, top, right, bottom), nSelection, pParent)
{
    m_fWidth = WidthOf(nSelection);
}

CLineStylePopupDlg::CLineStylePopupDlg(CWnd* pParent) : CGridPopupDlg(kTemplateId, kPlaceholderId, WM_USER + 39, 0x101, pParent) {}

void CLineStylePopupDlg::OnPicked() { m_fWidth = WidthOf(m_nSelection); }
