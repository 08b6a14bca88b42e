// Multicolour gradients: segments of bands between consecutive colour stops, laid along a line
// or as rings around a centre.
#include "fills/GradientPainter.h"

#include "core/FillRecord.h"
#include "core/GradientStopBlock.h"
#include "platform/gdi/mfc/DC.h"

// Gives the stop block only if it holds at least one stop and no more than the maximum, so callers
// may read the first and last stops without further checks. Null tells them to paint nothing.
const GradientStopBlock* CGradientPainter::UsableStops(const CDC* pDC, const FillRecord* pFill)
{
    if (!CanPaint(pDC, pFill) || !pFill->stopBlock)
        return nullptr;
    // The count is unsigned in the stored block: a negative one is as unusable as one above 32.
    const DWORD count = static_cast<DWORD>(pFill->stopBlock->stopCount);
    // A stored count of -1 has become 4294967295 through the cast and fails the upper test.
    if (count == 0 || count > DWORD(GradientStopBlock::kMaxStops))
        return nullptr;
    return pFill->stopBlock;
}

COLORREF CGradientPainter::StopColour(const GradientStop& stop)
{
    return RGB(stop.colour[0], stop.colour[1], stop.colour[2]);
}

// The comparison is negated on purpose: a NaN fails every comparison, so it ends up as 0 here
// instead of slipping through to the band arithmetic.
double CGradientPainter::StopPercent(const GradientStop& stop)
{
    // A damaged file may hold any double here; beyond 0 to 100 it would ask for bands without end.
    if (!(stop.position > 0))
        return 0;
    return stop.position < 100 ? stop.position : 100;
}

// Each segment gets the full step count if it is at least that many pixels long. With 30 steps,
// 100 pixels give 30 bands of 3.33, while 10 pixels give 10 bands of one pixel.
CGradientPainter::SegmentBands CGradientPainter::BandsOfSegment(double start, double end, int steps)
{
    if (Trunc(end - start) / steps >= 1)
        return {(end - start) / steps, steps};
    // The length is rounded to the nearest pixel, so a segment of 0.3 yields no bands at all and
    // callers must allow for a count of zero.
    return {1.0, Trunc(end - start + 0.5)};
}

void CGradientPainter::FillMultiLinearGradient(CDC* pDC, CRect bounds, const FillRecord* pFill) const
{
    const GradientStopBlock* block = UsableStops(pDC, pFill);
    if (!block)
        return;
    const int steps = pFill->gradientSteps;
    // Here the bands advance along X, and only 0 and 360 avoid the rotated frame; 90 goes through
    // it like any other angle.
    const bool alongAxis = pFill->gradientAngle == 0 || pFill->gradientAngle == 360;
    const ReflectedFrame frame(bounds, Radians(pFill->gradientAngle));
    const CRect span = alongAxis ? bounds : frame.ReflectedBox(bounds);
    const int start = span.left, length = span.right - span.left;
    // Kept as a double so that segment lengths retain their fractions: from 20 over a length of
    // 200, 25 percent is 70.
    auto along = [&](double percent) { return start + length * percent / 100; };
    auto paintBand = [&](int from, int to, COLORREF colour) {
        if (alongAxis) {
            PaintRect(pDC, CRect(from, span.top, to, span.bottom), colour);
            return;
        }
        POINT pts[4];
        frame.ToDevice(CRect(from, span.top, to, span.bottom), pts);
        PaintPolygon(pDC, pts, colour, true);
    };

    const int count = block->stopCount;
    const GradientStop& firstStop = block->stops[0];
    const GradientStop& lastStop = block->stops[count - 1];
    if (StopPercent(firstStop) > 0)
        paintBand(start, Trunc(along(StopPercent(firstStop))), StopColour(firstStop));
    for (int k = 0; k + 1 < count; ++k) {
        const double a = along(StopPercent(block->stops[k])), b = along(StopPercent(block->stops[k + 1]));
        // Stops at the same position, or out of order, have no width between them. Skipping equal
        // ones leaves a hard change of colour.
        if (!(b > a))
            continue;
        const SegmentBands bands = BandsOfSegment(a, b, steps);
        const ColourRun run(StopColour(block->stops[k]), StopColour(block->stops[k + 1]), bands.count);
        const int base = Trunc(a);
        int right = base;
        for (int j = 0; j < bands.count; ++j) {
            const int left = j == 0 ? base : base + Trunc(j * bands.width);
            // The first edge keeps the fraction of the start: from 10.6 with a width of 3.5 it is
            // 14, while the next band starts at 10 + 3 = 13, so the two overlap.
            right = j == 0 ? Trunc(a + bands.width) : base + Trunc((j + 1) * bands.width);
            // One pixel wider, so that rounding leaves no gap before the next band.
            paintBand(left, right + 1, run[j]);
        }
        // The count is tested first because an empty segment has no last colour. The band may
        // overrun the stop, but a following segment starts at that stop and paints over the
        // excess.
        if (bands.count > 0 && right <= b)
            paintBand(right, Trunc(b) + 2, run[bands.count - 1]);
    }
    if (StopPercent(lastStop) < 100)
        paintBand(Trunc(along(StopPercent(lastStop))), start + length, StopColour(lastStop));
}

void CGradientPainter::FillMultiRadialGradient(CDC* pDC, CRect bounds, const FillRecord* pFill) const
{
    const GradientStopBlock* block = UsableStops(pDC, pFill);
    if (!block)
        return;
    const int steps = pFill->gradientSteps;
    const int count = block->stopCount;
    const CentreAndRadius centre = MovedCentre(bounds, *pFill);
    const double radius = centre.radius + 2;

    NullPenScope noPen(pDC);
    CRect background = bounds;
    background.InflateRect(2, 2);
    // Whatever lies outside the last stop's circle keeps this colour, so a last stop below 100
    // percent needs no ring of its own.
    PaintRectangle(pDC, background, StopColour(block->stops[count - 1]), false);
    // From the outside in: each segment's rings are drawn over the rings of the one outside it.
    for (int k = count - 1; k >= 1; --k) {
        const double outer = StopPercent(block->stops[k]) * radius / 100;
        const double inner = StopPercent(block->stops[k - 1]) * radius / 100;
        if (!(outer > inner))
            continue;
        const SegmentBands bands = BandsOfSegment(inner, outer, steps);
        const ColourRun run(StopColour(block->stops[k]), StopColour(block->stops[k - 1]), bands.count);
        const int r = Trunc(outer);
        const CRect square(centre.cx - r, centre.cy - r, centre.cx + r, centre.cy + r);
        for (int j = 0; j < bands.count; ++j) {
            CRect ring = square;
            // Insets count from the segment's outer radius. For stops at 40 and 100 percent of a
            // radius of 100 with 30 steps, the bands are 2 wide and the radii run 100, 98 and so
            // on to 42; the next segment inwards then starts at 40.
            const int inset = Trunc(j * bands.width);
            ring.DeflateRect(inset, inset);
            PaintEllipse(pDC, ring, run[j]);
        }
    }
    const GradientStop& firstStop = block->stops[0];
    // Drawn last, over the innermost rings. With a single stop the loop above does not run, and
    // this disc merely repeats the background's colour.
    if (StopPercent(firstStop) > 0) {
        const int t = Trunc(StopPercent(firstStop) * radius / 100);
        PaintEllipse(pDC, CRect(centre.cx - t, centre.cy - t, centre.cx + t, centre.cy + t), StopColour(firstStop));
    }
}
