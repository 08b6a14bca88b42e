#include "dialogs/MirrorDlg.h"

#include "dialogs/TransformPageHost.h"
#include "platform/ui/DialogDataExchange.h"

BEGIN_MESSAGE_MAP(CMirrorDlg, CTransformPage)
    ON_BN_CLICKED(kApply, OnApply)
    ON_BN_CLICKED(kApplyToDuplicate, OnApplyToDuplicate)
    ON_CBN_SELCHANGE(kPageList, OnSelchangePage)
END_MESSAGE_MAP()

CMirrorDlg::CMirrorDlg() : CTransformPage(kTemplateId, kTransformMirror), m_nHorizontal(0), m_nVertical(0), m_mirrorRecord{0, 0}
{
}

void CMirrorDlg::DoDataExchange(CDataExchange* pDX)
{
    CTransformPage::DoDataExchange(pDX);
    DDX_Check(pDX, kVerticalCheck, m_nVertical);
    DDX_Check(pDX, kHorizontalCheck, m_nHorizontal);
}

void CMirrorDlg::UpdateApplyButtons(CWnd* pView)
{
    if (!pView || !HasWindow() || !Host())
        return;
    EnableApplyButtons(Host()->CanSkewSelection(pView), kApplyToDuplicate);
}

int CMirrorDlg::Validate()
{
    UpdateData(TRUE);
    m_mirrorRecord.horizontal = m_nHorizontal;
    m_mirrorRecord.vertical = m_nVertical;
    return 0;
}

void CMirrorDlg::ApplyWith(UINT message)
{
    Validate();
    SendToView(message, kTransformMirror, &m_mirrorRecord);
}
