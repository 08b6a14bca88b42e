// The Color dialog: a Qt colour dialog behind the framework's API, with the initial colour and
// the sixteen custom colours, which every colour dialog of the program shares between uses.
#pragma once

#include "platform/ui/CommonDialog.h"

#define CC_RGBINIT 0x00000001
#define CC_FULLOPEN 0x00000002
#define CC_PREVENTFULLOPEN 0x00000004
#define CC_SHOWHELP 0x00000008
#define CC_SOLIDCOLOR 0x00000080
#define CC_ANYCOLOR 0x00000100

struct CHOOSECOLOR {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    COLORREF rgbResult;        // the initial colour with CC_RGBINIT; the chosen one after OK
    COLORREF* lpCustColors;    // 16 colours
    DWORD Flags;
    LPARAM lCustData;
};
typedef CHOOSECOLOR* LPCHOOSECOLOR;

class CColorDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CColorDialog)
public:
    enum { kCustomColors = 16 };

    // A colour other than black is shown first (CC_RGBINIT); black means "no initial colour".
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);

    CHOOSECOLOR m_cc;

    // IDOK with the colour in m_cc.rgbResult; IDCANCEL with m_cc and the custom colours as they were.
    virtual INT_PTR DoModal();
    COLORREF GetColor() const { return m_cc.rgbResult; }
    // The colour the dialog shows (and gives back unless the user picks another).
    void SetCurrentColor(COLORREF clr);
    // The custom colours kept between dialogs, where m_cc.lpCustColors points by default.
    static COLORREF* GetSavedCustomColors();

private:
    INT_PTR RunQtDialog();
};
