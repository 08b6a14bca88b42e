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
    // A copy of the outline; the line extents are not copied.
    explicit CFrameCurve(const CFrameCurve& other);
    ~CFrameCurve() override;
    CFrameCurve& operator=(const CFrameCurve&) = delete;

private:
    void AddSegment(WORD kind, const POINT& start, const POINT& control1, const POINT& control2, const POINT& end);
};
