// What the records of the curve tools' clicks ask of the curve they build. The curve object
// lives above the undo records, so it answers through this interface, which it implements.
#pragma once

#include "platform/mfc/Afx.h"

class CTelvaView;
class CUndoAddCurveSegment;
class CUndoAddPolygonSegment;

class CCurveBuildSteps {
public:
    virtual void UndoAddCurveSegment(CTelvaView* pView, CUndoAddCurveSegment* pRecord) = 0;
    virtual void RedoAddCurveSegment(CTelvaView* pView, CUndoAddCurveSegment* pRecord) = 0;
    virtual void UndoAddPolygonSegment(CTelvaView* pView, CUndoAddPolygonSegment* pRecord) = 0;
    virtual void RedoAddPolygonSegment(CTelvaView* pView, CUndoAddPolygonSegment* pRecord) = 0;
    // The control-point box of the curve, the area its records repaint.
    virtual CRect GetBuildBounds() const = 0;

protected:
    ~CCurveBuildSteps() = default;
};
