// The custom outline of a text frame: a closed curve of Bezier segments that the frame's text
// flows inside and that the shape tool reshapes node by node. Stored as its base stores itself.
#pragma once

#include "curves/ShapeCurve.h"

class CFrameCurve : public CShapeCurve {
    DECLARE_SERIAL(CFrameCurve)
public:
    CFrameCurve();
    // Eight curve segments tracing the rectangle clockwise from its top-left corner, two per side.
    explicit CFrameCurve(const CRect& rect);
    // One straight segment from each point to the next, the last back to the first.
    CFrameCurve(const POINT* points, int count);
    // Copies of a subpath's segments (CBezierSegment pointers), in their order.
    explicit CFrameCurve(const CPtrArray& segmentList);
    // A copy of the outline; the line extents are not copied.
    explicit CFrameCurve(const CFrameCurve& other);
    ~CFrameCurve() override;
    CFrameCurve& operator=(const CFrameCurve&) = delete;

    // The node handles while the shape tool is current: the outline in the view's XOR tracking
    // pen, a square around every node (the first one larger) and the current node's marks, all
    // in XOR, so that drawing twice erases.
    void DrawHandles(CDC* pDC, CObjectView* pView) override;
    // The end of a node drag: the XOR tracking stops and the current node's mark is drawn again.
    void OnButtonUp(CObjectView* pView);

private:
    void AddSegment(WORD kind, const POINT& start, const POINT& control1, const POINT& control2, const POINT& end);
};
