// View > Page > GoTo Page...: a page number from 1 to the page count.
#pragma once

#include "platform/ui/Dialog.h"

class CGoToPageDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 391;
    static constexpr int kPageSpin = 1419;
    static constexpr int kPageEdit = 1420;

    explicit CGoToPageDlg(CWnd* pParent = nullptr);

    int m_nPageNumber;
    int m_nPageCount;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // TRUE and the number stored when the edit holds 1 .. page count; else the message.
    BOOL ValidatePageNumber();
};
