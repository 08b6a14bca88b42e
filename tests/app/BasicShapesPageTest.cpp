// A page with one of each basic shape, painted by the view's OnDraw, grabbed to a PNG file and
// read back: each shape shows where it stands, in its own colours.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include "app/TelvaApp.h"
#include "commands/TelvaView.h"
#include "core/OutlineRecord.h"
#include "model/TelvaDoc.h"
#include "shapes/DrawEllipseCurve.h"
#include "shapes/DrawLine.h"
#include "platform/ui/MDIFrameWnd.h"
#include "shapes/DrawRect.h"
#include "shapes/DrawRectCurve.h"
#include "shapes/PolyPolygon.h"
#include "tests/model/ViewTestSupport.h"

namespace basic_shapes_page_tests {

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

OutlineRecord Outline(COLORREF colour, LONG width)
{
    OutlineRecord outline;
    outline.style = OutlineRecord::kGeometric;
    outline.width = width;
    outline.colour = colour;
    return outline;
}

FillRecord Solid(COLORREF colour)
{
    FillRecord fill;
    fill.kind = FillRecord::kSolid;
    fill.colour = colour;
    return fill;
}

class BasicShapesPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.Resize(800, 600);
        telva.m_pMainWnd = window.main;
        doc.OnNewDocument();
        origin = doc.GetCurrentPageFrame().TopLeft();
        view.SetZoom(CTelvaView::kZoom100);
        view.ScrollToDocPosition(CPoint(0, 0));
        // The page's top-left corner near the window's.
        view.ScrollToDocPosition(Client(origin) - CPoint(20, 20));
        view.ValidateRect(nullptr);
    }
    void TearDown() override { telva.m_pMainWnd = nullptr; }

    CPoint Client(CPoint point)
    {
        view.DocToClient(point);
        return point;
    }
    // A page position (twips from the page's corner) in the grabbed picture.
    QRgb At(const QImage& shot, int x, int y)
    {
        const CPoint p = Client(origin + CPoint(x, y));
        return shot.pixel(p.x, p.y) & 0xFFFFFF;
    }
    // Whether the colour shows within a pixel of a page position: hairlines land on either
    // side of a coordinate that falls between pixels.
    bool ShowsNear(const QImage& shot, int x, int y, COLORREF colour)
    {
        const CPoint p = Client(origin + CPoint(x, y));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if ((shot.pixel(p.x + dx, p.y + dy) & 0xFFFFFF) == Rgb(colour))
                    return true;
        return false;
    }
    static QRgb Rgb(COLORREF c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)) & 0xFFFFFF; }

    template <class Shape>
    Shape* Place(Shape* shape)
    {
        shape->m_rcBounds.OffsetRect(origin);
        doc.Add(shape);
        return shape;
    }
    CDrawLine* AddLine(CPoint a, CPoint b, LONG width, COLORREF colour, int beginArrow, int endArrow)
    {
        auto* line = new CDrawLine(CRect(origin + a, origin + a));
        line->m_points[0] = origin + a;
        line->m_points[1] = origin + b;
        line->SetPen(Outline(colour, width));
        line->SetArrows(beginArrow, endArrow);
        doc.Add(line);
        return line;
    }
    CDrawRect* AddRect(const CRect& place, LONG kind, COLORREF fill)
    {
        auto* rect = new CDrawRect(place);
        rect->m_rectKind = kind;
        rect->m_outline = Outline(RGB(0, 0, 0), 0);
        rect->m_fill = Solid(fill);
        return Place(rect);
    }
    template <class Shape>
    Shape* Dress(Shape* shape, COLORREF fill, COLORREF outline, LONG width)
    {
        shape->m_outline = Outline(outline, width);
        shape->m_fill = Solid(fill);
        shape->RecalcBounds();
        doc.Add(shape);
        return shape;
    }
    CRect OnPage(const CRect& place)
    {
        CRect r = place;
        r.OffsetRect(origin);
        return r;
    }
    QImage PaintAndGrab()
    {
        view.Invalidate(FALSE);
        view.UpdateWindow();
        const QString file = dir.filePath("page.png");
        EXPECT_TRUE(view.GetWidget()->grab().toImage().save(file, "PNG"));
        return QImage(file);
    }

    QTemporaryDir dir;
    ViewWindow window;
    CTelvaApp telva;
    CTelvaDoc& doc = *window.doc;
    CTelvaView& view = *window.view;
    CPoint origin;
};

}  // namespace

TEST_F(BasicShapesPage, EveryShapeShowsInThePaintedPage)
{
    // Lines: a thick one with arrowheads, a hairline.
    AddLine(CPoint(400, 300), CPoint(2400, 300), 60, RGB(200, 0, 0), 2, 5);
    AddLine(CPoint(400, 1000), CPoint(2400, 1000), 0, RGB(0, 0, 200), 0, 0);
    // The stored rectangle in its three kinds.
    AddRect(CRect(400, 1600, 1400, 2600), CDrawRect::kRectangle, RGB(0, 160, 0));
    AddRect(CRect(1600, 1600, 2600, 2600), CDrawRect::kRoundRect, RGB(240, 200, 0));
    AddRect(CRect(2800, 1600, 3800, 2600), CDrawRect::kEllipse, RGB(160, 0, 160));
    // A stored rectangle whose bounds run right to left is drawn all the same.
    AddRect(CRect(5000, 300, 4000, 1300), CDrawRect::kRectangle, RGB(0, 200, 200));

    // The rectangle of the rectangle tool, sharp and rounded.
    auto* sharp = new CDrawRectCurve(OnPage(CRect(400, 2900, 1400, 3900)));
    Dress(sharp, RGB(255, 128, 0), RGB(0, 0, 0), 60);
    auto* rounded = new CDrawRectCurve(OnPage(CRect(1600, 2900, 2600, 3900)));
    rounded->m_roundness = 1.0;
    Dress(rounded, RGB(0, 128, 255), RGB(0, 0, 0), 0);
    // The ellipse whole, and as a pie.
    auto* ellipse = new CDrawEllipseCurve(OnPage(CRect(2800, 2900, 3800, 3900)));
    ellipse->SetCornersFromBounds();
    Dress(ellipse, RGB(128, 64, 0), RGB(0, 0, 0), 0);
    auto* pie = new CDrawEllipseCurve(OnPage(CRect(4000, 2900, 5000, 3900)));
    pie->SetCornersFromBounds();
    pie->m_kind = CDrawEllipseCurve::ELLIPSE_PIE;
    pie->m_arcStart = ArcEnd{0, 0.0};
    pie->m_arcEnd = ArcEnd{1, 0.0};
    Dress(pie, RGB(64, 128, 64), RGB(0, 0, 0), 0);
    // The polygon that effects and export make: a triangle.
    auto* polygon = new CPolyPolygon(OnPage(CRect(400, 4200, 1400, 5200)));
    const POINT triangle[3] = {origin + CPoint(400, 5200), origin + CPoint(1400, 5200), origin + CPoint(900, 4200)};
    const INT counts[1] = {3};
    ASSERT_TRUE(polygon->SetPolygons(triangle, 3, counts, 1));
    Dress(polygon, RGB(200, 100, 150), RGB(0, 0, 0), 0);

    const QImage shot = PaintAndGrab();
    ASSERT_FALSE(shot.isNull());
    shot.save("/tmp/quillomark-basic-shapes.png");   // to look at when a check fails
    EXPECT_EQ(At(shot, 1400, 300), Rgb(RGB(200, 0, 0)));      // the thick line's body
    EXPECT_EQ(At(shot, 400 - 60, 300), Rgb(RGB(200, 0, 0)));  // its begin arrowhead past the start
    EXPECT_TRUE(ShowsNear(shot, 1400, 1000, RGB(0, 0, 200)));  // the hairline's middle
    EXPECT_EQ(At(shot, 900, 2100), Rgb(RGB(0, 160, 0)));
    EXPECT_EQ(At(shot, 460, 1660), Rgb(RGB(0, 160, 0)));      // a square corner
    EXPECT_EQ(At(shot, 2100, 2100), Rgb(RGB(240, 200, 0)));
    EXPECT_EQ(At(shot, 1620, 1620), Rgb(kWhite));              // a rounded corner
    EXPECT_EQ(At(shot, 3300, 2100), Rgb(RGB(160, 0, 160)));
    EXPECT_EQ(At(shot, 2850, 1650), Rgb(kWhite));              // outside the ellipse
    EXPECT_EQ(At(shot, 4500, 800), Rgb(RGB(0, 200, 200)));
    EXPECT_EQ(At(shot, 900, 3400), Rgb(RGB(255, 128, 0)));
    EXPECT_EQ(At(shot, 410, 3400), Rgb(RGB(0, 0, 0)));        // its 60-twip outline
    EXPECT_EQ(At(shot, 2100, 3400), Rgb(RGB(0, 128, 255)));
    EXPECT_EQ(At(shot, 1640, 2940), Rgb(kWhite));              // the fully rounded corner
    EXPECT_EQ(At(shot, 3300, 3400), Rgb(RGB(128, 64, 0)));
    EXPECT_EQ(At(shot, 2840, 2940), Rgb(kWhite));
    // The pie covers one quarter of its ellipse and leaves the opposite one empty.
    int pieQuarters = 0;
    for (const CPoint q : {CPoint(4750, 3150), CPoint(4250, 3150), CPoint(4250, 3650), CPoint(4750, 3650)})
        pieQuarters += At(shot, q.x, q.y) == Rgb(RGB(64, 128, 64));
    EXPECT_GE(pieQuarters, 1);
    EXPECT_LE(pieQuarters, 3);
    EXPECT_EQ(At(shot, 900, 5000), Rgb(RGB(200, 100, 150)));
    EXPECT_EQ(At(shot, 450, 4300), Rgb(kWhite));               // beside the triangle's apex
}

}  // namespace basic_shapes_page_tests
