// File > Export's question for a plain-text file: the text of the whole document or that of the
// selected objects.
#pragma once

#include "platform/ui/Dialog.h"

class CDataExchange;

class CTextExportDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 402;
    static constexpr int kScopeList = 1455;
    // "Text in document;Text in selected objects;"
    static constexpr UINT kScopesString = 18;
    static constexpr int kWholeDocument = 0;
    static constexpr int kSelectedObjects = 1;

    explicit CTextExportDlg(CWnd* pParent = nullptr);

    int m_nScope;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
