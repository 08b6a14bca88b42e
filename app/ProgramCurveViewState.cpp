#include "app/ProgramCurveViewState.h"

#include "app/TelvaView.h"
#include "curves/DrawBezier.h"

namespace {

CProgramCurveViewState s_state;
const bool s_registered = (CCurveViewState::Register(&s_state), true);

}  // namespace

BOOL CProgramCurveViewState::IsBuildingCurve(CTelvaView* pView)
{
    const int nTool = CTelvaView::GetCurrentTool();
    const BOOL bCurveTool = nTool == CDrawBezier::kBezierTool || nTool == CDrawBezier::kFreeformTool ||
                            nTool == CDrawBezier::kPolygonTool;
    return pView && bCurveTool && pView->m_bHandlesHidden;
}
