/*
 * Turns, moves, resizes and hit-tests the block by its four corners, with m_rcBounds brought into
 * line after each change. A rotation drag starts with SaveCoords or SaveFrameCoords; RotateSaved
 * or RotateHandleTo then recomputes the corners from the saved offsets at each step, so rounding
 * does not build up, and FreeSavedCoords ends it. The current tool decides how handles are
 * numbered, placed and moved. Document y runs down, while GetTurnAngle measures with y up, so
 * signs differ between the functions.
 */
#include <cmath>

#include "core/Truncation.h"
#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/UiTypes.h"
#include "shapes/FrameHandles.h"
#include "shapes/PointTransforms.h"
#include "shapes/RectTestPoint.h"
#include "text/variants/RoTextBlock.h"

namespace {

CPoint RoTextBlockMidpoint(const CPoint& a, const CPoint& b)
{
    return CPoint((a.x + b.x) / 2, (a.y + b.y) / 2);
}

BOOL RoTextBlockIsRotating()
{
    return CCurrentTool::Get() == CCurrentTool::kRotateTool;
}

}  // namespace

// ---- Angles and turning -------------------------------------------------------------------------

double CRoTextBlock::EdgeAngle(const CPoint& p, const CPoint& q, BOOL bFlip)
{
    return GetLineAngleFlip(p.x, p.y, q.x, q.y, bFlip);
}

double CRoTextBlock::GetTurnAngle() const
{
    return EdgeAngle(m_corners[1], m_corners[0], TRUE);
}

// Turns about (cx, cy) in document axes, y down, so a positive angle runs clockwise on screen:
// with a quarter turn, offset (100, 0) becomes (0, 100), below the centre. Results are truncated
// to whole units, so turning there and back need not restore a corner exactly.
void CRoTextBlock::RotateCorners(double angle, int cx, int cy)
{
    const double c = std::cos(angle), s = std::sin(angle);
    for (CPoint& p : m_corners) {
        const LONG u = p.x - cx, v = p.y - cy;
        p = CPoint(cx + TruncToLong(u * c - v * s), cy + TruncToLong(u * s + v * c));
    }
    RecalcBounds();
}

CRect CRoTextBlock::GetUnrotatedRect() const
{
    return UprightFrameRect(m_corners);
}

CRect CRoTextBlock::GetUnrotatedRectAt(int x, int y) const
{
    return UprightFrameRectAt(m_corners, x, y);
}

void CRoTextBlock::RecalcBounds()
{
    m_rcBounds = GetPointsBounds(m_corners, 4);
}

void CRoTextBlock::GetCenter(CPoint& center)
{
    center = RoTextBlockMidpoint(m_corners[0], m_corners[2]);
}

void CRoTextBlock::GetSize(CSize& size)
{
    size = GetFrameSize(m_corners);
}

// ---- Handles and their cursors --------------------------------------------------------------------

int CRoTextBlock::GetRoHandleCount(CObjectView* /*pView*/) const
{
    const int tool = CCurrentTool::Get();
    if (tool == CCurrentTool::kRotateTool)
        return 5;
    return tool == CCurrentTool::kEditTextTool ? 0 : kHandleCount;
}

CPoint CRoTextBlock::GetRoHandle(int nHandle, CObjectView* pView) const
{
    // With the rotate tool, handles 1 to 4 are the corners and any other number is the rotation
    // centre.
    if (RoTextBlockIsRotating()) {
        if (nHandle >= 1 && nHandle <= 4)
            return m_corners[nHandle - 1];
        return pView ? pView->GetRotationCentre() : RoTextBlockMidpoint(m_corners[0], m_corners[2]);
    }
    if (nHandle < 1 || nHandle > kHandleCount)
        nHandle = 1;
    // Odd handles are corners, even ones the middles of edges: handle 3 is corner 1, handle 4 lies
    // between corners 1 and 2, and % 4 joins corner 3 back to corner 0.
    const int corner = (nHandle - 1) / 2;
    if (nHandle % 2 == 1)
        return m_corners[corner];
    return RoTextBlockMidpoint(m_corners[corner], m_corners[(corner + 1) % 4]);
}

int CRoTextBlock::GetCursorRow(double angle)
{
    if (angle < 0)
        angle += kFullTurn;
    // Sectors are a sixteenth of a turn, paired so that each row is centred on a multiple of 45
    // degrees: 30 degrees falls in sector 1 and 45 in sector 2, both row 1. Opposite directions
    // share a cursor, hence % 4: 180 degrees gives sector 8, (8 + 1) / 2 = 4, row 0.
    const int sector = static_cast<int>(std::floor(angle / kCursorSector));
    return ((sector + 1) / 2) % 4;
}

void CRoTextBlock::GetHandleCursors(LPCSTR cursors[4]) const
{
    static const LPCSTR kRows[4][4] = {{IDC_SIZENWSE, IDC_SIZENS, IDC_SIZENESW, IDC_SIZEWE},
                                       {IDC_SIZEWE, IDC_SIZENWSE, IDC_SIZENS, IDC_SIZENESW},
                                       {IDC_SIZENESW, IDC_SIZEWE, IDC_SIZENWSE, IDC_SIZENS},
                                       {IDC_SIZENS, IDC_SIZENESW, IDC_SIZEWE, IDC_SIZENWSE}};
    const int row = GetCursorRow(GetTurnAngle());
    for (int i = 0; i < 4; ++i)
        cursors[i] = kRows[row][i];
}

HCURSOR CRoTextBlock::GetHandleCursor(int nHandle, CObjectView* pView)
{
    if (!pView)
        return nullptr;
    if (RoTextBlockIsRotating())
        return nHandle == 5 ? pView->LoadStandardCursor(IDC_ARROW) : pView->LoadProgramCursor(kCursorRotateCorner);
    LPCSTR cursors[4];
    GetHandleCursors(cursors);
    // Handles 1 and 5 are opposite corners and share a cursor, as do 2 and 6; a number out of
    // range takes the first cursor.
    const int pair = nHandle >= 1 && nHandle <= kHandleCount ? (nHandle - 1) % 4 : 0;
    return pView->LoadStandardCursor(cursors[pair]);
}

void CRoTextBlock::DrawTracker(CDC* pDC, int nState, CObjectView* pView)
{
    if (!RoTextBlockIsRotating() || !pView) {
        CTelvaObj::DrawTracker(pDC, nState, pView);
        return;
    }
    CPoint handles[5];
    for (int i = 0; i < 5; ++i)
        handles[i] = GetRoHandle(i + 1, pView);
    pView->DocToClientPoints(handles, 5);
    // Four corner squares, then the rotation centre: a square with a cross through it.
    CFrameHandles::Draw(
        pDC, handles, 4, FALSE,
        [&](CDC* pHandleDC) {
            const CPoint& c = handles[4];
            // Points are in client pixels by now. Rectangle leaves out its right and bottom edges
            // and LineTo its end point, so + 6 makes the mark span -5 to 5 on both axes.
            pHandleDC->Rectangle(c.x - 5, c.y - 5, c.x + 6, c.y + 6);
            pHandleDC->MoveTo(c.x - 5, c.y);
            pHandleDC->LineTo(c.x + 6, c.y);
            pHandleDC->MoveTo(c.x, c.y - 5);
            pHandleDC->LineTo(c.x, c.y + 6);
        },
        5);
}

// ---- Handle drags -------------------------------------------------------------------------------

void CRoTextBlock::MoveHandleTo(int nHandle, int x, int y, CObjectView* pView)
{
    ResizeBoundsByHandle(nHandle, x, y, pView);
}

CRect CRoTextBlock::ResizeBoundsByHandle(int nHandle, int x, int y, CObjectView* pView)
{
    const int tool = CCurrentTool::Get();
    if (tool == CCurrentTool::kRotateTool)
        m_rcBounds = RotateHandleTo(nHandle, x, y, pView);
    else if (tool == CCurrentTool::kSelectTool)
        m_rcBounds = MoveFrameHandle(nHandle, x, y, pView, m_corners);
    return m_rcBounds;
}

CRect CRoTextBlock::RotateHandleTo(int nHandle, int x, int y, CObjectView* pView)
{
    // Needs the offsets from SaveFrameCoords; without them, or for the centre handle, nothing
    // turns.
    if (nHandle < 1 || nHandle > 4 || !m_pSavedCoords || !pView)
        return m_rcBounds;
    const CPoint r = pView->GetRotationCentre();
    const DoublePoint& saved = m_pSavedCoords[nHandle - 1];
    // The saved offset already has y up, so it is measured unflipped, while the pointer is in
    // document axes and is flipped. The difference is the block's whole turn from upright, not a
    // step since the last mouse move: a handle saved at 20 degrees with the pointer at 65 gives
    // 45.
    const double a0 = EdgeAngle(CPoint(TruncToLong(saved.x), TruncToLong(saved.y)), CPoint(0, 0), FALSE);
    const double a1 = EdgeAngle(CPoint(x, y), r, TRUE);
    const double d = a1 - a0;
    RotatePoints(m_corners, m_pSavedCoords, 4, std::cos(d), std::sin(d), r.x, r.y);
    return GetPointsBounds(m_corners, 4);
}

// ---- Transforms ---------------------------------------------------------------------------------

void CRoTextBlock::Offset(int dx, int dy)
{
    COTTextBlock::Offset(dx, dy);
    for (CPoint& p : m_corners)
        p.Offset(dx, dy);
    RecalcBounds();
}

void CRoTextBlock::MoveTo(const CRect& position, CObjectView* pView)
{
    if (position == m_rcBounds)
        return;
    // Invalidated before and after the move, so that the old place is repainted as well as the
    // new.
    if (pView)
        pView->InvalidateObject(this);
    // Only the top-left difference moves the corners, so position must have the size of the
    // present bounds.
    const CSize shift = position.TopLeft() - m_rcBounds.TopLeft();
    for (CPoint& p : m_corners)
        p.Offset(shift);
    m_rcBounds = position;
    if (pView)
        pView->InvalidateObject(this);
    if (m_pDocument)
        m_pDocument->SetModifiedFlag(TRUE);
}

void CRoTextBlock::ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom)
{
    ScalePointsByHandle(m_corners, 4, ax, ay, dx, dy, CRect(left, top, right, bottom));
    RecalcBounds();
}

void CRoTextBlock::Rotate(double c, double s, int cx, int cy)
{
    RotatePoints(m_corners, static_cast<const DoublePoint*>(nullptr), 4, c, s, cx, cy);
    RecalcBounds();
}

void CRoTextBlock::RotateAbout(double c, double s, int cx, int cy)
{
    Rotate(c, s, cx, cy);
}

void CRoTextBlock::EnsureSavedCoords()
{
    if (!m_pSavedCoords)
        m_pSavedCoords = new DoublePoint[4];
}

void CRoTextBlock::SaveCoords(int cx, int cy)
{
    EnsureSavedCoords();
    SaveOffsets(m_pSavedCoords, m_corners, 4, cx, cy);
}

// The corners about the centre in the block's own upright frame, y up: a rotate-tool drag turns
// them by the angle of the pointer alone.
void CRoTextBlock::SaveFrameCoords(int cx, int cy)
{
    EnsureSavedCoords();
    const double a = GetTurnAngle();
    const double c = std::cos(a), s = std::sin(a);
    for (int i = 0; i < 4; ++i) {
        // Takes the turn off and changes y from down to up: in a block turned 90 degrees, the
        // offset (0, -100), straight above the centre, is saved as (100, 0).
        const double u = m_corners[i].x - cx, v = m_corners[i].y - cy;
        m_pSavedCoords[i] = DoublePoint{u * c - v * s, -(u * s) - v * c};
    }
}

void CRoTextBlock::RotateSaved(double c, double s, int cx, int cy)
{
    COTTextBlock::RotateSaved(c, s, cx, cy);
    if (!m_pSavedCoords)
        return;
    RotatePoints(m_corners, m_pSavedCoords, 4, c, s, cx, cy);
    RecalcBounds();
}

void CRoTextBlock::FreeSavedCoords(CObjectView* /*pView*/)
{
    delete[] m_pSavedCoords;
    // Null again, because RotateSaved and RotateHandleTo take that to mean no saved offsets, and
    // the destructor deletes the pointer too.
    m_pSavedCoords = nullptr;
}

void CRoTextBlock::FreeFrameCoords(CObjectView* pView)
{
    FreeSavedCoords(pView);
}

void CRoTextBlock::CommitSaved(CObjectView* pView)
{
    FreeSavedCoords(pView);
}

void CRoTextBlock::Flip(int cx, int cy, int nDirection)
{
    COTTextBlock::Flip(cx, cy, nDirection);
    QuarterTurnPoints(m_corners, 4, cx, cy, nDirection);
    RecalcBounds();
}

void CRoTextBlock::RemoveRotation(CObjectView* /*pView*/)
{
    const double a = GetTurnAngle();
    const CPoint c = RoTextBlockMidpoint(m_corners[0], m_corners[2]);
    Rotate(std::cos(-a), std::sin(-a), c.x, c.y);
}

// ---- Hit tests -----------------------------------------------------------------------------------

BOOL CRoTextBlock::Intersects(const CRect& rect, CObjectView* /*pView*/, int /*nFlag*/)
{
    CPoint corner;
    // A quick test on the bounds comes first; a turned block leaves empty triangles inside them,
    // so the polygon decides.
    if (!RectTestPoint(rect, m_rcBounds, corner))
        return FALSE;
    CRect r = rect;
    r.NormalizeRect();
    HRGN region = CreatePolygonRgn(m_corners, 4, ALTERNATE);
    const BOOL inside = region && RectInRegion(region, &r);
    if (region)
        DeleteObject(region);
    return inside;
}

BOOL CRoTextBlock::HitTestShape(const CRect& /*rect*/, CObjectView* /*pView*/, int /*nFlag*/)
{
    return FALSE;
}
