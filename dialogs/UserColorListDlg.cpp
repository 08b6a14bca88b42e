/*
 * Picking a row is the whole job: TakeSelectedEntry in the base class stores the colour and OnOK
 * closes the dialog, so the pick is left in m_crColor. A change of colour model goes straight to
 * the panel host, which then repaints its panels.
 */
#include "dialogs/UserColorListDlg.h"

#include "dialogs/ColorMessages.h"
#include "dialogs/ColorPanelHost.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/ControlMapEntries.h"

namespace {
const CUserColorsBase::Controls kUserColorListControls = {CUserColorListDlg::kList, CUserColorListDlg::kModel,
                                             CUserColorListDlg::kReadout};
}

BEGIN_MESSAGE_MAP(CUserColorListDlg, CUserColorsBase)
    ON_LBN_SELCHANGE(CUserColorListDlg::kList, OnListSelChange)
    ON_CBN_SELCHANGE(CUserColorListDlg::kModel, OnModelSelChange)
    ON_MESSAGE(ColorMessages::kChosen, OnColorMessage)
END_MESSAGE_MAP()

CUserColorListDlg::CUserColorListDlg(CWnd* pParent) : CUserColorsBase(kTemplateId, kUserColorListControls, pParent) {}

void CUserColorListDlg::OnListSelChange()
{
    if (TakeSelectedEntry())
        OnOK();
}

void CUserColorListDlg::OnModelSelChange()
{
    CColorPanelHost* pHost = CColorPanelHost::Find();
    const int chosen = m_modelCombo.GetCurSel();
    if (!pHost || chosen < 0 || chosen == pHost->GetColorModel())
        return;
    pHost->SetColorModel(chosen);
    pHost->UpdateColorPanels();
    m_list.Invalidate();
}

// This map entry is found before the base class's one for the same message, so the colour only
// becomes the current one here and is added to neither list nor document.
LRESULT CUserColorListDlg::OnColorMessage(WPARAM /*wParam*/, LPARAM lParam)
{
    if (lParam != 0) {
        m_crColor = *reinterpret_cast<const COLORREF*>(lParam);
        m_bColourIsSet = TRUE;
    }
    return 0;
}
