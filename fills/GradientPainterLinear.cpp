// Linear and centre linear gradients: straight bands, with FillRect along the four axis
// directions and as rotated polygons at every other angle.
#include "fills/GradientPainter.h"

#include <optional>

#include "core/FillRecord.h"
#include "platform/gdi/mfc/DC.h"

namespace {

// Only these stored angles run along an axis; all others, negative ones included, are rotated.
bool IsAxisAngle(int degrees)
{
    // The stored value is compared as it stands, without reduction to one turn, so 450 is rotated
    // although it points the same way as 90. AxisBands relies on this test, because its
    // constructor gives any other angle the downward direction.
    return degrees == 0 || degrees == 90 || degrees == 180 || degrees == 270 || degrees == 360;
}

}  // namespace

// --- Axis directions -----------------------------------------------------------------------------

CGradientPainter::AxisBands::AxisBands(const CRect& rect, int degrees)
    : m_rect(rect), m_horizontal(degrees == 90 || degrees == 270), m_sign(degrees == 180 || degrees == 270 ? -1 : 1)
{
}

// The edge the first band touches. At 270 degrees that is the right edge, and since the sign is
// then -1, Advance moves from it towards the left.
int CGradientPainter::AxisBands::Start() const
{
    if (m_horizontal)
        return m_sign > 0 ? m_rect.left : m_rect.right;
    return m_sign > 0 ? m_rect.top : m_rect.bottom;
}

int CGradientPainter::AxisBands::Far() const
{
    if (m_horizontal)
        return m_sign > 0 ? m_rect.right : m_rect.left;
    return m_sign > 0 ? m_rect.bottom : m_rect.top;
}

int CGradientPainter::AxisBands::Extent() const
{
    return m_horizontal ? m_rect.Width() : m_rect.Height();
}

// Puts the smaller coordinate first, so that a run going up or left still yields a rectangle with
// ordered sides: at 180 degrees, boundaries 100 and 80 give top 80 and bottom 100.
CRect CGradientPainter::AxisBands::Band(int nearBoundary, int farBoundary) const
{
    const int low = m_sign > 0 ? nearBoundary : farBoundary;
    const int high = m_sign > 0 ? farBoundary : nearBoundary;
    if (m_horizontal)
        return CRect(low, m_rect.top, high, m_rect.bottom);
    return CRect(m_rect.left, low, m_rect.right, high);
}

// Measures every boundary from the origin instead of adding up truncated lengths, so rounding
// errors do not pile up: four bands of 2.5 from 0 end at 2, 5, 7 and 10. Returns the last boundary
// reached, which the caller needs to start a second run or to close a gap.
int CGradientPainter::PaintAxisRun(CDC* pDC, const AxisBands& axis, int origin, double bandLength,
                                   const ColourRun& run, int count)
{
    int nearBoundary = origin;
    for (int k = 0; k < count; ++k) {
        const int farBoundary = axis.Advance(origin, Trunc((k + 1) * bandLength));
        PaintRect(pDC, axis.Band(nearBoundary, farBoundary), run[k]);
        nearBoundary = farBoundary;
    }
    return nearBoundary;
}

// --- Linear --------------------------------------------------------------------------------------

void CGradientPainter::FillLinearGradient(CDC* pDC, CRect bounds, const FillRecord* pFill) const
{
    // Past this check there is at least one band, so the helpers can divide by the step count and
    // index the last colour.
    if (!CanPaint(pDC, pFill))
        return;
    if (IsAxisAngle(pFill->gradientAngle))
        FillAxisLinear(pDC, bounds, *pFill);
    else
        FillRotatedLinear(pDC, bounds, *pFill);
}

void CGradientPainter::FillAxisLinear(CDC* pDC, const CRect& bounds, const FillRecord& fill) const
{
    const int steps = fill.gradientSteps;
    const AxisBands axis(bounds, fill.gradientAngle);
    const ColourRun run(fill.secondColour, fill.colour, steps);
    // Even when the bands end exactly on the far edge, the test below still holds on screen and
    // adds one line: with an edge at 100, the band from 100 to 101.
    const int last = PaintAxisRun(pDC, axis, axis.Start(), axis.Extent() / double(steps), run, steps);
    // Rounding may stop the bands short of the far edge; the screen set closes the gap and the
    // pixel line beyond it.
    if (!IsCompositing() && !axis.HasPassedFar(last))
        PaintRect(pDC, axis.Band(last, axis.Advance(axis.Far(), 1)), run[steps - 1]);
}

// Stacks the bands down the Y axis of the rotated frame, from the greatest Y to the smallest, and
// turns each one back into a device polygon.
void CGradientPainter::FillRotatedLinear(CDC* pDC, const CRect& bounds, const FillRecord& fill) const
{
    const int steps = fill.gradientSteps;
    const ReflectedFrame frame(bounds, Radians(fill.gradientAngle));
    CRect box;
    if (IsCompositing()) {
        box = frame.ReflectedBox(bounds);
    } else {
        CRect grown = bounds;
        grown.InflateRect(2, 2);
        box = frame.ReflectedBox(grown);
        // InflateRect subtracts its second argument from the top and adds it to the bottom, so
        // only a negative value enlarges this upside-down box: 50 and -50 become 52 and -52.
        box.InflateRect(2, -2);   // the frame's top is its greatest Y
    }
    const bool outline = !IsCompositing();
    // Polygons painted without their own outline would be framed by the pen the DC holds. The
    // optional lives to the end of the method, so the null pen stays selected for every band.
    std::optional<NullPenScope> noPen;
    if (!outline)
        noPen.emplace(pDC);
    const double bandLength = (box.top - box.bottom) / double(steps);
    const ColourRun run(fill.secondColour, fill.colour, steps);
    // The strip keeps a reference to the frame, which must outlive it. Its calls depend on order,
    // since each band begins at the boundary of the call before.
    BandStrip strip(frame, box.left, box.right, box.top);
    for (int k = 0; k < steps; ++k)
        PaintPolygon(pDC, strip.Next(box.top - Trunc((k + 1) * bandLength)), run[k], outline);
}

// --- Centre linear -------------------------------------------------------------------------------

void CGradientPainter::FillCenterLinearGradient(CDC* pDC, CRect bounds, const FillRecord* pFill) const
{
    if (!CanPaint(pDC, pFill))
        return;
    if (IsAxisAngle(pFill->gradientAngle))
        FillAxisCenterLinear(pDC, bounds, *pFill);
    else if (pFill->centerOffsetY == 0)
        FillRotatedCenterLinearAtMiddle(pDC, bounds, *pFill);
    else
        FillRotatedCenterLinearOffset(pDC, bounds, *pFill);
}

// Paints two runs that meet at a middle line, from the second colour to the first and back again.
// A positive offset moves that line towards the start edge.
void CGradientPainter::FillAxisCenterLinear(CDC* pDC, const CRect& bounds, const FillRecord& fill) const
{
    const int steps = fill.gradientSteps;
    const int peak = fill.centerOffsetY;
    CRect area = bounds;
    double firstLength, secondLength;
    if (peak == 0) {
        firstLength = secondLength = AxisBands(area, fill.gradientAngle).Extent() / double(steps) / 2;
    } else {
        area.InflateRect(1, 1);
        const int extent = AxisBands(area, fill.gradientAngle).Extent();
        // With an extent of 100, an offset of 50 and 4 steps, the first run gets 51 * 0.5 = 25.5
        // and the second 74.5. From 0, the first ends at 25 and the second at 25 + 74 = 99, so the
        // closing band below fills the last pixel.
        const double first = (extent / 2 + 1) * (1 - peak / 100.0);
        firstLength = first / steps;
        secondLength = (extent - first) / steps;
    }
    // AxisBands copies its rectangle, so it is built only after the area has been enlarged.
    const AxisBands axis(area, fill.gradientAngle);
    const ColourRun rising(fill.secondColour, fill.colour, steps);
    const ColourRun falling(fill.colour, fill.secondColour, steps);
    const int middle = PaintAxisRun(pDC, axis, axis.Start(), firstLength, rising, steps);
    const int last = PaintAxisRun(pDC, axis, middle, secondLength, falling, steps);
    // Only the 90 degree direction goes one pixel past the far edge; in the other three this band
    // ends on the edge and is empty if the run already got there.
    if (!axis.HasPassedFar(last))
        PaintRect(pDC, axis.Band(last, axis.RunsRight() ? axis.Advance(axis.Far(), 1) : axis.Far()),
                  falling[steps - 1]);
}

void CGradientPainter::FillRotatedCenterLinearAtMiddle(CDC* pDC, const CRect& bounds, const FillRecord& fill) const
{
    const int steps = fill.gradientSteps;
    CRect grown = bounds;
    grown.InflateRect(2, 2);
    // Laid first, so that the middle colour lies beneath the bands wherever they leave a pixel
    // uncovered.
    PaintRect(pDC, grown, fill.colour);
    const ReflectedFrame frame(bounds, Radians(fill.gradientAngle));
    const CRect box = frame.ReflectedBox(grown);
    const double bandLength = (box.top - box.bottom) / double(steps) / 2;
    const ColourRun rising(fill.secondColour, fill.colour, steps);
    const ColourRun falling(fill.colour, fill.secondColour, steps);
    BandStrip strip(frame, box.left, IsCompositing() ? box.right + 1 : box.right, box.top);
    for (int k = 0; k < steps; ++k) {
        // The first run's boundaries sit one unit nearer the start; on screen, all but the first.
        int boundary = box.top - Trunc((k + 1) * bandLength) + 1;
        // With the top at 100 and bands of 10, the screen boundaries are 90, 81 and 71, the
        // compositing ones 91, 81 and 71.
        if (k == 0 && !IsCompositing())
            boundary = box.top - Trunc(bandLength);
        PaintPolygon(pDC, strip.Next(boundary), rising[k], true);
    }
    // Read before the second loop, because every call to Next moves the last boundary.
    const int middle = strip.LastBoundary();
    for (int k = 0; k < steps; ++k) {
        // Continuing from 71 with a box that ends at 40, the compositing boundaries are 60, 50 and
        // 40, the screen ones 61, 51 and 41.
        const double distance = (k + 1) * bandLength + (IsCompositing() ? 1 : 0);
        PaintPolygon(pDC, strip.Next(middle - Trunc(distance)), falling[k], true);
    }
}

void CGradientPainter::FillRotatedCenterLinearOffset(CDC* pDC, const CRect& bounds, const FillRecord& fill) const
{
    const int steps = fill.gradientSteps;
    CRect grown = bounds;
    grown.InflateRect(2, 2);
    const ReflectedFrame frame(bounds, Radians(fill.gradientAngle));
    const CRect box = frame.ReflectedBox(grown);
    const int extent = box.top - box.bottom;
    // The same split as in the axis form, but over the height of the rotated box, taken as top
    // minus bottom because Y grows upward here.
    const double first = (extent / 2 + 1) * (1 - fill.centerOffsetY / 100.0);
    const double firstLength = first / steps, secondLength = (extent - first) / steps;
    const ColourRun rising(fill.secondColour, fill.colour, steps);
    const ColourRun falling(fill.colour, fill.secondColour, steps);
    BandStrip strip(frame, box.left, box.right, box.top);
    for (int k = 0; k < steps; ++k)
        PaintPolygon(pDC, strip.Next(box.top - Trunc((k + 1) * firstLength)), rising[k], true);
    const int middle = strip.LastBoundary();
    for (int k = 0; k < steps; ++k)
        PaintPolygon(pDC, strip.Next(middle - Trunc((k + 1) * secondLength)), falling[k], true);
    // Y falls along the strip, so a last boundary above the bottom means that truncation left a
    // gap. The extra band runs two units past the box.
    if (strip.LastBoundary() > box.bottom)
        PaintPolygon(pDC, strip.Next(box.bottom - 2), falling[steps - 1], true);
}
