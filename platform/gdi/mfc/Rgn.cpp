/*
 * Wraps HRGN: the Create methods attach a new region, and the remaining calls act on the region
 * already held, which the conversion operator passes to GDI. Set, combine, copy and offset change
 * that region in place, so its handle stays the same and the wrapper map needs no update.
 */
#include "platform/gdi/mfc/Rgn.h"

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/mfc/DC.h"

IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

namespace {

// Lets the combine and compare calls take a null wrapper and pass it on as a null handle instead
// of dereferencing it.
HRGN HandleOf(const CRgn* region)
{
    return region ? static_cast<HRGN>(*region) : nullptr;
}

}  // namespace

CRgn* CRgn::FromHandle(HRGN region)
{
    return static_cast<CRgn*>(CGdiObject::FromHandle(region));
}

CRgn::operator HRGN() const
{
    return static_cast<HRGN>(m_hObject);
}

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    // The right and bottom edges lie outside the region: 0, 0, 10, 10 covers pixels 0 to 9 each
    // way.
    return Attach(::CreateRectRgn(left, top, right, bottom));
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT rect)
{
    return Attach(::CreateRectRgnIndirect(rect));
}

BOOL CRgn::CreateEllipticRgn(int left, int top, int right, int bottom)
{
    return Attach(::CreateEllipticRgn(left, top, right, bottom));
}

BOOL CRgn::CreateEllipticRgnIndirect(LPCRECT rect)
{
    return Attach(::CreateEllipticRgnIndirect(rect));
}

BOOL CRgn::CreatePolygonRgn(const POINT* points, int count, int polyFillMode)
{
    return Attach(::CreatePolygonRgn(points, count, polyFillMode));
}

BOOL CRgn::CreatePolyPolygonRgn(const POINT* points, const INT* polyCounts, int count, int polyFillMode)
{
    // polyCounts holds one vertex count per polygon, and points lists their vertices back to back:
    // counts 3 and 4 use seven points.
    return Attach(::CreatePolyPolygonRgn(points, polyCounts, count, polyFillMode));
}

BOOL CRgn::CreateRoundRectRgn(int left, int top, int right, int bottom, int width, int height)
{
    return Attach(::CreateRoundRectRgn(left, top, right, bottom, width, height));
}

BOOL CRgn::CreateFromPath(CDC* dc)
{
    // The path must have been finished with EndPath beforehand; converting it takes it out of the
    // DC.
    return dc ? Attach(::PathToRegion(dc->m_hDC)) : FALSE;
}

void CRgn::SetRectRgn(int left, int top, int right, int bottom)
{
    ::SetRectRgn(*this, left, top, right, bottom);
}

void CRgn::SetRectRgn(LPCRECT rect)
{
    ::SetRectRgn(*this, rect->left, rect->top, rect->right, rect->bottom);
}

int CRgn::CombineRgn(const CRgn* source1, const CRgn* source2, int combineMode)
{
    return ::CombineRgn(*this, HandleOf(source1), HandleOf(source2), combineMode);
}

int CRgn::CopyRgn(const CRgn* source)
{
    // RGN_COPY uses the first source alone, hence the null second one.
    return ::CombineRgn(*this, HandleOf(source), nullptr, RGN_COPY);
}

BOOL CRgn::EqualRgn(const CRgn* other) const
{
    return ::EqualRgn(*this, HandleOf(other));
}

int CRgn::OffsetRgn(int x, int y)
{
    return ::OffsetRgn(*this, x, y);
}

int CRgn::OffsetRgn(POINT point)
{
    return ::OffsetRgn(*this, point.x, point.y);
}

int CRgn::GetRgnBox(LPRECT rect) const
{
    return ::GetRgnBox(*this, rect);
}

BOOL CRgn::PtInRegion(int x, int y) const
{
    return ::PtInRegion(*this, x, y);
}

BOOL CRgn::PtInRegion(POINT point) const
{
    return ::PtInRegion(*this, point.x, point.y);
}

BOOL CRgn::RectInRegion(LPCRECT rect) const
{
    return ::RectInRegion(*this, rect);
}

int CRgn::GetRegionData(LPRGNDATA data, int count) const
{
    return static_cast<int>(::GetRegionData(*this, static_cast<DWORD>(count), data));
}
