// One piece of a glyph contour as the font gives it: straight segments through each point, or a
// quadratic B-spline through its control points. Coordinates are document twips.
#pragma once

#include "core/DoublePoint.h"
#include "platform/mfc/Afx.h"

class CGlyphCurve {
public:
    // The outline primitives a TrueType outline is made of.
    static constexpr WORD kLine = 1;
    static constexpr WORD kQSpline = 2;

    CGlyphCurve() = default;
    ~CGlyphCurve();
    CGlyphCurve(const CGlyphCurve&) = delete;
    CGlyphCurve& operator=(const CGlyphCurve&) = delete;

    // Frees the points and the saved copy; the curve is empty afterwards.
    void Free();
    // A deep copy of the kind and points into this empty curve; the saved copy is not taken.
    void CopyFrom(const CGlyphCurve& source);
    // Overwrites the points of a curve of the same point count.
    void CopyCoordsFrom(const CGlyphCurve& source);

    WORD m_nKind = kLine;
    WORD m_nPointCount = 0;
    POINT* m_pPoints = nullptr;        // owned, new[] of m_nPointCount
    DoublePoint* m_pSaved = nullptr;   // owned, new[] of m_nPointCount while a transformation runs
};
