// What the records of the curve tools' clicks ask of the curve they build. The curve object
// lives above the undo records, so it answers through this interface, which it implements.
#pragma once

#include "platform/mfc/Afx.h"

class CObjectView;
class CUndoAddCurveSegment;
class CUndoAddPolygonSegment;

class CCurveBuildSteps {
public:
    virtual void UndoAddCurveSegment(CObjectView* pView, CUndoAddCurveSegment* pRecord) = 0;
    virtual void RedoAddCurveSegment(CObjectView* pView, CUndoAddCurveSegment* pRecord) = 0;
    virtual void UndoAddPolygonSegment(CObjectView* pView, CUndoAddPolygonSegment* pRecord) = 0;
    virtual void RedoAddPolygonSegment(CObjectView* pView, CUndoAddPolygonSegment* pRecord) = 0;
    // The control-point box of the curve, the area its records repaint.
    virtual CRect GetBuildBounds() const = 0;

protected:
    ~CCurveBuildSteps() = default;
};
