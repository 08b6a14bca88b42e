// Tools > Word Count...: the counted object's label ("Words in the story:" and the like) and its
// number of words, shown read only; OK and Cancel just close it.
#pragma once

#include "platform/ui/Dialog.h"

class CDataExchange;

class CWordCountDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 375;
    static constexpr int kLabel = 1364;
    static constexpr int kCount = 1133;

    explicit CWordCountDlg(CWnd* pParent = nullptr);

    CString m_strLabel;
    int m_nCount;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
