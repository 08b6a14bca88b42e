/*
 * Puts a C++ object around an HDC and forwards its calls to GDI. A handle map links the two:
 * Attach enters an owner as permanent, FromHandle finds that owner or makes a temporary wrapper,
 * and DeleteTempMap drops the temporaries while leaving their DCs alone. Calls that replace a
 * selected object wrap the previous handle as a framework object, so callers can select it back.
 * The size conversions build on one another: logical sizes reach HIMETRIC through device units,
 * and a metric map mode is measured by switching the DC to MM_HIMETRIC for a moment.
 */
#include "platform/gdi/mfc/DC.h"

#include <algorithm>
#include <cstdlib>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/Font.h"
#include "platform/gdi/mfc/HandleMap.h"
#include "platform/gdi/mfc/Palette.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/gdi/mfc/Rgn.h"
#include "platform/win/Arithmetic.h"

IMPLEMENT_DYNAMIC(CDC, CObject)

namespace {

// An inch is 25.4 mm, and a HIMETRIC unit is 0.01 mm, which gives 2540.
constexpr int kHimetricPerInch = 2540;

// One user-interface thread draws; never destroyed, so that static CDCs can detach at exit.
CHandleMap<HDC, CDC>& DCMap()
{
    static auto* map = new CHandleMap<HDC, CDC>;
    return *map;
}

// A null wrapper becomes a NULL handle, so the SelectObject overloads can pass their argument on
// without a check of their own.
HGDIOBJ HandleOf(const CGdiObject* object)
{
    return object ? object->m_hObject : nullptr;
}

// The wrapper of what SelectObject gave back: NULL for failure.
CGdiObject* WrapPrevious(HGDIOBJ previous)
{
    // HGDI_ERROR is not NULL, so without this test it would be looked up and wrapped as if it were
    // a real handle.
    return previous == HGDI_ERROR ? nullptr : CGdiObject::FromHandle(previous);
}

// Splits a rectangle into its two corners, because GDI's coordinate conversion works on points.
void RectToPoints(const RECT& rect, POINT points[2])
{
    points[0] = {rect.left, rect.top};
    points[1] = {rect.right, rect.bottom};
}

// Puts the corners back in the same places without sorting them. Where the mapping flips an axis,
// top can come out greater than bottom.
void PointsToRect(const POINT points[2], RECT& rect)
{
    rect = {points[0].x, points[0].y, points[1].x, points[1].y};
}

}  // namespace

CDC::~CDC()
{
    // Detach runs first, as the argument, so the map entry is gone before the handle dies. A later
    // DC that gets the same handle value is then not mistaken for this object.
    if (m_hDC)
        ::DeleteDC(Detach());
}

// Gives a CDC for a handle without taking ownership of it. The pointer may be to a temporary, so
// it should not be kept beyond the next DeleteTempMap.
CDC* CDC::FromHandle(HDC dc)
{
    if (!dc)
        return nullptr;
    CHandleMap<HDC, CDC>& map = DCMap();
    // The owner comes first, so code that holds only the HDC gets back the very object, derived
    // class included, that attached it.
    if (CDC* permanent = map.LookupPermanent(dc))
        return permanent;
    CDC* temporary = map.LookupTemporary(dc);
    // A temporary counts only while it still holds this DC. Its handle is a public member and
    // Detach can clear it, in which case a fresh wrapper takes its place.
    if (temporary && temporary->m_hDC == dc)
        return temporary;
    CDC* wrapper = new CDC;
    // The handles are set directly, since Attach would enter the wrapper as the permanent owner of
    // a DC it only borrows.
    wrapper->m_hDC = wrapper->m_hAttribDC = dc;
    if (CDC* replaced = map.SetTemporary(dc, wrapper)) {
        // Cleared before the delete, because ~CDC deletes whatever DC it still finds in m_hDC.
        replaced->m_hDC = replaced->m_hAttribDC = nullptr;
        delete replaced;
    }
    return wrapper;
}

void CDC::DeleteTempMap()
{
    // The callback empties each wrapper so that its destructor finds no handle; the DCs belong to
    // others and must survive.
    DCMap().DeleteTemporaries([](CDC* wrapper) { wrapper->m_hDC = wrapper->m_hAttribDC = nullptr; });
}

BOOL CDC::Attach(HDC dc)
{
    // Refusing a second handle keeps the first from being overwritten, which would lose its DC and
    // leave its map entry pointing here.
    if (!dc || m_hDC)
        return FALSE;
    m_hDC = m_hAttribDC = dc;
    // From here on FromHandle returns this object for the handle, and the destructor will delete
    // the DC.
    DCMap().SetPermanent(dc, this);
    return TRUE;
}

// Gives up ownership: the map entry goes, both handles are cleared, and the caller must now delete
// or release the DC. With nothing attached it returns NULL and leaves the map alone.
HDC CDC::Detach()
{
    HDC dc = m_hDC;
    if (dc)
        DCMap().RemovePermanent(dc, this);
    m_hDC = m_hAttribDC = nullptr;
    return dc;
}

// --- The DC itself ---------------------------------------------------------------------------

BOOL CDC::CreateCompatibleDC(CDC* dc)
{
    // With no source the NULL handle asks GDI for a memory DC compatible with the screen.
    return Attach(::CreateCompatibleDC(dc ? dc->m_hDC : nullptr));
}

BOOL CDC::CreateRasterOutputDC(int dpiX, int dpiY)
{
    if (!Attach(::GdiCreateRasterOutputDC(dpiX, dpiY)))
        return FALSE;
    // Set only after the attach has worked, so a failed call does not make IsPrinting answer TRUE.
    m_bPrinting = TRUE;
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    if (!m_hDC)
        return FALSE;
    // The object is empty after this whatever GDI answers, so the destructor does not delete the
    // DC a second time and another DC can be attached.
    return ::DeleteDC(Detach());
}

int CDC::SaveDC()
{
    return ::SaveDC(m_hDC);
}

BOOL CDC::RestoreDC(int savedDC)
{
    return ::RestoreDC(m_hDC, savedDC);
}

int CDC::GetDeviceCaps(int index) const
{
    return ::GetDeviceCaps(m_hDC, index);
}

// --- Objects ---------------------------------------------------------------------------------

CPen* CDC::SelectObject(CPen* pen)
{
    // The cast rests on GDI giving back an object of the same kind as the one selected: a pen for
    // a pen. The overloads for brushes, fonts and bitmaps rely on the same rule.
    return static_cast<CPen*>(WrapPrevious(::SelectObject(m_hDC, HandleOf(pen))));
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    return static_cast<CBrush*>(WrapPrevious(::SelectObject(m_hDC, HandleOf(brush))));
}

CFont* CDC::SelectObject(CFont* font)
{
    return static_cast<CFont*>(WrapPrevious(::SelectObject(m_hDC, HandleOf(font))));
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    return static_cast<CBitmap*>(WrapPrevious(::SelectObject(m_hDC, HandleOf(bitmap))));
}

int CDC::SelectObject(CRgn* region)
{
    // For a region the result is a small number in the shape of a handle, such as 2 for
    // SIMPLEREGION. It goes through intptr_t because a pointer may be wider than int and cannot be
    // cast to it directly.
    return static_cast<int>(reinterpret_cast<intptr_t>(::SelectObject(m_hDC, HandleOf(region))));
}

CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    HGDIOBJ handle = HandleOf(object);
    // The kind is tested on the object that went in, because the returned value alone cannot tell:
    // a 2 from a region would otherwise be wrapped as a handle.
    HGDIOBJ previous = ::SelectObject(m_hDC, handle);
    // A region gives back its kind, not a handle.
    if (handle && ::GetObjectType(handle) == OBJ_REGION)
        return nullptr;
    return WrapPrevious(previous);
}

// Works on raw handles in both directions. The result is not wrapped or translated, so the caller
// must test for NULL and HGDI_ERROR itself.
HGDIOBJ CDC::SelectObject(HGDIOBJ object)
{
    return ::SelectObject(m_hDC, object);
}

CGdiObject* CDC::SelectStockObject(int index)
{
    HGDIOBJ stock = ::GetStockObject(index);
    // An index GDI does not know gives no stock object; the DC then keeps its present selection
    // and the caller gets null.
    return stock ? WrapPrevious(::SelectObject(m_hDC, stock)) : nullptr;
}

// Palettes have their own GDI call, as ::SelectObject does not accept them. A null palette is
// passed on as a NULL handle.
CPalette* CDC::SelectPalette(CPalette* palette, BOOL forceBackground)
{
    HPALETTE handle = palette ? static_cast<HPALETTE>(*palette) : nullptr;
    return static_cast<CPalette*>(WrapPrevious(::SelectPalette(m_hDC, handle, forceBackground)));
}

UINT CDC::RealizePalette()
{
    return ::RealizePalette(m_hDC);
}

CPen* CDC::GetCurrentPen() const
{
    // Only looks: the selection stays as it is. The wrapper may be a temporary one, as with the
    // other GetCurrent calls that follow.
    return static_cast<CPen*>(CGdiObject::FromHandle(::GetCurrentObject(m_hDC, OBJ_PEN)));
}

CBrush* CDC::GetCurrentBrush() const
{
    return static_cast<CBrush*>(CGdiObject::FromHandle(::GetCurrentObject(m_hDC, OBJ_BRUSH)));
}

CFont* CDC::GetCurrentFont() const
{
    return static_cast<CFont*>(CGdiObject::FromHandle(::GetCurrentObject(m_hDC, OBJ_FONT)));
}

CBitmap* CDC::GetCurrentBitmap() const
{
    return static_cast<CBitmap*>(CGdiObject::FromHandle(::GetCurrentObject(m_hDC, OBJ_BITMAP)));
}

CPalette* CDC::GetCurrentPalette() const
{
    return static_cast<CPalette*>(CGdiObject::FromHandle(::GetCurrentObject(m_hDC, OBJ_PAL)));
}

COLORREF CDC::GetNearestColor(COLORREF color) const
{
    return ::GetNearestColor(m_hDC, color);
}

// --- Attributes ------------------------------------------------------------------------------

COLORREF CDC::SetBkColor(COLORREF color)
{
    return ::SetBkColor(m_hDC, color);
}

COLORREF CDC::GetBkColor() const
{
    return ::GetBkColor(m_hDC);
}

int CDC::SetBkMode(int mode)
{
    return ::SetBkMode(m_hDC, mode);
}

int CDC::GetBkMode() const
{
    return ::GetBkMode(m_hDC);
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    return ::SetTextColor(m_hDC, color);
}

COLORREF CDC::GetTextColor() const
{
    return ::GetTextColor(m_hDC);
}

int CDC::SetROP2(int drawMode)
{
    return ::SetROP2(m_hDC, drawMode);
}

int CDC::GetROP2() const
{
    return ::GetROP2(m_hDC);
}

int CDC::SetPolyFillMode(int mode)
{
    return ::SetPolyFillMode(m_hDC, mode);
}

int CDC::GetPolyFillMode() const
{
    return ::GetPolyFillMode(m_hDC);
}

int CDC::SetStretchBltMode(int mode)
{
    return ::SetStretchBltMode(m_hDC, mode);
}

int CDC::GetStretchBltMode() const
{
    return ::GetStretchBltMode(m_hDC);
}

UINT CDC::SetTextAlign(UINT flags)
{
    return ::SetTextAlign(m_hDC, flags);
}

UINT CDC::GetTextAlign() const
{
    return ::GetTextAlign(m_hDC);
}

int CDC::SetTextCharacterExtra(int extra)
{
    return ::SetTextCharacterExtra(m_hDC, extra);
}

int CDC::GetTextCharacterExtra() const
{
    return ::GetTextCharacterExtra(m_hDC);
}

CPoint CDC::SetBrushOrg(int x, int y)
{
    // Set to zero first, so that a failed call returns (0, 0) and not stack contents. The other
    // calls that return an old origin, extent or position do the same; a caller cannot tell that
    // answer from a real (0, 0).
    POINT previous = {0, 0};
    ::SetBrushOrgEx(m_hDC, x, y, &previous);
    return previous;
}

CPoint CDC::SetBrushOrg(POINT point)
{
    return SetBrushOrg(point.x, point.y);
}

CPoint CDC::GetBrushOrg() const
{
    POINT origin = {0, 0};
    ::GetBrushOrgEx(m_hDC, &origin);
    return origin;
}

int CDC::SetArcDirection(int direction)
{
    return ::SetArcDirection(m_hDC, direction);
}

int CDC::GetArcDirection() const
{
    return ::GetArcDirection(m_hDC);
}

BOOL CDC::SetMiterLimit(float limit)
{
    // The null argument drops the previous limit. A caller that wants to restore it must read
    // GetMiterLimit beforehand.
    return ::SetMiterLimit(m_hDC, limit, nullptr);
}

float CDC::GetMiterLimit() const
{
    // Stays 0 if GDI cannot answer.
    FLOAT limit = 0.0f;
    ::GetMiterLimit(m_hDC, &limit);
    return limit;
}

// --- Mapping ---------------------------------------------------------------------------------

int CDC::SetMapMode(int mode)
{
    // Returns the previous mode, which DPtoHIMETRIC and HIMETRICtoDP do not use because they read
    // it beforehand with GetMapMode.
    return ::SetMapMode(m_hDC, mode);
}

int CDC::GetMapMode() const
{
    return ::GetMapMode(m_hDC);
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    POINT previous = {0, 0};
    ::SetWindowOrgEx(m_hDC, x, y, &previous);
    return previous;
}

CPoint CDC::SetWindowOrg(POINT point)
{
    return SetWindowOrg(point.x, point.y);
}

// Moves the origin relative to where it is and returns the old one: from (10, 20), an offset of
// (5, -5) leads to (15, 15) and returns (10, 20).
CPoint CDC::OffsetWindowOrg(int width, int height)
{
    POINT previous = {0, 0};
    ::OffsetWindowOrgEx(m_hDC, width, height, &previous);
    return previous;
}

CPoint CDC::GetWindowOrg() const
{
    POINT origin = {0, 0};
    ::GetWindowOrgEx(m_hDC, &origin);
    return origin;
}

// GDI takes new extents only in MM_ISOTROPIC and MM_ANISOTROPIC; the other modes fix them, so the
// mode has to be set first.
CSize CDC::SetWindowExt(int cx, int cy)
{
    SIZE previous = {0, 0};
    ::SetWindowExtEx(m_hDC, cx, cy, &previous);
    return previous;
}

CSize CDC::SetWindowExt(SIZE size)
{
    return SetWindowExt(size.cx, size.cy);
}

// Each extent is multiplied by its numerator and then divided by its denominator: a width of 300
// with 2 and 3 becomes 200. The return value is the extent before scaling.
CSize CDC::ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom)
{
    SIZE previous = {0, 0};
    ::ScaleWindowExtEx(m_hDC, xNum, xDenom, yNum, yDenom, &previous);
    return previous;
}

CSize CDC::GetWindowExt() const
{
    SIZE extent = {0, 0};
    ::GetWindowExtEx(m_hDC, &extent);
    return extent;
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    POINT previous = {0, 0};
    ::SetViewportOrgEx(m_hDC, x, y, &previous);
    return previous;
}

CPoint CDC::SetViewportOrg(POINT point)
{
    return SetViewportOrg(point.x, point.y);
}

CPoint CDC::OffsetViewportOrg(int width, int height)
{
    POINT previous = {0, 0};
    ::OffsetViewportOrgEx(m_hDC, width, height, &previous);
    return previous;
}

CPoint CDC::GetViewportOrg() const
{
    POINT origin = {0, 0};
    ::GetViewportOrgEx(m_hDC, &origin);
    return origin;
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    SIZE previous = {0, 0};
    ::SetViewportExtEx(m_hDC, cx, cy, &previous);
    return previous;
}

CSize CDC::SetViewportExt(SIZE size)
{
    return SetViewportExt(size.cx, size.cy);
}

CSize CDC::ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom)
{
    SIZE previous = {0, 0};
    ::ScaleViewportExtEx(m_hDC, xNum, xDenom, yNum, yDenom, &previous);
    return previous;
}

CSize CDC::GetViewportExt() const
{
    SIZE extent = {0, 0};
    ::GetViewportExtEx(m_hDC, &extent);
    return extent;
}

void CDC::LPtoDP(LPPOINT points, int count) const
{
    ::LPtoDP(m_hDC, points, count);
}

void CDC::LPtoDP(LPRECT rect) const
{
    // Both corners go through the full mapping, origin included, and the rectangle is overwritten
    // in place.
    POINT points[2];
    RectToPoints(*rect, points);
    ::LPtoDP(m_hDC, points, 2);
    PointsToRect(points, *rect);
}

void CDC::LPtoDP(LPSIZE size) const
{
    // A size has no position, so only the ratio of the extents matters and the origins are left
    // out.
    CSize window = GetWindowExt();
    CSize viewport = GetViewportExt();
    // With a window extent of 1000 and a viewport extent of 500, a width of 200 becomes 100.
    // MulDiv keeps the product in 64 bits and rounds to the nearest unit.
    size->cx = ::MulDiv(size->cx, std::abs(viewport.cx), std::abs(window.cx));
    // The metric modes have extents of opposite sign on this axis, because y grows upwards;
    // without the absolute values a height would come out negative.
    size->cy = ::MulDiv(size->cy, std::abs(viewport.cy), std::abs(window.cy));
}

void CDC::DPtoLP(LPPOINT points, int count) const
{
    ::DPtoLP(m_hDC, points, count);
}

void CDC::DPtoLP(LPRECT rect) const
{
    POINT points[2];
    RectToPoints(*rect, points);
    ::DPtoLP(m_hDC, points, 2);
    // As in LPtoDP, the corners are not sorted after the conversion.
    PointsToRect(points, *rect);
}

void CDC::DPtoLP(LPSIZE size) const
{
    CSize window = GetWindowExt();
    CSize viewport = GetViewportExt();
    // The inverse ratio of LPtoDP: with the same extents of 1000 and 500, a width of 100 becomes
    // 200 again. Rounding can cost a unit on the way there and back.
    size->cx = ::MulDiv(size->cx, std::abs(window.cx), std::abs(viewport.cx));
    size->cy = ::MulDiv(size->cy, std::abs(window.cy), std::abs(viewport.cy));
}

void CDC::DPtoHIMETRIC(LPSIZE size) const
{
    int mode = GetMapMode();
    // True for the modes from MM_LOMETRIC to MM_TWIPS. The isotropic and anisotropic modes must
    // stay out: their extents are the caller's, and a visit to MM_HIMETRIC would replace them
    // without the way back restoring them.
    if (mode != MM_TEXT && mode < MM_ISOTROPIC) {
        // A metric mode already knows the physical size: measure through MM_HIMETRIC itself.
        CDC* self = const_cast<CDC*>(this);
        // In this mode a logical unit is 0.01 mm, so DPtoLP's answer is already in HIMETRIC.
        self->SetMapMode(MM_HIMETRIC);
        DPtoLP(size);
        // The method is const to its callers, so the mode must be put back. A metric mode brings
        // its own extents with it, so nothing else needs saving.
        self->SetMapMode(mode);
    } else {
        // At 96 pixels per inch, 96 pixels become 2540 and 10 pixels become 265 (264.58 rounded).
        // Each axis uses its own resolution, since they can differ.
        size->cx = ::MulDiv(size->cx, kHimetricPerInch, GetDeviceCaps(LOGPIXELSX));
        size->cy = ::MulDiv(size->cy, kHimetricPerInch, GetDeviceCaps(LOGPIXELSY));
    }
}

void CDC::HIMETRICtoDP(LPSIZE size) const
{
    int mode = GetMapMode();
    // The same choice of modes as in DPtoHIMETRIC, so that the two undo each other apart from
    // rounding.
    if (mode != MM_TEXT && mode < MM_ISOTROPIC) {
        CDC* self = const_cast<CDC*>(this);
        // The incoming size is in 0.01 mm, which is this mode's logical unit, so LPtoDP turns it
        // straight into pixels.
        self->SetMapMode(MM_HIMETRIC);
        LPtoDP(size);
        self->SetMapMode(mode);
    } else {
        // At 96 pixels per inch, 265 becomes 10 (10.02 rounded) and 2540 becomes 96.
        size->cx = ::MulDiv(size->cx, GetDeviceCaps(LOGPIXELSX), kHimetricPerInch);
        size->cy = ::MulDiv(size->cy, GetDeviceCaps(LOGPIXELSY), kHimetricPerInch);
    }
}

void CDC::LPtoHIMETRIC(LPSIZE size) const
{
    // The order matters: the size must leave the caller's logical units under the present mapping
    // before device units can be measured. Both steps work in place, and each one rounds.
    LPtoDP(size);
    DPtoHIMETRIC(size);
}

void CDC::HIMETRICtoLP(LPSIZE size) const
{
    // The steps of LPtoHIMETRIC in reverse, with pixels again as the unit in between.
    HIMETRICtoDP(size);
    DPtoLP(size);
}

// --- Clipping --------------------------------------------------------------------------------

int CDC::SelectClipRgn(CRgn* region)
{
    // A null region becomes a NULL handle, which takes the clipping region away altogether.
    return ::SelectClipRgn(m_hDC, region ? static_cast<HRGN>(*region) : nullptr);
}

int CDC::SelectClipRgn(CRgn* region, int mode)
{
    // Here the mode decides how the region combines with the present one. GDI accepts a NULL
    // region only with RGN_COPY, where it removes the clipping.
    return ::ExtSelectClipRgn(m_hDC, region ? static_cast<HRGN>(*region) : nullptr, mode);
}

int CDC::ExcludeClipRect(int left, int top, int right, int bottom)
{
    return ::ExcludeClipRect(m_hDC, left, top, right, bottom);
}

int CDC::ExcludeClipRect(LPCRECT rect)
{
    // Goes through the virtual overload, so a derived class that overrides that one also catches
    // rectangles. IntersectClipRect, OffsetClipRgn and PtVisible are paired in the same way.
    return ExcludeClipRect(rect->left, rect->top, rect->right, rect->bottom);
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    return ::IntersectClipRect(m_hDC, left, top, right, bottom);
}

int CDC::IntersectClipRect(LPCRECT rect)
{
    return IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom);
}

int CDC::OffsetClipRgn(int x, int y)
{
    return ::OffsetClipRgn(m_hDC, x, y);
}

int CDC::OffsetClipRgn(SIZE size)
{
    return OffsetClipRgn(size.cx, size.cy);
}

int CDC::GetClipBox(LPRECT rect) const
{
    return ::GetClipBox(m_hDC, rect);
}

BOOL CDC::PtVisible(int x, int y) const
{
    return ::PtVisible(m_hDC, x, y);
}

BOOL CDC::PtVisible(POINT point) const
{
    return PtVisible(point.x, point.y);
}

BOOL CDC::RectVisible(LPCRECT rect) const
{
    return ::RectVisible(m_hDC, rect);
}

// --- Lines and curves ------------------------------------------------------------------------

CPoint CDC::MoveTo(int x, int y)
{
    // GDI hands the old position back through this variable, which lets a caller return to it
    // later.
    POINT previous = {0, 0};
    ::MoveToEx(m_hDC, x, y, &previous);
    return previous;
}

CPoint CDC::MoveTo(POINT point)
{
    return MoveTo(point.x, point.y);
}

BOOL CDC::LineTo(int x, int y)
{
    return ::LineTo(m_hDC, x, y);
}

BOOL CDC::LineTo(POINT point)
{
    return ::LineTo(m_hDC, point.x, point.y);
}

CPoint CDC::GetCurrentPosition() const
{
    POINT position = {0, 0};
    ::GetCurrentPositionEx(m_hDC, &position);
    return position;
}

BOOL CDC::Polyline(const POINT* points, int count)
{
    return ::Polyline(m_hDC, points, count);
}

BOOL CDC::PolylineTo(const POINT* points, int count)
{
    // GDI takes the count unsigned here but signed in Polyline, hence the cast; a negative count
    // would turn into a huge one.
    return ::PolylineTo(m_hDC, points, static_cast<DWORD>(count));
}

BOOL CDC::PolyPolyline(const POINT* points, const DWORD* polyCounts, int count)
{
    return ::PolyPolyline(m_hDC, points, polyCounts, static_cast<DWORD>(count));
}

BOOL CDC::PolyBezier(const POINT* points, int count)
{
    return ::PolyBezier(m_hDC, points, static_cast<DWORD>(count));
}

BOOL CDC::PolyBezierTo(const POINT* points, int count)
{
    return ::PolyBezierTo(m_hDC, points, static_cast<DWORD>(count));
}

BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return ::Arc(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::Arc(LPCRECT rect, POINT start, POINT end)
{
    // The rectangle bounds the full ellipse, while start and end only give directions from its
    // centre; they need not lie on the curve.
    return ::Arc(m_hDC, rect->left, rect->top, rect->right, rect->bottom, start.x, start.y, end.x, end.y);
}

BOOL CDC::ArcTo(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    // Unlike Arc, this draws a line from the current position to the start of the arc and leaves
    // the position at its end.
    return ::ArcTo(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::ArcTo(LPCRECT rect, POINT start, POINT end)
{
    return ::ArcTo(m_hDC, rect->left, rect->top, rect->right, rect->bottom, start.x, start.y, end.x, end.y);
}

// --- Shapes ----------------------------------------------------------------------------------

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2)
{
    return ::Rectangle(m_hDC, x1, y1, x2, y2);
}

BOOL CDC::Rectangle(LPCRECT rect)
{
    return ::Rectangle(m_hDC, rect->left, rect->top, rect->right, rect->bottom);
}

BOOL CDC::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3)
{
    return ::RoundRect(m_hDC, x1, y1, x2, y2, x3, y3);
}

BOOL CDC::RoundRect(LPCRECT rect, POINT point)
{
    // The point is not a position: x and y are the width and height of the ellipse that rounds the
    // corners.
    return ::RoundRect(m_hDC, rect->left, rect->top, rect->right, rect->bottom, point.x, point.y);
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2)
{
    return ::Ellipse(m_hDC, x1, y1, x2, y2);
}

BOOL CDC::Ellipse(LPCRECT rect)
{
    return ::Ellipse(m_hDC, rect->left, rect->top, rect->right, rect->bottom);
}

BOOL CDC::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return ::Chord(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::Chord(LPCRECT rect, POINT start, POINT end)
{
    return ::Chord(m_hDC, rect->left, rect->top, rect->right, rect->bottom, start.x, start.y, end.x, end.y);
}

BOOL CDC::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return ::Pie(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::Pie(LPCRECT rect, POINT start, POINT end)
{
    return ::Pie(m_hDC, rect->left, rect->top, rect->right, rect->bottom, start.x, start.y, end.x, end.y);
}

BOOL CDC::Polygon(const POINT* points, int count)
{
    return ::Polygon(m_hDC, points, count);
}

BOOL CDC::PolyPolygon(const POINT* points, const INT* polyCounts, int count)
{
    // The counts split one run of points: {3, 4} takes the first three for a triangle and the next
    // four for a quadrilateral.
    return ::PolyPolygon(m_hDC, points, polyCounts, count);
}

BOOL CDC::PolygonSeries(const POINT* points, const INT* polyCounts, int count)
{
    return ::PolygonSeries(m_hDC, points, polyCounts, count);
}

void CDC::FillRect(LPCRECT rect, CBrush* brush)
{
    ::FillRect(m_hDC, rect, brush ? static_cast<HBRUSH>(*brush) : nullptr);
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush)
{
    ::FrameRect(m_hDC, rect, brush ? static_cast<HBRUSH>(*brush) : nullptr);
}

void CDC::InvertRect(LPCRECT rect)
{
    ::InvertRect(m_hDC, rect);
}

void CDC::DrawFocusRect(LPCRECT rect)
{
    ::DrawFocusRect(m_hDC, rect);
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color)
{
    // Ordered here so that Draw3dRect's negative extents paint as the framework's do.
    RECT ordered = {std::min(rect->left, rect->right), std::min(rect->top, rect->bottom),
                    std::max(rect->left, rect->right), std::max(rect->top, rect->bottom)};
    // ETO_OPAQUE fills with the background colour, so the colour is lent to the DC for one call.
    // The string is empty, so no glyph is drawn and the selected font does not matter.
    COLORREF previous = ::SetBkColor(m_hDC, color);
    ::ExtTextOut(m_hDC, 0, 0, ETO_OPAQUE, &ordered, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, previous);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    // A negative width or height runs left or up from the point: x = 30 with cx = -1 gives 30 to
    // 29, which the overload sorts into the column from 29 to 30.
    RECT rect = {x, y, x + cx, y + cy};
    FillSolidRect(&rect, color);
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight)
{
    Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft, bottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight)
{
    // One-pixel edges; the right and bottom ones run the full length and own the far corners.
    FillSolidRect(x, y, cx - 1, 1, topLeft);
    // Stops one pixel short of the bottom, as the edge above stops short of the right, so the
    // corners they leave belong to the other colour.
    FillSolidRect(x, y, 1, cy - 1, topLeft);
    // At x = 10, y = 10, cx = 20, cy = 10 this paints column 29 over rows 10 to 19.
    FillSolidRect(x + cx, y, -1, cy, bottomRight);
    // With the same numbers this paints row 19 over columns 10 to 29, so the edges stay inside the
    // rectangle.
    FillSolidRect(x, y + cy, cx, -1, bottomRight);
}

BOOL CDC::FillRgn(CRgn* region, CBrush* brush)
{
    // Null wrappers become NULL handles here and in the region calls below, so the pointers are
    // not dereferenced.
    return ::FillRgn(m_hDC, region ? static_cast<HRGN>(*region) : nullptr,
                     brush ? static_cast<HBRUSH>(*brush) : nullptr);
}

BOOL CDC::FrameRgn(CRgn* region, CBrush* brush, int width, int height)
{
    return ::FrameRgn(m_hDC, region ? static_cast<HRGN>(*region) : nullptr,
                      brush ? static_cast<HBRUSH>(*brush) : nullptr, width, height);
}

BOOL CDC::InvertRgn(CRgn* region)
{
    return ::InvertRgn(m_hDC, region ? static_cast<HRGN>(*region) : nullptr);
}

BOOL CDC::PaintRgn(CRgn* region)
{
    return ::PaintRgn(m_hDC, region ? static_cast<HRGN>(*region) : nullptr);
}

// --- Bitmaps ---------------------------------------------------------------------------------

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop)
{
    return ::PatBlt(m_hDC, x, y, width, height, rop);
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop)
{
    // A null source is allowed through for raster operations that read no source, such as
    // BLACKNESS.
    return ::BitBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, xSrc, ySrc, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, int srcWidth,
                     int srcHeight, DWORD rop)
{
    return ::StretchBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, xSrc, ySrc, srcWidth,
                        srcHeight, rop);
}

int CDC::SetDIBitsToDevice(int xDest, int yDest, DWORD width, DWORD height, int xSrc, int ySrc, UINT startScan,
                           UINT scanLines, const void* bits, const BITMAPINFO* info, UINT usage)
{
    return ::SetDIBitsToDevice(m_hDC, xDest, yDest, width, height, xSrc, ySrc, startScan, scanLines, bits, info,
                               usage);
}

int CDC::StretchDIBits(int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                       int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop)
{
    return ::StretchDIBits(m_hDC, xDest, yDest, destWidth, destHeight, xSrc, ySrc, srcWidth, srcHeight, bits,
                           info, usage, rop);
}

COLORREF CDC::GetPixel(int x, int y) const
{
    return ::GetPixel(m_hDC, x, y);
}

COLORREF CDC::GetPixel(POINT point) const
{
    return ::GetPixel(m_hDC, point.x, point.y);
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color)
{
    return ::SetPixel(m_hDC, x, y, color);
}

COLORREF CDC::SetPixel(POINT point, COLORREF color)
{
    return ::SetPixel(m_hDC, point.x, point.y, color);
}

BOOL CDC::SetPixelV(int x, int y, COLORREF color)
{
    // Returns only success, where SetPixel reports the colour really drawn.
    return ::SetPixelV(m_hDC, x, y, color);
}

BOOL CDC::SetPixelV(POINT point, COLORREF color)
{
    return ::SetPixelV(m_hDC, point.x, point.y, color);
}

// --- Text ------------------------------------------------------------------------------------

BOOL CDC::TextOut(int x, int y, LPCSTR text, int count)
{
    return ::TextOut(m_hDC, x, y, text, count);
}

BOOL CDC::TextOut(int x, int y, const CString& text)
{
    // Passes the string's own length, so the text does not end at an embedded zero. The call goes
    // to the virtual overload, which a derived class may replace.
    return TextOut(x, y, text, text.GetLength());
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCSTR text, UINT count, const INT* dx)
{
    return ::ExtTextOut(m_hDC, x, y, options, rect, text, count, dx);
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, const CString& text, const INT* dx)
{
    return ExtTextOut(x, y, options, rect, text, static_cast<UINT>(text.GetLength()), dx);
}

CSize CDC::TabbedTextOut(int x, int y, LPCSTR text, int count, int tabPositions, const INT* tabStops,
                         int tabOrigin)
{
    // GDI packs both sizes into one number, height in the high word and width in the low word:
    // 0x00100050 means 80 wide and 16 high.
    return CSize(static_cast<DWORD>(::TabbedTextOut(m_hDC, x, y, text, count, tabPositions, tabStops, tabOrigin)));
}

CSize CDC::TabbedTextOut(int x, int y, const CString& text, int tabPositions, const INT* tabStops, int tabOrigin)
{
    return TabbedTextOut(x, y, text, text.GetLength(), tabPositions, tabStops, tabOrigin);
}

// The rectangle is not const because DT_CALCRECT makes GDI write the measured size into it.
int CDC::DrawText(LPCSTR text, int count, LPRECT rect, UINT format)
{
    return ::DrawText(m_hDC, text, count, rect, format);
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format)
{
    return DrawText(text, text.GetLength(), rect, format);
}

CSize CDC::GetTextExtent(LPCSTR text, int count) const
{
    SIZE size = {0, 0};
    ::GetTextExtentPoint32(m_hDC, text, count, &size);
    return size;
}

CSize CDC::GetTextExtent(const CString& text) const
{
    return GetTextExtent(text, text.GetLength());
}

CSize CDC::GetOutputTextExtent(LPCSTR text, int count) const
{
    // The output variants exist beside the plain ones for code that tells an output DC from an
    // attribute DC. With a single DC here, both give the same answer.
    return GetTextExtent(text, count);
}

CSize CDC::GetOutputTextExtent(const CString& text) const
{
    return GetTextExtent(text, text.GetLength());
}

CSize CDC::GetTabbedTextExtent(LPCSTR text, int count, int tabPositions, const INT* tabStops) const
{
    return CSize(::GetTabbedTextExtent(m_hDC, text, count, tabPositions, tabStops));
}

CSize CDC::GetTabbedTextExtent(const CString& text, int tabPositions, const INT* tabStops) const
{
    return GetTabbedTextExtent(text, text.GetLength(), tabPositions, tabStops);
}

CSize CDC::GetOutputTabbedTextExtent(LPCSTR text, int count, int tabPositions, const INT* tabStops) const
{
    return GetTabbedTextExtent(text, count, tabPositions, tabStops);
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC metrics) const
{
    return ::GetTextMetrics(m_hDC, metrics);
}

BOOL CDC::GetOutputTextMetrics(LPTEXTMETRIC metrics) const
{
    return ::GetTextMetrics(m_hDC, metrics);
}

int CDC::GetTextFace(int count, LPSTR faceName) const
{
    return ::GetTextFace(m_hDC, count, faceName);
}

int CDC::GetTextFace(CString& faceName) const
{
    // Zeroed, so that a failed call leaves an empty name. Twice LF_FACESIZE gives 64 bytes, and
    // GDI is told that size and cuts a longer name to fit.
    char buffer[LF_FACESIZE * 2] = {};
    int length = ::GetTextFace(m_hDC, static_cast<int>(sizeof(buffer)), buffer);
    faceName = buffer;
    return length;
}

BOOL CDC::GetCharWidth(UINT first, UINT last, LPINT widths) const
{
    return ::GetCharWidth32(m_hDC, first, last, widths);
}

BOOL CDC::GetOutputCharWidth(UINT first, UINT last, LPINT widths) const
{
    return ::GetCharWidth32(m_hDC, first, last, widths);
}

BOOL CDC::GetCharABCWidths(UINT first, UINT last, LPABC widths) const
{
    return ::GetCharABCWidths(m_hDC, first, last, widths);
}

UINT CDC::GetOutlineTextMetrics(UINT size, LPOUTLINETEXTMETRIC metrics) const
{
    return ::GetOutlineTextMetrics(m_hDC, size, metrics);
}

int CDC::GetKerningPairs(int pairs, LPKERNINGPAIR kerningPairs) const
{
    // Passing a null array asks only for the number of pairs, so a caller can size its array
    // before a second call.
    return static_cast<int>(::GetKerningPairs(m_hDC, static_cast<DWORD>(pairs), kerningPairs));
}

DWORD CDC::GetGlyphOutline(UINT ch, UINT format, LPGLYPHMETRICS metrics, DWORD size, LPVOID buffer,
                           const MAT2* transform) const
{
    return ::GetGlyphOutline(m_hDC, ch, format, metrics, size, buffer, transform);
}

DWORD CDC::GetFontData(DWORD table, DWORD offset, LPVOID data, DWORD size) const
{
    return ::GetFontData(m_hDC, table, offset, data, size);
}

// --- Paths -----------------------------------------------------------------------------------

BOOL CDC::BeginPath()
{
    // Drawing calls after this are recorded and not painted until EndPath closes the bracket. The
    // fill, stroke, clip and GetPath calls need that finished path.
    return ::BeginPath(m_hDC);
}

BOOL CDC::EndPath()
{
    return ::EndPath(m_hDC);
}

BOOL CDC::AbortPath()
{
    return ::AbortPath(m_hDC);
}

BOOL CDC::CloseFigure()
{
    return ::CloseFigure(m_hDC);
}

BOOL CDC::FillPath()
{
    // Uses the path up, as stroking and SelectClipPath do. To fill and outline the same path, use
    // StrokeAndFillPath, not two calls in a row.
    return ::FillPath(m_hDC);
}

BOOL CDC::StrokePath()
{
    return ::StrokePath(m_hDC);
}

BOOL CDC::StrokeAndFillPath()
{
    return ::StrokeAndFillPath(m_hDC);
}

BOOL CDC::FlattenPath()
{
    // Replaces the path's curves with line segments but keeps the path selected, so it can still
    // be read, filled or stroked.
    return ::FlattenPath(m_hDC);
}

BOOL CDC::WidenPath()
{
    return ::WidenPath(m_hDC);
}

BOOL CDC::SelectClipPath(int mode)
{
    return ::SelectClipPath(m_hDC, mode);
}

int CDC::GetPath(LPPOINT points, LPBYTE types, int count) const
{
    // A count of 0 asks for the number of points, with nothing written; both arrays must then have
    // room for that many entries.
    return ::GetPath(m_hDC, points, types, count);
}
