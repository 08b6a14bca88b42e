// The Pattern page of the Fill Effects sheet: one of the 35 two-colour patterns from a grid,
// its foreground and background colours, and the pattern's name under the grid.
#pragma once

#include "dialogs/ColorButton.h"
#include "dialogs/FillPage.h"
#include "dialogs/PatternGridWnd.h"
#include "dialogs/SampleButton.h"
#include "platform/mfc/String.h"

class CFillPattern : public CFillPage {
    DECLARE_DYNCREATE(CFillPattern)
public:
    static constexpr UINT kTemplateId = 259;
    static constexpr int kGridPlace = 1135;
    static constexpr int kName = 1136;
    static constexpr int kForeSample = 1164;
    static constexpr int kForeArrow = 1165;
    static constexpr int kBackSample = 1166;
    static constexpr int kBackArrow = 1167;
    // The grid tells the view nothing; its code is the page's own.
    static constexpr WORD kGridCode = 2;

    CFillPattern();

    CColorButton m_foreArrow;
    CColorButton m_backArrow;
    CSampleButton m_foreSample;
    CSampleButton m_backSample;
    CString m_strName;
    CPatternGridWnd m_grid;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    LRESULT OnGridPicked(WPARAM wParam, LPARAM lParam);
    void OnForeArrow();
    void OnBackArrow();
    DECLARE_MESSAGE_MAP()

private:
    // The table's name of the record's pattern; empty for an index outside the table.
    CString PatternName() const;
};
