// The glyph of one character of an artistic text: its closed contours and ten reference points
// of its cell and baseline, all in document twips. The points travel with the glyph under every
// transformation, so the distances between them measure the glyph at any angle.
#pragma once

#include "core/DoublePoint.h"
#include "platform/mfc/Afx.h"
#include "text/artistic/GlyphContour.h"
#include "text/artistic/GlyphCurve.h"

class CGlyphOutline {
public:
    static constexpr int kPointCount = 10;
    // The reference points, as the builder sets them for an upright glyph.
    enum Point {
        kBaselineOrigin = 0,
        kCellTopLeft = 1,
        kCellTopRight = 2,
        kCellBottomRight = 3,
        kCellBottomLeft = 4,
        kDescentPoint = 5,
        kAscentPoint = 6,
        kTopLeft = 7,
        kTopRight = 8,
        kLineTop = 9,
    };

    CGlyphOutline() = default;
    ~CGlyphOutline();
    CGlyphOutline(const CGlyphOutline&) = delete;
    CGlyphOutline& operator=(const CGlyphOutline&) = delete;

    // Frees the contours and the saved copy, leaving a glyph without outline (its points stay).
    void FreeContours();
    // Makes nCount empty contours (the glyph must hold none).
    void AllocateContours(int nCount);
    // A deep copy of the points and contours into this empty glyph; the saved copies and the
    // path angle are not taken.
    void CopyFrom(const CGlyphOutline& source);
    // Overwrites every coordinate with those of a glyph of the same shape; FALSE, and nothing
    // changed, when the shapes differ.
    BOOL CopyCoordsFrom(const CGlyphOutline& source);
    BOOL HasSameShape(const CGlyphOutline& other) const;
    // Moves every point by (dx, dy).
    void Offset(int dx, int dy);
    // Calls visit(POINT&) for the ten points, then each contour's start point and curve points.
    template <class Visit>
    void ForEachPoint(Visit visit)
    {
        for (POINT& point : m_points)
            visit(point);
        ForEachContourPoint(visit);
    }
    // The same for the contour points alone.
    template <class Visit>
    void ForEachContourPoint(Visit visit)
    {
        for (LONG i = 0; i < m_nContourCount; ++i) {
            CGlyphContour& contour = m_pContours[i];
            visit(contour.m_ptStart);
            for (LONG j = 0; j < contour.m_nCurveCount; ++j) {
                CGlyphCurve& curve = contour.m_pCurves[j];
                for (WORD k = 0; k < curve.m_nPointCount; ++k)
                    visit(curve.m_pPoints[k]);
            }
        }
    }

    LONG m_nContourCount = 0;
    POINT m_points[kPointCount] = {};
    CGlyphContour* m_pContours = nullptr;   // owned, new[] of m_nContourCount
    DoublePoint* m_pSaved = nullptr;        // owned, the ten points while a transformation runs
    double m_dPathAngle = 0.0;              // the baseline's direction on a path, radians, y up
};
