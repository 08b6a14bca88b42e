// The Hatch page of the Fill Effects sheet: a Windows hatch style in a foreground and a
// background colour, with a sample.
#pragma once

#include "dialogs/FillPage.h"
#include "dialogs/HatchControls.h"

class CFillHatch : public CFillPage {
    DECLARE_DYNCREATE(CFillHatch)
public:
    static constexpr UINT kTemplateId = 263;
    static constexpr int kStyleSample = 1119;
    static constexpr int kStyleArrow = 1120;
    static constexpr int kSamplePlace = 1152;
    static constexpr int kForeSample = 1160;
    static constexpr int kForeArrow = 1161;
    static constexpr int kBackSample = 1162;
    static constexpr int kBackArrow = 1163;

    CFillHatch();

    CHatchControls m_controls;

protected:
    BOOL OnInitDialog() override;
    void OnArrow(UINT nId);
    DECLARE_MESSAGE_MAP()
};
