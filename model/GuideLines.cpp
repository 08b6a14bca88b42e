/*
 * Keeps a list of vertical and horizontal guides, paints them across the visible area and lets one
 * be dragged. HitTest or AddGuide picks the current guide by index; OnDragStep then moves it, and
 * OnDragEnd keeps it, or removes it if it was dropped outside the view. During the drag the line
 * is drawn with an inverting raster operation in a DC held by the view, so each position is drawn
 * once to show it and once more to erase it.
 */
#include "model/GuideLines.h"

#include "model/TelvaDoc.h"
#include "model/ObjectView.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"

IMPLEMENT_SERIAL(CGuideLines, CObject, 1)

namespace {

constexpr UINT kGuideBytes = 8;
const COLORREF kGuideColour = RGB(0, 0, 255);

}  // namespace

CGuideLines::CGuideLines()
    : m_bActive(FALSE), m_nCurrent(-1), m_remembered{0, 0}, m_dragStart{0, 0}, m_bAddedForDrag(FALSE)
{
}

CGuideLines::~CGuideLines() = default;

void CGuideLines::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<DWORD>(m_guides.GetSize());
        for (INT_PTR i = 0; i < m_guides.GetSize(); ++i)
            ar << m_guides[i].vertical << m_guides[i].position;
        return;
    }
    DWORD count = 0;
    ar >> count;
    // Multiplied in 64 bits so that a damaged count can't wrap: 0x20000000 guides of 8 bytes make
    // 4 GB, which would be 0 in 32 bits. The check precedes SetSize, which allocates for the
    // count.
    ar.CheckAvailable(static_cast<ULONGLONG>(count) * kGuideBytes);
    m_guides.SetSize(count);
    for (DWORD i = 0; i < count; ++i)
        ar >> m_guides[i].vertical >> m_guides[i].position;
    m_bActive = FALSE;
    m_nCurrent = -1;
}

// Makes the new guide current, as a hit would, but marked as added, so that OnDragEnd counts
// dropping it outside the view as no change.
void CGuideLines::AddGuide(LONG bVertical, LONG position)
{
    m_guides.Add(GuideLine{bVertical, position});
    m_nCurrent = static_cast<int>(m_guides.GetSize() - 1);
    m_bActive = TRUE;
    m_bAddedForDrag = TRUE;
    m_dragStart = m_guides[m_nCurrent];
}

void CGuideLines::Offset(int dx, int dy)
{
    for (INT_PTR i = 0; i < m_guides.GetSize(); ++i)
        m_guides[i].position += m_guides[i].vertical ? dx : dy;
}

CRect CGuideLines::GetVisibleDocRect(CObjectView* pView)
{
    CRect visible;
    pView->GetViewClientRect(visible);
    pView->ClientToDocRect(visible);
    return visible;
}

void CGuideLines::DrawGuide(CDC* pDC, const GuideLine& guide, const CRect& visible)
{
    if (guide.vertical) {
        pDC->MoveTo(guide.position, visible.top);
        pDC->LineTo(guide.position, visible.bottom);
    } else {
        pDC->MoveTo(visible.left, guide.position);
        pDC->LineTo(visible.right, guide.position);
    }
}

void CGuideLines::Draw(CDC* pDC, CObjectView* pView)
{
    if (m_guides.GetSize() == 0)
        return;
    const CRect visible = GetVisibleDocRect(pView);
    CPen pen(PS_SOLID, 1, kGuideColour);
    CPen* oldPen = pDC->SelectObject(&pen);
    for (INT_PTR i = 0; i < m_guides.GetSize(); ++i)
        DrawGuide(pDC, m_guides[i], visible);
    pDC->SelectObject(oldPen);
}

void CGuideLines::DrawCurrent(CDC* pDC, CObjectView* pView)
{
    if (HasCurrent())
        DrawGuide(pDC, m_guides[m_nCurrent], GetVisibleDocRect(pView));
}

BOOL CGuideLines::HitTest(int x, int y, GuideLine* pGuide, CObjectView* pView)
{
    m_bActive = FALSE;
    if (m_guides.GetSize() == 0)
        return FALSE;
    const CRect visible = GetVisibleDocRect(pView);
    // Four client pixels in document units, so the catch range keeps its size on screen whatever
    // the view's scale.
    CSize tolerance(4, 4);
    pView->ClientToDocSize(tolerance);
    const int t = tolerance.cx;
    const CPoint point(x, y);
    for (INT_PTR i = 0; i < m_guides.GetSize(); ++i) {
        const GuideLine& guide = m_guides[i];
        CRect band = guide.vertical ? CRect(guide.position - t, visible.top, guide.position + t, visible.bottom)
                                    : CRect(visible.left, guide.position - t, visible.right, guide.position + t);
        // PtInRect needs ordered edges and leaves out the right and bottom ones: with t = 60, a
        // vertical guide at 1440 is hit from x = 1380 to 1499. Where bands overlap, the lowest
        // index wins.
        band.NormalizeRect();
        if (band.PtInRect(point)) {
            m_nCurrent = static_cast<int>(i);
            m_bActive = TRUE;
            m_bAddedForDrag = FALSE;
            m_dragStart = guide;
            if (pGuide)
                *pGuide = guide;
            break;
        }
    }
    return m_bActive;
}

void CGuideLines::EmptyHook(int /*a*/, int /*b*/, int /*c*/) {}

void CGuideLines::OnDragStep(CObjectView* pView, int x, int y)
{
    if (!HasCurrent())
        return;
    CPoint point(x, y);
    if (pView->IsSnapToGridOn())
        pView->SnapToGrid(point);
    // The first step only remembers the guide and shows it in the tracking DC; its position
    // changes from the second step on.
    if (pView->GetTrackMode() == 0) {
        m_remembered = m_guides[m_nCurrent];
        SetTracking(TRUE, pView);
        return;
    }
    // Erases the line at its old position, so it has to come before the position changes.
    DrawCurrent(pView->GetTrackDC(), pView);
    GuideLine& guide = m_guides[m_nCurrent];
    guide.position = guide.vertical ? point.x : point.y;
    DrawCurrent(pView->GetTrackDC(), pView);
}

void CGuideLines::SetTracking(BOOL bOn, CObjectView* pView)
{
    if (bOn) {
        pView->SetTrackMode(bOn);
        pView->SetTrackDC(pView->CreateClientDC());
        CDC* pDC = pView->GetTrackDC();
        pView->PrepareDC(pDC);
        pDC->SaveDC();
        pDC->SelectObject(pView->GetGuideTrackPen());
        pDC->SelectStockObject(NULL_BRUSH);
        // Drawing the same line twice in this mode restores the pixels, so no background has to be
        // saved.
        pDC->SetROP2(R2_NOTXORPEN);
        DrawCurrent(pDC, pView);
        return;
    }
    CDC* pDC = pView->GetTrackDC();
    if (pDC) {
        // Erases the last drag line. This must precede RestoreDC, which takes away the pen and
        // raster mode the erasing relies on.
        DrawCurrent(pDC, pView);
        pDC->RestoreDC(-1);
        delete pDC;
    }
    pView->SetTrackDC(nullptr);
    pView->SetTrackMode(0);
}

void CGuideLines::OnDragEnd(CObjectView* pView)
{
    if (pView->HasMouseCapture() && pView->GetTrackMode() != 0)
        SetTracking(FALSE, pView);
    if (!HasCurrent()) {
        pView->ReleaseMouseCapture();
        return;
    }
    const CRect visible = GetVisibleDocRect(pView);
    CSize pixel(1, 1);
    pView->ClientToDocSize(pixel);
    const int w = pixel.cx;
    // The line painted where the guide stood before the drag is still on screen, since the drag
    // erased only its own lines; a strip one pixel to either side of it is invalidated.
    const int p = m_remembered.position;
    pView->InvalidateTrackerRect(m_remembered.vertical ? CRect(p - w, visible.top, p + w, visible.bottom)
                                                       : CRect(visible.left, p - w, visible.right, p + w));
    const GuideLine guide = m_guides[m_nCurrent];
    // The comparison is strict: a guide dropped exactly on an edge of the visible area is removed.
    const BOOL survives = guide.vertical ? visible.left < guide.position && guide.position < visible.right
                                         : visible.top < guide.position && guide.position < visible.bottom;
    if (survives)
        RedrawGuide(m_nCurrent, pView);
    else
        m_guides.RemoveAt(m_nCurrent);
    // The guides are stored with the page, so a kept new guide, a moved one or a deleted one
    // changes the document.
    const BOOL changed = m_bAddedForDrag ? survives : (!survives || guide.position != m_dragStart.position);
    if (changed && pView->GetDocument())
        pView->GetDocument()->SetModifiedFlag(TRUE);
    m_bAddedForDrag = FALSE;
    if (!survives)
        m_nCurrent = -1;
    pView->ReleaseMouseCapture();
}

void CGuideLines::RedrawGuide(int nIndex, CObjectView* pView)
{
    if (nIndex < 0 || nIndex >= m_guides.GetSize())
        return;
    CDC* pDC = pView->CreateClientDC();
    pView->PrepareDC(pDC);
    // Width 0 gives a line one pixel wide under any mapping.
    CPen pen(PS_SOLID, 0, kGuideColour);
    CPen* oldPen = pDC->SelectObject(&pen);
    DrawGuide(pDC, m_guides[nIndex], GetVisibleDocRect(pView));
    pDC->SelectObject(oldPen);
    delete pDC;
}
