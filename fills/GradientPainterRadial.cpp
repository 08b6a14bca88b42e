// Gradients that grow from a centre: radial rings, conical slices and square rings.
#include "fills/GradientPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/FillRecord.h"
#include "platform/gdi/mfc/DC.h"

// --- Radial --------------------------------------------------------------------------------------

void CGradientPainter::FillRadialGradient(CDC* pDC, CRect bounds, const FillRecord* pFill) const
{
    if (!CanPaint(pDC, pFill))
        return;
    const int steps = pFill->gradientSteps;
    const CentreAndRadius centre = MovedCentre(bounds, *pFill);
    // One pixel is added before the rings are cut, so the ring width already includes it.
    const double radius = centre.radius + 1;
    const double ringWidth = radius / steps;
    const int r = Trunc(radius);
    const CRect square(centre.cx - r, centre.cy - r, centre.cx + r, centre.cy + r);

    // The background and the rings are painted without outlines of their own, so the null pen has
    // to be selected before the first of them.
    NullPenScope noPen(pDC);
    CRect background = square;
    background.InflateRect(2, 2);
    PaintRectangle(pDC, background, pFill->colour, false);
    const ColourRun run(pFill->colour, pFill->secondColour, steps);
    // The rings are full discs drawn from the largest to the smallest, each covering the middle of
    // the one before; the reverse order would leave only the largest visible. For a radius of 101
    // and 4 steps, the insets are 0, 25, 50 and 75.
    for (int j = 0; j < steps; ++j) {
        CRect ring = square;
        const int inset = Trunc(j * ringWidth);
        ring.DeflateRect(inset, inset);
        PaintEllipse(pDC, ring, run[j]);
    }
}

// --- Conical -------------------------------------------------------------------------------------

void CGradientPainter::FillConicalGradient(CDC* pDC, CRect bounds, const FillRecord* pFill) const
{
    if (!CanPaint(pDC, pFill))
        return;
    const CentreAndRadius centre = MovedCentre(bounds, *pFill);
    const int radius = Trunc(centre.radius);
    // No slice narrower than 4 pixels at the rim.
    int steps = pFill->gradientSteps;
    const double rim = radius * kTwoPi;
    // At a radius of 50 the rim is about 314 pixels, so 100 steps would make slices of 3.1 pixels
    // and the count drops to 78. A radius of 0 gives no slices, and the next check returns.
    if (rim / steps < 4)
        steps = Trunc(rim / 4);
    if (steps < 1)
        return;

    const CRect square(centre.cx - radius, centre.cy - radius, centre.cx + radius, centre.cy + radius);
    // Device Y grows downward, so adding the sine makes rising angles turn clockwise on the
    // screen.
    auto rimPoint = [&](double angle) {
        return POINT{centre.cx + Trunc(std::cos(angle) * radius), centre.cy + Trunc(std::sin(angle) * radius)};
    };
    const double theta = Radians(pFill->gradientAngle);
    // This case must be handled before the slice angle is worked out, since 2 * steps - 2 would be
    // zero.
    if (steps == 1) {
        // One slice is the whole disc.
        NullPenScope noPen(pDC);
        PaintEllipse(pDC, square, pFill->secondColour);
        return;
    }

    // Each pie spans half a slice before its centre to a whole slice after it, so that it
    // overlaps the next pie, which is drawn over it.
    const double slice = kTwoPi / (2 * steps - 2);
    auto paintRun = [&](const ColourRun& run, double angle, int firstSlice, int endSlice) {
        POINT nearPoint = rimPoint(angle - slice / 2);
        for (int j = firstSlice; j < endSlice; ++j) {
            const POINT farPoint = rimPoint(angle + slice);
            // GDI draws a pie counterclockwise by default, while the angles here advance
            // clockwise. The far point therefore comes first; swapped, the pie would cover the
            // rest of the disc instead of the slice.
            PaintPie(pDC, square, farPoint, nearPoint, run[j]);
            // Half a slice past this centre is half a slice before the next one.
            nearPoint = rimPoint(angle + slice / 2);
            angle += slice;
        }
    };
    // The first run's end slices stand for the ends of the run back.
    paintRun(ColourRun(pFill->secondColour, pFill->colour, steps), theta, 0, steps);
    // With 5 steps a slice is 45 degrees: the first run is centred on 0 to 180 from the start
    // angle, and this one adds 225, 270 and 315. Leaving out both end colours closes the circle
    // without repeating a slice.
    paintRun(ColourRun(pFill->colour, pFill->secondColour, steps), theta + kPi + slice, 1, steps - 1);
}

// --- Square --------------------------------------------------------------------------------------

void CGradientPainter::FillSquareGradient(CDC* pDC, CRect bounds, const FillRecord* pFill) const
{
    if (!CanPaint(pDC, pFill))
        return;
    // Only an angle of 0 passes, as even one degree is about 0.017 radians. Right angles, which
    // the linear gradients paint along an axis, are rotated here.
    if (std::fabs(Radians(pFill->gradientAngle)) < 0.0001)
        FillAxisSquare(pDC, bounds, *pFill);
    else
        FillRotatedSquare(pDC, bounds, *pFill);
}

void CGradientPainter::FillAxisSquare(CDC* pDC, const CRect& bounds, const FillRecord& fill) const
{
    const int steps = fill.gradientSteps;
    int cx = (bounds.left + bounds.right) / 2, cy = (bounds.top + bounds.bottom) / 2;
    int halfWidth = bounds.Width() / 2 + 1, halfHeight = bounds.Height() / 2 + 1;
    if (fill.centerOffsetX != 0 || fill.centerOffsetY != 0) {
        // The offsets are percentages of the half size, and a positive Y offset moves the centre
        // up. The product is formed in 64 bits so that a large offset cannot overflow it.
        cx += static_cast<int>(LONGLONG(fill.centerOffsetX) * halfWidth / 100);
        cy -= static_cast<int>(LONGLONG(fill.centerOffsetY) * halfHeight / 100);
        const int margin = IsCompositing() ? 0 : 1;
        // The half size becomes the distance to the farther edge, so that the outer ring still
        // covers the bounds. For a width of 200 from 0 and an offset of 50, the centre is 150 and
        // the half width 150, or 151 on screen.
        halfWidth = margin + std::max(std::abs(bounds.left - cx), std::abs(bounds.right - cx));
        halfHeight = margin + std::max(std::abs(bounds.top - cy), std::abs(bounds.bottom - cy));
    }
    // Separate steps for the two axes make the rings shrink in proportion and close in on the
    // centre together.
    const double stepX = halfWidth / double(steps), stepY = halfHeight / double(steps);
    const CRect outer(cx - halfWidth, cy - halfHeight, cx + halfWidth, cy + halfHeight);
    const ColourRun run(fill.colour, fill.secondColour, steps);
    for (int j = 0; j < steps; ++j) {
        CRect ring = outer;
        ring.DeflateRect(Trunc(j * stepX), Trunc(j * stepY));
        PaintRect(pDC, ring, run[j]);
    }
}

void CGradientPainter::FillRotatedSquare(CDC* pDC, const CRect& bounds, const FillRecord& fill) const
{
    const int steps = fill.gradientSteps;
    const ReflectedFrame frame(bounds, Radians(fill.gradientAngle));
    const CRect box = frame.ReflectedBox(bounds);
    const int offsetX = static_cast<int>(LONGLONG(fill.centerOffsetX) * (bounds.Width() / 2) / 100);
    const int offsetY = static_cast<int>(LONGLONG(fill.centerOffsetY) * (bounds.Height() / 2) / 100);
    // The offset is applied in device space and then carried into the frame, so it moves the
    // centre across the screen and not along the gradient's angle.
    const POINT centre = frame.FromDevice(frame.CentreX() + offsetX, frame.CentreY() - offsetY);

    int halfWidth = box.Width() / 2 + 1, halfHeight = (box.top - box.bottom) / 2 + 1;
    if (fill.centerOffsetX != 0 || fill.centerOffsetY != 0) {
        const int margin = IsCompositing() ? 0 : 1;
        halfWidth = margin + std::max(std::abs(box.left - centre.x), std::abs(box.right - centre.x));
        halfHeight = margin + std::max(std::abs(box.top - centre.y), std::abs(box.bottom - centre.y));
    }
    const double stepX = halfWidth / double(steps), stepY = halfHeight / double(steps);

    if (!IsCompositing()) {
        // Outlined in its own colour: the DC's pen must not frame the background.
        CRect background = bounds;
        background.InflateRect(1, 1);
        PaintRectangle(pDC, background, fill.colour, true);
    }
    // Selected only after the background, which has its own outline, and kept for the rings, which
    // have none.
    NullPenScope noPen(pDC);
    const ColourRun run(fill.colour, fill.secondColour, steps);
    for (int j = 0; j < steps; ++j) {
        const int insetX = Trunc(j * stepX), insetY = Trunc(j * stepY);
        // The top is the greatest Y, so insets are subtracted from it and added to the bottom.
        // With a half height of 50 and 5 steps, the third ring reaches 30 above and below the
        // centre.
        const CRect ring(centre.x - halfWidth + insetX, centre.y + halfHeight - insetY, centre.x + halfWidth - insetX,
                         centre.y - halfHeight + insetY);
        POINT pts[4];
        frame.ToDevice(ring, pts);
        PaintPolygon(pDC, pts, run[j], false);
    }
}
