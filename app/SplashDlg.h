// The start-up window: a captionless modeless dialog in the middle of the screen showing the
// start-up picture while the program loads.
#pragma once

#include "app/StartupPictureWnd.h"
#include "platform/ui/Dialog.h"

class CSplashDlg : public CDialog {
public:
    explicit CSplashDlg(CWnd* pParent = nullptr);

    BOOL Create(CWnd* pParent = nullptr);
protected:
    // CDialog's own forms are for this class's making only, not for its users.
    using CDialog::Create;
public:
    BOOL OnInitDialog() override;
    static BOOL GetProgramFolder(char* buffer);

    CStartupPictureWnd m_picture;
};
