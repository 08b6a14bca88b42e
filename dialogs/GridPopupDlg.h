// What the five picker drop-downs share: a frameless modal popup placed under the button that
// opened it, holding one grid over its placeholder; a click in the grid ends it with IDOK and
// the picked cell, Escape with IDCANCEL and the value it was given.
#pragma once

#include "platform/ui/Dialog.h"

class CGridPickerWnd;

class CGridPopupDlg : public CDialog {
public:
    // Where a popup W by H goes under (or over) the button, kept inside the work area sideways.
    static CPoint PlacePopup(const CRect& button, int nWidth, int nHeight, const CRect& workArea);

    CRect m_buttonRect;
    int m_nSelection = 0;

protected:
    CGridPopupDlg(UINT nTemplateId, UINT nPlaceholderId, UINT nNotifyMessage, WORD nNotifyCode,
                  const CRect& button, int nSelection, CWnd* pParent);
    CGridPopupDlg(UINT nTemplateId, UINT nPlaceholderId, UINT nNotifyMessage, WORD nNotifyCode, CWnd* pParent);

    virtual CGridPickerWnd& Grid() = 0;
    // After a pick, before the dialog ends.
    virtual void OnPicked() {}

    BOOL OnInitDialog() override;
    LRESULT OnGridPicked(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void PlaceUnderButton();
    void CreateGrid();

    // The begin arrow popup's template alone has no frame.
    static constexpr UINT kFramelessTemplateId = 323;

    UINT m_nPlaceholderId;
    UINT m_nNotifyMessage;
    WORD m_nNotifyCode;
    bool m_bFramed;
};
