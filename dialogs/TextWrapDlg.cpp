#include "dialogs/TextWrapDlg.h"

#include "dialogs/Placeholder.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMapEntries.h"

BEGIN_MESSAGE_MAP(CTextWrapDlg, CDialog)
    ON_MESSAGE(CGridPickerWnd::kPickedMessage, OnGridPicked)
END_MESSAGE_MAP()

CTextWrapDlg::CTextWrapDlg(CWnd* pParent) : CDialog(kTemplateId, pParent) {}

BOOL CTextWrapDlg::OnInitDialog()
{
    const BOOL result = CDialog::OnInitDialog();
    m_nOpeningMode = m_nWrapMode;
    CreateGrid();
    return result;
}

void CTextWrapDlg::CreateGrid()
{
    CRect rect;
    if (!CPlaceholder::Take(this, kGridPlace, rect))
        return;
    // A mode the dialog has no picture for (a damaged file can hold one) shows the first.
    const int mode = m_nWrapMode >= 0 && m_nWrapMode < kModeCount ? m_nWrapMode : 0;
    m_grid.SetupGrid(rect, mode, 0, 0, FALSE);
    m_grid.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, this, kGridPlace);
}

LRESULT CTextWrapDlg::OnGridPicked(WPARAM, LPARAM)
{
    m_nWrapMode = m_grid.m_nSelection;
    return 1;
}

void CTextWrapDlg::OnOK()
{
    // The arrow keys move the grid's selection without a pick message.
    if (m_grid.GetSafeHwnd())
        m_nWrapMode = m_grid.m_nSelection;
    CDialog::OnOK();
}

void CTextWrapDlg::OnCancel()
{
    m_nWrapMode = m_nOpeningMode;
    CDialog::OnCancel();
}
