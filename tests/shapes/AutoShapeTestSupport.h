// Auto-shapes for the tests: a shape of a kind on a rectangle with its default adjustment and
// no fill, and its adjustment point in frame coordinates.
#pragma once

#include <memory>

#include "shapes/AutoShapeFrame.h"
#include "shapes/DrawAutoShape.h"

inline std::unique_ptr<CDrawAutoShape> MakeAutoShape(int kind, const CRect& rect = CRect(0, 0, 2000, 1000))
{
    auto shape = std::make_unique<CDrawAutoShape>(rect);
    shape->m_kind = kind;
    shape->m_fill.kind = FillRecord::kNone;
    shape->ResetCorners();
    return shape;
}

inline DoublePoint AdjustInFrame(const CDrawAutoShape& shape)
{
    DoublePoint corners[4];
    DoublePoint a;
    shape.ToFrameOffsets(corners, &a);
    return a;
}

inline void SetAdjustInFrame(CDrawAutoShape& shape, double u, double v)
{
    const AutoShapeFrame frame(shape.m_corners, shape.GetFrameCentre());
    shape.m_adjust[0] = frame.ToDoc(u, v);
}
