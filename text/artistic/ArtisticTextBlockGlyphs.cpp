// Generating the glyphs of the text: one font per style run at ten times its size, a glyph
// reused for a character met before in the same run, each glyph fitted into the frame (its
// scale, the run's size, the frame's rotation and skew), then the lines laid out again.
#include "text/artistic/ArtisticTextBlock.h"

#include "core/CharFormat.h"
#include "core/DrawUtils.h"
#include "model/ObjectView.h"
#include "model/TextBlockDefaults.h"
#include "model/ViewClientDC.h"
#include "platform/gdi/mfc/DC.h"
#include "text/artistic/ArtRunFont.h"
#include "text/artistic/GlyphOutline.h"

#include <cmath>
#include <cstdlib>

namespace {

double GlyphsDistance(const POINT& a, const POINT& b)
{
    return CTelvaObj::PointDistance(a.x, a.y, b.x, b.y);
}

LONG GlyphsTrunc(double value)
{
    // The cast drops the fraction toward zero, so 2.7 gives 2 and -2.7 gives -2; offsets shrink
    // toward the origin on both sides instead of leaning to one.
    return static_cast<LONG>(value);
}

// Every point of the ten moved about the origin by the two factors, each offset truncated.
void GlyphsScalePoints(POINT* points, const POINT& origin, double xFactor, double yFactor)
{
    // A point lying on the origin has offset 0 and stays there whatever the factors. The caller
    // must pass a copy of the origin, since the array that holds that point is rewritten here.
    for (int i = 0; i < CGlyphOutline::kPointCount; ++i) {
        points[i].x = origin.x + GlyphsTrunc((points[i].x - origin.x) * xFactor);
        points[i].y = origin.y + GlyphsTrunc((points[i].y - origin.y) * yFactor);
    }
}

}  // namespace

// ---- The frame ----------------------------------------------------------------------------

void CArtisticTextBlock::GetFrameAngles(double& skewTangent, double& rotation) const
{
    const CPoint& p0 = m_framePoints[0];
    const CPoint& p1 = m_framePoints[1];
    const CPoint& p3 = m_framePoints[3];
    const double theta = CDrawUtils::GetVectorAngle(static_cast<double>(p3.x) - p0.x, static_cast<double>(p3.y) - p0.y,
                                                    static_cast<double>(p1.x) - p0.x, static_cast<double>(p1.y) - p0.y);
    // The tangent measures how far the angle between the two frame sides is from a right angle:
    // with theta equal to kHalfPi it is tan(0) = 0 and PlaceGlyph adds no skew.
    skewTangent = std::tan(kHalfPi - theta);
    rotation = GetLineAngleFlip(p3.x, p3.y, p0.x, p0.y, TRUE);
}

void CArtisticTextBlock::SetUprightFrameAt(const CPoint& topLeft)
{
    // The corner is copied first because the argument is a reference: if it referred to one of the
    // frame points, the assignments below would change it halfway.
    const CPoint t = topLeft;
    m_framePoints[0] = CPoint(t.x, t.y + kFrameSide);
    m_framePoints[1] = t;
    m_framePoints[2] = CPoint(t.x + kFrameSide, t.y);
    m_framePoints[3] = CPoint(t.x + kFrameSide, t.y + kFrameSide);
    // Points 4 and 5 coincide with 1 and 3. PlaceGlyph takes its scale from 0-5 and 0-4, and its
    // extra spacing from 3-5 and 1-4, so a fresh frame gives scale 1 and no extra spacing.
    m_framePoints[4] = t;
    m_framePoints[5] = CPoint(t.x + kFrameSide, t.y + kFrameSide);
}

void CArtisticTextBlock::SetFrameFromFirstGlyph()
{
    const CGlyphOutline* pFirst = GetGlyph(0);
    if (pFirst != nullptr)
        SetUprightFrameAt(CPoint(pFirst->m_points[CGlyphOutline::kTopLeft]));
}

// ---- Fitting one glyph ----------------------------------------------------------------------

void CArtisticTextBlock::PlaceGlyph(LONG nSize, CGlyphOutline* pGlyph, double skewTangent, double rotation) const
{
    if (pGlyph == nullptr)
        return;
    POINT* p = pGlyph->m_points;
    // Taken by value, as the scaling below rewrites the array the point comes from.
    const POINT origin = p[CGlyphOutline::kBaselineOrigin];
    const CPoint* f = m_framePoints;
    const double frameX = GlyphsDistance(f[0], f[5]) / kFrameSide;
    const double frameY = GlyphsDistance(f[0], f[4]) / kFrameSide;
    GlyphsScalePoints(p, origin, frameX, frameY);

    const double em = GlyphsDistance(p[CGlyphOutline::kDescentPoint], p[CGlyphOutline::kAscentPoint]);
    // The size is measured after the frame scaling, so the second scaling brings the distance
    // between these two points to the run's size. An nSize of -240 and a measured 2400 give t =
    // 0.1; a glyph of zero height gives 0 rather than a division by zero.
    const double t = em > 0.0 ? std::labs(nSize) / em : 0.0;
    GlyphsScalePoints(p, origin, t, t);

    const double p0p5 = GlyphsDistance(f[0], f[5]);
    const double p0p4 = GlyphsDistance(f[0], f[4]);
    // The distance between frame points 3 and 5, as a share of the side 0-5, becomes the same
    // share of the glyph's own width. With a side of 1440, a distance of 360 and a width of 100,
    // the cell grows by 25, or shrinks by 25 when point 3 lies nearer to point 0 than point 5
    // does.
    double cs = p0p5 > 0.0 ? GlyphsDistance(p[7], p[8]) * GlyphsDistance(f[3], f[5]) / p0p5 : 0.0;
    if (GlyphsDistance(f[0], f[3]) < p0p5)
        cs = -cs;
    double ls = p0p4 > 0.0 ? GlyphsDistance(p[4], p[1]) * GlyphsDistance(f[1], f[4]) / p0p4 * std::cos(rotation) : 0.0;
    if (GlyphsDistance(f[0], f[1]) < p0p4)
        ls = -ls;
    // The spacing is added while the glyph is still upright, so the moves are plain x and y steps
    // that the loop below then turns with the rest of the cell.
    p[CGlyphOutline::kLineTop].y -= GlyphsTrunc(ls);
    p[CGlyphOutline::kCellTopRight].x += GlyphsTrunc(cs);
    p[CGlyphOutline::kCellBottomRight].x += GlyphsTrunc(cs);

    const double c = std::cos(rotation);
    const double s = std::sin(rotation);
    for (int i = 0; i < CGlyphOutline::kPointCount; ++i) {
        // Both offsets are read before either coordinate is written, since each result depends on
        // both.
        const double x = p[i].x - origin.x;
        const double y = p[i].y - origin.y;
        // Skew comes first, then rotation. At rotation 0 this is x - skewTangent * y: with a
        // tangent of 0.5, a point 100 above the origin (y = -100) moves 50 to the right.
        p[i].x = origin.x + GlyphsTrunc(x * c + (s - skewTangent * c) * y);
        p[i].y = GlyphsTrunc(-x * s + (c + skewTangent * s) * y + origin.y);
    }
    // The contours have not been scaled yet, so they get in one step the product of the two
    // scalings the points went through.
    TransformGlyphContours(*pGlyph, t * frameX, t * frameY, skewTangent, rotation);
}

// ---- The first glyph ------------------------------------------------------------------------

void CArtisticTextBlock::InitGlyphs(CObjectView* pView)
{
    const CharFormat& format = CTextBlockDefaults::Get().GetDefaultCharFormat();
    const CPoint origin = m_rcBounds.TopLeft();
    // Until the first glyph exists the frame is the upright inch at the clicked point, so that
    // the glyph is fitted at its own size and angle.
    SetUprightFrameAt(origin);
    auto* pGlyph = new CGlyphOutline;
    // A new text consists of a single line end, so its first glyph is that of '\r'. It gives the
    // caret a height and later rebuilds an origin.
    DrawOnClientDC(pView, [&](CDC* pDC) { BuildGlyph(pView, pDC, '\r', pGlyph, origin.x, origin.y, format); });
    if (pGlyph->m_points[CGlyphOutline::kBaselineOrigin].x != origin.x ||
        pGlyph->m_points[CGlyphOutline::kBaselineOrigin].y != origin.y)
        FlipGlyphToOrigin(pGlyph, origin.x, origin.y);
    FitTypedGlyph(0, pGlyph, format.size);
    FreeGlyphsIn(m_glyphs);
    // The array owns the glyph from here on; FreeGlyphsIn releases it.
    m_glyphs.Add(pGlyph);

    const POINT* p = pGlyph->m_points;
    m_lineMetrics.SetLineCount(1);
    m_lineMetrics.m_charCounts[0] = 1;
    // A lone glyph counts as zero width, as it does in BuildLineMetrics.
    m_lineMetrics.m_widths[0] = 0;
    m_lineMetrics.m_heights[0] = static_cast<UINT>(p[CGlyphOutline::kCellBottomLeft].y - p[CGlyphOutline::kLineTop].y);
    m_lineMetrics.m_ascents[0] = static_cast<UINT>(p[CGlyphOutline::kBaselineOrigin].y - p[CGlyphOutline::kTopLeft].y);
    m_lineMetrics.m_descents[0] =
        static_cast<UINT>(p[CGlyphOutline::kDescentPoint].y - p[CGlyphOutline::kBaselineOrigin].y);
    // Only now can the frame move to the glyph's top-left corner; fitting needed the provisional
    // frame at the clicked point.
    SetFrameFromFirstGlyph();
    RecalcBounds();
}

// ---- Runs of the text -----------------------------------------------------------------------

int CArtisticTextBlock::FindGlyphInRun(BYTE ch, int nCount, int nRunStart, int& nIndex) const
{
    const int length = m_strText.GetLength();
    // BuildAllGlyphsAt passes the number of characters already done in the run, so the search ends
    // before the current one, and at the start of a run it finds nothing. nIndex is left alone
    // when 0 is returned.
    for (int i = nRunStart; i < nRunStart + nCount && i < length; ++i) {
        if (static_cast<BYTE>(m_strText[i]) == ch && GetGlyph(i) != nullptr) {
            nIndex = i;
            return 1;
        }
    }
    return 0;
}

void CArtisticTextBlock::UpdateLineLengths()
{
    int lines = 0;
    for (int i = 0; i < m_strText.GetLength(); ++i)
        if (m_strText[i] == '\r')
            ++lines;
    // The lines are counted first so that the arrays have their size before the second pass fills
    // them.
    m_lineMetrics.SetLineCount(lines);
    int line = 0;
    UINT count = 0;
    for (int i = 0; i < m_strText.GetLength(); ++i) {
        ++count;
        if (m_strText[i] == '\r') {
            // The return belongs to the line it ends: "ab\rc\r" gives counts 3 and 2. Characters
            // after the last return are counted in no line.
            m_lineMetrics.m_charCounts[line++] = count;
            count = 0;
        }
    }
}

int CArtisticTextBlock::CheckRunFonts(CObjectView* pView)
{
    int answer = 1;
    DrawOnClientDC(pView, [&](CDC* pDC) {
        // One font without metrics is enough to refuse, so the walk stops there. The callers ask
        // before rebuilding, while the old glyphs still exist.
        for (INT_PTR i = 0; i < m_styleRuns.GetSize() && answer == 1; ++i) {
            const CArtRunFont font(pDC, *GetStyleRun(static_cast<int>(i)), m_nGlyphScale);
            if (!font.HasMetrics())
                answer = 0;
        }
    });
    return answer;
}
