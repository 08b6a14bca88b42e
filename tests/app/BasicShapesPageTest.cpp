// A page with one of each basic shape, painted by the view's OnDraw, grabbed to a PNG file and
// read back: each shape shows where it stands, in its own colours.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include "app/TelvaApp.h"
#include "app/TelvaView.h"
#include "core/OutlineRecord.h"
#include "model/TelvaDoc.h"
#include "shapes/DrawLine.h"
#include "platform/ui/MDIFrameWnd.h"
#include "shapes/DrawRect.h"
#include "tests/model/ViewTestSupport.h"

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

    const QImage shot = PaintAndGrab();
    ASSERT_FALSE(shot.isNull());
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
}
