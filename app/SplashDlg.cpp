/*
 * Opens the start-up dialog, centres it and puts a picture window where the template's placeholder
 * control stands.
 */
#include "app/SplashDlg.h"

#include "app/TelvaApp.h"
#include "app/res/resource.h"

CSplashDlg::CSplashDlg(CWnd* pParent) : CDialog(IDD_SPLASH, pParent) {}

BOOL CSplashDlg::Create(CWnd* pParent) { return CDialog::Create(IDD_SPLASH, pParent); }

BOOL CSplashDlg::GetProgramFolder(char* buffer) { return CTelvaApp::GetProgramFolder(buffer); }

BOOL CSplashDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    CRect place(0, 0, 0, 0);
    if (CWnd* pPlaceholder = GetDlgItem(IDC_SPLASH_PICTURE)) {
        pPlaceholder->GetWindowRect(place);
        // GetWindowRect gives screen coordinates, while a child window is placed in its parent's
        // client coordinates.
        ScreenToClient(place);
    }
    char folder[MAX_PATH];
    GetProgramFolder(folder);
    // The name is joined without a separator, so the folder must end in one.
    m_picture.SetFileName(CString(folder) + "startup.bmp");
    m_picture.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, place, this, IDC_SPLASH_PICTURE);
    m_picture.Invalidate();
    return TRUE;
}
