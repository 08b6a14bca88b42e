/*
 * Fills the position and master lists, then moves choices between the controls and the members
 * through dialog data exchange. The caller sets m_masters, m_nPageCount and m_nPageNumber before
 * opening and reads the members after OK. The two list handlers also copy a changed selection at
 * once, without waiting for the exchange.
 */
#include "dialogs/InsertPageDlg.h"

#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/DialogDataExchange.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SpinButtonCtrl.h"

namespace {

// The order matters: m_nPosition is an index into this list.
const char* const kPositions[] = {"Before Page", "After Page", "At Start of Document", "At End of Document"};

}  // namespace

BEGIN_MESSAGE_MAP(CInsertPageDlg, CDialog)
    ON_CBN_SELCHANGE(kPositionList, OnSelchangeInsert)
    ON_CBN_SELCHANGE(kMasterList, OnSelchangeMaster)
END_MESSAGE_MAP()

CInsertPageDlg::CInsertPageDlg(CWnd* pParent)
    : CDialog(kTemplateId, pParent), m_nPosition(-1), m_nCount(1), m_nPageNumber(1), m_nMaster(0), m_nPageCount(1)
{
}

BOOL CInsertPageDlg::OnInitDialog()
{
    for (const char* position : kPositions)
        SendDlgItemMessage(kPositionList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(position));
    // Opening preselects "After Page", whatever the caller had put in m_nPosition.
    m_nPosition = 1;
    for (const PageThumbnail& entry : m_masters)
        SendDlgItemMessage(kMasterList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.name.GetString()));
    m_nMaster = 0;
    SendDlgItemMessage(kPageNumberSpin, UDM_SETRANGE32, 1, static_cast<LPARAM>(m_nPageCount));
    SendDlgItemMessage(kPageNumberSpin, UDM_SETPOS32, 0, static_cast<LPARAM>(m_nPageNumber));
    // The base call comes last because it loads the controls from the members, and a list index
    // can be selected only once its entries exist.
    return CDialog::OnInitDialog();
}

void CInsertPageDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kPageNumberEdit, m_nPageNumber);
    if (pDX->m_bSaveAndValidate && m_nPageNumber < 1) {
        // Page numbers start at 1; a smaller one would insert before the document's start.
        CString text;
        text.Format("Page number is limited from 1 to %d", m_nPageCount);
        AfxMessageBox(text, MB_OK);
        // Fail throws, so the fields below are not read and the dialog stays open.
        pDX->Fail();
    }
    DDX_CBIndex(pDX, kPositionList, m_nPosition);
    DDX_CBIndex(pDX, kMasterList, m_nMaster);
    DDX_Text(pDX, kCountEdit, m_nCount);
    // The range check must directly follow its DDX_Text, as a failure returns the focus to the
    // control exchanged last.
    DDV_MinMaxInt(pDX, m_nCount, 1, kMaxCount);
}

void CInsertPageDlg::OnSelchangeInsert()
{
    m_nPosition = static_cast<int>(SendDlgItemMessage(kPositionList, CB_GETCURSEL));
}

void CInsertPageDlg::OnSelchangeMaster()
{
    m_nMaster = static_cast<int>(SendDlgItemMessage(kMasterList, CB_GETCURSEL));
}
