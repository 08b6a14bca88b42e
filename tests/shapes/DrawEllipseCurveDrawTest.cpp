#include <gtest/gtest.h>

#include <memory>

#include "commands/TelvaView.h"
#include "model/CurrentTool.h"
#include "shapes/DrawEllipseCurve.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/Pen.h"
#include "tests/fills/FillTestSupport.h"
#include "tests/model/ToolDragStandIn.h"
#include "tests/model/ViewTestSupport.h"

namespace draw_ellipse_curve_draw_tests {

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kBack = fill_test::kBackground;

// 15 twips to the pixel: the frame (150, 150)-(2550, 1350) covers pixels (10, 10)-(170, 90).
class EllipseDrawing : public ::testing::Test {
protected:
    EllipseDrawing() : surface(200, 110)
    {
        CDC* dc = surface.dc();
        dc->SetMapMode(MM_ANISOTROPIC);
        dc->SetWindowExt(1440, 1440);
        dc->SetViewportExt(96, 96);
    }

    std::unique_ptr<CDrawEllipseCurve> Make(UINT kind, LONG fillKind, DWORD dash, LONG width)
    {
        auto e = std::make_unique<CDrawEllipseCurve>(CRect(150, 150, 2550, 1350));
        e->SetCornersFromBounds();
        e->m_kind = kind;
        e->m_fill.kind = fillKind;
        e->m_fill.colour = kRed;
        e->m_outline = {0x10000 | dash, width, kBlue, 0, 10};
        e->RecalcBounds();
        return e;
    }

    void Draw(CDrawEllipseCurve& e) { e.Draw(surface.dc(), nullptr); }

    // Back to the background everywhere, whatever the mapping.
    void Clear()
    {
        CDC* dc = surface.dc();
        dc->SaveDC();
        dc->SetMapMode(MM_TEXT);
        surface.Fill(kBack);
        dc->RestoreDC(-1);
    }

    // The run of outline pixels on row y from x onwards.
    int InkRun(int x, int y, COLORREF ink) const
    {
        while (x < 200 && surface.Pixel(x, y) != ink)
            ++x;
        int run = 0;
        while (x < 200 && surface.Pixel(x, y) == ink) {
            ++run;
            ++x;
        }
        return run;
    }

    fill_test::Surface surface;
};

}  // namespace

TEST_F(EllipseDrawing, WholeEllipseFilledWithoutOutline)
{
    auto e = Make(CDrawEllipseCurve::ELLIPSE_FULL, FillRecord::kSolid, OutlineRecord::kDashNone, 30);
    Draw(*e);
    EXPECT_EQ(surface.Pixel(90, 50), kRed);
    EXPECT_EQ(surface.Pixel(12, 50), kRed);
    EXPECT_EQ(surface.Pixel(168, 50), kRed);
    EXPECT_EQ(surface.Pixel(90, 12), kRed);
    EXPECT_EQ(surface.Pixel(90, 88), kRed);
    // Outside: past the sides and in the frame's corners.
    EXPECT_EQ(surface.Pixel(7, 50), kBack);
    EXPECT_EQ(surface.Pixel(173, 50), kBack);
    EXPECT_EQ(surface.Pixel(14, 14), kBack);
    EXPECT_EQ(surface.Pixel(166, 86), kBack);
    EXPECT_TRUE(surface.Differing(CRect(0, 0, 200, 110), kBack).size() > 0);
    for (const POINT& p : surface.Differing(CRect(0, 0, 200, 110), kBack))
        EXPECT_EQ(surface.Pixel(p.x, p.y), kRed) << "no outline at " << p.x << "," << p.y;
}

TEST_F(EllipseDrawing, OutlinesOfSeveralWidths)
{
    struct Case {
        LONG width;
        int pixels;
    };
    // Thin pens are GDI pens of the width; from 40 twips up the outline renderer fills the stroke.
    const Case cases[] = {{0, 1}, {30, 2}, {40, 3}, {150, 10}, {300, 20}};
    for (const Case& c : cases) {
        Clear();
        auto e = Make(CDrawEllipseCurve::ELLIPSE_FULL, FillRecord::kNone, 0, c.width);
        Draw(*e);
        const int run = InkRun(0, 50, kBlue);
        EXPECT_GE(run, c.pixels - 1) << c.width;
        EXPECT_LE(run, c.pixels + 1) << c.width;
        // An outline alone leaves the inside as it was.
        EXPECT_EQ(surface.Pixel(90, 50), kBack) << c.width;
        // The stroke covers the ellipse's edge at pixel 10.
        EXPECT_EQ(surface.Pixel(10, 50), kBlue) << c.width;
    }
}

TEST_F(EllipseDrawing, FilledEllipseWithOutline)
{
    auto e = Make(CDrawEllipseCurve::ELLIPSE_FULL, FillRecord::kSolid, 0, 150);
    Draw(*e);
    EXPECT_EQ(surface.Pixel(90, 50), kRed);
    EXPECT_EQ(surface.Pixel(10, 50), kBlue);
    EXPECT_EQ(surface.Pixel(90, 10), kBlue);
    EXPECT_EQ(surface.Pixel(170, 50), kBlue);
}

TEST_F(EllipseDrawing, ArcsAndPies)
{
    // From the lower left round the left and the top to the upper right: the chord runs
    // through the middle, and pixel (16, 50) lies between the arc and its chord.
    const ArcEnd start{3, 0.5};
    const ArcEnd end{1, 0.5};
    struct Case {
        UINT kind;
        LONG fill;
        DWORD dash;
        COLORREF betweenArcAndChord;
        COLORREF beyondChord;
        COLORREF leftEdge;
    };
    const Case cases[] = {
        // A filled arc with an outline draws only the outline.
        {CDrawEllipseCurve::ELLIPSE_ARC, FillRecord::kSolid, 0, kBack, kBack, kBlue},
        // Without an outline it is filled along its chord.
        {CDrawEllipseCurve::ELLIPSE_ARC, FillRecord::kSolid, OutlineRecord::kDashNone, kRed, kBack, kRed},
        // A pie is closed through the centre.
        {CDrawEllipseCurve::ELLIPSE_PIE, FillRecord::kSolid, 0, kRed, kBack, kBlue},
        {CDrawEllipseCurve::ELLIPSE_PIE, FillRecord::kNone, 0, kBack, kBack, kBlue},
    };
    for (const Case& c : cases) {
        Clear();
        auto e = Make(c.kind, c.fill, c.dash, 30);
        e->m_arcStart = start;
        e->m_arcEnd = end;
        e->RecalcBounds();
        Draw(*e);
        EXPECT_EQ(surface.Pixel(16, 50), c.betweenArcAndChord) << c.kind << " " << c.fill << " " << c.dash;
        EXPECT_EQ(surface.Pixel(150, 75), c.beyondChord) << c.kind << " " << c.fill;
        EXPECT_EQ(surface.Pixel(10, 50), c.leftEdge) << c.kind << " " << c.fill;
        // The right edge is not part of the arc.
        EXPECT_EQ(surface.Pixel(170, 50), kBack) << c.kind;
    }
    // The radii of a pie meet at the centre.
    Clear();
    auto pie = Make(CDrawEllipseCurve::ELLIPSE_PIE, FillRecord::kNone, 0, 30);
    pie->m_arcStart = ArcEnd{1, 1.0};   // middle of the right edge
    pie->m_arcEnd = ArcEnd{3, 1.0};     // middle of the left edge, round the bottom
    Draw(*pie);
    EXPECT_EQ(surface.Pixel(50, 50), kBlue);
    EXPECT_EQ(surface.Pixel(130, 50), kBlue);
    EXPECT_EQ(surface.Pixel(90, 70), kBack);
    EXPECT_EQ(surface.Pixel(90, 90), kBlue);
    EXPECT_EQ(surface.Pixel(90, 10), kBack);
}

TEST_F(EllipseDrawing, TheCallersBrushAndColoursComeBack)
{
    CBrush mine;
    mine.CreateSolidBrush(RGB(1, 2, 3));
    CDC* dc = surface.dc();
    CBrush* before = dc->SelectObject(&mine);
    dc->SetTextColor(RGB(4, 5, 6));
    dc->SetBkColor(RGB(7, 8, 9));
    for (LONG kind : {FillRecord::kSolid, FillRecord::kHatch, FillRecord::kNone}) {
        auto e = Make(CDrawEllipseCurve::ELLIPSE_FULL, kind, 0, 30);
        e->m_fill.secondColour = RGB(0, 255, 0);
        Draw(*e);
        CBrush probe;
        probe.CreateSolidBrush(RGB(0, 0, 0));
        CBrush* current = dc->SelectObject(&probe);
        EXPECT_EQ(current->GetSafeHandle(), mine.GetSafeHandle()) << kind;
        dc->SelectObject(&mine);
        EXPECT_EQ(dc->GetTextColor(), RGB(4, 5, 6)) << kind;
        EXPECT_EQ(dc->GetBkColor(), RGB(7, 8, 9)) << kind;
    }
    dc->SelectObject(before);
}

TEST_F(EllipseDrawing, WireframeIsTheCoarsePolygon)
{
    auto e = Make(CDrawEllipseCurve::ELLIPSE_FULL, FillRecord::kSolid, 0, 150);
    CPen pen(PS_SOLID, 0, kBlue);
    CPen* old = surface.dc()->SelectObject(&pen);
    e->DrawWireframe(surface.dc(), nullptr);
    surface.dc()->SelectObject(old);
    EXPECT_EQ(surface.Pixel(10, 50), kBlue);
    EXPECT_EQ(surface.Pixel(90, 10), kBlue);
    EXPECT_EQ(InkRun(0, 50, kBlue), 1);
    EXPECT_EQ(surface.Pixel(90, 50), kBack);
}

namespace {

// The same surface, drawn for a real view whose state chooses what is drawn.
class EllipseDrawingInView : public EllipseDrawing {
protected:
    void SetUp() override
    {
        window.Resize(300, 200);
        CCurrentTool::Set(CCurrentTool::kSelectTool);
    }
    void TearDown() override { CCurrentTool::Set(CCurrentTool::kSelectTool); }
    void DrawIn(CDrawEllipseCurve& e) { e.Draw(surface.dc(), window.view); }
    static COLORREF Inverted(COLORREF c) { return RGB(255 - GetRValue(c), 255 - GetGValue(c), 255 - GetBValue(c)); }

    ViewWindow window;
};

}  // namespace

TEST_F(EllipseDrawingInView, WireframeViewAndCreationDrawOutlinesOnly)
{
    auto e = Make(CDrawEllipseCurve::ELLIPSE_FULL, FillRecord::kSolid, 0, 150);
    window.view->SetViewMode(1);
    DrawIn(*e);
    EXPECT_EQ(surface.Pixel(10, 50), RGB(0, 0, 0));
    EXPECT_EQ(InkRun(0, 50, RGB(0, 0, 0)), 1);
    EXPECT_EQ(surface.Pixel(90, 50), kBack);
    window.view->SetViewMode(0);

    // While the ellipse tool drags it out: the ellipse of the bounds in a plain pen.
    Clear();
    {
        ToolDragStandIn creating(CDrawEllipseCurve::kEllipseTool);
        creating.drag->SetHandlesHidden(TRUE);
        DrawIn(*e);
        EXPECT_EQ(surface.Pixel(90, 50), kBack);
        EXPECT_GE(InkRun(0, 50, kBlue), 9);
    }
}

TEST_F(EllipseDrawingInView, ArcEndMarksByTool)
{
    auto e = Make(CDrawEllipseCurve::ELLIPSE_ARC, FillRecord::kNone, 0, 0);
    e->m_arcStart = ArcEnd{1, 1.0};   // middle of the right edge: pixel (170, 50)
    e->m_arcEnd = ArcEnd{3, 1.0};     // middle of the left edge: pixel (10, 50)
    CCurrentTool::Set(CCurrentTool::kShapeTool);
    e->DrawTracker(surface.dc(), 1, window.view);
    EXPECT_EQ(surface.Pixel(168, 48), Inverted(kBack));
    EXPECT_EQ(surface.Pixel(8, 52), Inverted(kBack));
    EXPECT_EQ(surface.Pixel(90, 50), kBack);
    // Drawn again, the marks are gone.
    e->DrawTracker(surface.dc(), 1, window.view);
    EXPECT_EQ(surface.Pixel(168, 48), kBack);
    EXPECT_EQ(surface.Pixel(8, 52), kBack);

    // The mark of the end being dragged.
    {
        ToolDragStandIn dragging(CCurrentTool::kShapeTool);
        dragging.drag->SetDragHandle(2);
        dragging.drag->SetToolState(7);
        e->DrawActiveHandle(surface.dc(), window.view);
        EXPECT_EQ(surface.Pixel(8, 52), Inverted(kBack));
        EXPECT_EQ(surface.Pixel(168, 48), kBack);
        e->DrawActiveHandle(surface.dc(), window.view);
        dragging.drag->SetToolState(0);
        e->DrawActiveHandle(surface.dc(), window.view);
        EXPECT_EQ(surface.Pixel(8, 52), kBack);
    }

    // The select tool rings each end; other tools draw nothing.
    CCurrentTool::Set(CCurrentTool::kSelectTool);
    e->DrawTracker(surface.dc(), 1, window.view);
    EXPECT_EQ(surface.Pixel(170, 46), RGB(0, 0, 0));
    EXPECT_EQ(surface.Pixel(170, 50), kBack);
    Clear();
    CCurrentTool::Set(CCurrentTool::kZoomTool);
    e->DrawTracker(surface.dc(), 1, window.view);
    EXPECT_TRUE(surface.Differing(CRect(0, 0, 200, 110), kBack).empty());
}

TEST_F(EllipseDrawing, HatchesAndGradientsFillOnlyTheEllipse)
{
    // A hatch: lines in the second colour on the fill colour, GDI's own brush on the screen.
    auto hatch = Make(CDrawEllipseCurve::ELLIPSE_FULL, FillRecord::kHatch, OutlineRecord::kDashNone, 0);
    hatch->m_fill.subKind = HS_CROSS;
    hatch->m_fill.secondColour = RGB(0, 255, 0);
    Draw(*hatch);
    int lines = 0;
    for (const POINT& p : surface.Differing(CRect(0, 0, 200, 110), kBack)) {
        const COLORREF c = surface.Pixel(p.x, p.y);
        EXPECT_TRUE(c == kRed || c == RGB(0, 255, 0)) << p.x << "," << p.y;
        lines += c == RGB(0, 255, 0);
    }
    EXPECT_GT(lines, 20);
    EXPECT_EQ(surface.Pixel(14, 14), kBack);

    // A gradient goes through the program's fill renderers, in device pixels.
    fill_test::EnsureGuiApplication();
    CTelvaApp app;
    Clear();
    auto gradient = Make(CDrawEllipseCurve::ELLIPSE_PIE, FillRecord::kSolid, 0, 0);
    gradient->m_fill = fill_test::LinearGradient(RGB(255, 0, 0), RGB(0, 0, 255));
    gradient->m_arcStart = ArcEnd{3, 1.0};   // from the middle of the left edge
    gradient->m_arcEnd = ArcEnd{1, 1.0};     // over the top to the middle of the right edge
    gradient->m_outline.colour = RGB(0, 0, 0);
    Draw(*gradient);
    EXPECT_NE(surface.Pixel(90, 30), kBack);
    EXPECT_NE(surface.Pixel(40, 40), kBack);
    EXPECT_EQ(surface.Pixel(90, 75), kBack);   // the lower half is no part of the pie
    EXPECT_EQ(surface.Pixel(14, 14), kBack);
    EXPECT_EQ(surface.Pixel(90, 10), RGB(0, 0, 0));
    // The DC's own mapping is back for the outline and for the caller.
    EXPECT_EQ(surface.dc()->GetMapMode(), MM_ANISOTROPIC);
}

}  // namespace draw_ellipse_curve_draw_tests
