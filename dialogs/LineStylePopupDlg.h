// The line-width drop-down of the Outline dialog: a preset width, also given in points.
#pragma once

#include "dialogs/LineStyleGridWnd.h"
#include "dialogs/GridPopupDlg.h"

class CLineStylePopupDlg : public CGridPopupDlg {
public:
    static constexpr UINT kTemplateId = 197;
    static constexpr UINT kPlaceholderId = 1126;

    CLineStylePopupDlg(int left, int top, int right, int bottom, int nSelection, CWnd* pParent);
    explicit CLineStylePopupDlg(CWnd* pParent);

    // The picked preset's width in points.
    float m_fWidth = 0.0f;
    CLineStyleGridWnd m_grid;

protected:
    CGridPickerWnd& Grid() override { return m_grid; }
    void OnPicked() override;
};
