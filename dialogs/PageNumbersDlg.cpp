/*
 * Keeps the start of the page numbering as a plain index in m_nStart and shows it as text in the
 * chosen style. OnInitDialog fills the style list and brings the preset members into range. After
 * that a new style or a typed start updates m_nStart, the spin and the limits. ShowStart writes
 * the text under a flag that keeps OnStartChange from answering it.
 */
#include "dialogs/PageNumbersDlg.h"

#include <algorithm>

#include "core/DrawUtils.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/DialogDataExchange.h"
#include "platform/ui/SpinButtonCtrl.h"

namespace {

const char* const kStyleNames[] = {"1, 2, 3, ...", "a, b, c, ...", "A, B, C, ...", "i, ii, iii, ...", "I, II, III, ..."};
constexpr int kStyleCount = 5;

}  // namespace

BEGIN_MESSAGE_MAP(CPageNumbersDlg, CDialog)
    ON_CBN_SELCHANGE(kStyleList, OnStyleChange)
    ON_EN_CHANGE(kStartEdit, OnStartChange)
END_MESSAGE_MAP()

CPageNumbersDlg::CPageNumbersDlg(CWnd* pParent)
    : CDialog(kTemplateId, pParent), m_nStyle(-1), m_bShowOnFirstPage(0), m_nStart(0), m_nMinimum(0), m_nMaximum(19)
{
}

// The bound is an index, not a text, so both letter styles share one value. The default answers
// for the two roman styles.
int CPageNumbersDlg::GetHighestIndex(int nStyle)
{
    switch (nStyle) {
    case 0: return 10000;
    case 1:
    case 2: return 23;
    default: return 19;
    }
}

BOOL CPageNumbersDlg::OnInitDialog()
{
    for (const char* name : kStyleNames)
        SendDlgItemMessage(kStyleList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    // The base OnInitDialog transfers m_nStyle into the list, so the names and a valid style must
    // be there first. The constructor's -1 becomes 0 here, and a start of 12000 in style 0 becomes
    // 10000.
    m_nStyle = std::max(0, std::min(m_nStyle, kStyleCount - 1));
    m_nMaximum = GetHighestIndex(m_nStyle);
    m_nStart = std::max(m_nMinimum, std::min(m_nStart, m_nMaximum));
    const BOOL result = CDialog::OnInitDialog();
    SendDlgItemMessage(kStartSpin, UDM_SETRANGE32, static_cast<WPARAM>(m_nMinimum), static_cast<LPARAM>(m_nMaximum));
    ShowStart();
    return result;
}

void CPageNumbersDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_CBIndex(pDX, kStyleList, m_nStyle);
    DDX_Check(pDX, kFirstPageCheck, m_bShowOnFirstPage);
}

void CPageNumbersDlg::ShowStart()
{
    SendDlgItemMessage(kStartSpin, UDM_SETPOS32, 0, static_cast<LPARAM>(m_nStart));
    // Setting the text sends EN_CHANGE before the call returns. The flag makes OnStartChange
    // ignore it, so m_nStart is not parsed back from its own text.
    m_bShowingStart = TRUE;
    SetDlgItemText(kStartEdit, CDrawUtils::GetNumberingTextByStyle(static_cast<WORD>(m_nStyle), m_nStart));
    m_bShowingStart = FALSE;
}

void CPageNumbersDlg::OnStyleChange()
{
    const int selected = static_cast<int>(SendDlgItemMessage(kStyleList, CB_GETCURSEL));
    if (selected < 0 || selected == m_nStyle)
        return;
    m_nStyle = selected;
    m_nMaximum = GetHighestIndex(m_nStyle);
    SendDlgItemMessage(kStartSpin, UDM_SETRANGE32, static_cast<WPARAM>(m_nMinimum), static_cast<LPARAM>(m_nMaximum));
    // A start of 500 in style 0 falls to 23 when style 1 is picked.
    if (m_nStart >= m_nMaximum)
        m_nStart = m_nMaximum;
    ShowStart();
}

void CPageNumbersDlg::OnStartChange()
{
    if (m_bShowingStart)
        return;
    CString text;
    GetDlgItemText(kStartEdit, text);
    const int index = CDrawUtils::ParseNumberingTextByStyle(static_cast<WORD>(m_nStyle), text);
    m_nStart = std::max(m_nMinimum, std::min(index, m_nMaximum));
    SendDlgItemMessage(kStartSpin, UDM_SETPOS32, 0, static_cast<LPARAM>(m_nStart));
}
