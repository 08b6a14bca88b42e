// Tools > Page Numbers...: the style of the automatic page numbers, the first number and whether
// the first page shows its number.
#pragma once

#include "platform/ui/Dialog.h"
#include "core/CharFormat.h"

class CDataExchange;

class CPageNumbersDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 373;
    static constexpr int kStartEdit = 1133;
    static constexpr int kStyleList = 1359;
    static constexpr int kFirstPageCheck = 1361;
    static constexpr int kStartSpin = 1363;

    explicit CPageNumbersDlg(CWnd* pParent = nullptr);

    // The highest start index a numbering style offers.
    static int GetHighestIndex(int nStyle);

    int m_nStyle;
    int m_bShowOnFirstPage;
    int m_nStart;
    int m_nMinimum;
    int m_nMaximum;
    CharFormat m_format;   // carried through

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void OnStyleChange();
    void OnStartChange();
    void ShowStart();

    BOOL m_bShowingStart = FALSE;

    DECLARE_MESSAGE_MAP()
};
