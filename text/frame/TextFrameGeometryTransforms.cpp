// The text frame's transforms: handle drags, the interactive transforms from saved offsets, the
// direct transforms of the Arrange commands and the transformation panel, and the rotate mode.
#include "text/frame/TextFrame.h"

#include <algorithm>
#include <cmath>

#include "curves/ShapeCurve.h"
#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "shapes/PointTransforms.h"

namespace {

// The length of savedOffsets, one entry per corner. The allocations, the loops over the array and
// the handle range in RotateCornerTo all depend on it.
constexpr int kSavedCornerCount = 4;

}  // namespace

// ---- Handle drags --------------------------------------------------------------------------------

void CTextFrame::MoveHandleTo(int nHandle, int x, int y, CObjectView* pView)
{
    CalcResizedRect(nHandle, x, y, pView);
}

// Tools other than select and rotate leave the frame as it was, and the result is then simply the
// current bounds.
CRect CTextFrame::ResizeBoundsByHandle(int nHandle, int x, int y, CObjectView* pView)
{
    CalcResizedRect(nHandle, x, y, pView);
    return m_rcBounds;
}

void CTextFrame::CalcResizedRect(int nHandle, int x, int y, CObjectView* pView)
{
    const int tool = CCurrentTool::Get();
    if (tool == CCurrentTool::kSelectTool)
        m_rcBounds = MoveFrameHandle(nHandle, x, y, pView, corners);
    else if (tool == CCurrentTool::kRotateTool)
        RotateCornerTo(nHandle, x, y, pView);
}

void CTextFrame::RotateCornerTo(int nHandle, int x, int y, CObjectView* pView)
{
    // SaveCoords has to run before the drag, with the view's rotation centre as its origin,
    // because the saved offsets are turned about that centre. Handle 5, the centre itself, is
    // turned away here and has no saved entry.
    if (savedOffsets == nullptr || pView == nullptr || nHandle < 1 || nHandle > kSavedCornerCount)
        return;
    const CPoint c = pView->GetRotationCentre();
    const DoublePoint& dragged = savedOffsets[nHandle - 1];
    const POINT q = {static_cast<LONG>(dragged.x), static_cast<LONG>(dragged.y)};
    // The turn is the pointer's angle less the saved corner's. The saved offset is taken as it is,
    // while the pointer's y is negated. A saved offset (10, 0) and a pointer 10 units above the
    // centre, at a smaller y, give 0 and a quarter turn.
    const double a0 = VectorAngle(q, POINT{0, 0}, FALSE);
    const double a1 = VectorAngle(POINT{x, y}, c, TRUE);
    const double turn = a1 - a0;
    // Every mouse move starts again from the saved offsets, not from the corners of the last move,
    // so rounding does not build up during a drag.
    RotatePoints(corners, savedOffsets, kSavedCornerCount, std::cos(turn), std::sin(turn), c.x, c.y);
    // These are the bounds of the bare corners; a wide stroke is included again at the next
    // RecalcBounds.
    m_rcBounds = GetPointsBounds(corners, 4);
}

void CTextFrame::DragHandle(int nHandle, int x, int y, CObjectView* pView)
{
    // The shape tool's drags move the shape's nodes themselves; this is their undo and redo,
    // after which the text flows in the outline as it is now.
    if (CShapeCurve* pShape = GetFrameShape()) {
        pShape->MoveHandleTo(nHandle, x, y, pView);
        FinishShapeEdit(pView);
    }
}

// ---- Interactive transforms ----------------------------------------------------------------------

void CTextFrame::SaveCoords(int cx, int cy)
{
    // The array is allocated once and overwritten by later saves until FreeSavedCoords or
    // CommitSaved drops it. The shape begins its own transform about the same origin, which
    // FreeSavedCoords ends.
    if (savedOffsets == nullptr)
        savedOffsets = new DoublePoint[kSavedCornerCount];
    SaveOffsets(savedOffsets, corners, kSavedCornerCount, cx, cy);
    if (CShapeCurve* pShape = GetFrameShape())
        pShape->BeginTransform(cx, cy);
}

void CTextFrame::SaveFrameCoords(int cx, int cy)
{
    SaveUnrotatedCoords(cx, cy);
}

void CTextFrame::SaveUnrotatedCoords(int cx, int cy)
{
    if (savedOffsets == nullptr)
        savedOffsets = new DoublePoint[kSavedCornerCount];
    // The offsets are stored along the frame's own axes, in the same array SaveCoords fills, so
    // the last save decides what it holds. RotateSaved and RotateCornerTo expect the kind
    // SaveCoords leaves. No shape transform is begun here.
    const double a = GetTopEdgeAngle();
    const double c = std::cos(a), s = std::sin(a);
    ToRotatedOffsets(savedOffsets, corners, kSavedCornerCount, c, s, cx, cy);
}

void CTextFrame::RotateSaved(double c, double s, int cx, int cy)
{
    CDrawPenBrush::RotateSaved(c, s, cx, cy);
    // A shape turns from its own cache, so this branch does not look at savedOffsets and takes the
    // bounds from the shape.
    if (CShapeCurve* pShape = GetFrameShape()) {
        pShape->RotateFromCache(c, s, cx, cy);
        m_rcBounds = pShape->GetFlattenedBounds();
        return;
    }
    // Without a save there is nothing to turn, and the corners stay put, though the base class has
    // already done its part.
    if (savedOffsets == nullptr)
        return;
    RotatePoints(corners, savedOffsets, kSavedCornerCount, c, s, cx, cy);
    RecalcBounds();
}

void CTextFrame::SkewSaved(int cx, int cy, double factor, BOOL bHorizontal)
{
    CDrawPenBrush::SkewSaved(cx, cy, factor, bHorizontal);
    if (CShapeCurve* pShape = GetFrameShape()) {
        pShape->SkewFromCache(cx, cy, factor, bHorizontal);
        m_rcBounds = pShape->GetFlattenedBounds();
        return;
    }
    SkewPoints(corners, static_cast<const DoublePoint*>(nullptr), 4, cx, cy, factor, bHorizontal);
    RecalcBounds();
}

void CTextFrame::Skew(int cx, int cy, double factor, BOOL bHorizontal)
{
    CDrawPenBrush::Skew(cx, cy, factor, bHorizontal);
    if (CShapeCurve* pShape = GetFrameShape()) {
        pShape->Skew(cx, cy, factor, bHorizontal);
        m_rcBounds = pShape->GetFlattenedBounds();
        return;
    }
    SkewPoints(corners, static_cast<const DoublePoint*>(nullptr), 4, cx, cy, factor, bHorizontal);
    RecalcBounds();
}

void CTextFrame::ScaleToRect(int ox, int oy, int gx, int gy, int left, int top, int right, int bottom)
{
    CDrawPenBrush::ScaleToRect(ox, oy, gx, gy, left, top, right, bottom);
    const CRect old(left, top, right, bottom);
    // The shape gets the old rectangle normalised: left 100 and right 0 arrive as 0 and 100. The
    // corners below are scaled with the rectangle in the order the caller gave.
    if (CShapeCurve* pShape = GetFrameShape()) {
        CRect source = old;
        source.NormalizeRect();
        pShape->Stretch(ox, oy, gx, gy, source);
        m_rcBounds = pShape->GetFlattenedBounds();
        return;
    }
    ScalePointsByHandle(corners, 4, ox, oy, gx, gy, old);
}

void CTextFrame::FreeSavedCoords(CObjectView* /*pView*/)
{
    // The pointer has to go back to null: SaveCoords allocates only then, and the rotations take
    // null to mean that nothing was saved. Calling this without a save is harmless for the array.
    delete[] savedOffsets;
    savedOffsets = nullptr;
    if (CShapeCurve* pShape = GetFrameShape())
        pShape->EndTransform();
}

void CTextFrame::FreeFrameCoords(CObjectView* pView)
{
    CommitSaved(pView);
}

// Only the array goes. The shape's transform is not ended, which fits SaveFrameCoords, as that
// never begins one.
void CTextFrame::CommitSaved(CObjectView* /*pView*/)
{
    delete[] savedOffsets;
    savedOffsets = nullptr;
}

// ---- Direct transforms ---------------------------------------------------------------------------

void CTextFrame::Rotate(double c, double s, int cx, int cy)
{
    // With null in place of saved offsets the present corners are the input, so repeated calls add
    // up. Corners and shape turn together, and the bounds come last because they are read from the
    // results.
    RotatePoints(corners, static_cast<const DoublePoint*>(nullptr), 4, c, s, cx, cy);
    if (CShapeCurve* pShape = GetFrameShape())
        pShape->Rotate(c, s, cx, cy);
    RecalcBounds();
}

void CTextFrame::RotateAbout(double c, double s, int cx, int cy)
{
    Rotate(c, s, cx, cy);
}

void CTextFrame::Offset(int dx, int dy)
{
    for (CPoint& p : corners)
        p.Offset(dx, dy);
    if (CShapeCurve* pShape = GetFrameShape())
        pShape->MoveBy(dx, dy);
    RecalcBounds();
}

void CTextFrame::MoveTo(const CRect& position, CObjectView* pView)
{
    // An unchanged position returns before the document is marked as modified.
    if (position == m_rcBounds)
        return;
    if (pView)
        pView->InvalidateObject(this);
    // Only the top left corner decides the move; nothing is scaled. position must therefore have
    // the size of the present bounds, since it is stored as the new bounds further down. From (10,
    // 10, 60, 40) to (30, 15, 80, 45) everything shifts by (20, 5).
    const CSize delta = position.TopLeft() - m_rcBounds.TopLeft();
    for (CPoint& p : corners)
        p += delta;
    // The shape moves with the corners: its bounds are the frame's, and a shape left behind
    // would take the frame back at the next bounds recomputation.
    if (CShapeCurve* pShape = GetFrameShape())
        pShape->MoveBy(delta.cx, delta.cy);
    m_rcBounds = position;
    // The frame is invalidated a second time because the first call covered the old place and this
    // one covers the new.
    if (pView)
        pView->InvalidateObject(this);
    if (m_pDocument)
        m_pDocument->SetModifiedFlag();
}

void CTextFrame::Flip(int cx, int cy, int nDirection)
{
    CDrawPenBrush::Flip(cx, cy, nDirection);
    // The corners make a quarter turn about (cx, cy), with nDirection choosing the way. The shape
    // is told only whether it is zero.
    QuarterTurnPoints(corners, 4, cx, cy, nDirection);
    if (CShapeCurve* pShape = GetFrameShape())
        pShape->Rotate90(cx, cy, nDirection != 0);
    RecalcBounds();
}

void CTextFrame::Mirror(int ax, int ay, BOOL bHorizontal)
{
    MirrorPoints(corners, 4, ax, ay, bHorizontal);
    if (CShapeCurve* pShape = GetFrameShape())
        pShape->Mirror(ax, ay, bHorizontal);
    RecalcBounds();
}

void CTextFrame::RemoveRotation(CObjectView* /*pView*/)
{
    // Angle and centre are both taken before Rotate changes the corners. Turning about the middle
    // of the diagonal keeps the frame in its place. For a frame with a shape the angle still comes
    // from the corners.
    const double a = GetTopEdgeAngle();
    const CPoint c((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    Rotate(std::cos(-a), std::sin(-a), c.x, c.y);
    RecalcBounds();
}

void CTextFrame::ResizeFromAnchor(int x1, int y1, int x2, int y2, CObjectView* pView)
{
    ResizeFrame(x1, y1, x2, y2, pView);
}

void CTextFrame::ResizeFrame(int x1, int y1, int x2, int y2, CObjectView* /*pView*/)
{
    // The new size is the vector from corners[0] to (x2, y2), measured along the frame's own axes,
    // and the frame is then laid out from (x1, y1). Unrotated, with corners[0] at (10, 10), the
    // points (20, 10) and (60, 40) give a width of 50 and a frame from x 20 to 70. When (x1, y1)
    // is corners[0], that corner stays fixed and the opposite one lands on (x2, y2).
    const double a = GetTopEdgeAngle();
    const double c = std::cos(a), s = std::sin(a);
    DoublePoint t[4];
    ToRotatedOffsets(t, corners, 4, c, s, x1, y1);
    const DoublePoint q = ToRotatedOffset(x2, y2, c, s, x1, y1);
    const DoublePoint d = {q.x - t[0].x, q.y - t[0].y};
    const DoublePoint frame[4] = {{0, 0}, {d.x, 0}, {d.x, d.y}, {0, d.y}};
    FromRotatedOffsets(corners, frame, 4, c, s, x1, y1);
    m_rcBounds = GetPointsBounds(corners, 4);
}

void CTextFrame::ResetCorners()
{
    // The copy is normalised while m_rcBounds stays as it is. The corners go round from the top
    // left, the order that the handle numbers and GetTopEdgeAngle rely on, and any rotation is
    // lost.
    CRect r = m_rcBounds;
    r.NormalizeRect();
    corners[0] = CPoint(r.left, r.top);
    corners[1] = CPoint(r.right, r.top);
    corners[2] = CPoint(r.right, r.bottom);
    corners[3] = CPoint(r.left, r.bottom);
}

void CTextFrame::BeginRotateMode(CObjectView* pView)
{
    const int tool = CCurrentTool::Get();
    if (tool == CCurrentTool::kRotateTool)
        return;
    // Text editing ends while the edit tool is still current, before the switch below.
    if (tool == CCurrentTool::kEditTextTool)
        EndTextEdit(pView);
    CObjectView::ChangeToolOf(pView, tool, CCurrentTool::kRotateTool);
    if (pView)
        pView->InvalidateObject(this);
    if (m_pDocument)
        m_pDocument->SetModifiedFlag();
}
