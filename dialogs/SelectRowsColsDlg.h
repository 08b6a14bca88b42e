// The table tool's question before it makes a table: how many columns and rows, each 1 to 100.
#pragma once

#include "platform/ui/Dialog.h"

class CDataExchange;

class CSelectRowsColsDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 268;
    static constexpr int kRowsEdit = 1174;
    static constexpr int kColumnsSpin = 1176;
    static constexpr int kRowsSpin = 1177;
    static constexpr int kColumnsEdit = 1178;
    static constexpr int kMinCount = 1;
    static constexpr int kMaxCount = 100;
    static constexpr int kInitialCount = 4;

    explicit CSelectRowsColsDlg(CWnd* pParent = nullptr);

    int m_nColumns;
    int m_nRows;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
