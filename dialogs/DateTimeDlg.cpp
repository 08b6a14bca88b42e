#include "dialogs/DateTimeDlg.h"

#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/DialogDataExchange.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/LocaleDateTimes.h"
#include "platform/ui/UiTypes.h"

BEGIN_MESSAGE_MAP(CDateTimeDlg, CContextHelpDlg)
    ON_LBN_DBLCLK(CDateTimeDlg::kFormatList, OnDblclkFormatList)
END_MESSAGE_MAP()

CDateTimeDlg::CDateTimeDlg(CWnd* pParent) : CContextHelpDlg(kTemplateId, pParent) {}

const DWORD* CDateTimeDlg::GetHelpIDs()
{
    static const DWORD kIds[] = {kFormatList, kHelpContext, kFormatLabel, kHelpContext,
                                 IDOK,        kHelpContext, IDCANCEL,     kHelpContext,
                                 0,           0};
    return kIds;
}

void CDateTimeDlg::AddTextOnce(const CString& text)
{
    auto* pList = static_cast<CListBox*>(GetDlgItem(kFormatList));
    if (pList != nullptr && !text.IsEmpty() && pList->FindStringExact(-1, text) < 0)
        pList->AddString(text);
}

BOOL CDateTimeDlg::OnInitDialog()
{
    const BOOL result = CContextHelpDlg::OnInitDialog();
    for (LocaleDateTimes::Kind kind : {LocaleDateTimes::kShortDates, LocaleDateTimes::kLongDates, LocaleDateTimes::kTimes})
        for (const CString& text : LocaleDateTimes::TextsOfNow(kind))
            AddTextOnce(text);
    if (auto* pList = static_cast<CListBox*>(GetDlgItem(kFormatList)))
        pList->SetCurSel(0);
    return result;
}

void CDateTimeDlg::DoDataExchange(CDataExchange* pDX)
{
    CContextHelpDlg::DoDataExchange(pDX);
    DDX_LBString(pDX, kFormatList, m_strSelected);
}

void CDateTimeDlg::OnDblclkFormatList()
{
    OnOK();
}
