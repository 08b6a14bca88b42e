#include "dialogs/MarksBleedsDlg.h"

#include <cctype>
#include <cstdlib>

#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/DialogDataExchange.h"
#include "platform/ui/MessageBox.h"

namespace {

const char* const kWeightNames[] = {"0.125 pt", "0.25 pt", "0.5 pt"};
const char* const kOffsetNames[] = {"0 in", "0.0625 in", "0.125 in", "0.1875 in", "0.25 in", "0.3125 in", "0.375 in"};

// A measurement has no letters in it.
bool IsMeasurementText(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
        if (std::isalpha(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

}  // namespace

const int CMarksBleedsDlg::kWeights[3] = {2, 5, 10};
const int CMarksBleedsDlg::kOffsets[7] = {0, 90, 180, 270, 360, 450, 540};

BEGIN_MESSAGE_MAP(CMarksBleedsDlg, CDialog)
    ON_CBN_SELCHANGE(kWeightCombo, OnSelchangeWeight)
    ON_CBN_SELCHANGE(kOffsetCombo, OnSelchangeOffset)
END_MESSAGE_MAP()

CMarksBleedsDlg::CMarksBleedsDlg(CWnd* pParent) : CDialog(kTemplateId, pParent) {}

BOOL CMarksBleedsDlg::OnInitDialog()
{
    for (const char* name : kWeightNames)
        SendDlgItemMessage(kWeightCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    for (const char* name : kOffsetNames)
        SendDlgItemMessage(kOffsetCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    // An empty edit keeps its side: the result starts from the bleeds shown.
    m_bleed = {static_cast<LONG>(m_leftBleed * 1440), static_cast<LONG>(m_topBleed * 1440),
               static_cast<LONG>(m_rightBleed * 1440), static_cast<LONG>(m_bottomBleed * 1440)};
    if (m_nWeightIndex >= 0 && m_nWeightIndex < 3)
        m_nWeight = kWeights[m_nWeightIndex];
    if (m_nOffsetIndex >= 0 && m_nOffsetIndex < 7)
        m_nOffset = kOffsets[m_nOffsetIndex];
    const BOOL result = CDialog::OnInitDialog();
    ShowBleeds();
    return result;
}

void CMarksBleedsDlg::ShowBleeds()
{
    const struct {
        int id;
        double value;
    } edits[] = {{kTopEdit, m_topBleed}, {kBottomEdit, m_bottomBleed}, {kLeftEdit, m_leftBleed},
                 {kRightEdit, m_rightBleed}};
    for (const auto& edit : edits) {
        CString text;
        text.Format("%3.4f", edit.value);
        SetDlgItemText(edit.id, text);
    }
}

void CMarksBleedsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, kAllMarksCheck, m_bAllMarks);
    DDX_CBIndex(pDX, kOffsetCombo, m_nOffsetIndex);
    DDX_CBIndex(pDX, kWeightCombo, m_nWeightIndex);
}

void CMarksBleedsDlg::OnSelchangeWeight()
{
    const int sel = static_cast<int>(SendDlgItemMessage(kWeightCombo, CB_GETCURSEL, 0, 0));
    if (sel >= 0)
        m_nWeightIndex = sel;
}

void CMarksBleedsDlg::OnSelchangeOffset()
{
    const int sel = static_cast<int>(SendDlgItemMessage(kOffsetCombo, CB_GETCURSEL, 0, 0));
    if (sel >= 0)
        m_nOffsetIndex = sel;
}

int CMarksBleedsDlg::Validate()
{
    if (!UpdateData(TRUE))
        return -1;
    m_bMarks = m_bAllMarks;
    if (m_nOffsetIndex >= 0 && m_nOffsetIndex < 7)
        m_nOffset = kOffsets[m_nOffsetIndex];
    if (m_nWeightIndex >= 0 && m_nWeightIndex < 3)
        m_nWeight = kWeights[m_nWeightIndex];
    const struct {
        int id;
        int code;
        LONG* side;
    } edits[] = {{kTopEdit, 1, &m_bleed.top},
                 {kBottomEdit, 2, &m_bleed.bottom},
                 {kLeftEdit, 3, &m_bleed.left},
                 {kRightEdit, 4, &m_bleed.right}};
    int failed = 0;
    for (const auto& edit : edits) {
        CString text;
        GetDlgItemText(edit.id, text);
        text.TrimLeft();
        text.TrimRight();
        if (text.IsEmpty())
            continue;
        if (!IsMeasurementText(text)) {
            AfxMessageBox("This is not a valid measurement.", MB_OK | MB_ICONEXCLAMATION);
            return edit.code;
        }
        const double inches = std::atof(text);
        if (inches >= 0 && inches <= kMaxBleedInches)
            *edit.side = static_cast<LONG>(inches * 1440);
        else
            failed = edit.code;
    }
    return failed;
}

void CMarksBleedsDlg::OnOK()
{
    const int code = Validate();
    if (code == 0) {
        EndDialog(IDOK);
        return;
    }
    if (code < 0)
        return;
    CString message;
    message.Format("Bleed is limited from %3.2f to %3.2f", 0.0, kMaxBleedInches);
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    const int ids[5] = {0, kTopEdit, kBottomEdit, kLeftEdit, kRightEdit};
    if (CWnd* edit = GetDlgItem(ids[code]))
        edit->SetFocus();
}
