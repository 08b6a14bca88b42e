// A repaint passes over objects wholly under later objects' fills: the view it paints must show
// exactly what drawing every object in turn shows, at several zooms, over a stack of overlapping
// shapes of every kind that can hide others or cannot.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "app/TelvaApp.h"
#include "commands/TelvaView.h"
#include "core/OutlineRecord.h"
#include "model/DrawnExtent.h"
#include "model/HiddenObjects.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/ClientDC.h"
#include "shapes/DrawEllipseCurve.h"
#include "shapes/DrawRectCurve.h"
#include "tests/model/ViewTestSupport.h"

namespace hidden_objects_paint_tests {

namespace {

constexpr int kClientWidth = 360;
constexpr int kClientHeight = 280;

LONG HiddenPaintBetween(std::mt19937& random, LONG low, LONG high)
{
    return low + static_cast<LONG>(random() % static_cast<std::mt19937::result_type>(high - low + 1));
}

// Shapes of 200 to 2,000 twips over the page's first 4 x 4 inches: rectangles sharp and
// rounded, turned ones, whole ellipses and pies, filled solid, hatched or not at all, with
// outlines of 0 to 60 twips.
std::vector<CTelvaObj*> MakeHiddenPaintShapes(const CPoint& origin, int count)
{
    std::mt19937 random(4949);
    std::vector<CTelvaObj*> shapes;
    for (int i = 0; i < count; ++i) {
        const LONG width = HiddenPaintBetween(random, 200, 2000), height = HiddenPaintBetween(random, 200, 2000);
        const LONG left = HiddenPaintBetween(random, -500, 5760 - width);
        const LONG top = HiddenPaintBetween(random, -500, 5760 - height);
        const CRect place(origin.x + left, origin.y + top, origin.x + left + width, origin.y + top + height);
        const int kind = static_cast<int>(random() % 8);
        CDrawPenBrush* shape = nullptr;
        if (kind < 4) {
            auto* rect = new CDrawRectCurve(place);
            rect->SetCornersFromBounds();
            if (kind == 1)
                rect->m_roundness = 0.5;
            if (kind == 2) {
                // Turned a little: its corners no longer stand square.
                rect->m_corners[0].x += width / 5;
                rect->m_corners[2].x -= width / 5;
            }
            shape = rect;
        } else {
            auto* ellipse = new CDrawEllipseCurve(place);
            ellipse->SetCornersFromBounds();
            if (kind == 7) {
                ellipse->m_kind = CDrawEllipseCurve::ELLIPSE_PIE;
                ellipse->m_arcStart = ArcEnd{0, 0.0};
                ellipse->m_arcEnd = ArcEnd{2, 0.5};
            }
            shape = ellipse;
        }
        const int fill = static_cast<int>(random() % 6);
        shape->m_fill.kind = fill == 0 ? FillRecord::kNone : fill == 1 ? FillRecord::kHatch : FillRecord::kSolid;
        shape->m_fill.subKind = HS_DIAGCROSS;
        shape->m_fill.colour = RGB(random() & 0xFF, random() & 0xFF, random() & 0xFF);
        shape->m_fill.secondColour = RGB(random() & 0xFF, random() & 0xFF, random() & 0xFF);
        OutlineRecord outline;
        outline.style = OutlineRecord::kGeometric;
        outline.width = static_cast<LONG>(random() % 4) * 20;
        outline.colour = RGB(random() & 0xFF, random() & 0xFF, random() & 0xFF);
        shape->SetPen(outline);
        shape->RecalcBounds();
        shapes.push_back(shape);
    }
    return shapes;
}

// A small solid square centred at `centre`, 200 twips a side.
CTelvaObj* MakeHiddenPaintSquare(const CPoint& centre, COLORREF colour)
{
    auto* square = new CDrawRectCurve(CRect(centre.x - 100, centre.y - 100, centre.x + 100, centre.y + 100));
    square->SetCornersFromBounds();
    square->m_fill.kind = FillRecord::kSolid;
    square->m_fill.colour = colour;
    OutlineRecord outline;
    outline.width = 0;
    square->SetPen(outline);
    square->RecalcBounds();
    return square;
}

CDrawEllipseCurve* MakeHiddenPaintDisc(const CPoint& centre, LONG r, COLORREF colour)
{
    auto* disc = new CDrawEllipseCurve(CRect(centre.x - r, centre.y - r, centre.x + r, centre.y + r));
    disc->SetCornersFromBounds();
    disc->m_fill.kind = FillRecord::kSolid;
    disc->m_fill.colour = colour;
    disc->RecalcBounds();
    return disc;
}

// Squares where a later shape's fill does not reach, though its box does: beyond the curve near
// a corner of an ellipse's box, and inside the wedge a pie leaves out.
void AddHiddenPaintTraps(const CPoint& origin, std::vector<CTelvaObj*>& shapes)
{
    const CPoint pieCentre = origin + CPoint(1200, 1200);
    for (const CPoint& inside : {CPoint(300, 300), CPoint(-300, 300), CPoint(300, -300), CPoint(-300, -300)})
        shapes.push_back(MakeHiddenPaintSquare(pieCentre + inside, RGB(0, 250, 0)));
    CDrawEllipseCurve* pie = MakeHiddenPaintDisc(pieCentre, 1000, RGB(0, 0, 250));
    pie->m_kind = CDrawEllipseCurve::ELLIPSE_PIE;
    pie->m_arcStart = ArcEnd{0, 0.0};
    pie->m_arcEnd = ArcEnd{3, 0.0};
    pie->RecalcBounds();
    shapes.push_back(pie);
    const CPoint ellipseCentre = origin + CPoint(3500, 2100);
    shapes.push_back(MakeHiddenPaintSquare(ellipseCentre + CPoint(1600, 1600), RGB(0, 0, 0)));
    shapes.push_back(MakeHiddenPaintDisc(ellipseCentre, 2000, RGB(250, 250, 0)));
}

class HiddenObjectsPaint : public ::testing::TestWithParam<UINT> {
protected:
    void SetUp() override
    {
        window.Resize(kClientWidth, kClientHeight);
        telva.m_pMainWnd = window.main;
        doc.OnNewDocument();
        view.SetZoom(GetParam());
        origin = doc.GetCurrentPageFrame().TopLeft();
        view.ScrollToDocPosition(CPoint(0, 0));
        CPoint corner = origin;
        view.DocToClient(corner);
        view.ScrollToDocPosition(corner - CPoint(10, 10));
        view.ValidateRect(nullptr);
    }
    void TearDown() override { telva.m_pMainWnd = nullptr; }

    void Repaint() { window.Repaint(); }
    std::vector<COLORREF> Pixels() { return window.ClientPixels(kClientWidth, kClientHeight); }

    ViewWindow window;
    CTelvaApp telva;
    CTelvaDoc& doc = *window.doc;
    CTelvaView& view = *window.view;
    CPoint origin;
};

}  // namespace

TEST_P(HiddenObjectsPaint, ARepaintShowsWhatDrawingEveryObjectInTurnShows)
{
    std::vector<CTelvaObj*> shapes = MakeHiddenPaintShapes(origin, 600);
    AddHiddenPaintTraps(origin, shapes);
    // The empty page, then every shape drawn over it in turn.
    Repaint();
    {
        CClientDC dc(&view);
        view.PrepareDC(&dc);
        for (CTelvaObj* shape : shapes)
            shape->Draw(&dc, &view);
    }
    const std::vector<COLORREF> drawn = Pixels();

    for (CTelvaObj* shape : shapes)
        doc.Add(shape);
    Repaint();
    const std::vector<COLORREF> painted = Pixels();

    // The stack hides shapes indeed, or the repaint would prove nothing.
    CClientDC dc(&view);
    view.PrepareDC(&dc);
    CRect clip(0, 0, kClientWidth, kClientHeight);
    dc.DPtoLP(&clip);
    const std::vector<bool> hidden =
        CHiddenObjects::Find(shapes, clip, CDrawnExtent::PixelReach(&dc), [](CTelvaObj*) { return true; });
    EXPECT_GT(std::count(hidden.begin(), hidden.end(), true), 20) << "hidden objects";
    size_t differing = 0;
    for (size_t i = 0; i < drawn.size(); ++i)
        differing += drawn[i] != painted[i];
    EXPECT_EQ(differing, 0u);
}

INSTANTIATE_TEST_SUITE_P(Zooms, HiddenObjectsPaint,
                         ::testing::Values(CTelvaView::kZoom100, CTelvaView::kZoomPageWidth, 2u, 7u));

}  // namespace hidden_objects_paint_tests
