// Text on a path drawn, its handles (the start mark while the text is edited, the curve's
// otherwise), its hit tests and cursors.
#include "text/artistic/TextOnCurve.h"

#include "curves/DrawBezier.h"
#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowApi.h"
#include "text/artistic/ArtisticTextBlock.h"

// A null view counts as not editing, so code behind a true answer may use pView untested, as
// GetHandleCursor, OnMouseMove and EndDrag do.
BOOL CTextOnCurve::IsViewEditingText(CObjectView* pView)
{
    return pView != nullptr && pView->IsTextEditing();
}

int CTextOnCurve::GetStartMarkHalf(CObjectView* pView)
{
    // The view turns the pixels into document units, so the mark keeps its size on screen at any
    // zoom. Without a view the plain 4 comes back. Only cx is used, for both directions.
    CSize size(kStartMarkPixels, kStartMarkPixels);
    if (pView)
        pView->ClientToDocSize(size);
    return size.cx;
}

// ---- Drawing -----------------------------------------------------------------------------------

void CTextOnCurve::Draw(CDC* pDC, CObjectView* pView)
{
    // The path goes first so that the glyphs are painted over it. A hidden path is only left
    // undrawn; the text still stands on it.
    if (m_pCurve && IsPathShown())
        m_pCurve->Draw(pDC, pView);
    if (m_pText)
        m_pText->Draw(pDC, pView);
}

void CTextOnCurve::DrawWireframe(CDC* pDC, CObjectView* pView)
{
    // Exactly one part is outlined, and the curve even while the path is hidden, unlike in Draw.
    // The cast gives both arms of the conditional one common type.
    CTelvaObj* pPart = IsViewEditingText(pView) ? static_cast<CTelvaObj*>(m_pText) : m_pCurve;
    if (pPart)
        pPart->DrawWireframe(pDC, pView);
}

void CTextOnCurve::DrawStartMark(CDC* pDC, CObjectView* pView)
{
    if (IsViewEditingText(pView))
        DrawStartMarkOn(pDC, pView);
}

void CTextOnCurve::DrawStartMarkOn(CDC* pDC, CObjectView* pView)
{
    // This must come before GetStartPoint, as the stored start may not fit the curve. It can
    // change m_placement, so drawing is not read-only here.
    ValidateStartPosition();
    if (!pDC || !GetPathSubpath())
        return;
    const CPoint start = GetStartPoint();
    const int h = GetStartMarkHalf(pView);
    CBrush brush;
    brush.CreateSolidBrush(RGB(255, 255, 0));
    // Width 0 gives a GDI pen one pixel wide whatever the mapping, so zooming does not thicken the
    // frame.
    CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    CPen* pOldPen = pDC->SelectObject(&pen);
    // With the start at (100, 100) and h = 4 the corners are (96, 96) and (104, 104), the same as
    // in GetHandleRect, so the square seen is the square that can be grabbed.
    pDC->Rectangle(start.x - h, start.y - h, start.x + h, start.y + h);
    // The old objects go back before brush and pen are destroyed at the end of the scope; GDI
    // objects must not be deleted while selected into a DC.
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

void CTextOnCurve::DrawTracker(CDC* pDC, int nState, CObjectView* pView)
{
    // The start mark appears even when the path is hidden, since it belongs to editing the text;
    // the curve's own tracker needs a shown path.
    if (IsViewEditingText(pView)) {
        DrawStartMarkOn(pDC, pView);
        if (m_pText)
            m_pText->DrawTracker(pDC, nState, pView);
        return;
    }
    if (m_pCurve && IsPathShown())
        m_pCurve->DrawTracker(pDC, nState, pView);
}

// ---- Handles -----------------------------------------------------------------------------------

int CTextOnCurve::GetHandleCount(CObjectView* pView) const
{
    if (IsViewEditingText(pView))
        return 1;
    return m_pCurve ? m_pCurve->GetHandleCount(pView) : 0;
}

CPoint CTextOnCurve::GetHandle(int nHandle, CObjectView* pView) const
{
    // While the text is edited nHandle plays no part, as the start is the only handle.
    if (IsViewEditingText(pView) || !m_pCurve)
        return GetStartPoint();
    return m_pCurve->GetHandle(nHandle, pView);
}

CRect CTextOnCurve::GetHandleRect(int nHandle, CObjectView* pView) const
{
    if (IsViewEditingText(pView) || !m_pCurve) {
        const CPoint start = GetStartPoint();
        const int h = GetStartMarkHalf(pView);
        return CRect(start.x - h, start.y - h, start.x + h, start.y + h);
    }
    // The qualified name calls the CTelvaObj version directly, bypassing any override in the
    // curve's class.
    return m_pCurve->CTelvaObj::GetHandleRect(nHandle, pView);
}

// Handles count from 1, so 0 is free to mean no hit, and where rectangles overlap the lowest
// number wins. Outside text editing this searches the curve's handles, not the start mark.
int CTextOnCurve::GetStartHandleAt(int x, int y, CObjectView* pView) const
{
    const int count = GetHandleCount(pView);
    for (int n = 1; n <= count; ++n)
        if (GetHandleRect(n, pView).PtInRect(CPoint(x, y)))
            return n;
    return 0;
}

// ---- Hit tests and cursors -------------------------------------------------------------------

int CTextOnCurve::HitTest(int x, int y, CObjectView* pView, BOOL bSelected, CPoint* pHandlePoint)
{
    // The mark is tried before the text, so it can be grabbed where it covers a glyph. A hit on it
    // returns 1 and leaves pHandlePoint unwritten.
    if (IsViewEditingText(pView)) {
        if (const int nHandle = GetStartHandleAt(x, y, pView))
            return nHandle;
        return m_pText ? m_pText->HitTest(x, y, pView, bSelected, pHandlePoint) : 0;
    }
    // Outside text editing only the shape tool can hit something here; with other tools the answer
    // is 0.
    if (CCurrentTool::Get() == CCurrentTool::kShapeTool && m_pCurve)
        return m_pCurve->HitTest(x, y, pView, bSelected, pHandlePoint);
    return 0;
}

BOOL CTextOnCurve::Intersects(const CRect& rect, CObjectView* pView, int nFlag)
{
    // One part touching the rectangle is enough. The curve counts even while the path is hidden.
    if (m_pText && m_pText->Intersects(rect, pView, nFlag))
        return TRUE;
    return m_pCurve ? m_pCurve->Intersects(rect, pView, nFlag) : FALSE;
}

BOOL CTextOnCurve::HitTestShape(const CRect& rect, CObjectView* pView, int nFlag)
{
    if (m_pText && m_pText->HitTestShape(rect, pView, nFlag))
        return TRUE;
    return m_pCurve ? m_pCurve->HitTestShape(rect, pView, nFlag) : FALSE;
}

HCURSOR CTextOnCurve::GetHandleCursor(int nHandle, CObjectView* pView)
{
    if (!IsViewEditingText(pView))
        return m_pCurve ? m_pCurve->GetHandleCursor(nHandle, pView) : CTelvaObj::GetHandleCursor(nHandle, pView);
    // During a drag the cross stays whatever nHandle says, because the pointer may leave the mark
    // while the mark keeps to the path.
    if (IsDraggingStart())
        return pView->LoadStandardCursor(IDC_CROSS);
    return m_pText ? m_pText->GetHandleCursor(nHandle, pView) : CTelvaObj::GetHandleCursor(nHandle, pView);
}

BOOL CTextOnCurve::SetHandleCursor(CObjectView* pView, int x, int y)
{
    // Handles are tested before the bounds, since a handle can lie inside them and would otherwise
    // get the move cursor. TRUE is returned even without a view, when no cursor is set.
    if (GetStartHandleAt(x, y, pView)) {
        if (pView)
            ::SetCursor(pView->LoadStandardCursor(IDC_ARROW));
        return TRUE;
    }
    if (m_rcBounds.PtInRect(CPoint(x, y))) {
        if (pView)
            pView->SetCursorResource(kCursorMove);
        return TRUE;
    }
    return FALSE;
}
