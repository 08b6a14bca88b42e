// The drop-down of the Drawing toolbar's fill button: what the user picks fills the active
// view's selection at once (a palette colour, no fill, a Full Palette or user colour), or opens
// Fill Effects.
#pragma once

#include "dialogs/ToolbarColorPopup.h"

class CFillColorPopup : public CToolbarColorPopup {
public:
    static constexpr UINT kTemplateId = 183;
    static constexpr int kGridPlace = 1109;
    static constexpr UINT kGridControlId = 157;
    static constexpr int kNoFill = 1108;
    static constexpr int kMoreColor = 1112;
    static constexpr int kUserColor = 1106;
    static constexpr int kFillEffect = 1110;

    CFillColorPopup(int left, int top, int right, int bottom, BOOL bColourIsSet, CControlBar* pParentBar);
    explicit CFillColorPopup(CControlBar* pParentBar);

protected:
    void OnNoFill();
    void OnMoreColor();
    void OnUserColor();
    void OnFillEffect();
    DECLARE_MESSAGE_MAP()
};
