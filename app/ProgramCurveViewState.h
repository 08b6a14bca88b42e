// The view's answer to what curves ask of it while they draw and measure: a curve is being
// built while one of the curve tools is current and creating in that view.
#pragma once

#include "curves/CurveViewState.h"

class CProgramCurveViewState : public CCurveViewState {
public:
    BOOL IsBuildingCurve(CTelvaView* pView) override;
};
