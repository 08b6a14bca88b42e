// Text > Wrap Text...: the text-wrap mode of an object, chosen from four pictures. The caller
// sets the mode before DoModal and reads it after IDOK; the dialog changes nothing else.
#pragma once

#include "dialogs/WrapGridWnd.h"
#include "platform/ui/Dialog.h"

class CTextWrapDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 332;
    // The static the wrap grid is created over, with its id.
    static constexpr int kGridPlace = 1269;
    static constexpr int kModeCount = 4;

    explicit CTextWrapDlg(CWnd* pParent = nullptr);

    int m_nWrapMode = 0;
    CWrapGridWnd m_grid;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    // The caller's mode stays as it was, whatever was picked.
    void OnCancel() override;
    // A click in the grid picks the mode of its cell.
    LRESULT OnGridPicked(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void CreateGrid();
    int m_nOpeningMode = 0;
};
