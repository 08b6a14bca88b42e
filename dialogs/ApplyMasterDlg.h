// View > Page > Apply Master to Pages...: which master, for which pages (a page-range text).
#pragma once

#include <vector>

#include "platform/ui/Dialog.h"
#include "model/PageThumbnail.h"

class CDataExchange;

class CApplyMasterDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 445;
    static constexpr int kMasterList = 1570;
    static constexpr int kPagesEdit = 1571;

    explicit CApplyMasterDlg(CWnd* pParent = nullptr);

    int m_nEntry;          // the master entry chosen, -1 for none
    CString m_strPages;
    int m_nPageCount;
    std::vector<PageThumbnail> m_masters;   // "[None]" first, a two-page master as one entry

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
