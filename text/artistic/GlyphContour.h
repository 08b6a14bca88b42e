// One closed contour of a glyph: from its start point through its curves in order, and back.
#pragma once

#include "core/DoublePoint.h"
#include "platform/mfc/Afx.h"

class CGlyphCurve;

class CGlyphContour {
public:
    CGlyphContour() = default;
    ~CGlyphContour();
    CGlyphContour(const CGlyphContour&) = delete;
    CGlyphContour& operator=(const CGlyphContour&) = delete;

    // Frees the curves and the saved copy; the contour is empty afterwards.
    void Free();
    // Makes nCount empty curves (the contour must hold none).
    void AllocateCurves(int nCount);
    void CopyFrom(const CGlyphContour& source);
    // Overwrites the coordinates of a contour of the same shape.
    void CopyCoordsFrom(const CGlyphContour& source);
    // Same curve count and the same point count in each curve.
    BOOL HasSameShape(const CGlyphContour& other) const;

    POINT m_ptStart = {0, 0};
    LONG m_nCurveCount = 0;
    CGlyphCurve* m_pCurves = nullptr;   // owned, new[] of m_nCurveCount
    DoublePoint* m_pSaved = nullptr;    // owned, the start point while a transformation runs
};
