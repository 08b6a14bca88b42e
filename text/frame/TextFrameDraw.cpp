// The text frame on a DC: its box by view state (normal, edited, wireframe, dragged), the grey
// guide of a frame with neither fill nor outline, the thin outline and white erase that
// composition and typing use around a frame they redraw, and the text drawn above the box.
#include <algorithm>
#include <cstdlib>

#include "text/frame/TextFrame.h"

#include "platform/mfc/ByteArray.h"
#include "platform/win/Arithmetic.h"
#include "curves/ShapeCurve.h"
#include "model/CurrentTool.h"
#include "model/DrawingDefaults.h"
#include "model/FillBrushScope.h"
#include "model/ObjectView.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "shapes/SelectionScope.h"
#include "text/frame/Story.h"

namespace {

// The grey of a frame guide, and of a frame without outline in an edited wireframe view.
constexpr COLORREF kFrameGuideColour = RGB(204, 204, 204);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
// Outlines from this width up are filled by the outline renderer.
constexpr LONG kFrameThickOutline = 40;
// The overflow mark: a box of this many device pixels in red, at the frame's bottom right.
constexpr int kOverflowMarkPixels = 9;
constexpr COLORREF kOverflowMarkColour = RGB(255, 0, 0);

CShapeCurve* FrameShapeCurve(CObject* pShape)
{
    if (pShape == nullptr || !pShape->IsKindOf(RUNTIME_CLASS(CShapeCurve)))
        return nullptr;
    return static_cast<CShapeCurve*>(pShape);
}

// Paper and exported pictures show neither guides nor paragraph marks.
BOOL IsOutputDrawing(CDC* pDC, CObjectView* pView)
{
    return pDC->IsPrinting() || (pView != nullptr && pView->IsRenderingExport());
}

// Restores the view's show-paragraph-sign flag when the text has been drawn.
class CParagraphSignScope {
public:
    CParagraphSignScope(CObjectView* pView, BOOL bHide) : m_pView(pView)
    {
        if (m_pView == nullptr)
            return;
        m_bShown = m_pView->IsShowingParagraphSign();
        if (bHide)
            m_pView->SetShowParagraphSign(FALSE);
    }
    ~CParagraphSignScope()
    {
        if (m_pView != nullptr)
            m_pView->SetShowParagraphSign(m_bShown);
    }
    CParagraphSignScope(const CParagraphSignScope&) = delete;
    CParagraphSignScope& operator=(const CParagraphSignScope&) = delete;

private:
    CObjectView* m_pView;
    BOOL m_bShown = FALSE;
};

}  // namespace

void CTextFrame::Draw(CDC* pDC, CObjectView* pView)
{
    if (pView != nullptr && pView->GetTrackMode() != 0) {
        DrawWireframe(pDC, pView);
        return;
    }
    DrawFrame(pDC, pView);
    if (storyId <= 0)
        return;
    {
        CParagraphSignScope marks(pView, IsOutputDrawing(pDC, pView));
        const int oldMode = pDC->SetBkMode(TRANSPARENT);
        DrawText(pDC, pView);
        pDC->SetBkMode(oldMode);
    }
    if (ShowsOverflowMark() && !IsOutputDrawing(pDC, pView))
        DrawOverflowMark(pDC, pView);
}

BOOL CTextFrame::IsEditedIn(CObjectView* pView) const
{
    if (pView == nullptr || editState == nullptr || CCurrentTool::Get() != CCurrentTool::kEditTextTool)
        return FALSE;
    const CObList& selection = pView->GetSelection();
    return selection.GetCount() == 1 && selection.GetHead() == this;
}

void CTextFrame::DrawFrame(CDC* pDC, CObjectView* pView)
{
    if (pView != nullptr && pView->GetViewMode() == 1) {
        DrawWireframeMode(pDC, pView);
        return;
    }
    CShapeCurve* pShape = FrameShapeCurve(frameShape);
    if (IsEditedIn(pView)) {
        // While edited the frame is a white box whatever its fill and outline.
        CPen pen(PS_SOLID, 1, kBlack);
        CBrush brush(kWhite);
        CSelectionScope pens(pDC, pDC->SelectObject(&pen));
        CSelectionScope brushes(pDC, pDC->SelectObject(&brush));
        if (pShape != nullptr) {
            pShape->FillFlattened(pDC);
        } else {
            CRect text;
            GetTextRect(text);
            pDC->Rectangle(text);
        }
        return;
    }
    if (m_fill.kind == FillRecord::kNone) {
        if (m_outline.GetDashKind() == OutlineRecord::kDashNone) {
            if (IsOutputDrawing(pDC, pView))
                return;
            CPen pen(PS_SOLID, 1, kFrameGuideColour);
            CSelectionScope pens(pDC, pDC->SelectObject(&pen));
            DrawFrameGuide(pDC, pView);
            return;
        }
        const COLORREF colour = GetPaletteColor(m_outline.colour);
        if (m_outline.width < kFrameThickOutline) {
            CPen pen(PS_SOLID, m_outline.width, colour);
            CSelectionScope pens(pDC, pDC->SelectObject(&pen));
            DrawShape(pDC, pView);
        } else {
            CBrush brush(colour);
            CPen pen(PS_SOLID, 0, colour);
            CSelectionScope brushes(pDC, pDC->SelectObject(&brush));
            CSelectionScope pens(pDC, pDC->SelectObject(&pen));
            DrawShape(pDC, pView);
        }
        return;
    }
    if (NeedsSpecialFill(pDC, pView)) {
        DrawFilledFrame(pDC, pView);
        return;
    }
    CFillBrushScope brush(this, pDC, pView);
    DrawFilledFrame(pDC, pView);
}

void CTextFrame::DrawFrameGuide(CDC* pDC, CObjectView* /*pView*/)
{
    if (!DrawingDefaults::ShowTextFrameOutline())
        return;
    CArray<CPoint, CPoint> points;
    CByteArray flags;
    const int count = GetStrokePoints(points, flags, GetStrokeTolerance(pDC));
    if (count > 0)
        pDC->Polyline(points.GetData(), count);
}

void CTextFrame::DrawWireframe(CDC* pDC, CObjectView* pView)
{
    if (CShapeCurve* pShape = FrameShapeCurve(frameShape)) {
        pShape->DrawTracker(pDC, pView);
        return;
    }
    pDC->MoveTo(corners[0]);
    for (int n = 1; n <= 4; ++n)
        pDC->LineTo(corners[n % 4]);
}

void CTextFrame::DrawWireframeMode(CDC* pDC, CObjectView* pView)
{
    if (pView != nullptr && pView->IsTextEditing()) {
        const BOOL noOutline = m_outline.GetDashKind() == OutlineRecord::kDashNone;
        CPen pen(PS_SOLID, 0, noOutline ? kFrameGuideColour : kBlack);
        CBrush brush(kWhite);
        CSelectionScope pens(pDC, pDC->SelectObject(&pen));
        CSelectionScope brushes(pDC, pDC->SelectObject(&brush));
        if (CShapeCurve* pShape = FrameShapeCurve(frameShape))
            pShape->FillFlattened(pDC);
        else
            pDC->Polygon(corners, 4);
        return;
    }
    CPen pen(PS_SOLID, 0, kBlack);
    CSelectionScope pens(pDC, pDC->SelectObject(&pen));
    CSelectionScope brushes(pDC, pDC->SelectStockObject(HOLLOW_BRUSH));
    DrawWireframe(pDC, pView);
}

void CTextFrame::DrawFrameOutline(CDC* pDC)
{
    CPen pen(PS_SOLID, 1, kBlack);
    CSelectionScope pens(pDC, pDC->SelectObject(&pen));
    CSelectionScope brushes(pDC, pDC->SelectStockObject(HOLLOW_BRUSH));
    if (CShapeCurve* pShape = FrameShapeCurve(frameShape)) {
        pShape->DrawClosedOutline(pDC);
        return;
    }
    CRect text;
    GetTextRect(text);
    pDC->Rectangle(text);
}

void CTextFrame::EraseFrame(CDC* pDC, CObjectView* /*pView*/)
{
    CBrush brush(kWhite);
    CSelectionScope brushes(pDC, pDC->SelectObject(&brush));
    CSelectionScope pens(pDC, pDC->SelectStockObject(NULL_PEN));
    if (CShapeCurve* pShape = FrameShapeCurve(frameShape)) {
        pShape->FillFlattened(pDC);
        return;
    }
    const POINT ring[5] = {corners[0], corners[1], corners[2], corners[3], corners[0]};
    pDC->Polygon(ring, 5);
}

BOOL CTextFrame::ShowsOverflowMark() const
{
    // The chain's last frame, with text left beyond it that no frame shows.
    return HasOverflowText();
}

void CTextFrame::DrawOverflowMark(CDC* pDC, CObjectView* /*pView*/)
{
    // A box with a plus inside it, of a fixed size on the screen, inside the frame's bottom
    // right corner (the bottom edge's end; turned frames keep it at that corner).
    const int size = std::max(1, MulDiv(kOverflowMarkPixels, std::abs(pDC->GetWindowExt().cx),
                                        std::max(1, std::abs(pDC->GetViewportExt().cx))));
    const CPoint corner = corners[2];
    const CRect box(corner.x - size, corner.y - size, corner.x, corner.y);
    CPen pen(PS_SOLID, 0, kOverflowMarkColour);
    CBrush brush(kWhite);
    CSelectionScope pens(pDC, pDC->SelectObject(&pen));
    CSelectionScope brushes(pDC, pDC->SelectObject(&brush));
    pDC->Rectangle(box);
    const int quarter = size / 4;
    const CPoint centre = box.CenterPoint();
    pDC->MoveTo(box.left + quarter, centre.y);
    pDC->LineTo(box.right - quarter, centre.y);
    pDC->MoveTo(centre.x, box.top + quarter);
    pDC->LineTo(centre.x, box.bottom - quarter);
}
