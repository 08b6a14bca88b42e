// An artistic text laid along the path of the text on a path that holds it: one placement per
// glyph from the walk along the path, then each glyph moved to its place and turned to the
// direction of the path there.
#include "text/artistic/ArtisticTextBlock.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "model/ObjectView.h"
#include "text/artistic/GlyphOutline.h"
#include "text/artistic/GlyphPathPlacement.h"
#include "text/artistic/PathWalkState.h"
#include "text/artistic/TextOnCurve.h"

namespace {

// The placement modes that place glyphs; any other leaves them where they are.
bool ArtPathModePlaces(int nMode)
{
    return nMode == 1 || nMode == 2 || nMode == 4;
}

}  // namespace

// An index outside the text gives 0, which ApplyPathPlacement does not take for a space.
BYTE CArtisticTextBlock::GetPathCharAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetTextLength() ? static_cast<BYTE>(m_strText[nIndex]) : 0;
}

int CArtisticTextBlock::GetPathStepCount(CObjectView* pView) const
{
    const CTelvaObj* pCurve = m_pPathBinding ? m_pPathBinding->GetPathCurve() : nullptr;
    if (!pCurve)
        return kFewestPathSteps;
    // Half the sum of the bounds' width and height in the view's client units, so a path shown
    // larger is walked more finely: 400 by 200 gives 300 steps. Without a view the document units
    // count as they are, and kFewestPathSteps is the lower limit.
    CRect bounds = pCurve->m_rcBounds;
    bounds.NormalizeRect();
    CSize size(bounds.Width() + bounds.Height(), 0);
    if (pView)
        pView->DocToClientSize(size);
    const int steps = std::abs(size.cx) / 2;
    return steps >= kFewestPathSteps ? steps : kFewestPathSteps;
}

// Callers must have checked the path binding, which is used here without a test. Points 1 and 2
// give each placement its glyph's extent, and the first of the four values is the placement mode.
void CArtisticTextBlock::MakePathPlacements(CObjectView* pView, std::vector<CGlyphPathPlacement>& placements)
{
    placements.assign(static_cast<size_t>(static_cast<int>(m_glyphs.GetSize())), CGlyphPathPlacement());
    for (int i = 0; i < static_cast<int>(m_glyphs.GetSize()); ++i) {
        const CGlyphOutline* pGlyph = GetGlyph(i);
        placements[i].point = pGlyph->m_points[1];
        placements[i].secondPoint = pGlyph->m_points[2];
    }
    int values[4] = {0, 0, 0, 0};
    m_pPathBinding->GetPathTextParams(&values[0], &values[1], &values[2], &values[3]);
    FitToPath(pView, placements.data(), static_cast<int>(m_glyphs.GetSize()), values);
}

// Turns each glyph by the full angle of the path, so the glyphs must be upright when it is called.
// PlaceGlyphRangeOnPath allows for a turn they already have.
void CArtisticTextBlock::PlaceGlyphOnPath(CObjectView* pView)
{
    if (!m_pPathBinding || static_cast<int>(m_glyphs.GetSize()) == 0)
        return;
    std::vector<CGlyphPathPlacement> placements;
    MakePathPlacements(pView, placements);
    ApplyPathPlacements(placements.data(), static_cast<int>(m_glyphs.GetSize()));
    RecalcBounds();
}

void CArtisticTextBlock::PlaceGlyphRangeOnPath(int nFirst, int nLast, CObjectView* pView)
{
    if (!m_pPathBinding || static_cast<int>(m_glyphs.GetSize()) == 0)
        return;
    std::vector<CGlyphPathPlacement> placements;
    // The whole text is walked even for a short range, because each glyph starts where the one
    // before it ended.
    MakePathPlacements(pView, placements);
    ApplyPathPlacementRange(placements.data(), nFirst, nLast);
    RecalcBounds();
}

void CArtisticTextBlock::PlaceAllGlyphsOnPath(CObjectView* pView)
{
    PlaceGlyphRangeOnPath(0, static_cast<int>(m_glyphs.GetSize()) - 1, pView);
}

void CArtisticTextBlock::FitToPath(CObjectView* pView, CGlyphPathPlacement* pPlacements, int nCount,
                                   const int* pValues)
{
    const CCurveSubpath* pSubpath = m_pPathBinding ? m_pPathBinding->GetPathSubpath() : nullptr;
    if (!pSubpath || nCount <= 0 || !ArtPathModePlaces(pValues[0]))
        return;
    const CCurveSubpath& subpath = *pSubpath;
    TextPathStart start = m_pPathBinding->GetStartPosition();
    // A stored start that no longer fits the path's segments is replaced by the default start.
    if (!start.IsValidFor(subpath.GetSegmentCount() - 1))
        start = TextPathStart();
    const CPoint pathEnd = GetPathPoint(subpath, subpath.GetSegmentCount() - 1, 1.0);

    CPathWalkState state;
    state.beginPoint = GetPathPoint(subpath, start.segment, start.t);
    state.beginSegment = start.segment;
    state.beginT = start.t;
    state.steps = GetPathStepCount(pView);
    state.segmentCount = subpath.GetSegmentCount();
    BOOL bFailed = FALSE;
    for (int i = 0; i < nCount; ++i) {
        CGlyphPathPlacement& placement = pPlacements[i];
        const double width = placement.GetWidth();
        // Once the walk has failed it is not tried again, even for a narrower glyph further on, so
        // no later glyph can land back on the path.
        if (!bFailed && !WalkPath(state, width, pValues, subpath, i)) {
            // A path too short for the first glyph moves none.
            if (i == 0)
                return;
            bFailed = TRUE;
        }
        if (bFailed) {
            // The path ended before the text: the rest waits at its end, unturned.
            placement.point = pathEnd;
            placement.secondPoint = CPoint(pathEnd.x + static_cast<int>(width), pathEnd.y);
            placement.angle = 0.0;
            // Marked as placed so that the glyphs are really moved to the end of the path.
            placement.placed = 1;
            continue;
        }
        // Stored before the state moves on, while it still holds both ends of this glyph's
        // stretch. The end then becomes the next glyph's beginning.
        StorePathPlacement(state, placement, subpath);
        state.beginPoint = state.endPoint;
        state.beginSegment = state.endSegment;
        state.beginT = state.endT;
    }
}

// ---- Applying the placements -------------------------------------------------------------------

void CArtisticTextBlock::MoveAndTurnGlyph(CGlyphOutline& glyph, CPoint origin, double angle)
{
    // The move is worked out before any point changes, as the glyph's own origin may be among the
    // points rewritten. Each point keeps its offset from that origin, now taken from the new one
    // and turned: at a quarter turn a point 100 to the right ends up 100 above.
    const int dx = origin.x - glyph.m_points[0].x;
    const int dy = origin.y - glyph.m_points[0].y;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    glyph.ForEachPoint([&](POINT& p) {
        const double x = static_cast<double>(p.x) + dx - origin.x;
        const double y = static_cast<double>(p.y) + dy - origin.y;
        p.x = static_cast<LONG>(c * x + s * y + origin.x);
        p.y = static_cast<LONG>(origin.y - s * x + c * y);
    });
}

void CArtisticTextBlock::ApplyPathPlacement(CGlyphOutline& glyph, BYTE ch, const CGlyphPathPlacement& placement,
                                            double turn)
{
    MoveAndTurnGlyph(glyph, placement.point, turn);
    // A space has no contours but still takes the path's angle. Other glyphs without an outline
    // are moved and turned, yet keep the angle they had.
    if (ch == ' ' || glyph.m_nContourCount > 0)
        glyph.m_dPathAngle = placement.angle;
}

void CArtisticTextBlock::ApplyPathPlacements(const CGlyphPathPlacement* pPlacements, int nCount)
{
    for (int i = 0; i < nCount && i < static_cast<int>(m_glyphs.GetSize()); ++i) {
        if (pPlacements[i].placed)
            ApplyPathPlacement(*GetGlyph(i), GetPathCharAt(i), pPlacements[i], pPlacements[i].angle);
    }
}

// Measured from points 1 and 2, the pair MakePathPlacements also takes, with the arguments in the
// order GetGlyphAngle uses.
double CArtisticTextBlock::GetGlyphDirection(const CGlyphOutline& glyph)
{
    const POINT& left = glyph.m_points[1];
    const POINT& right = glyph.m_points[2];
    return CTelvaObj::GetLineAngleFlip(right.x, right.y, left.x, left.y, TRUE);
}

void CArtisticTextBlock::ApplyPathPlacementRange(const CGlyphPathPlacement* pPlacements, int nFirst, int nLast)
{
    if (nFirst < 0)
        nFirst = 0;
    for (int i = nFirst; i <= nLast && i < static_cast<int>(m_glyphs.GetSize()); ++i) {
        CGlyphOutline& glyph = *GetGlyph(i);
        const CGlyphPathPlacement& placement = pPlacements[i];
        // An unplaced glyph stays where it is and only takes over the placement's angle.
        if (!placement.placed) {
            glyph.m_dPathAngle = placement.angle;
            continue;
        }
        // Only the difference to the present direction is turned, so the call can be repeated: a
        // glyph standing at 0.3 on a path at 0.5 turns by 0.2, and the next time by about 0.
        ApplyPathPlacement(glyph, GetPathCharAt(i), placement, placement.angle - GetGlyphDirection(glyph));
    }
}
