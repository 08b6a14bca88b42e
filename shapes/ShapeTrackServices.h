// What the shapes' own mouse drags ask of the view beyond the view services: the drag anchor,
// the handle being dragged, the creation tracking context and the pasteboard tests. The
// application implements this and registers it when it starts.
#pragma once

#include "platform/mfc/Afx.h"

class CTelvaView;

class CShapeTrackServices {
public:
    virtual ~CShapeTrackServices() = default;

    static void Register(CShapeTrackServices* pServices);
    // Null until registered: without the application's views no drag reaches a shape.
    static CShapeTrackServices* Find();

    // The point of the last mouse event of the drag (document twips).
    virtual CPoint& GetDragAnchor(CTelvaView* pView) = 0;
    // Opens (nonzero) or closes (0) the XOR context drawn with the creation pen.
    virtual void SetCreateTrackDC(CTelvaView* pView, int nMode) = 0;
    virtual void ClientToDoc(CTelvaView* pView, CPoint& point) = 0;
    virtual BOOL IsInPasteboard(CTelvaView* pView, int x, int y) = 0;
    // Strictly inside the pasteboard.
    virtual BOOL IsRectInPasteboard(CTelvaView* pView, const CRect& rect) = 0;
    // The selection handle under a point (document twips) when one object is selected; 0 for none.
    virtual int HitTestSelectionHandle(CTelvaView* pView, const CPoint& point) = 0;
    virtual void ShowHandleCursor(CTelvaView* pView, int nHandle) = 0;
};
