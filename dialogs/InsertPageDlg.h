// View > Page > Insert Page...: how many pages, where, and which master they show.
#pragma once

#include <vector>

#include "platform/ui/Dialog.h"
#include "model/PageThumbnail.h"

class CDataExchange;

class CInsertPageDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 352;
    static constexpr int kPageNumberEdit = 1310;
    static constexpr int kPageNumberSpin = 1312;
    static constexpr int kPositionList = 1313;
    static constexpr int kCountEdit = 1568;
    static constexpr int kMasterList = 1569;
    // Upper limit for the number of pages inserted at once.
    static constexpr int kMaxCount = 1000;

    explicit CInsertPageDlg(CWnd* pParent = nullptr);

    // 0 before the page, 1 after it, 2 at the start, 3 at the end; -1 until the dialog opens.
    int m_nPosition;
    int m_nCount;
    // Counted from 1, not 0.
    int m_nPageNumber;
    // Index into m_masters, reset to 0 on opening.
    int m_nMaster;
    // Upper end of the page spin's range, so set it before opening.
    int m_nPageCount;
    std::vector<PageThumbnail> m_masters;   // "[None]" first

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void OnSelchangeInsert();
    void OnSelchangeMaster();

    DECLARE_MESSAGE_MAP()
};
