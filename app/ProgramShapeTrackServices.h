// The view's answers to the shapes' own mouse drags.
#pragma once

#include "shapes/ShapeTrackServices.h"

// Lets shapes run their own mouse drags against a view through the CShapeTrackServices interface.
// Every call names its view, and nothing is stored here.
class CProgramShapeTrackServices : public CShapeTrackServices {
public:
    // Returns the view's own point by reference, so assigning to it moves the anchor.
    CPoint& GetDragAnchor(CTelvaView* pView) override;
    void SetCreateTrackDC(CTelvaView* pView, int nMode) override;
    void ClientToDoc(CTelvaView* pView, CPoint& point) override;
    BOOL IsInPasteboard(CTelvaView* pView, int x, int y) override;
    BOOL IsRectInPasteboard(CTelvaView* pView, const CRect& rect) override;
    int HitTestSelectionHandle(CTelvaView* pView, const CPoint& point) override;
    void ShowHandleCursor(CTelvaView* pView, int nHandle) override;
};
