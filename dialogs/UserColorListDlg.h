// A small modal list of the document's user colours: a click takes the colour and closes.
#pragma once

#include "dialogs/UserColorsBase.h"

class CUserColorListDlg : public CUserColorsBase {
public:
    static constexpr UINT kTemplateId = 385;
    static constexpr int kList = 1406;
    static constexpr int kModel = 1407;
    static constexpr int kReadout = 1408;

    explicit CUserColorListDlg(CWnd* pParent);

protected:
    void OnListSelChange();
    void OnModelSelChange();
    LRESULT OnColorMessage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
