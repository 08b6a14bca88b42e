#include "app/SaveOptionsDlg.h"

#include "app/res/resource.h"
#include "model/TelvaDoc.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/DialogDataExchange.h"

namespace {

// In the order of the document's table of versions to save.
const char* const kVersionNames[] = {"Quillomark 1.5", "Quillomark 1.51", "Quillomark 2.00"};

}  // namespace

BEGIN_MESSAGE_MAP(CSaveOptionsDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_SAVE_COMPATIBILITY, OnSelchangeCompatibility)
END_MESSAGE_MAP()

CSaveOptionsDlg::CSaveOptionsDlg(CWnd* pParent) : CDialog(IDD_SAVE_OPTIONS, pParent), m_nChosen(-1) {}

// The list member goes before the dialog, as members do.
CSaveOptionsDlg::~CSaveOptionsDlg() = default;

BOOL CSaveOptionsDlg::OnInitDialog()
{
    // The items go in before the base exchange selects the chosen one.
    for (const char* name : kVersionNames)
        SendDlgItemMessage(IDC_SAVE_COMPATIBILITY, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    return CDialog::OnInitDialog();
}

void CSaveOptionsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SAVE_COMPATIBILITY, m_versionList);
    DDX_CBIndex(pDX, IDC_SAVE_COMPATIBILITY, m_nChosen);
}

void CSaveOptionsDlg::OnSelchangeCompatibility()
{
    m_nChosen = m_versionList.GetCurSel();
}

int CSaveOptionsDlg::ChooseVersion(int nInitial)
{
    CSaveOptionsDlg dialog;
    dialog.m_nChosen = nInitial;
    return dialog.DoModal() == IDOK ? dialog.m_nChosen : -1;
}

void CSaveOptionsDlg::InstallVersionChooser()
{
    CTelvaDoc::SetSaveVersionChooser(&CSaveOptionsDlg::ChooseVersion);
}
