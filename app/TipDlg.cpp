/*
 * Loads the tips while the dialog object is constructed, starts at a random one and steps through
 * the rest in file order. Until OnInitDialog runs, heading and tip live only in m_strHeading and
 * m_strTip, which it then copies to the controls. With no tips loaded both strings stay empty and
 * Next Tip does nothing. A click on the start-up switch goes straight to the application object.
 */
#include "app/TipDlg.h"

#include <cstdlib>
#include <ctime>
#include <vector>

#include "app/TelvaApp.h"
#include "app/res/resource.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/File.h"
#include "platform/mfc/FileException.h"
#include "platform/ui/DialogDataExchange.h"
#include "platform/ui/MessageBox.h"
#include "platform/win/CodePage.h"

namespace {

const char kHeading[] = "Did you know...";
const char kMissingTips[] = "Missing resource file Tips.txt, Please reinstall the program\n";
// A span this short (a blank line, a stray CR) is no tip of its own.
const size_t kShortestTip = 5;


// Only a line feed ends a tip, and it stays in the tip's text. A span below kShortestTip, line
// feed included, leaves start where it is and so joins the front of the next tip: in
// "\r\nHello\r\n" the first line feed closes 2 units and is passed over, the second closes 9, and
// the one tip is all 9.
template <typename Unit, typename Convert>
void SplitUnits(const Unit* units, size_t count, CStringArray& tips, Convert convert)
{
    size_t start = 0;
    for (size_t i = 0; i < count; ++i) {
        if (units[i] != 10 || i + 1 - start < kShortestTip)
            continue;
        tips.Add(convert(units + start, i + 1 - start));
        start = i + 1;
    }
}

CString FromBytes(const BYTE* bytes, size_t count)
{
    return CString(reinterpret_cast<const char*>(bytes), static_cast<int>(count));
}

CString FromUtf16(const WCHAR* units, size_t count)
{
    // Two bytes per unit suffice for a double-byte ANSI code page; a failed conversion returns 0
    // and gives an empty string.
    std::vector<char> text(count * 2 + 1, '\0');
    int length = ::WideCharToMultiByte(CP_ACP, 0, units, static_cast<int>(count), text.data(),
                                       static_cast<int>(text.size()), nullptr, nullptr);
    return CString(text.data(), length > 0 ? length : 0);
}

}  // namespace

BEGIN_MESSAGE_MAP(CTipDlg, CDialog)
    ON_BN_CLICKED(IDC_TIP_SHOW_AT_STARTUP, OnShowTipAtStartup)
    ON_BN_CLICKED(IDC_TIP_NEXT, OnNextTip)
END_MESSAGE_MAP()

CTipDlg::CTipDlg(CWnd* pParent, LPCSTR tipsPath) : CDialog(IDD_TIP, pParent)
{
    LoadTips(tipsPath != nullptr ? CString(tipsPath) : CTelvaApp::GetProgramFilePath("\\tips.txt"));
    if (m_nTipCount != 0) {
        PickRandomTip();
        m_strHeading = kHeading;
        m_strTip = m_tips[m_nCurrentTip];
    }
    // Without an application object the switch keeps its default, TRUE; a stored value of zero or
    // below counts as off.
    if (CTelvaApp* pApp = CTelvaApp::GetProgramApp())
        m_bShowAtStartUp = pApp->m_showTipAtStartUp > 0;
}

BOOL CTipDlg::Create() { return CDialog::Create(IDD_TIP, m_pParentWnd); }

void CTipDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TIP_HEADING, m_heading);
    DDX_Check(pDX, IDC_TIP_SHOW_AT_STARTUP, m_bShowAtStartUp);
}

BOOL CTipDlg::OnInitDialog()
{
    // Runs the data exchange that attaches m_heading, so it must come before the heading's text is
    // set.
    CDialog::OnInitDialog();
    m_tipPanel.SubclassDlgItem(IDC_TIP_TEXT, this);
    m_tipPanel.SetText(m_strTip);
    m_heading.SetWindowText(m_strHeading);
    CenterWindow();
    return TRUE;
}

void CTipDlg::OnCancel() { OnOK(); }

void CTipDlg::OnShowTipAtStartup()
{
    m_bShowAtStartUp = !m_bShowAtStartUp;
    if (CTelvaApp* pApp = CTelvaApp::GetProgramApp())
        pApp->m_showTipAtStartUp = m_bShowAtStartUp;
}

void CTipDlg::OnNextTip()
{
    if (m_nTipCount == 0)
        return;
    m_nCurrentTip = (m_nCurrentTip + 1) % m_nTipCount;
    m_strTip = m_tips[m_nCurrentTip];
    ShowCurrentTip();
}

void CTipDlg::ShowCurrentTip()
{
    if (m_tipPanel.GetSafeHwnd() == nullptr)
        return;
    m_tipPanel.SetText(m_strTip);
    m_tipPanel.Invalidate(TRUE);
}

// The caller makes sure there is a tip, since a remainder by a zero count is undefined.
void CTipDlg::PickRandomTip()
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    m_nCurrentTip = std::rand() % m_nTipCount;
}

void CTipDlg::SplitTips(const BYTE* data, size_t length, CStringArray& tips)
{
    if (length >= 2 && data[0] == 0xFF && data[1] == 0xFE) {
        // An odd last byte is dropped: 7 bytes give (7 - 2) / 2 = 2 units, each put together low
        // byte first.
        std::vector<WCHAR> units((length - 2) / 2);
        for (size_t i = 0; i < units.size(); ++i)
            units[i] = static_cast<WCHAR>(data[2 + 2 * i] | data[3 + 2 * i] << 8);
        SplitUnits(units.data(), units.size(), tips, FromUtf16);
        return;
    }
    SplitUnits(data, length, tips, FromBytes);
}

// The file exception has to be caught first, because the CException handler would take it too.
// After a failed open or read m_tips is still empty, so the count becomes 0.
void CTipDlg::LoadTips(LPCSTR path)
{
    try {
        ReadTips(path);
    } catch (CFileException* e) {
        e->Delete();
        AfxMessageBox(kMissingTips, MB_OK);
    } catch (CException* e) {
        e->ReportError();
        e->Delete();
    }
    m_nTipCount = static_cast<int>(m_tips.GetSize());
}

void CTipDlg::ReadTips(LPCSTR path)
{
    CFile file;
    CFileException error;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyRead, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, path);
    const UINT length = static_cast<UINT>(file.GetLength());
    // The extra byte keeps the block from being empty when the file is.
    std::vector<BYTE> block(length + 1, 0);
    CArchive ar(&file, CArchive::load, 4096);
    if (ar.Read(block.data(), length) != length)
        AfxThrowArchiveException(CArchiveException::endOfFile, path);
    SplitTips(block.data(), length, m_tips);
    ar.Close();
    file.Close();
}
