#include "app/NoticeTextDlg.h"

#include "app/TelvaApp.h"
#include "app/res/resource.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/StdioFile.h"

namespace {

constexpr UINT kReadPiece = 4096;

}  // namespace

CNoticeTextDlg::CNoticeTextDlg(CWnd* pParent, LPCSTR noticePath)
    : CDialog(IDD_NOTICE_TEXT, pParent),
      m_strPath(noticePath != nullptr ? CString(noticePath) : CTelvaApp::GetProgramFilePath("\\cpyright.txt"))
{
}

BOOL CNoticeTextDlg::ReadNotice()
{
    CStdioFile file;
    if (!file.Open(m_strPath, CFile::modeRead | CFile::typeText))
        return FALSE;
    char piece[kReadPiece];
    try {
        while (file.ReadString(piece, kReadPiece) != nullptr) {
            m_strText += piece;
        }
    } catch (CException* e) {
        // A read that fails part way shows what came before it.
        e->Delete();
    }
    file.Close();
    // Text mode, as the notice was written for: CR LF reads as LF.
    m_strText.Replace("\r\n", "\n");
    return TRUE;
}

BOOL CNoticeTextDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Without the file the dialog shows its empty placeholder.
    if (!ReadNotice())
        return FALSE;
    m_textPanel.SubclassDlgItem(IDC_NOTICE_TEXT, this);
    m_textPanel.SetText(m_strText);
    m_textPanel.Invalidate(TRUE);
    CenterWindow();
    return TRUE;
}
