/*
 * Coordinates are mapped between logical and device space from a window and a viewport, each an
 * origin and an extent kept in the DC's state. The map mode decides who chooses the extents: the
 * code for the text and fixed modes, the caller for the isotropic and anisotropic ones.
 * Conversions in MM_TEXT only shift by the origins; other modes go through a float matrix cached
 * in the DC and rebuilt when the state differs from it. Extents must stay nonzero, because the
 * scale divides by the window extent and the inverse by both scales.
 */
#include <cmath>
#include <cstdlib>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/win/Arithmetic.h"

namespace {

// Relies on the metric, English and twips modes having consecutive values between MM_TEXT and
// MM_ISOTROPIC.
bool FixedMode(int mode)
{
    return mode >= MM_LOMETRIC && mode <= MM_TWIPS;
}

// Integers as GDI rounds transformed coordinates: halves go up.
inline LONG RoundCoordinate(double value)
{
    // Adding a half and flooring sends 2.5 to 3 and -2.5 to -2.
    double r = value + 0.5;
    // The negated test also catches NaN, which becomes 0; values too large for a LONG saturate,
    // since converting them directly would be undefined.
    if (!(r < 2147483647.0))
        return r != r ? 0 : 2147483647;
    if (r < -2147483648.0)
        return LONG(-2147483647 - 1);
    // The cast truncates toward zero, so negative fractions need one less: -2.6 gives r = -2.1,
    // truncated to -2, corrected to -3.
    LONG truncated = LONG(r);   // floor without a library call
    return truncated > r ? truncated - 1 : truncated;
}

// The extents of a metric or English mode: logical units per device size in millimetres.
void SetFixedExtents(GdiDC& dc, int mode)
{
    int horzSize = GetDeviceCaps(&dc, HORZSIZE);
    int vertSize = GetDeviceCaps(&dc, VERTSIZE);
    int horzRes = GetDeviceCaps(&dc, HORZRES);
    int vertRes = GetDeviceCaps(&dc, VERTRES);
    GdiDCState& s = dc.state;
    switch (mode) {
    case MM_LOMETRIC:
        s.windowExt = {horzSize * 10, vertSize * 10};
        break;
    case MM_HIMETRIC:
        s.windowExt = {horzSize * 100, vertSize * 100};
        break;
    // 254 mm are ten inches, so a width of 254 mm gives 1000 units of a hundredth of an inch. The
    // two cases below work alike, with 10000 and 14400 units per ten inches.
    case MM_LOENGLISH:
        s.windowExt = {MulDiv(1000, horzSize, 254), MulDiv(1000, vertSize, 254)};
        break;
    case MM_HIENGLISH:
        s.windowExt = {MulDiv(10000, horzSize, 254), MulDiv(10000, vertSize, 254)};
        break;
    case MM_TWIPS:
        s.windowExt = {MulDiv(14400, horzSize, 254), MulDiv(14400, vertSize, 254)};
        break;
    default:
        return;
    }
    // The negative height makes logical y grow upwards while device y grows downwards.
    s.viewportExt = {horzRes, -vertRes};
    // A device reporting a zero size would otherwise leave a zero extent to divide by. The
    // replacements keep the signs set above.
    if (s.windowExt.cx == 0)
        s.windowExt.cx = 1;
    if (s.windowExt.cy == 0)
        s.windowExt.cy = 1;
    if (s.viewportExt.cx == 0)
        s.viewportExt.cx = 1;
    if (s.viewportExt.cy == 0)
        s.viewportExt.cy = -1;
}

// MM_ISOTROPIC keeps one logical unit the same physical size along both axes: the viewport
// extent of the axis that would be larger shrinks to match the other.
void FixIsotropic(GdiDC& dc)
{
    GdiDCState& s = dc.state;
    double horzSize = GetDeviceCaps(&dc, HORZSIZE);
    double vertSize = GetDeviceCaps(&dc, VERTSIZE);
    double horzRes = GetDeviceCaps(&dc, HORZRES);
    double vertRes = GetDeviceCaps(&dc, VERTRES);
    if (horzSize <= 0 || vertSize <= 0 || horzRes <= 0 || vertRes <= 0)
        return;
    // Both values are millimetres per logical unit. With square pixels, a window of 100 by 100 and
    // a viewport of 200 by 100, xdim is twice ydim and the viewport's cx shrinks to 100.
    double xdim = std::fabs(double(s.viewportExt.cx) * horzSize / (horzRes * s.windowExt.cx));
    double ydim = std::fabs(double(s.viewportExt.cy) * vertSize / (vertRes * s.windowExt.cy));
    if (xdim > ydim) {
        // The sign is carried separately so that a mirrored axis stays mirrored, and an extent
        // rounded to 0 becomes 1 in that direction.
        LONG sign = s.viewportExt.cx < 0 ? -1 : 1;
        s.viewportExt.cx = sign * RoundCoordinate(std::fabs(double(s.viewportExt.cx)) * ydim / xdim);
        if (s.viewportExt.cx == 0)
            s.viewportExt.cx = sign;
    } else if (ydim > xdim) {
        LONG sign = s.viewportExt.cy < 0 ? -1 : 1;
        s.viewportExt.cy = sign * RoundCoordinate(std::fabs(double(s.viewportExt.cy)) * xdim / ydim);
        if (s.viewportExt.cy == 0)
            s.viewportExt.cy = sign;
    }
}

// An extent scaled by num/denom, truncated as GDI does, but never down to nothing.
LONG ScaleExtent(LONG extent, int num, int denom)
{
    // The 64-bit product of two 32-bit values cannot overflow. The denominator must not be zero,
    // which ScaleExtentBy checks first.
    long long v = (long long)extent * num / denom;
    // The lost sign is worked out again: extent 1 times 1 over -2 truncates to 0 and answers -1.
    if (v == 0)
        return ((long long)extent * num < 0) != (denom < 0) ? -1 : 1;
    if (v > 0x7FFFFFFF)
        return 0x7FFFFFFF;
    if (v < -0x7FFFFFFF)
        return -0x7FFFFFFF;
    return LONG(v);
}

}  // namespace

// Answers the previous mode, or 0 for a bad handle or mode. The origins are left as they are.
int SetMapMode(HDC handle, int mode)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc || mode < MM_TEXT || mode > MM_ANISOTROPIC)
        return 0;
    GdiDCState& s = dc->state;
    int old = s.mapMode;
    // Selecting the current mode again changes nothing, so extents set by the caller in a scalable
    // mode survive.
    if (mode == old)
        return old;
    s.mapMode = mode;
    if (mode == MM_TEXT) {
        s.windowExt = {1, 1};
        s.viewportExt = {1, 1};
    } else if (FixedMode(mode)) {
        SetFixedExtents(*dc, mode);
    } else if (mode == MM_ISOTROPIC) {
        // Isotropic mode starts from the MM_LOMETRIC extents, which the caller may then replace.
        SetFixedExtents(*dc, MM_LOMETRIC);
    }
    // MM_ANISOTROPIC keeps the extents of the mode before it.
    return old;
}

int GetMapMode(HDC handle)
{
    return GdiReadState(handle, &GdiDCState::mapMode, 0);
}

// No cached matrix has to be reset after an origin or extent changes: TransformOf compares the
// values at the next conversion.
BOOL SetWindowOrgEx(HDC handle, int x, int y, LPPOINT previous)
{
    return GdiSetStatePoint(handle, &GdiDCState::windowOrg, x, y, previous);
}

BOOL GetWindowOrgEx(HDC handle, LPPOINT origin)
{
    return GdiGetStatePoint(handle, &GdiDCState::windowOrg, origin);
}

BOOL OffsetWindowOrgEx(HDC handle, int dx, int dy, LPPOINT previous)
{
    return GdiOffsetStatePoint(handle, &GdiDCState::windowOrg, dx, dy, previous);
}

BOOL SetViewportOrgEx(HDC handle, int x, int y, LPPOINT previous)
{
    return GdiSetStatePoint(handle, &GdiDCState::viewportOrg, x, y, previous);
}

BOOL GetViewportOrgEx(HDC handle, LPPOINT origin)
{
    return GdiGetStatePoint(handle, &GdiDCState::viewportOrg, origin);
}

BOOL OffsetViewportOrgEx(HDC handle, int dx, int dy, LPPOINT previous)
{
    return GdiOffsetStatePoint(handle, &GdiDCState::viewportOrg, dx, dy, previous);
}

namespace {

// Changes the window or viewport extent. Only the scalable modes have extents of their own; the
// others answer the old extent and ignore the call. A zero extent or ratio fails.
template <typename MakeExtent>
BOOL ChangeExtent(HDC handle, SIZE GdiDCState::*extent, LPSIZE previous, bool valid, MakeExtent make)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc)
        return FALSE;
    GdiDCState& s = dc->state;
    // Filled before the checks below, so the caller gets the old extent even when the call is
    // ignored or fails.
    if (previous)
        *previous = s.*extent;
    if (s.mapMode != MM_ISOTROPIC && s.mapMode != MM_ANISOTROPIC)
        return TRUE;
    // Tested after the mode, so a zero argument in a fixed mode still answers TRUE.
    if (!valid)
        return FALSE;
    s.*extent = make(s.*extent);
    // A new window extent can shrink the viewport too. That shrinking is not undone later, so in
    // isotropic mode the window extent should be set before the viewport's.
    if (s.mapMode == MM_ISOTROPIC)
        FixIsotropic(*dc);
    return TRUE;
}

BOOL SetExtent(HDC handle, SIZE GdiDCState::*extent, int cx, int cy, LPSIZE previous)
{
    return ChangeExtent(handle, extent, previous, cx != 0 && cy != 0, [&](SIZE) { return SIZE{cx, cy}; });
}

BOOL ScaleExtentBy(HDC handle, SIZE GdiDCState::*extent, int xNum, int xDenom, int yNum, int yDenom, LPSIZE previous)
{
    const bool valid = xNum != 0 && xDenom != 0 && yNum != 0 && yDenom != 0;
    // The lambda runs only when valid is true, which keeps zero denominators out of ScaleExtent.
    return ChangeExtent(handle, extent, previous, valid, [&](SIZE old) {
        return SIZE{ScaleExtent(old.cx, xNum, xDenom), ScaleExtent(old.cy, yNum, yDenom)};
    });
}

BOOL GetExtent(HDC handle, SIZE GdiDCState::*extent, LPSIZE out)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc || !out)
        return FALSE;
    *out = dc->state.*extent;
    return TRUE;
}

}  // namespace

BOOL SetWindowExtEx(HDC handle, int cx, int cy, LPSIZE previous)
{
    return SetExtent(handle, &GdiDCState::windowExt, cx, cy, previous);
}

BOOL GetWindowExtEx(HDC handle, LPSIZE extent)
{
    return GetExtent(handle, &GdiDCState::windowExt, extent);
}

BOOL SetViewportExtEx(HDC handle, int cx, int cy, LPSIZE previous)
{
    return SetExtent(handle, &GdiDCState::viewportExt, cx, cy, previous);
}

BOOL GetViewportExtEx(HDC handle, LPSIZE extent)
{
    return GetExtent(handle, &GdiDCState::viewportExt, extent);
}

BOOL ScaleWindowExtEx(HDC handle, int xNum, int xDenom, int yNum, int yDenom, LPSIZE previous)
{
    return ScaleExtentBy(handle, &GdiDCState::windowExt, xNum, xDenom, yNum, yDenom, previous);
}

BOOL ScaleViewportExtEx(HDC handle, int xNum, int xDenom, int yNum, int yDenom, LPSIZE previous)
{
    return ScaleExtentBy(handle, &GdiDCState::viewportExt, xNum, xDenom, yNum, yDenom, previous);
}

// --- Conversions ---------------------------------------------------------------------------

namespace {

// GDI keeps the logical-to-device transform as a matrix of single-precision floats and maps
// device points back through its inverse, so its rounding at halves depends on float error.
const GdiTransform& TransformOf(const GdiDC& dc)
{
    const GdiDCState& s = dc.state;
    GdiTransform& t = dc.transform;
    // The cache holds the eight values it was built from and is reused while all match. A
    // conversion may therefore write to the DC even through a const reference.
    if (t.windowExt.cx == s.windowExt.cx && t.windowExt.cy == s.windowExt.cy && t.viewportExt.cx == s.viewportExt.cx &&
        t.viewportExt.cy == s.viewportExt.cy && t.windowOrg.x == s.windowOrg.x && t.windowOrg.y == s.windowOrg.y &&
        t.viewportOrg.x == s.viewportOrg.x && t.viewportOrg.y == s.viewportOrg.y)
        return t;
    t.windowOrg = s.windowOrg;
    t.windowExt = s.windowExt;
    t.viewportOrg = s.viewportOrg;
    t.viewportExt = s.viewportExt;
    double sx = double(s.viewportExt.cx) / s.windowExt.cx;
    double sy = double(s.viewportExt.cy) / s.windowExt.cy;
    t.m11 = float(sx);
    t.m22 = float(sy);
    // The offset is computed in double and narrowed once. With scale 2 and window origin 10, dx is
    // -20, so logical 15 maps to 10.
    t.dx = float(s.viewportOrg.x - sx * s.windowOrg.x);
    t.dy = float(s.viewportOrg.y - sy * s.windowOrg.y);
    float det = t.m11 * t.m22;
    // For a diagonal matrix this is 1 / m11, but dividing by the determinant rounds differently in
    // float. Simplifying it could move points that lie near a half.
    t.i11 = t.m22 / det;
    t.i22 = t.m11 / det;
    t.idx = -t.dx * t.i11;
    t.idy = -t.dy * t.i22;
    return t;
}

}  // namespace

QPointF GdiToDeviceF(const GdiDC& dc, double x, double y)
{
    const GdiDCState& s = dc.state;
    // The extents are 1 by 1 in this mode, so shifting by the origins is enough and avoids
    // rounding the offsets to float.
    if (s.mapMode == MM_TEXT)
        return QPointF(x - s.windowOrg.x + s.viewportOrg.x, y - s.windowOrg.y + s.viewportOrg.y);
    const GdiTransform& t = TransformOf(dc);
    return QPointF(x * double(t.m11) + double(t.dx), y * double(t.m22) + double(t.dy));
}

QPointF GdiToLogicalF(const GdiDC& dc, double x, double y)
{
    const GdiDCState& s = dc.state;
    if (s.mapMode == MM_TEXT)
        return QPointF(x - s.viewportOrg.x + s.windowOrg.x, y - s.viewportOrg.y + s.windowOrg.y);
    const GdiTransform& t = TransformOf(dc);
    return QPointF(x * double(t.i11) + double(t.idx), y * double(t.i22) + double(t.idy));
}

POINT GdiToDevice(const GdiDC& dc, int x, int y)
{
    const GdiDCState& s = dc.state;
    // Pure integer arithmetic here; the other modes round the floating-point result, halves up.
    if (s.mapMode == MM_TEXT)
        return {LONG(x) - s.windowOrg.x + s.viewportOrg.x, LONG(y) - s.windowOrg.y + s.viewportOrg.y};
    QPointF p = GdiToDeviceF(dc, x, y);
    return {RoundCoordinate(p.x()), RoundCoordinate(p.y())};
}

POINT GdiToLogical(const GdiDC& dc, int x, int y)
{
    const GdiDCState& s = dc.state;
    if (s.mapMode == MM_TEXT)
        return {LONG(x) - s.viewportOrg.x + s.windowOrg.x, LONG(y) - s.viewportOrg.y + s.windowOrg.y};
    QPointF p = GdiToLogicalF(dc, x, y);
    return {RoundCoordinate(p.x()), RoundCoordinate(p.y())};
}

// The size of the scale without its direction, taken from the extents in double and not from the
// cached float matrix.
double GdiScaleX(const GdiDC& dc)
{
    const GdiDCState& s = dc.state;
    return std::fabs(double(s.viewportExt.cx) / s.windowExt.cx);
}

double GdiScaleY(const GdiDC& dc)
{
    const GdiDCState& s = dc.state;
    return std::fabs(double(s.viewportExt.cy) / s.windowExt.cy);
}

QRect GdiRectToDevice(const GdiDC& dc, int left, int top, int right, int bottom)
{
    POINT a = GdiToDevice(dc, left, top);
    POINT b = GdiToDevice(dc, right, bottom);
    // A negative extent can swap the corners, as y does in the metric modes, so they are put in
    // order after mapping. Equal edges give an empty rectangle.
    int l = a.x < b.x ? a.x : b.x;
    int r = a.x < b.x ? b.x : a.x;
    int t = a.y < b.y ? a.y : b.y;
    int bt = a.y < b.y ? b.y : a.y;
    // QRect's right and bottom are inclusive: this covers [l, r) x [t, bt).
    return QRect(QPoint(l, t), QPoint(r - 1, bt - 1));
}

// Converts the points in place. A count of zero succeeds even with a null array, while a negative
// count fails.
BOOL LPtoDP(HDC handle, LPPOINT points, int count)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc || count < 0 || (count > 0 && !points))
        return FALSE;
    for (int i = 0; i < count; ++i)
        points[i] = GdiToDevice(*dc, points[i].x, points[i].y);
    return TRUE;
}

BOOL DPtoLP(HDC handle, LPPOINT points, int count)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc || count < 0 || (count > 0 && !points))
        return FALSE;
    // Each point goes through the inverse matrix and is rounded, so a round trip through LPtoDP
    // need not restore the original when several logical units share a pixel.
    for (int i = 0; i < count; ++i)
        points[i] = GdiToLogical(*dc, points[i].x, points[i].y);
    return TRUE;
}
