// The axis of a gradient laid over the curve, for the PDF writer: a centre and radius for
// radial gradients, otherwise the stretch of the flattened curve along the gradient's angle.
#include <algorithm>
#include <cmath>

#include "core/GradientStopBlock.h"
#include "curves/CurveCore.h"
#include "curves/CurveViewState.h"

namespace {

constexpr int kAxisStepPixels = 8;

// A multi-colour gradient keeps its shape in the stop block, so subKind alone does not settle the
// question; a missing block counts as not radial.
bool IsRadial(const FillRecord& fill)
{
    return fill.subKind == FillRecord::kRadial ||
           (fill.IsMultiColorGradient() && fill.stopBlock && fill.stopBlock->shape == 1);
}

}  // namespace

void CCurveCore::GetGradientAxis(CObjectView* pView, CRect& out, const FillRecord& fill)
{
    // In the radial case the rectangle is not an area: left and top hold the centre, right and
    // bottom both hold the radius.
    if (IsRadial(fill)) {
        const int a = m_rcBounds.Width() / 2;
        const int b = m_rcBounds.Height() / 2;
        int cx = m_rcBounds.CenterPoint().x;
        int cy = m_rcBounds.CenterPoint().y;
        // Half the diagonal, so the circle reaches the corners: bounds of 600 by 800 give a = 300,
        // b = 400 and r = 500.
        const int r = static_cast<int>(std::sqrt(static_cast<double>(a) * a + static_cast<double>(b) * b));
        if (fill.centerOffsetX != 0 || fill.centerOffsetY != 0) {
            // Offsets are percentages of the half width and half height; a positive vertical one
            // lowers y.
            cx += static_cast<int>(static_cast<double>(fill.centerOffsetX) * a / 100);
            cy -= static_cast<int>(static_cast<double>(fill.centerOffsetY) * b / 100);
        }
        out.SetRect(cx, cy, r, r);
        return;
    }
    const int step = std::max(1, CCurveViewState::PixelsToDoc(pView, kAxisStepPixels));
    CArray<CPoint, CPoint> all;
    CArray<CPoint, CPoint> points;
    for (int i = 0; i < GetSubpathCount(); ++i) {
        GetSubpathPolyline(i, points, step);
        all.Append(points);
    }
    if (all.GetSize() == 0) {
        out.SetRectEmpty();
        return;
    }
    CRect box = GetPointsBounds(all.GetData(), static_cast<int>(all.GetSize()));
    const double cx = (box.left + box.right) / 2;
    const double cy = (box.top + box.bottom) / 2;
    double angle = fill.gradientAngle;
    if (fill.subKind == FillRecord::kLinear || fill.subKind == FillRecord::kCenterLinear)
        angle -= 90;
    const double c = std::cos(angle * CTelvaObj::kPi / 180);
    const double s = std::sin(angle * CTelvaObj::kPi / 180);
    // Both ends start at 0, the projection of the box centre, so the axis contains that centre.
    double low = 0;
    double high = 0;
    for (INT_PTR i = 0; i < all.GetSize(); ++i) {
        // The y term is negated here and again when the ends are turned back into points. At angle
        // 0, x from 0 to 100 gives low = -50, high = 50 and an axis from x = 0 to 100.
        const double t = std::trunc((all[i].x - cx) * c - (all[i].y - cy) * s);
        low = t < low ? t : low;
        high = t > high ? t : high;
    }
    out.SetRect(static_cast<int>(low * c + cx), static_cast<int>(-low * s + cy), static_cast<int>(high * c + cx),
                static_cast<int>(-high * s + cy));
}
