/*
 * Draws and hit-tests one of three shapes, picked by m_rectKind, that fills m_rcBounds exactly, so
 * the bounds and the corner roundness are its whole geometry. Draw hands over to the wireframe
 * while the view tracks; otherwise it prepares colours and brush, calls DrawShape and puts the
 * device context back. Intersects switches on the same kind but answers from the bounds or from a
 * GDI region. Serialize and Clone both carry kind and roundness on top of the base's data, so a
 * further field has to go into both.
 */
#include "shapes/DrawRect.h"

#include "model/TelvaDoc.h"
#include "model/ObjectView.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Rgn.h"
#include "undo/UndoPenFormat.h"

IMPLEMENT_SERIAL(CDrawRect, CDrawPenBrush, 1)

namespace {

constexpr UINT kRectContextMenu = 112;

// GDI paints the gaps of a hatch, and both tones of a monochrome pattern, with the device
// context's own colours, so these two kinds need them set before drawing.
bool UsesFillColours(const FillRecord& fill)
{
    return fill.kind == FillRecord::kHatch || fill.kind == FillRecord::kPattern;
}

}  // namespace

// Returned by reference so that an assignment changes what later constructors read; shapes already
// built keep their own copy.
CPoint& CDrawRect::DefaultRoundness()
{
    static CPoint roundness(320, 320);
    return roundness;
}

CDrawRect::CDrawRect() : m_rectKind(kRectangle), m_roundness(DefaultRoundness()) {}

CDrawRect::CDrawRect(const CRect& bounds)
    : CDrawPenBrush(bounds), m_rectKind(kRectangle), m_roundness(DefaultRoundness())
{
}

CDrawRect::~CDrawRect() = default;

void CDrawRect::Serialize(CArchive& ar)
{
    CDrawPenBrush::Serialize(ar);
    if (ar.IsStoring()) {
        // The kind goes out as 16 bits although the member is a LONG; the load below has to read
        // the same widths in the same order.
        ar << static_cast<WORD>(m_rectKind) << static_cast<LONG>(m_roundness.x) << static_cast<LONG>(m_roundness.y);
        return;
    }
    WORD kind = 0;
    LONG x = 0;
    LONG y = 0;
    ar >> kind >> x >> y;
    // A kind beyond the three loads as stored; it draws nothing and is never hit.
    m_rectKind = kind;
    m_roundness = CPoint(x, y);
}

HCURSOR CDrawRect::GetHandleCursor(int nHandle, CObjectView* pView)
{
    return CDrawPenBrush::GetHandleCursor(nHandle, pView);
}

void CDrawRect::Draw(CDC* pDC, CObjectView* pView)
{
    if (pView && pView->GetTrackMode() != 0) {
        DrawWireframe(pDC, pView);
        return;
    }
    const bool fillColours = UsesFillColours(m_fill);
    COLORREF oldText = 0;
    COLORREF oldBackground = 0;
    if (fillColours)
        SetFillColors(pDC, oldText, oldBackground);
    CBrush brush;
    CGdiObject* pOldBrush = nullptr;
    SelectFillBrush(pView, pDC, brush, pOldBrush);
    DrawShape(pDC, pView);
    // The local brush dies here: whatever was selected before goes back in every case.
    if (pOldBrush)
        pDC->SelectObject(pOldBrush);
    if (fillColours) {
        pDC->SetTextColor(oldText);
        pDC->SetBkColor(oldBackground);
    }
}

void CDrawRect::DrawShape(CDC* pDC, CObjectView* /*pView*/)
{
    const CRect& r = m_rcBounds;
    switch (m_rectKind) {
    case kRectangle:
        pDC->Rectangle(r);
        break;
    case kRoundRect:
        pDC->RoundRect(r, m_roundness);
        break;
    case kEllipse:
        pDC->Ellipse(r);
        break;
    default:
        break;
    }
}

void CDrawRect::DrawWireframe(CDC* pDC, CObjectView* pView) { DrawShape(pDC, pView); }

void CDrawRect::DrawTracker(CDC* pDC, int nState, CObjectView* pView)
{
    if (pView && pView->AreHandlesHidden())
        return;
    CDrawPenBrush::DrawTracker(pDC, nState, pView);
}

BOOL CDrawRect::Intersects(const CRect& rect, CObjectView* /*pView*/, int /*nFlag*/)
{
    // Both rectangles are normalised as copies, because IntersectRect takes an inverted one for
    // empty.
    CRect bounds = m_rcBounds;
    bounds.NormalizeRect();
    CRect area = rect;
    area.NormalizeRect();
    CRect common;
    // Touching is not enough: bounds ending at x = 100 and an area starting at 100 share no
    // interior, so the answer is FALSE.
    if (!common.IntersectRect(&bounds, &area))
        return FALSE;
    CRgn region;
    switch (m_rectKind) {
    case kRectangle:
        return TRUE;
    case kRoundRect:
        if (!region.CreateRoundRectRgn(bounds.left, bounds.top, bounds.right, bounds.bottom, m_roundness.x,
                                       m_roundness.y))
            return FALSE;
        break;
    case kEllipse:
        if (!region.CreateEllipticRgnIndirect(&bounds))
            return FALSE;
        break;
    default:
        return FALSE;
    }
    // The region covers the whole interior. With an ellipse in 0,0 to 100,100, an area from 0,0 to
    // 5,5 passes the bounds test but misses here.
    return region.RectInRegion(&area) ? TRUE : FALSE;
}

void CDrawRect::MoveHandleTo(int nHandle, int x, int y, CObjectView* pView)
{
    CDrawPenBrush::MoveHandleTo(nHandle, x, y, pView);
}

CTelvaObj* CDrawRect::Clone()
{
    CDrawRect* pClone = new CDrawRect(m_rcBounds);
    try {
        // The copy has no other owner yet, so an exception must free it before travelling on.
        CopyPenBrushTo(pClone);
    } catch (...) {
        delete pClone;
        throw;
    }
    pClone->m_rectKind = m_rectKind;
    pClone->m_roundness = m_roundness;
    return pClone;
}

CTelvaObj* CDrawRect::CloneInto(CTelvaDoc* pDoc)
{
    CTelvaObj* pClone = Clone();
    if (pDoc)
        pDoc->Add(pClone);
    return pClone;
}

void CDrawRect::OnEditProperties(CObjectView* pView)
{
    UINT nSize = static_cast<UINT>(m_outline.width);
    if (!pView || !pView->AskPenSize(nSize) || m_outline.GetDashKind() == OutlineRecord::kDashNone)
        return;
    if (static_cast<LONG>(nSize) == m_outline.width)
        return;
    // Recorded while the old width is still in place.
    CUndoPenFormat::RecordObjectChange(this);
    // Invalidated before and after the change, since a thinner or thicker outline can cover a
    // different area.
    pView->InvalidateObject(this);
    m_outline.width = static_cast<LONG>(nSize);
    RecalcBounds();
    pView->InvalidateObject(this);
}

void CDrawRect::Mirror(int ax, int ay, BOOL bHorizontal)
{
    // Reflects about the line x = ax or y = ay: with ax = 100, a corner at x = 30 lands at 170.
    MapBoundsCorners([=](const CPoint& p) {
        return bHorizontal ? CPoint(2 * ax - p.x, p.y) : CPoint(p.x, 2 * ay - p.y);
    });
}

void CDrawRect::OnContextMenu(CObjectView* pView, CPoint point) { ShowContextMenu(kRectContextMenu, pView, point); }
