// The handles around the selection: how many, where, which one a point hits and which cursor it
// shows, how they and the marks of picked locked objects are drawn, the area outside the
// pasteboard, and the tests the tools ask of the selection before they drag or redraw.
#include "commands/TelvaView.h"

#include "commands/HandleLayout.h"
#include "commands/ObjectListWalk.h"
#include "app/res/resource.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/ui/UiTypes.h"

namespace {

// Half the side of a handle's mark on screen, in pixels.
constexpr int kMarkHalf = 4;
// One mark for each handle number of the eight-handle layout. DrawSelectionFrame sizes its array
// by this count and asks GetLockedMarkPoint for points 1 to 8.
constexpr int kLockedMarkCount = 8;

enum HandleMark { kSquare, kCircle, kDiamond, kCentreMarkA, kCentreMarkB };

// The eight-handle layout on a rectangle, its middles measured from the left and top edges.
CPoint EightHandlePoint(const CRect& r, int nHandle)
{
    // The leading :: is needed: inside this namespace the plain name finds the two-argument
    // function and hides the one that takes a centre. Integer division drops a half, so edges at
    // 10 and 15 give a middle of 12.
    return ::EightHandlePoint(r, CPoint(r.left + (r.right - r.left) / 2, r.top + (r.bottom - r.top) / 2), nHandle);
}

// The eight handles are numbered round the rectangle, so corners are odd and edge middles even.
// Number 9 is odd too but is the centre, which is why this isn't a plain test for odd numbers.
BOOL IsCorner(int nHandle)
{
    return nHandle == 1 || nHandle == 3 || nHandle == 5 || nHandle == 7;
}

// The mark tells the user what the handle does, so this choice has to stay in step with
// GetHandleCursor. For shapes under the rotate tool, handle 3 is a circle and shows the rotate
// cursor, while handle 4 is a diamond and shows a skew cursor.
HandleMark MarkOf(int nKind, int nTool, int nHandle)
{
    const BOOL bRotate = nTool == CTelvaView::kRotateTool;
    switch (nKind) {
    case CTelvaView::kSelectionKindShapes:
        if (!bRotate)
            return kSquare;
        return nHandle == 9 ? kCentreMarkA : IsCorner(nHandle) ? kCircle : kDiamond;
    case CTelvaView::kSelectionKindFramed:
        if (!bRotate)
            return kSquare;
        return nHandle == 5 ? kCentreMarkB : kCircle;
    // Circles under the other tools as well, not just the rotate tool. Handle 5 is reached only
    // with the rotate tool, because GetSelectionHandleCount gives 4 for this kind otherwise.
    case CTelvaView::kSelectionKindMixed:
        return nHandle == 5 ? kCentreMarkB : kCircle;
    default:
        return kSquare;
    }
}

// Expects p in client pixels, with the DC already put through MapToPixels and the caller's pen and
// brush selected.
void DrawMark(CDC* pDC, HandleMark mark, CPoint p)
{
    const int h = kMarkHalf;
    switch (mark) {
    case kSquare:
        pDC->Rectangle(p.x - h, p.y - h, p.x + h, p.y + h);
        break;
    case kCircle:
        pDC->Ellipse(p.x - h, p.y - h, p.x + h, p.y + h);
        break;
    case kDiamond: {
        const POINT corners[] = {{p.x, p.y - h}, {p.x + h, p.y}, {p.x, p.y + h}, {p.x - h, p.y}};
        pDC->Polygon(corners, 4);
        break;
    }
    case kCentreMarkA: {
        // One pixel wider and taller than the plain circle, so that p is the exact middle pixel.
        // With p.x = 100 the box runs from 96 to 105 and cx is 201 / 2 = 100.
        const CRect box(p.x - h, p.y - h, p.x + h + 1, p.y + h + 1);
        pDC->Ellipse(&box);
        const int cx = (box.left + box.right) / 2;
        const int cy = (box.top + box.bottom) / 2;
        pDC->MoveTo(p.x - h, cy);
        // LineTo doesn't draw its end point, so the extra pixel is what brings the line up to p.x
        // + h.
        pDC->LineTo(p.x + h + 1, cy);
        pDC->MoveTo(cx, p.y - h);
        pDC->LineTo(cx, p.y + h + 1);
        break;
    }
    case kCentreMarkB:
        pDC->Ellipse(p.x - h, p.y - h, p.x + h, p.y + h);
        // The arms are twice as long as the circle's radius, 8 pixels against 4, so the cross
        // sticks out on all four sides.
        pDC->MoveTo(p.x - 2 * h, p.y);
        pDC->LineTo(p.x + 2 * h, p.y);
        pDC->MoveTo(p.x, p.y - 2 * h);
        pDC->LineTo(p.x, p.y + 2 * h);
        break;
    }
}

// A small padlock: its outline, then a base two pixels thick.
void DrawLockedMark(CDC* pDC, CPoint p)
{
    const int h = kMarkHalf;
    const POINT outline[] = {{p.x - 1, p.y - h}, {p.x + 1, p.y - h}, {p.x + h, p.y - 1},
                             {p.x + h, p.y + h}, {p.x - h, p.y + h}, {p.x - h, p.y - 1}};
    pDC->Polygon(outline, 6);
    // The outline's bottom edge lies at p.y + 4; these two lines fill the rows just above it, p.y
    // + 3 and p.y + 2.
    for (int dy = 1; dy <= 2; ++dy) {
        pDC->MoveTo(p.x - h, p.y + h - dy);
        pDC->LineTo(p.x + h, p.y + h - dy);
    }
}

// The marks are drawn in client pixels whatever mapping the DC was prepared with.
void MapToPixels(CDC* pDC)
{
    // Saves the mapping the caller was given. Whoever calls this must finish with RestoreDC(-1),
    // or later drawing on the same DC would go on in raw pixels.
    pDC->SaveDC();
    pDC->SetViewportOrg(0, 0);
    pDC->SetWindowOrg(0, 0);
    pDC->SetMapMode(MM_TEXT);
}

// Point-in-rectangle with the left and top edges inside and the right and bottom outside.
BOOL Contains(const CRect& r, int x, int y)
{
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

}  // namespace

// ---- Handle layout ----------------------------------------------------------------------------

int CTelvaView::GetSelectionHandleCount() const
{
    const int nTool = GetCurrentTool();
    // With no handles, both DrawSelectionHandles and HitTestSelection stop early, so these tools
    // neither show handles nor catch the mouse with them.
    if (nTool == kShapeTool || nTool == kEditTextTool)
        return 0;
    const BOOL bFixedOrShapes = m_nSelectionKind == kSelectionKindShapes || m_nSelectionKind == kSelectionKindFixed;
    if (nTool == kSelectTool)
        return bFixedOrShapes || m_nSelectionKind == kSelectionKindFramed ? 8 : 4;
    // Where a rotation centre is offered it is the last number: 8 + 1 = 9 for shapes, 4 + 1 = 5
    // for framed and mixed selections. The other kinds get no centre. GetSelectionHandle, MarkOf
    // and GetHandleCursor rely on the same numbers.
    if (nTool == kRotateTool) {
        switch (m_nSelectionKind) {
        case kSelectionKindShapes: return 9;
        case kSelectionKindFixed: return 8;
        case kSelectionKindFramed:
        case kSelectionKindMixed: return 5;
        default: return 4;
        }
    }
    return bFixedOrShapes ? 8 : 4;
}

// A framed selection changes layout with the tool: eight handles under the select tool, four
// corners under the others. A handle number therefore means something only together with the tool
// it was found under; 5 is a corner in one layout and the centre in the other.
BOOL CTelvaView::UsesEightHandleLayout() const
{
    if (m_nSelectionKind == kSelectionKindShapes || m_nSelectionKind == kSelectionKindFixed)
        return TRUE;
    return GetCurrentTool() == kSelectTool && m_nSelectionKind == kSelectionKindFramed;
}

CPoint CTelvaView::GetSelectionHandle(int nHandle) const
{
    const int nCentreHandle = UsesEightHandleLayout() ? 9 : 5;
    // The number just past the layout's own handles is the centre, which comes from its own member
    // and not from the selection rectangle.
    if (nHandle == nCentreHandle)
        return m_ptRotateCenter;
    return UsesEightHandleLayout() ? EightHandlePoint(m_rcSelection, nHandle) : FourCornerPoint(m_rcSelection, nHandle);
}

// Converts a pixel size to document units, so that a handle stays equally large on screen, and
// equally easy to hit, at every zoom. The width serves for both directions.
int CTelvaView::GetHandleHalfSize()
{
    CSize pixels(kMarkHalf, kMarkHalf);
    ClientToDocSize(pixels);
    return pixels.cx;
}

CRect CTelvaView::GetSelectionHandleRect(int nHandle)
{
    const int d = GetHandleHalfSize();
    const CPoint p = GetSelectionHandle(nHandle);
    return CRect(p.x - d, p.y - d, p.x + d, p.y + d);
}

// Takes document coordinates. Gives 0 for a miss, the handle's number when bHandles is set, and
// otherwise 1 for a point inside the selection. pHandlePoint may be null and is left alone on a
// miss against the rectangle's handles.
int CTelvaView::HitTestSelection(int x, int y, BOOL bHandles, CPoint* pHandlePoint)
{
    // A single line has no rectangle handles, so it answers with its own test;
    // DrawSelectionHandles leaves it out for the same reason.
    if (m_selection.GetCount() == 1) {
        CTelvaObj* pOnly = static_cast<CTelvaObj*>(m_selection.GetHead());
        if (pOnly->IsLine())
            return pOnly->HitTest(x, y, this, bHandles, pHandlePoint);
    }
    if (!bHandles) {
        const CRect& r = m_rcSelection;
        return x >= r.left && x < r.right && y >= r.top && y < r.bottom ? 1 : 0;
    }
    const int count = GetSelectionHandleCount();
    if (count == 0)
        return 0;
    // Measured once: the mapping makes a DC each time. The lowest number wins where handles of
    // a small selection overlap.
    const int d = GetHandleHalfSize();
    for (int n = 1; n <= count; ++n) {
        const CPoint p = GetSelectionHandle(n);
        if (!Contains(CRect(p.x - d, p.y - d, p.x + d, p.y + d), x, y))
            continue;
        // Hands back the handle's exact point, not the point that was hit, which may be up to d
        // units away.
        if (pHandlePoint)
            *pHandlePoint = p;
        return n;
    }
    return 0;
}

BOOL CTelvaView::IsCenterHandle(int nHandle) const
{
    // Only the rotate tool offers a centre; under the select tool handle 5 is an ordinary corner.
    if (GetCurrentTool() != kRotateTool)
        return FALSE;
    return nHandle == (m_nSelectionKind == kSelectionKindShapes ? 9 : 5);
}

HCURSOR CTelvaView::GetHandleCursor(int nHandle)
{
    const int nTool = GetCurrentTool();
    const int kind = m_nSelectionKind;
    if (nTool == kSelectTool) {
        if (kind == kSelectionKindMixed || kind == kSelectionKindMixedFixed)
            return LoadStandardCursor(IDC_ARROW);
        // Opposite handles share a cursor, so each pair is n and n + 4. The default covers 1 and
        // 5, the top left and bottom right corners.
        switch (nHandle) {
        case 2: case 6: return LoadStandardCursor(IDC_SIZENS);
        case 3: case 7: return LoadStandardCursor(IDC_SIZENESW);
        case 4: case 8: return LoadStandardCursor(IDC_SIZEWE);
        default: return LoadStandardCursor(IDC_SIZENWSE);
        }
    }
    if (nTool != kRotateTool || kind == kSelectionKindMixedFixed)
        return LoadStandardCursor(IDC_ARROW);
    // These kinds have four corner handles that all rotate, and number 5 is the centre. They must
    // be dealt with before the switch below, where 2 and 4 would mean skewing.
    if (kind == kSelectionKindFramed || kind == kSelectionKindMixed)
        return nHandle == 5 ? LoadStandardCursor(IDC_ARROW) : LoadProgramCursor(IDC_ROTATE);
    switch (nHandle) {
    case 9: return LoadStandardCursor(IDC_ARROW);
    case 2: case 6: return LoadProgramCursor(IDC_SKEW_HORZ);
    case 4: case 8: return LoadProgramCursor(IDC_SKEW_VERT);
    default: return LoadProgramCursor(IDC_ROTATE);
    }
}

// Laid out on the rectangle of the locked objects, not on m_rcSelection, so the marks stand round
// what was picked there.
CPoint CTelvaView::GetLockedMarkPoint(int nMark) const
{
    return EightHandlePoint(m_rcLocked, nMark);
}

// ---- Drawing ----------------------------------------------------------------------------------

void CTelvaView::DrawSelectionHandles(CDC* pDC, int nState)
{
    const int nTool = GetCurrentTool();
    if (m_selection.IsEmpty() || !m_bActive || (AreHandlesHidden() && nTool == kPolygonTool))
        return;
    if (m_selection.GetCount() == 1 && static_cast<CTelvaObj*>(m_selection.GetHead())->IsLine())
        return;   // a line draws its own tracker
    const int count = GetSelectionHandleCount();
    if (count == 0 || (nState != 1 && nState != 2))
        return;
    // Nine is the largest count GetSelectionHandleCount gives: shapes under the rotate tool.
    POINT points[9];
    for (int n = 1; n <= count; ++n)
        points[n - 1] = GetSelectionHandle(n);
    // The handles are in document units and DrawMark works in pixels, so they are converted here
    // in one call, before the DC's own mapping is dropped.
    DocToClientPoints(points, count);
    MapToPixels(pDC);
    CBrush cyan(RGB(0, 255, 255));
    CPen black(PS_SOLID, 0, RGB(0, 0, 0));
    CBrush* pOldBrush = pDC->SelectObject(&cyan);
    CPen* pOldPen = pDC->SelectObject(&black);
    for (int n = 1; n <= count; ++n)
        DrawMark(pDC, MarkOf(m_nSelectionKind, nTool, n), points[n - 1]);
    // The old brush and pen go back first: cyan and black are destroyed at the end of this
    // function, and a GDI object must not be deleted while a DC still has it selected.
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
    pDC->RestoreDC(-1);
}

void CTelvaView::DrawSelectionFrame(CDC* pDC, int nState)
{
    // The marks of the locked objects the user has picked: they can be seen, not transformed.
    if (m_lockedList.IsEmpty() || (AreHandlesHidden() && GetCurrentTool() == kPolygonTool))
        return;
    if (nState != 1 && nState != 2)
        return;
    POINT points[kLockedMarkCount];
    for (int n = 1; n <= kLockedMarkCount; ++n)
        points[n - 1] = GetLockedMarkPoint(n);
    DocToClientPoints(points, kLockedMarkCount);
    MapToPixels(pDC);
    CPen black(PS_SOLID, 0, RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&black);
    // A hollow brush keeps the inside of each padlock see-through, so the object below remains
    // visible.
    CGdiObject* pOldBrush = pDC->SelectStockObject(HOLLOW_BRUSH);
    for (const POINT& point : points)
        DrawLockedMark(pDC, point);
    pDC->SelectObject(pOldPen);
    if (pOldBrush)
        pDC->SelectObject(pOldBrush);
    pDC->RestoreDC(-1);
}

BOOL CTelvaView::ClientReachesBeyondPasteboard()
{
    CTelvaDoc* pDoc = GetDocument();
    if (!pDoc || !m_hWnd)
        return FALSE;
    CRect board = pDoc->GetPasteboardRect();
    DocToClientRect(board);
    // Normalised so that the comparisons below hold whichever way the mapping turns the axes.
    board.NormalizeRect();
    CRect client;
    GetClientRect(&client);
    // One side is enough. A board from 0 to 800 in a window from 0 to 1000 reaches beyond on the
    // right; edges that just meet don't count.
    return client.left < board.left || client.top < board.top || client.right > board.right ||
           client.bottom > board.bottom;
}

void CTelvaView::DrawOutsidePasteboard(CDC* pDC)
{
    CTelvaDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    CRect board = pDoc->GetPasteboardRect();
    DocToClientRect(board);
    board.NormalizeRect();
    CRect client;
    GetClientRect(&client);
    MapToPixels(pDC);
    CBrush grey(RGB(20, 20, 20));
    CBrush* pOldBrush = pDC->SelectObject(&grey);
    CGdiObject* pOldPen = pDC->SelectStockObject(NULL_PEN);
    pDC->FillRect(&board, &grey);
    // The strips overlap in the corners, since the side strips take the full height and the others
    // the full width. They share one solid colour, so painting a corner twice changes nothing.
    const CRect strips[] = {
        CRect(client.left, client.top, board.left, client.bottom),
        CRect(client.left, client.top, client.right, board.top),
        CRect(board.right, client.top, client.right, client.bottom),
        CRect(client.left, board.bottom, client.right, client.bottom),
    };
    // Each strip exists only where the client area reaches beyond that side.
    for (const CRect& strip : strips)
        if (strip.left < strip.right && strip.top < strip.bottom)
            pDC->FillRect(&strip, &grey);
    pDC->SelectObject(pOldBrush);
    if (pOldPen)
        pDC->SelectObject(pOldPen);
    pDC->RestoreDC(-1);
}

// ---- Tests on the selection -------------------------------------------------------------------

BOOL CTelvaView::SelectionIsComplex()
{
    return ObjectListWalk::Any(m_selection, [](CTelvaObj* pObj) { return pObj->IsComplex(); });
}

BOOL CTelvaView::SelectionHasSpecialFill()
{
    return ObjectListWalk::Any(m_selection, [](CTelvaObj* pObj) { return pObj->HasSpecialFill(); });
}

BOOL CTelvaView::ObjectWrapsText(CTelvaObj* pObj)
{
    CTelvaDoc* pDoc = GetDocument();
    if (!pObj || !pDoc)
        return FALSE;
    CRect bounds = pObj->m_rcBounds;
    bounds.NormalizeRect();
    CObList shown;
    pDoc->GetVisibleObjects(shown);
    // Compares bounding rectangles, not outlines. The intersection must have an area, so an object
    // ending at 100 and a frame starting at 100 don't count as overlapping.
    return ObjectListWalk::Any(shown, [&](CTelvaObj* pFrame) {
        if (!pFrame->IsStoryFrame())
            return FALSE;
        CRect frameBounds = pFrame->m_rcBounds;
        frameBounds.NormalizeRect();
        CRect common;
        return common.IntersectRect(&frameBounds, &bounds);
    });
}

BOOL CTelvaView::SelectionWrapsText()
{
    // The wrap mode is tested first because ObjectWrapsText collects the visible objects anew on
    // each call.
    return ObjectListWalk::Any(m_selection, [this](CTelvaObj* pObj) { return pObj->m_nWrapMode != 0 && ObjectWrapsText(pObj); });
}

BOOL CTelvaView::SelectionHasWrappedFrame()
{
    return ObjectListWalk::Any(m_selection, [this](CTelvaObj* pObj) { return pObj->IsStoryFrame() && pObj->HasLinkedFrames(this); });
}

BOOL CTelvaView::AreAllShown(const CObList& list)
{
    // Without a document this list stays empty, so a list with objects in it gives FALSE. An empty
    // list gives TRUE in either case.
    CObList shown;
    if (CTelvaDoc* pDoc = GetDocument())
        pDoc->GetVisibleObjects(shown);
    for (POSITION pos = list.GetHeadPosition(); pos;)
        if (!shown.Find(list.GetNext(pos)))
            return FALSE;
    return TRUE;
}
