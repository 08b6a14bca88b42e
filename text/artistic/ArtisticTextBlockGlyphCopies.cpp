// Copying glyphs and glyph sets, and moving a freshly built glyph to its baseline origin.
#include "text/artistic/ArtisticTextBlock.h"

#include "core/BezierSegment.h"
#include "core/DrawUtils.h"
#include "text/artistic/GlyphOutline.h"

#include <cmath>

void CArtisticTextBlock::CopyGlyph(CGlyphOutline* pDest, const CGlyphOutline* pSource)
{
    if (pDest == nullptr || pSource == nullptr)
        return;
    pDest->CopyFrom(*pSource);
}

void CArtisticTextBlock::CopyGlyph(CGlyphOutline* pDest, int nSource) const
{
    CopyGlyph(pDest, GetGlyph(nSource));
}

// The destination owns its glyphs and loses them first, so it must not be the source array itself.
// A null entry in the source becomes a new glyph with nothing copied into it, not a null.
void CArtisticTextBlock::CopyGlyphArray(CPtrArray& dest, const CPtrArray& source)
{
    FreeGlyphsIn(dest);
    dest.SetSize(source.GetSize());
    for (INT_PTR i = 0; i < source.GetSize(); ++i) {
        auto* pCopy = new CGlyphOutline;
        CopyGlyph(pCopy, static_cast<const CGlyphOutline*>(source[i]));
        dest[i] = pCopy;
    }
}

BOOL CArtisticTextBlock::CopyGlyphCoords(CGlyphOutline* pDest, const CGlyphOutline* pSource)
{
    if (pDest == nullptr || pSource == nullptr)
        return FALSE;
    return pDest->CopyCoordsFrom(*pSource);
}

// Arrays of different length are refused before anything is copied. A single glyph that fails does
// not stop the rest, so after FALSE some glyphs may already have new coordinates.
BOOL CArtisticTextBlock::CopyGlyphCoords(CPtrArray& dest, const CPtrArray& source)
{
    if (dest.GetSize() != source.GetSize())
        return FALSE;
    BOOL bAll = TRUE;
    for (INT_PTR i = 0; i < dest.GetSize(); ++i)
        if (!CopyGlyphCoords(static_cast<CGlyphOutline*>(dest[i]), static_cast<const CGlyphOutline*>(source[i])))
            bAll = FALSE;
    return bAll;
}

void CArtisticTextBlock::FlipGlyphToOrigin(CGlyphOutline* pGlyph, int x, int y)
{
    if (pGlyph == nullptr)
        return;
    // Turns y over about the baseline: with the origin at (1000, 5000), a point (600, 900) goes to
    // (1600, 4100) and (600, -200) to (1600, 5200).
    pGlyph->ForEachPoint([x, y](POINT& p) {
        p.x = x + p.x;
        p.y = y - p.y;
    });
}

double CArtisticTextBlock::GetPathOffset(const CPoint& p1, const CPoint& p0, const CPoint& p2, double c, int nSegment,
                                         const CPtrArray& segments)
{
    double vx = static_cast<double>(p1.x) - p0.x;
    double vy = static_cast<double>(p1.y) - p0.y;
    const double wx = static_cast<double>(p2.x) - p0.x;
    const double wy = static_cast<double>(p2.y) - p0.y;
    if (vx != 0.0 || vy != 0.0) {
        const double a = CDrawUtils::GetVectorAngle(vx, vy, wx, wy);
        // r is the diagonal of a right angle with sides |v| and c, and asin(c / r) its angle from
        // v. The result is that diagonal's projection on w: |v| = 30 and c = 40 give r = 50, and
        // with 90 degrees between v and w, d is about 36.9 degrees and the offset 40. From 90
        // degrees on it would not reach forward along w, hence 0.
        const double r = std::sqrt(c * c + vx * vx + vy * vy);
        const double d = a - std::asin(c / r);
        return d >= kHalfPi ? 0.0 : std::cos(d) * r;
    }
    if (nSegment < 0 || nSegment >= segments.GetSize() || segments[nSegment] == nullptr)
        return 0.0;
    const auto* pSegment = static_cast<const CBezierSegment*>(segments[nSegment]);
    // With p1 on p0 there is no direction to measure from, so the segment's second control point
    // supplies it. The diagonal shrinks to c itself: an angle of 30 degrees and c = 40 give 20.
    vx = static_cast<double>(pSegment->control2.x) - p0.x;
    vy = static_cast<double>(pSegment->control2.y) - p0.y;
    const double a = CDrawUtils::GetVectorAngle(vx, vy, wx, wy);
    return std::cos(a - kHalfPi) * c;
}
