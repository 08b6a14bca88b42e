#include "dialogs/TextOffsetDlg.h"

#include <cstdio>
#include <cstdlib>

#include "dialogs/MeasurementText.h"
#include "dialogs/RollupUnits.h"
#include "dialogs/TransformPageHost.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowMapEntries.h"

const int CTextOffsetDlg::kBoxes[kSideCount] = {1333, 1326, 1327, 1328};
const int CTextOffsetDlg::kSpins[kSideCount] = {1329, 1330, 1331, 1332};
const int CTextOffsetDlg::kUnitLabels[kSideCount] = {1491, 1492, 1493, 1494};

BEGIN_MESSAGE_MAP(CTextOffsetDlg, CDialog)
    ON_WM_VSCROLL()
    ON_CONTROL_RANGE(EN_CHANGE, 1326, 1333, OnChangeOffset)
END_MESSAGE_MAP()

namespace {

constexpr UINT kNotMeasurementString = 50;

CString OffsetText(double value)
{
    CString text;
    text.Format("%2.3f", value);
    return text;
}

}  // namespace

CTextOffsetDlg::CTextOffsetDlg(CWnd* pParent) : CDialog(kTemplateId, pParent)
{
    m_rcResult.SetRectEmpty();
}

void CTextOffsetDlg::SetOffsets(int left, int top, int right, int bottom)
{
    SetOffsetsInUnit(left, top, right, bottom, CRollupUnits::CurrentUnitTwips());
}

void CTextOffsetDlg::SetOffsetsInUnit(int left, int top, int right, int bottom, int twipsPerUnit)
{
    m_nUnitTwips = twipsPerUnit > 0 ? twipsPerUnit : 1440;
    const double u = m_nUnitTwips;
    m_dLower = 0.0;
    m_dUpper = kMaxInsetTwips / u;
    m_dScale = kSpinScale;
    m_offsets[0] = left / u;
    m_offsets[1] = right / u;
    m_offsets[2] = top / u;
    m_offsets[3] = bottom / u;
}

int CTextOffsetDlg::SideOfControl(const int (&ids)[kSideCount], int nID)
{
    for (int side = 0; side < kSideCount; ++side)
        if (ids[side] == nID)
            return side;
    return -1;
}

BOOL CTextOffsetDlg::OnInitDialog()
{
    const BOOL result = CDialog::OnInitDialog();
    CTransformPageHost* pHost = CTransformPageHost::Find();
    for (int side = 0; side < kSideCount; ++side) {
        if (auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(kSpins[side]))) {
            pSpin->SetRange32(0, SpinPosition(m_dUpper));
            pSpin->SetPos32(SpinPosition(m_offsets[side]));
        }
        ShowOffset(side);
        if (pHost != nullptr)
            SetDlgItemText(kUnitLabels[side], pHost->GetCurrentUnitName());
    }
    return result;
}

void CTextOffsetDlg::ShowOffset(int side)
{
    SetDlgItemText(kBoxes[side], OffsetText(m_offsets[side]));
}

void CTextOffsetDlg::OnVScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* pScrollBar)
{
    if (nSBCode == SB_ENDSCROLL || pScrollBar == nullptr)
        return;
    const int side = SideOfControl(kSpins, pScrollBar->GetDlgCtrlID());
    auto* pSpin = side >= 0 ? static_cast<CSpinButtonCtrl*>(GetDlgItem(kSpins[side])) : nullptr;
    if (pSpin == nullptr)
        return;
    m_offsets[side] = pSpin->GetPos32() / m_dScale;
    ShowOffset(side);
}

void CTextOffsetDlg::OnChangeOffset(UINT nID)
{
    const int side = SideOfControl(kBoxes, static_cast<int>(nID));
    if (side < 0)
        return;
    CString text;
    GetDlgItemText(kBoxes[side], text);
    const double value = std::strtod(text, nullptr);
    if (value < m_dLower || value > m_dUpper)
        return;
    m_offsets[side] = value;
    if (auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(kSpins[side])))
        pSpin->SetPos32(SpinPosition(value));
}

int CTextOffsetDlg::CheckOffsets()
{
    int marked = kCheckPassed;
    for (int side = 0; side < kSideCount; ++side) {
        CString text;
        GetDlgItemText(kBoxes[side], text);
        if (!MeasurementText::HasNoLetter(text)) {
            AfxMessageBox(kNotMeasurementString, MB_OK);
            return side + 1;
        }
        // An empty box is no inset.
        const double value = text.IsEmpty() ? 0.0 : std::strtod(text, nullptr);
        if (value < m_dLower || value > m_dUpper)
            marked = side + 1;
        else
            m_offsets[side] = value;
    }
    return marked;
}

void CTextOffsetDlg::OnOK()
{
    const int code = CheckOffsets();
    if (code == kCheckPassed) {
        const double u = m_nUnitTwips;
        m_rcResult.SetRect(static_cast<int>(u * m_offsets[0]), static_cast<int>(u * m_offsets[2]),
                           static_cast<int>(u * m_offsets[1]), static_cast<int>(u * m_offsets[3]));
        EndDialog(IDOK);
        return;
    }
    CString message;
    message.Format("Offset is limited from %2.3f to %2.3f", m_dLower, m_dUpper);
    AfxMessageBox(message, MB_OK);
    if (CWnd* pBox = GetDlgItem(kBoxes[code - 1]))
        GotoDlgCtrl(pBox);
}
