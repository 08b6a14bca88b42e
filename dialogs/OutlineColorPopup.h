// The drop-down of the Drawing toolbar's outline button: what the user picks becomes the
// outline colour of the active view's selection at once, or no outline, or opens the Outline
// dialog.
#pragma once

#include "dialogs/ToolbarColorPopup.h"

class COutlineColorPopup : public CToolbarColorPopup {
public:
    static constexpr UINT kTemplateId = 184;
    static constexpr int kGridPlace = 1114;
    static constexpr UINT kGridControlId = 1114;
    static constexpr int kNoLine = 1116;
    static constexpr int kMoreColor = 1115;
    static constexpr int kUserColor = 1106;
    static constexpr int kLineEffect = 1168;

    COutlineColorPopup(int left, int top, int right, int bottom, BOOL bColourIsSet, CControlBar* pParentBar);
    explicit COutlineColorPopup(CControlBar* pParentBar);

protected:
    void OnNoLine();
    void OnMoreColor();
    void OnUserColor();
    void OnLineEffect();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};
