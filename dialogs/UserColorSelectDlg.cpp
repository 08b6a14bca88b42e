/*
 * Turns a click in the list into the current colour, offers it to the view, and then either closes
 * with OK or stays open with a fresh readout, as m_bCloseOnPick says. Adding, removing and
 * switching the model are left to the shared base class.
 */
#include "dialogs/UserColorSelectDlg.h"

#include "platform/ui/CmdTarget.h"
#include "platform/ui/ControlMapEntries.h"

namespace {
const CUserColorsBase::Controls kUserColorSelectControls = {CUserColorSelectDlg::kList, CUserColorSelectDlg::kModel,
                                             CUserColorSelectDlg::kReadout};
}

BEGIN_MESSAGE_MAP(CUserColorSelectDlg, CUserColorsBase)
    ON_LBN_SELCHANGE(CUserColorSelectDlg::kList, OnListSelChange)
    ON_BN_CLICKED(CUserColorSelectDlg::kAdd, OnAdd)
    ON_BN_CLICKED(CUserColorSelectDlg::kRemove, OnRemove)
    ON_CBN_SELCHANGE(CUserColorSelectDlg::kModel, OnModelSelChange)
END_MESSAGE_MAP()

CUserColorSelectDlg::CUserColorSelectDlg(CWnd* pParent) : CUserColorsBase(kTemplateId, kUserColorSelectControls, pParent) {}

void CUserColorSelectDlg::OnListSelChange()
{
    if (!TakeSelectedEntry())
        return;
    PostPick();
    if (m_bCloseOnPick)
        OnOK();
    else
        WriteReadout();
}
