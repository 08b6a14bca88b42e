// Drawing of an artistic text that is not typed into: its contours flattened into polygons,
// filled with the object's fill in one poly-polygon (so that the counters of letters stay holes)
// and stroked with its outline; its passive effects behind or in front of it, or an extrusion's
// front face in its place; the wireframe, the drag feedback and the distortion tracker.
#include <algorithm>
#include <vector>

#include "model/CurrentTool.h"
#include "model/DrawingDefaults.h"
#include "model/Effects.h"
#include "model/FillBrushScope.h"
#include "model/FillEnvironment.h"
#include "model/ObjectView.h"
#include "model/PassiveEffects.h"
#include "model/PolyPolygonRecord.h"
#include "model/PolygonRecord.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Palette.h"
#include "platform/gdi/mfc/Pen.h"
#include "text/artistic/ArtisticTextBlock.h"
#include "text/artistic/GlyphOutline.h"

namespace {

// Flattening steps in device pixels: Normal View, and the faster Wireframe and Draft Views.
constexpr int kArtisticNormalStepPixels = 1;
constexpr int kArtisticDraftStepPixels = 3;

// The polylines of one drawing as GDI takes them: all points in one array, a count each.
struct ArtisticPolyPolygon {
    std::vector<POINT> points;
    std::vector<INT> counts;

    explicit ArtisticPolyPolygon(const CPtrArray& polylines)
    {
        for (INT_PTR i = 0; i < polylines.GetSize(); ++i) {
            const PolygonRecord& p = *static_cast<const PolygonRecord*>(polylines[i]);
            points.insert(points.end(), p.points, p.points + p.pointCount);
            counts.push_back(p.pointCount);
        }
    }
};

void StrokeArtisticPolylines(CDC* pDC, const ArtisticPolyPolygon& polygons)
{
    if (polygons.counts.size() == 1) {
        pDC->Polyline(polygons.points.data(), polygons.counts[0]);
        return;
    }
    const std::vector<DWORD> counts(polygons.counts.begin(), polygons.counts.end());
    pDC->PolyPolyline(polygons.points.data(), counts.data(), static_cast<int>(counts.size()));
}

// A solid pen selected for the scope: the outline's width and colour, or a black hairline.
class ArtisticPenScope {
public:
    ArtisticPenScope(CDC* pDC, int width, COLORREF colour) : m_pDC(pDC), m_pen(PS_SOLID, width, colour)
    {
        m_pOld = pDC->SelectObject(&m_pen);
    }
    ~ArtisticPenScope() { m_pDC->SelectObject(m_pOld); }
    ArtisticPenScope(const ArtisticPenScope&) = delete;
    ArtisticPenScope& operator=(const ArtisticPenScope&) = delete;

private:
    CDC* m_pDC;
    CPen m_pen;
    CPen* m_pOld;
};

// The polylines of the text for one drawing, freed with it.
class ArtisticFlatGlyphs {
public:
    ArtisticFlatGlyphs(const CArtisticTextBlock& text, int nStep) { text.FlattenGlyphs(m_polylines, nStep); }
    ~ArtisticFlatGlyphs() { CArtisticTextBlock::FreePolylines(m_polylines); }
    ArtisticFlatGlyphs(const ArtisticFlatGlyphs&) = delete;
    ArtisticFlatGlyphs& operator=(const ArtisticFlatGlyphs&) = delete;
    const CPtrArray& Get() const { return m_polylines; }

private:
    CPtrArray m_polylines;
};

}  // namespace

// ---- Drawing ------------------------------------------------------------------------------------

void CArtisticTextBlock::Draw(CDC* pDC, CObjectView* pView)
{
    if (pView && pView->GetTrackMode() != 0) {
        DrawWireframe(pDC, pView);
        return;
    }
    // While the edit-text tool types into it, the text is painted as the editor shows it.
    if (m_pEditState && CCurrentTool::Get() == CCurrentTool::kEditTextTool) {
        DrawGlyphs(pView, pDC);
        return;
    }
    if (m_strText.IsEmpty())
        return;
    // A printed page shows no paragraph signs.
    const BOOL printing = pDC->IsPrinting() && pView;
    const BOOL signs = printing && pView->IsShowingParagraphSign();
    if (signs)
        pView->SetShowParagraphSign(FALSE);
    DrawWithEffects(pDC, pView);
    if (signs)
        pView->SetShowParagraphSign(TRUE);
}

void CArtisticTextBlock::DrawWithEffects(CDC* pDC, CObjectView* pView)
{
    if (pView && !pDC->IsPrinting() && pView->GetViewMode() == 1) {
        DrawSimple(pDC, pView);
        return;
    }
    const BOOL effectsOnTop = !m_pPassiveEffects || m_pPassiveEffects->AreAllDrawnOnTop();
    if (!effectsOnTop)
        m_pPassiveEffects->Draw(pDC, pView);
    if (!m_pPassiveEffects || !m_pPassiveEffects->HasFrontFace()) {
        if (!m_pPassiveEffects && m_fill.kind == FillRecord::kNone) {
            if (m_outline.GetDashKind() == OutlineRecord::kDashNone)
                return;
            const ArtisticPenScope pen(pDC, m_outline.width, GetPaletteColor(m_outline.colour));
            DrawShape(pDC, pView);
            return;
        }
        if (NeedsSpecialFill(pDC, pView)) {
            FillGlyphOutlines(pDC, pView);
        } else {
            CFillBrushScope brush(this, pDC, pView);
            FillGlyphOutlines(pDC, pView);
        }
    } else {
        DrawFrontFace(pDC, pView, m_pPassiveEffects);
    }
    if (m_pPassiveEffects && effectsOnTop)
        m_pPassiveEffects->Draw(pDC, pView);
}

int CArtisticTextBlock::GetDrawStep(CDC* pDC, CObjectView* pView)
{
    if (pView && (pView->IsRenderingExport() || pDC->IsPrinting()))
        return std::max(pView->GetHandleSize(), 1);
    const BOOL draft = pView && pView->GetViewMode() != 0;
    const int pixels = draft ? kArtisticDraftStepPixels : kArtisticNormalStepPixels;
    CSize length(pixels, pixels);
    pDC->DPtoLP(&length);
    return std::max<int>(length.cx, 1);
}

void CArtisticTextBlock::FillGlyphOutlines(CDC* pDC, CObjectView* pView)
{
    if (m_glyphs.GetSize() == 0)
        return;
    const ArtisticFlatGlyphs flat(*this, GetDrawStep(pDC, pView));
    if (flat.Get().GetSize() == 0)
        return;
    ArtisticPolyPolygon polygons(flat.Get());
    if (NeedsSpecialFill(pDC, pView)) {
        // The renderer converts the points in place: a copy of them goes to it.
        std::vector<POINT> points = polygons.points;
        std::vector<INT> counts = polygons.counts;
        PolyPolygonRecord record;
        record.pointCount = static_cast<LONG>(points.size());
        record.points = points.data();
        record.polyCounts = counts.data();
        record.polygonCount = static_cast<LONG>(counts.size());
        FillPolygon(pDC, pView, &record, 1.0, nullptr);
    } else {
        CGdiObject* pOldPen = pDC->SelectStockObject(NULL_PEN);
        if (polygons.counts.size() == 1)
            pDC->Polygon(polygons.points.data(), polygons.counts[0]);
        else
            pDC->PolyPolygon(polygons.points.data(), polygons.counts.data(),
                             static_cast<int>(polygons.counts.size()));
        if (pOldPen)
            pDC->SelectObject(pOldPen);
    }
    if (m_outline.GetDashKind() == OutlineRecord::kDashNone)
        return;
    const ArtisticPenScope pen(pDC, m_outline.width, GetPaletteColor(m_outline.colour));
    StrokeArtisticPolylines(pDC, polygons);
}

void CArtisticTextBlock::DrawShape(CDC* pDC, CObjectView* pView)
{
    if (m_glyphs.GetSize() == 0)
        return;
    const ArtisticFlatGlyphs flat(*this, GetDrawStep(pDC, pView));
    for (INT_PTR i = 0; i < flat.Get().GetSize(); ++i) {
        const PolygonRecord& p = *static_cast<const PolygonRecord*>(flat.Get()[i]);
        pDC->Polyline(p.points, p.pointCount);
    }
}

void CArtisticTextBlock::DrawWireframe(CDC* pDC, CObjectView* pView)
{
    const int tool = CCurrentTool::Get();
    if (m_pPassiveEffects && tool != CCurrentTool::kShapeTool) {
        m_pPassiveEffects->DrawWireframe(pDC, pView);
        if (m_pPassiveEffects->HasFrontFace())
            return;
    }
    // The passive effects' wireframe is drawn once: a second pass would erase the first in the
    // XOR feedback.
    if (tool == CCurrentTool::kSelectTool)
        pDC->Rectangle(m_rcBounds);
    else if (tool == CCurrentTool::kShapeTool && m_pDistortion && m_pDistortion->GetCount() > 0)
        m_pDistortion->DrawWireframe(pDC, pView);
}

void CArtisticTextBlock::DrawSimple(CDC* pDC, CObjectView* pView)
{
    if (m_pPassiveEffects) {
        m_pPassiveEffects->Draw(pDC, pView);
        if (m_pPassiveEffects->HasFrontFace())
            return;
    }
    const ArtisticPenScope pen(pDC, 0, RGB(0, 0, 0));
    CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
    DrawShape(pDC, pView);
    if (pOldBrush)
        pDC->SelectObject(pOldBrush);
}

void CArtisticTextBlock::DrawTracker(CDC* pDC, int nState, CObjectView* pView)
{
    if (m_pDistortion && m_pDistortion->GetCount() > 0 && CCurrentTool::Get() == CCurrentTool::kShapeTool)
        m_pDistortion->DrawTracker(pDC, nState, pView);
}

// ---- Drawing one glyph --------------------------------------------------------------------------

void CArtisticTextBlock::DrawGlyphOutline(CObjectView* /*pView*/, CDC* pDC, int nGlyph, int nSteps) const
{
    if (!IsGlyphDrawn(nGlyph))
        return;
    const CGlyphOutline& glyph = *GetGlyph(nGlyph);
    std::vector<INT> counts;
    int total = 0;
    for (LONG c = 0; c < glyph.m_nContourCount; ++c) {
        counts.push_back(CountFlatPoints(glyph.m_pContours[c], nSteps));
        total += counts.back();
    }
    std::vector<POINT> points(static_cast<size_t>(total));
    int at = 0;
    for (LONG c = 0; c < glyph.m_nContourCount; ++c)
        at = FlattenContour(glyph.m_pContours[c], points.data(), at, nSteps);
    if (counts.size() == 1)
        pDC->Polygon(points.data(), counts[0]);
    else
        pDC->PolyPolygon(points.data(), counts.data(), static_cast<int>(counts.size()));
}

CPalette* CArtisticTextBlock::SelectAppPalette(CDC* pDC)
{
    CPalette* pPalette = DrawingDefaults::PaletteDevice() ? GetMainFramePalette() : nullptr;
    if (!pPalette)
        return nullptr;
    CPalette* pOld = pDC->SelectPalette(pPalette, FALSE);
    pDC->RealizePalette();
    return pOld;
}
