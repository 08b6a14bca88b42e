/*
 * Gives a blend step its own storing, copying, bounds, tracker and hit tests on top of the general
 * curve. Subpaths arrive either through the array constructor or from an archive, and both ways
 * end in DropEmptySubpaths, so DrawTracker and Clone can use the subpath pointers without testing
 * them. The hit tests first compare against m_rcBounds and only then look at the geometry, so the
 * bounds must match the points; loading recomputes them, while the constructors keep the rectangle
 * they are given.
 */
#include "curves/CurveUE.h"

#include <algorithm>

#include "core/BezierSegment.h"
#include "curves/CurveSubpath.h"
#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "platform/gdi/mfc/DC.h"

IMPLEMENT_SERIAL(CCurveUE, CCurveCore, 1)

CCurveUE::CCurveUE() = default;

CCurveUE::CCurveUE(const CRect& bounds) : CCurveCore(bounds) {}

CCurveUE::CCurveUE(const CRect& bounds, CObArray& newSubpaths) : CCurveCore(bounds)
{
    // Append copies pointers only, and the next call deletes empty subpaths at once, so the caller
    // must not reach the records through its own array afterwards.
    subpaths.Append(newSubpaths);
    DropEmptySubpaths();
}

void CCurveUE::DropEmptySubpaths()
{
    // Runs backwards because RemoveAt shifts the later entries down, and those have already been
    // checked.
    for (INT_PTR i = subpaths.GetSize() - 1; i >= 0; --i) {
        auto* pSubpath = static_cast<CCurveSubpath*>(subpaths[i]);
        if (pSubpath == nullptr || pSubpath->GetSegmentCount() == 0) {
            delete pSubpath;
            subpaths.RemoveAt(i);
        }
    }
}

// The record: the filled base, the subpath array, then the two arrow styles, so that a stored
// step keeps the arrowheads it draws with.
void CCurveUE::Serialize(CArchive& ar)
{
    // Calls CDrawPenBrush directly, past CCurveCore, because the subpaths and arrows are written
    // here; loading must read in the same order.
    CDrawPenBrush::Serialize(ar);
    if (ar.IsStoring()) {
        // The count is stored as a WORD: 65535 subpaths still fit, but 65536 would be written as 0
        // and the reader would take the subpath data for arrow styles.
        if (subpaths.GetSize() > 0xFFFF)
            AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
        ar << static_cast<WORD>(subpaths.GetSize());
        WriteSubpaths(ar, subpaths);
        ar << beginArrow << endArrow;
        return;
    }
    FreeSubpaths(&subpaths);
    WORD count = 0;
    ar >> count;
    ReadSubpaths(ar, subpaths, count);
    ar >> beginArrow >> endArrow;
    // Empty subpaths go first, then the bounds are taken from the points that were read.
    DropEmptySubpaths();
    RecalcBounds();
}

void CCurveUE::RecalcBounds()
{
    BOOL bAny = FALSE;
    CRect box(0, 0, 0, 0);
    for (int i = 0; i < GetSubpathCount(); ++i) {
        const CCurveSubpath* pSubpath = GetSubpath(i);
        for (int s = 0; pSubpath && s < pSubpath->GetSegmentCount(); ++s) {
            const CBezierSegment* pSegment = pSubpath->GetSegment(s);
            for (const POINT& p : {pSegment->start, pSegment->control1, pSegment->control2, pSegment->end}) {
                // The first point seeds the box, so the origin never enters it: points (10,40) and
                // (30,5) give 10,5,30,40. With no point at all m_rcBounds stays as it was.
                if (!bAny) {
                    box.SetRect(p.x, p.y, p.x, p.y);
                    bAny = TRUE;
                    continue;
                }
                box.left = std::min(box.left, p.x);
                box.top = std::min(box.top, p.y);
                box.right = std::max(box.right, p.x);
                box.bottom = std::max(box.bottom, p.y);
            }
        }
    }
    if (bAny)
        m_rcBounds = box;
}

CTelvaObj* CCurveUE::Clone()
{
    auto* pCopy = new CCurveUE(m_rcBounds);
    CopyPenBrushTo(pCopy);
    pCopy->m_pDocument = m_pDocument;
    pCopy->beginArrow = beginArrow;
    pCopy->endArrow = endArrow;
    CopySubpaths(&pCopy->subpaths, &subpaths);
    // The copy starts with no selected nodes.
    for (int i = 0; i < pCopy->GetSubpathCount(); ++i)
        pCopy->GetSubpath(i)->selectedNodes.RemoveAll();
    return pCopy;
}

// A square at the first point of every subpath, in XOR, while the select or rotate tool is
// current.
void CCurveUE::DrawTracker(CDC* pDC, int /*nState*/, CObjectView* pView)
{
    const int nTool = CCurrentTool::Get();
    if (nTool != CCurrentTool::kSelectTool && nTool != CCurrentTool::kRotateTool)
        return;
    // Half the side of the square: three pixels converted to document units, or three units when
    // there is no view.
    CSize h(3, 3);
    if (pView)
        pView->ClientToDocSize(h);
    const int nSaved = pDC->SaveDC();
    pDC->SelectStockObject(HOLLOW_BRUSH);
    pDC->SelectStockObject(BLACK_PEN);
    // Drawing the same squares a second time with this mode restores the pixels, so the tracker is
    // removed by drawing it again.
    pDC->SetROP2(R2_NOTXORPEN);
    for (int i = 0; i < GetSubpathCount(); ++i) {
        const CBezierSegment* pFirst = GetSubpath(i)->GetFirstSegment();
        if (pFirst == nullptr)
            continue;
        const POINT p = pFirst->start;
        pDC->Rectangle(p.x - h.cx, p.y - h.cx, p.x + h.cx, p.y + h.cx);
    }
    pDC->RestoreDC(nSaved);
}

namespace {

// The rectangle's top-left corner when the rectangle meets the bounds (a point rectangle inside
// them counts); FALSE otherwise.
BOOL MeetsBounds(const CRect& rect, const CRect& objectBounds, CPoint& corner)
{
    CRect r = rect;
    r.NormalizeRect();
    CRect bounds = objectBounds;
    bounds.NormalizeRect();
    corner = r.TopLeft();
    CRect common;
    // IntersectRect fails for an empty rectangle, so a click of zero width needs the point test.
    // PtInRect leaves out the right and bottom edges: with bounds 0,0,100,50 the point (99,10)
    // counts and (100,10) does not.
    return common.IntersectRect(r, bounds) || (r.left == r.right && bounds.PtInRect(corner));
}

}  // namespace

// Tested at the rectangle's top-left corner: near the outline when unfilled, inside otherwise.
BOOL CCurveUE::Intersects(const CRect& rect, CObjectView* pView, int /*nFlag*/)
{
    CPoint corner;
    if (!MeetsBounds(rect, m_rcBounds, corner))
        return FALSE;
    if (m_fill.kind == FillRecord::kNone) {
        int nSubpath = 0;
        int nSegment = 0;
        return HitTestSegment(corner.x, corner.y, nSubpath, nSegment, pView);
    }
    return HitTestInterior(corner.x, corner.y, pView);
}

// Unlike Intersects, this tests the interior even when the step has no fill.
BOOL CCurveUE::HitTestShape(const CRect& rect, CObjectView* pView, int /*nFlag*/)
{
    CPoint corner;
    return MeetsBounds(rect, m_rcBounds, corner) && HitTestInterior(corner.x, corner.y, pView);
}
