// An artistic text transformed: every change is one of coordinates, of the six frame points
// and of every point of the glyph lists (the undistorted ones too while distortion effects
// exist), followed by the effects and the bounds.
#include "text/artistic/ArtisticTextBlock.h"

#include <cmath>
#include <vector>

#include "core/CharFormat.h"
#include "core/DrawUtils.h"
#include "model/CurrentTool.h"
#include "model/Effects.h"
#include "model/ObjectView.h"
#include "model/PassiveEffects.h"
#include "platform/ui/UiTypes.h"
#include "text/artistic/ArtTransformSave.h"
#include "text/artistic/GlyphOutline.h"

namespace {

// Turned and skewed coordinates work with y up about the centre.
DoublePoint ArtOffsetFromCentre(const POINT& p, int cx, int cy)
{
    return DoublePoint{static_cast<double>(p.x) - cx, -(static_cast<double>(p.y) - cy)};
}

CPoint ArtRotated(const DoublePoint& d, double c, double s, int cx, int cy)
{
    return CPoint(cx + static_cast<int>(c * d.x - s * d.y), cy - static_cast<int>(s * d.x + c * d.y));
}

CPoint ArtSkewed(const DoublePoint& d, double factor, BOOL bHorizontal, int cx, int cy)
{
    if (bHorizontal)
        return CPoint(cx + static_cast<int>(factor * d.y) + static_cast<int>(d.x), cy - static_cast<int>(d.y));
    return CPoint(cx + static_cast<int>(d.x), cy - static_cast<int>(d.y) - static_cast<int>(factor * d.x));
}

}  // namespace

// ---- Walking the points ------------------------------------------------------------------------

template <class F>
void CArtisticTextBlock::ForEachListPoint(CPtrArray& glyphs, F f)
{
    for (INT_PTR i = 0; i < glyphs.GetSize(); ++i)
        if (auto* pGlyph = static_cast<CGlyphOutline*>(glyphs[i]))
            pGlyph->ForEachPoint(f);
}

template <class F>
void CArtisticTextBlock::ForEachFramePoint(F f)
{
    for (CPoint& p : m_framePoints)
        f(static_cast<POINT&>(p));
}

template <class F>
void CArtisticTextBlock::ForEachTransformedPoint(F f, BOOL bBeforeLast)
{
    ForEachFramePoint(f);
    ForEachListPoint(m_glyphs, f);
    if (!m_pDistortion)
        return;
    if (m_pUndistortedGlyphs)
        ForEachListPoint(*m_pUndistortedGlyphs, f);
    if (bBeforeLast && m_pGlyphsBeforeLast)
        ForEachListPoint(*m_pGlyphsBeforeLast, f);
}

// ---- Moves, turns and mirrors ------------------------------------------------------------------

void CArtisticTextBlock::Offset(int dx, int dy)
{
    CDrawPenBrush::Offset(dx, dy);
    ForEachTransformedPoint([dx, dy](POINT& p) {
        p.x += dx;
        p.y += dy;
    });
    if (m_pDistortion)
        m_pDistortion->Offset(dx, dy);
    if (m_pPassiveEffects)
        m_pPassiveEffects->Offset(dx, dy);
}

void CArtisticTextBlock::Flip(int cx, int cy, int nDirection)
{
    ForEachTransformedPoint([cx, cy, nDirection](POINT& p) {
        const LONG x = p.x;
        const LONG y = p.y;
        if (nDirection) {
            p.x = cx + (y - cy);
            p.y = cy - (x - cx);
        } else {
            p.x = cx - (y - cy);
            p.y = cy + (x - cx);
        }
    });
    if (m_pPassiveEffects)
        m_pPassiveEffects->Flip(cx, cy, nDirection);
    RecalcBounds();
}

void CArtisticTextBlock::Mirror(int ax, int ay, BOOL bHorizontal)
{
    // The glyphs before the last distortion are mirrored with the others, so that removing the
    // last effect gives back mirrored glyphs.
    ForEachTransformedPoint([ax, ay, bHorizontal](POINT& p) {
        if (bHorizontal)
            p.x = 2 * ax - p.x;
        else
            p.y = 2 * ay - p.y;
    });
    if (m_pDistortion)
        m_pDistortion->Mirror(ax, ay, bHorizontal);
    if (m_pPassiveEffects)
        m_pPassiveEffects->Mirror(ax, ay, bHorizontal);
    RecalcBounds();
}

void CArtisticTextBlock::ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom)
{
    CDrawPenBrush::ScaleToRect(ax, ay, dx, dy, left, top, right, bottom);
    CRect rect(left, top, right, bottom);
    rect.NormalizeRect();
    const int w = rect.Width();
    const int h = rect.Height();
    ForEachTransformedPoint([&](POINT& p) { p = CDrawUtils::ScalePoint(p, ax, ay, dx, dy, w, h); });
    if (m_pDistortion)
        m_pDistortion->ScaleToRect(ax, ay, dx, dy, left, top, right, bottom);
    UpdateRunSizes();
    if (m_pPassiveEffects)
        m_pPassiveEffects->ScaleToRect(ax, ay, dx, dy, left, top, right, bottom);
    RecalcBounds();
}

void CArtisticTextBlock::Rotate(double c, double s, int cx, int cy)
{
    CDrawPenBrush::Rotate(c, s, cx, cy);
    ForEachTransformedPoint([&](POINT& p) { p = ArtRotated(ArtOffsetFromCentre(p, cx, cy), c, s, cx, cy); });
    if (m_pDistortion)
        m_pDistortion->Rotate(c, s, cx, cy);
    if (m_pPassiveEffects)
        m_pPassiveEffects->RotateSaved(c, s, cx, cy);
    RecalcBounds();
}

void CArtisticTextBlock::RotateAbout(double c, double s, int cx, int cy)
{
    Rotate(c, s, cx, cy);
}

void CArtisticTextBlock::Skew(int cx, int cy, double factor, BOOL bHorizontal)
{
    CDrawPenBrush::Skew(cx, cy, factor, bHorizontal);
    ForEachTransformedPoint(
        [&](POINT& p) { p = ArtSkewed(ArtOffsetFromCentre(p, cx, cy), factor, bHorizontal, cx, cy); });
    if (m_pDistortion)
        m_pDistortion->Skew(cx, cy, factor, bHorizontal);
    if (m_pPassiveEffects)
        m_pPassiveEffects->Skew(cx, cy, factor, bHorizontal);
    RecalcBounds();
}

// ---- Saved coordinates of the glyphs ------------------------------------------------------------

template <class Visit>
void CArtisticTextBlock::ForEachSavedBlock(CGlyphOutline& glyph, Visit visit)
{
    visit(glyph.m_points, CGlyphOutline::kPointCount, glyph.m_pSaved);
    for (LONG i = 0; i < glyph.m_nContourCount; ++i) {
        CGlyphContour& contour = glyph.m_pContours[i];
        visit(&contour.m_ptStart, 1, contour.m_pSaved);
        for (LONG j = 0; j < contour.m_nCurveCount; ++j) {
            CGlyphCurve& curve = contour.m_pCurves[j];
            visit(curve.m_pPoints, static_cast<int>(curve.m_nPointCount), curve.m_pSaved);
        }
    }
}

void CArtisticTextBlock::SaveGlyphCoords(CGlyphOutline& glyph, int cx, int cy)
{
    ForEachSavedBlock(glyph, [cx, cy](POINT* points, int count, DoublePoint*& saved) {
        delete[] saved;
        saved = count > 0 ? new DoublePoint[count] : nullptr;
        for (int i = 0; i < count; ++i)
            saved[i] = ArtOffsetFromCentre(points[i], cx, cy);
    });
}

template <class Map>
void CArtisticTextBlock::RestoreGlyphCoords(CGlyphOutline& glyph, Map map)
{
    ForEachSavedBlock(glyph, [&map](POINT* points, int count, DoublePoint*& saved) {
        if (!saved)
            return;
        for (int i = 0; i < count; ++i)
            points[i] = map(saved[i]);
    });
}

void CArtisticTextBlock::FreeGlyphSavedCoords()
{
    for (int i = 0; i < static_cast<int>(m_glyphs.GetSize()); ++i)
        if (CGlyphOutline* pGlyph = GetGlyph(i))
            ForEachSavedBlock(*pGlyph, [](POINT*, int, DoublePoint*& saved) {
                delete[] saved;
                saved = nullptr;
            });
}

// ---- Interactive rotation and skew from saved coordinates --------------------------------------

void CArtisticTextBlock::SaveCoords(int cx, int cy)
{
    FreeGlyphSavedCoords();
    delete m_pTransformSave;
    m_pTransformSave = new CArtTransformSave;
    CRect bounds = m_rcBounds;
    bounds.NormalizeRect();
    const CPoint corners[CArtTransformSave::kCorners] = {bounds.TopLeft(), CPoint(bounds.right, bounds.top),
                                                        bounds.BottomRight(), CPoint(bounds.left, bounds.bottom)};
    for (int i = 0; i < CArtTransformSave::kCorners; ++i) {
        m_pTransformSave->corners[i] = ArtOffsetFromCentre(corners[i], cx, cy);
        m_pTransformSave->cornerPoints[i] = corners[i];
    }
    for (int i = 0; i < CArtTransformSave::kFramePoints; ++i)
        m_pTransformSave->framePoints[i] = ArtOffsetFromCentre(m_framePoints[i], cx, cy);
    for (int i = 0; i < static_cast<int>(m_glyphs.GetSize()); ++i)
        SaveGlyphCoords(*GetGlyph(i), cx, cy);
    if (m_pPassiveEffects)
        m_pPassiveEffects->SaveCoords(cx, cy);
}

template <class Map>
void CArtisticTextBlock::MapFromSaved(Map map)
{
    if (!m_pTransformSave)
        return;
    for (int i = 0; i < CArtTransformSave::kFramePoints; ++i)
        m_framePoints[i] = map(m_pTransformSave->framePoints[i]);
    for (int i = 0; i < CArtTransformSave::kCorners; ++i)
        m_pTransformSave->cornerPoints[i] = map(m_pTransformSave->corners[i]);
    for (int i = 0; i < static_cast<int>(m_glyphs.GetSize()); ++i)
        RestoreGlyphCoords(*GetGlyph(i), map);
}

void CArtisticTextBlock::RotateSaved(double c, double s, int cx, int cy)
{
    CDrawPenBrush::RotateSaved(c, s, cx, cy);
    MapFromSaved([&](const DoublePoint& d) { return ArtRotated(d, c, s, cx, cy); });
    if (m_pPassiveEffects)
        m_pPassiveEffects->RotateSaved(c, s, cx, cy);
    RecalcBounds();
}

void CArtisticTextBlock::SkewSaved(int cx, int cy, double factor, BOOL bHorizontal)
{
    // A text on a path keeps the shape the path gives it.
    if (m_pPathBinding)
        return;
    CDrawPenBrush::SkewSaved(cx, cy, factor, bHorizontal);
    MapFromSaved([&](const DoublePoint& d) { return ArtSkewed(d, factor, bHorizontal, cx, cy); });
    if (m_pPassiveEffects)
        m_pPassiveEffects->SkewSaved(cx, cy, factor, bHorizontal);
    RecalcBounds();
}

void CArtisticTextBlock::FreeSavedCoords(CObjectView* pView)
{
    RecalcBounds();
    delete m_pTransformSave;
    m_pTransformSave = nullptr;
    FreeGlyphSavedCoords();
    if (m_pPassiveEffects) {
        m_pPassiveEffects->FreeSavedCoords(pView);
        m_pPassiveEffects->UpdateEffects(pView, this);
    }
}

void CArtisticTextBlock::UpdateEffects(CObjectView* pView)
{
    if (m_pPassiveEffects)
        m_pPassiveEffects->UpdateEffects(pView, this);
}

// ---- Handles, node bounds and cursors ----------------------------------------------------------

void CArtisticTextBlock::DragHandle(int nHandle, int x, int y, CObjectView* pView)
{
    if (m_pDistortion)
        m_pDistortion->MoveHandleTo(nHandle, x, y, pView);
}

HCURSOR CArtisticTextBlock::GetHandleCursor(int nHandle, CObjectView* pView)
{
    if (CCurrentTool::Get() == CCurrentTool::kShapeTool)
        return pView ? pView->LoadStandardCursor(IDC_CROSS) : nullptr;
    return CDrawPenBrush::GetHandleCursor(nHandle, pView);
}

void CArtisticTextBlock::GetNodeBounds(CRect& rect, CObjectView* pView)
{
    if (CCurrentTool::Get() != CCurrentTool::kShapeTool) {
        CDrawPenBrush::GetNodeBounds(rect, pView);
        return;
    }
    rect = m_rcBounds;
    if (m_pDistortion) {
        CRect effects = m_pDistortion->GetBoundingRect();
        effects.NormalizeRect();
        rect.UnionRect(&rect, &effects);
    }
}

void CArtisticTextBlock::GetPaths(CObArray& paths)
{
    GetBooleanPaths(paths);
}

// ---- Bounds and run sizes ----------------------------------------------------------------------

void CArtisticTextBlock::RecalcBounds()
{
    const int count = static_cast<int>(m_glyphs.GetSize());
    if (count == 0)
        return;
    std::vector<POINT> points;
    if (m_pEditState) {
        // While the text is edited, the cells: points 1 to 4 of every glyph but the final one,
        // from the first glyph's cell top-left.
        points.push_back(GetGlyph(0)->m_points[CGlyphOutline::kCellTopLeft]);
        for (int i = 0; i < count - 1; ++i)
            points.insert(points.end(), GetGlyph(i)->m_points + CGlyphOutline::kCellTopLeft,
                          GetGlyph(i)->m_points + CGlyphOutline::kCellBottomLeft + 1);
        m_rcBounds = CTelvaObj::GetPointsBounds(points.data(), static_cast<int>(points.size()));
        return;
    }
    // Otherwise the outlines of the glyphs that show: no paragraph end, not the final glyph.
    for (int i = 0; i < count - 1; ++i) {
        CGlyphOutline& glyph = *GetGlyph(i);
        if (GetPathCharAt(i) == '\r')
            continue;
        for (LONG c = 0; c < glyph.m_nContourCount; ++c) {
            const CGlyphContour& contour = glyph.m_pContours[c];
            points.push_back(contour.m_ptStart);
            for (LONG k = 0; k < contour.m_nCurveCount; ++k) {
                const CGlyphCurve& curve = contour.m_pCurves[k];
                points.insert(points.end(), curve.m_pPoints, curve.m_pPoints + curve.m_nPointCount);
            }
        }
    }
    CRect bounds(m_rcBounds.TopLeft(), m_rcBounds.TopLeft());
    if (!points.empty())
        bounds = CTelvaObj::GetPointsBounds(points.data(), static_cast<int>(points.size()));
    if (m_pPassiveEffects) {
        CRect effects = m_pPassiveEffects->GetBoundingRect();
        effects.NormalizeRect();
        bounds.UnionRect(&bounds, &effects);
    }
    m_rcBounds = bounds;
}

void CArtisticTextBlock::UpdateRunSizes()
{
    const POINT& p0 = m_framePoints[0];
    const POINT& p1 = m_framePoints[1];
    const POINT& p3 = m_framePoints[3];
    // The frame's skew with y up: 0 to 3 is the baseline, 0 to 1 the upright.
    const double a = CDrawUtils::GetVectorAngle(static_cast<double>(p3.x) - p0.x, -(static_cast<double>(p3.y) - p0.y),
                                                static_cast<double>(p1.x) - p0.x, -(static_cast<double>(p1.y) - p0.y));
    const double factor = std::cos(CTelvaObj::kHalfPi - a);
    int before = 0;
    for (INT_PTR r = 0; r < m_styleRuns.GetSize(); ++r) {
        auto* pRun = static_cast<CharFormat*>(m_styleRuns[r]);
        if (before < static_cast<int>(m_glyphs.GetSize())) {
            const CGlyphOutline& glyph = *GetGlyph(before);
            const double height = CTelvaObj::PointDistance(glyph.m_points[2].x, glyph.m_points[2].y, glyph.m_points[3].x,
                                                           glyph.m_points[3].y);
            pRun->size = -static_cast<LONG>(height * factor);
        }
        before += pRun->length;
    }
}
