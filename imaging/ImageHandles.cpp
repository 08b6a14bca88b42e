// The linked picture's own handles: their places on the corners, their drawing and cursors,
// and the drags they make: a resize in the picture's own axes with the select tool, a turn about
// the centre with the rotate tool.
#include "imaging/Image.h"

#include <cmath>

#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "platform/ui/UiTypes.h"
#include "shapes/AutoShapeFrame.h"
#include "shapes/FrameHandles.h"

namespace {

// Also the size of the array in DrawTracker, so it must not be less than the rotate tool's count.
constexpr int kFrameHandles = 8;
constexpr int kRotateHandles = 5;

CPoint HandleMidpoint(const CPoint& a, const CPoint& b) { return CPoint((a.x + b.x) / 2, (a.y + b.y) / 2); }

double EdgeLength(const DoublePoint& p) { return std::hypot(p.x, p.y); }

BOOL ImageHandlesHidden(CObjectView* pView) { return CFrameHandles::AreHidden(pView); }

}  // namespace

int CImage::GetPictureHandleCount() const
{
    // The same handle number can mean another point after a change of tool: 2 is the top edge's
    // middle with the sizing handles but corner 1 with the rotate tool.
    return CCurrentTool::Get() == CCurrentTool::kRotateTool ? kRotateHandles : kFrameHandles;
}

CPoint CImage::GetPictureHandle(int nHandle, CObjectView* pView) const
{
    const CPoint* c = m_ptCorners;
    if (CCurrentTool::Get() == CCurrentTool::kRotateTool) {
        if (nHandle >= 1 && nHandle <= 4)
            return c[nHandle - 1];
        // The centre the corners turn about: the view's, which may lie off the picture.
        if (pView)
            return pView->GetRotationCentre();
        // Without a view, the mean of the two diagonals' middles stands in for the centre.
        return HandleMidpoint(HandleMidpoint(c[0], c[2]), HandleMidpoint(c[1], c[3]));
    }
    // Handles run clockwise from corner 0: odd numbers are corners, even ones edge middles. An
    // unknown number falls back to corner 0.
    switch (nHandle) {
    case 2: return HandleMidpoint(c[0], c[1]);
    case 3: return c[1];
    case 4: return HandleMidpoint(c[1], c[2]);
    case 5: return c[2];
    case 6: return HandleMidpoint(c[2], c[3]);
    case 7: return c[3];
    case 8: return HandleMidpoint(c[3], c[0]);
    default: return c[0];
    }
}

HCURSOR CImage::GetHandleCursor(int nHandle, CObjectView* pView)
{
    if (!pView || ImageHandlesHidden(pView))
        return CTelvaObj::GetHandleCursor(nHandle, pView);
    if (CCurrentTool::Get() == CCurrentTool::kRotateTool)
        return nHandle == 5 ? pView->LoadStandardCursor(IDC_ARROW)
                            : pView->LoadProgramCursor(kCursorRotateCorner);
    // The angle goes in with the handle number because the direction a handle drags in turns with
    // the picture.
    return pView->LoadStandardCursor(CFrameHandles::GetSizingCursor(GetAngle(), nHandle));
}

void CImage::DrawTracker(CDC* pDC, int /*nState*/, CObjectView* pView)
{
    const int tool = CCurrentTool::Get();
    if (!pView || tool == CCurrentTool::kShapeTool || pView->AreHandlesHidden())
        return;
    const int count = GetPictureHandleCount();
    CPoint handles[kFrameHandles];
    // Handle numbers start at 1, array places at 0.
    for (int i = 0; i < count; ++i)
        handles[i] = GetPictureHandle(i + 1, pView);
    // The handles are worked out in document units but drawn at client positions.
    pView->DocToClientPoints(handles, count);
    CFrameHandles::Draw(pDC, handles, count, tool == CCurrentTool::kRotateTool);
}

void CImage::MoveHandleTo(int nHandle, int x, int y, CObjectView* pView)
{
    if (ImageHandlesHidden(pView)) {
        // Dragging out a new picture: the view's tracking rectangle, the corners from it.
        CTelvaObj::MoveHandleTo(nHandle, x, y, pView);
        InitCornersFromBounds();
        return;
    }
    // Invalidated before and after the change, so that both the old and the new place are
    // repainted.
    if (pView)
        pView->InvalidateObject(this);
    ResizeBoundsByHandle(nHandle, x, y, pView);
    if (pView)
        pView->InvalidateObject(this);
}

CRect CImage::ResizeBoundsByHandle(int nHandle, int x, int y, CObjectView* pView)
{
    if (ImageHandlesHidden(pView)) {
        CTelvaObj::MoveHandleTo(nHandle, x, y, pView);
        InitCornersFromBounds();
        return m_rcBounds;
    }
    // The new corners are built apart and copied over only after every check, so a refused drag
    // returns the old bounds and changes nothing.
    CPoint corners[4];
    const int tool = CCurrentTool::Get();
    if (tool == CCurrentTool::kRotateTool) {
        // The turn from the saved offset of the dragged corner to the pointer, about the centre.
        if (nHandle < 1 || nHandle > 4 || !m_pSavedCorners)
            return m_rcBounds;
        // The centre stored by SaveFrameCoords, which has to run before a turn; without saved
        // corners the drag is refused.
        const CPoint r = m_ptSavedCentre;
        const DoublePoint& saved = m_pSavedCorners[nHandle - 1];
        // Both angles are measured with y up. A corner saved at offset (100, 100) stands at 45
        // degrees; with the pointer straight above the centre, at 90, the turn is 45.
        const double turn = std::atan2(double(r.y) - y, double(x) - r.x) - std::atan2(saved.y, saved.x);
        const double c = std::cos(turn), s = std::sin(turn);
        // Every step of the drag starts from the saved offsets, so truncation does not build up.
        for (int i = 0; i < 4; ++i) {
            const DoublePoint& o = m_pSavedCorners[i];
            corners[i] = CPoint(r.x + static_cast<LONG>(o.x * c - o.y * s), r.y - static_cast<LONG>(o.x * s + o.y * c));
        }
    } else if (tool == CCurrentTool::kSelectTool) {
        const int minDevice = pView ? GetPixelTolerance(pView).cx : 4;
        if (!ResizeCornersInFrame(nHandle, x, y, minDevice, corners))
            return m_rcBounds;
    } else {
        return m_rcBounds;
    }
    // One check for both tools, after the corners are known and before any is kept.
    if (!CFrameHandles::AreCornersInPasteboard(pView, corners))
        return m_rcBounds;
    for (int i = 0; i < 4; ++i)
        m_ptCorners[i] = corners[i];
    RecalcBounds();
    return m_rcBounds;
}

BOOL CImage::ResizeCornersInFrame(int nHandle, int x, int y, int minDevice, CPoint corners[4]) const
{
    if (nHandle < 1 || nHandle > 8)
        return FALSE;
    // The fixed point: the corner or edge middle opposite the handle.
    static const int kAnchorOf[8][2] = {{2, 2}, {2, 3}, {3, 3}, {3, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 2}};
    // For a corner handle both entries name the same corner, so the middle is that corner itself.
    // Handle 1 holds corner 2; handle 2 holds the middle of the bottom edge, between corners 2 and
    // 3.
    const CPoint anchor = HandleMidpoint(m_ptCorners[kAnchorOf[nHandle - 1][0]], m_ptCorners[kAnchorOf[nHandle - 1][1]]);
    const AutoShapeFrame frame(m_ptCorners, anchor);
    DoublePoint n[4];
    // In frame coordinates the fixed point is the origin, with y up, so the signs of x and y tell
    // on which side of it a point lies.
    for (int i = 0; i < 4; ++i)
        n[i] = frame.ToFrame(m_ptCorners[i]);
    const DoublePoint p = frame.ToFrame(CPoint(x, y));
    const double w0 = EdgeLength({n[1].x - n[0].x, n[1].y - n[0].y});
    const double h0 = EdgeLength({n[2].x - n[1].x, n[2].y - n[1].y});
    // A picture without width or height has no proportions to keep.
    if (w0 == 0 || h0 == 0)
        return FALSE;
    if (nHandle % 2 == 1) {
        // Handles 1, 3, 5 and 7 are corners 0, 1, 2 and 3.
        const int d = (nHandle - 1) / 2;
        const DoublePoint D = n[d];
        // Still on the dragged corner's side of the fixed one in both axes.
        if (!(p.x * D.x > 0 && p.y * D.y > 0))
            return FALSE;
        const DoublePoint dragged = CFrameHandles::ProportionalCorner(nHandle, p, D, w0, h0);
        n[d] = dragged;
        // The opposite corner stays at the origin and the other two each share one coordinate with
        // the dragged corner. For handle 1, d is 0: corner 2 is the origin, corner 1 takes the
        // dragged y and corner 3 the dragged x.
        n[(d + 2) % 4] = DoublePoint{0, 0};
        n[d ^ 1] = DoublePoint{0, dragged.y};
        n[3 - d] = DoublePoint{dragged.x, 0};
    } else {
        // An edge moves alone, and never past the fixed one.
        switch (nHandle) {
        case 2:
            if (!(p.y > 0))
                return FALSE;
            // Only the pointer's y counts here; its x is ignored, so the width does not change.
            n[0].y = n[1].y = p.y;
            break;
        case 4:
            if (!(p.x > 0))
                return FALSE;
            n[1].x = n[2].x = p.x;
            break;
        case 6:
            if (!(p.y < 0))
                return FALSE;
            n[2].y = n[3].y = p.y;
            break;
        default:
            if (!(p.x < 0))
                return FALSE;
            n[0].x = n[3].x = p.x;
            break;
        }
    }
    const double w1 = EdgeLength({n[1].x - n[0].x, n[1].y - n[0].y});
    const double h1 = EdgeLength({n[2].x - n[1].x, n[2].y - n[1].y});
    // Both sides must reach the same limit, so in effect the shorter side is held against the
    // smaller of the two limits.
    const bool bigEnough = (w1 >= kMinFrameSize && h1 >= kMinFrameSize) || (w1 >= minDevice && h1 >= minDevice);
    if (!bigEnough)
        return FALSE;
    // The output is written only on success; after FALSE the caller's array is untouched.
    for (int i = 0; i < 4; ++i)
        corners[i] = frame.ToDoc(n[i]);
    return TRUE;
}

void CImage::SaveFrameCoords(int cx, int cy)
{
    SaveCoords(cx, cy);
    // The offsets mean nothing without their centre, and ResizeBoundsByHandle is not given one, so
    // it is kept here.
    m_ptSavedCentre = CPoint(cx, cy);
}

// The stored centre stays behind, but it is not read while no corners are saved.
void CImage::FreeFrameCoords(CObjectView* pView) { FreeSavedCoords(pView); }
