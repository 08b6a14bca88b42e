// Clipping: the DC's own clip region in device units, combined with regions and logical
// rectangles, and what drawing can reach through it and the system clip.
#include <algorithm>
#include <cstdint>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"

namespace {

QRect SurfaceRect(const GdiDC& dc)
{
    return dc.target ? dc.target->rect() : QRect();
}

// A logical rectangle's pixels in device units: corners mapped as points, either order.
QRect LogicalRectToDevice(const GdiDC& dc, int left, int top, int right, int bottom)
{
    POINT a = GdiToDevice(dc, left, top);
    POINT b = GdiToDevice(dc, right, bottom);
    int l = std::min(a.x, b.x), r = std::max(a.x, b.x), t = std::min(a.y, b.y), btm = std::max(a.y, b.y);
    if (l == r || t == btm)
        return QRect();
    return QRect(QPoint(l, t), QPoint(r - 1, btm - 1));
}

void SetClip(GdiDC& dc, const QRegion& clip)
{
    // GdiPainter notices the change and gives the open painter the new clip.
    dc.state.hasClip = true;
    dc.state.clip = clip;
}

}  // namespace

QRegion GdiVisibleRegion(const GdiDC& dc)
{
    QRegion visible(SurfaceRect(dc));
    if (dc.state.hasClip)
        visible &= dc.state.clip;
    if (dc.hasSystemClip)
        visible &= dc.systemClip;
    return visible;
}

int GdiCombineClip(GdiDC& dc, const QRegion* region, int mode)
{
    if (mode < RGN_AND || mode > RGN_COPY)
        return ERROR;
    if (!region) {
        if (mode != RGN_COPY)
            return ERROR;
        dc.state.hasClip = false;
        dc.state.clip = QRegion();
        return SIMPLEREGION;
    }
    // Without a clip region the DC clips to its surface, which is what the other operand is.
    const QRegion current = dc.state.hasClip ? dc.state.clip : QRegion(SurfaceRect(dc));
    QRegion result;
    switch (mode) {
    case RGN_AND:
        result = dc.state.hasClip ? current.intersected(*region) : *region;
        break;
    case RGN_OR:
        result = current.united(*region);
        break;
    case RGN_XOR:
        result = current.xored(*region);
        break;
    case RGN_DIFF:
        result = current.subtracted(*region);
        break;
    default:
        result = *region;
        break;
    }
    SetClip(dc, result);
    return GdiRegionKind(result);
}

int SelectClipRgn(HDC dc, HRGN region)
{
    return ExtSelectClipRgn(dc, region, RGN_COPY);
}

int ExtSelectClipRgn(HDC handle, HRGN region, int mode)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc)
        return ERROR;
    if (!region)
        return GdiCombineClip(*dc, nullptr, mode);
    GdiRegion* r = GdiCast<GdiRegion>(region, OBJ_REGION);
    if (!r)
        return ERROR;
    // The region is taken in device units and copied: changing it later leaves the clip alone.
    return GdiCombineClip(*dc, &r->region, mode);
}

int GetClipRgn(HDC handle, HRGN region)
{
    GdiDC* dc = GdiCheckDC(handle);
    GdiRegion* r = GdiCast<GdiRegion>(region, OBJ_REGION);
    if (!dc || !r)
        return -1;
    if (!dc->state.hasClip)
        return 0;
    r->region = dc->state.clip;
    return 1;
}

int GetClipBox(HDC handle, LPRECT rect)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc || !rect)
        return ERROR;
    const QRegion visible = GdiVisibleRegion(*dc);
    if (visible.isEmpty()) {
        *rect = {0, 0, 0, 0};
        return NULLREGION;
    }
    // Corners are mapped back as points, so a flipped axis gives a box with top below bottom,
    // as GDI's does.
    const QRect box = visible.boundingRect();
    POINT a = GdiToLogical(*dc, box.left(), box.top());
    POINT b = GdiToLogical(*dc, box.right() + 1, box.bottom() + 1);
    *rect = {a.x, a.y, b.x, b.y};
    return GdiRegionKind(visible);
}

int IntersectClipRect(HDC handle, int left, int top, int right, int bottom)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc)
        return ERROR;
    const QRegion rect(LogicalRectToDevice(*dc, left, top, right, bottom));
    return GdiCombineClip(*dc, &rect, RGN_AND);
}

int ExcludeClipRect(HDC handle, int left, int top, int right, int bottom)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc)
        return ERROR;
    const QRegion rect(LogicalRectToDevice(*dc, left, top, right, bottom));
    return GdiCombineClip(*dc, &rect, RGN_DIFF);
}

int OffsetClipRgn(HDC handle, int dx, int dy)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc)
        return ERROR;
    if (!dc->state.hasClip)
        return NULLREGION;
    // A logical offset in device units, with the mapping's scale and direction.
    POINT origin = GdiToDevice(*dc, 0, 0);
    POINT moved = GdiToDevice(*dc, dx, dy);
    int64_t ox = int64_t(moved.x) - origin.x, oy = int64_t(moved.y) - origin.y;
    if (!dc->state.clip.isEmpty()) {
        const QRect box = dc->state.clip.boundingRect();
        const int64_t limit = 0x3FFFFFFF;
        if (box.left() + ox < -limit || box.right() + ox >= limit || box.top() + oy < -limit ||
            box.bottom() + oy >= limit)
            return ERROR;
    }
    SetClip(*dc, dc->state.clip.translated(int(ox), int(oy)));
    return GdiRegionKind(dc->state.clip);
}

BOOL PtVisible(HDC handle, int x, int y)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc)
        return FALSE;
    POINT p = GdiToDevice(*dc, x, y);
    return GdiVisibleRegion(*dc).contains(QPoint(p.x, p.y));
}

BOOL RectVisible(HDC handle, const RECT* rect)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc || !rect)
        return FALSE;
    QRect r = LogicalRectToDevice(*dc, rect->left, rect->top, rect->right, rect->bottom);
    return !r.isEmpty() && GdiVisibleRegion(*dc).intersects(r);
}
