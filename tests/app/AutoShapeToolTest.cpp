// The auto-shape tools on a real view: dragging a shape out, keeping or discarding it, and a
// page of all 24 kinds painted by the view.
#include "app/tools/AutoShapeTool.h"

#include <QImage>
#include <QWidget>

#include "shapes/DrawAutoShape.h"
#include "tests/app/DrawingView.h"

namespace auto_shape_tool_tests {

namespace {

class AutoShapeTools : public DrawingView {};

}  // namespace

TEST_F(AutoShapeTools, ADragKeepsAShapeOfTheToolsKindWithoutFill)
{
    // The first and last tool ids and one between them stand for the range.
    for (int tool : {CAutoShapeTool::kFirstToolId, 42, CAutoShapeTool::kLastToolId}) {
        SCOPED_TRACE(tool);
        ASSERT_NE(CViewTool::FindTool(tool), nullptr);
        CTelvaView::SetCurrentTool(tool);
        // Counted afresh in each pass, because the shapes of earlier passes stay in the document.
        const INT_PTR before = Objects().GetCount();
        const INT_PTR undoBefore = UndoCount();
        Drag(CPoint(100, 100), CPoint(300, 220));
        ASSERT_EQ(Objects().GetCount(), before + 1);
        auto* shape = dynamic_cast<CDrawAutoShape*>(Last());
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->m_kind, tool);
        EXPECT_EQ(shape->m_fill.kind, FillRecord::kNone);
        // Corners 0 and 2 are opposite each other: the press point and the release point.
        EXPECT_EQ(shape->m_corners[0], Doc(CPoint(100, 100)));
        EXPECT_EQ(shape->m_corners[2], Doc(CPoint(300, 220)));
        EXPECT_EQ(UndoCount(), undoBefore + 1);
        EXPECT_EQ(LastUndoCode(), 13);
        EXPECT_EQ(view.GetSelection().GetCount(), 1);
        EXPECT_EQ(view.GetSelection().GetHead(), shape);
        EXPECT_EQ(view.GetStoredSelectionKind(), 2);
        EXPECT_FALSE(view.HasCapture());
        EXPECT_FALSE(view.AreHandlesHidden());
        EXPECT_EQ(CTelvaView::GetCurrentTool(), tool);
        if (shape->GetAdjustCount()) {
            // The kind's default adjustment for the dragged-out frame.
            CDrawAutoShape fresh(shape->m_rcBounds);
            fresh.m_kind = tool;
            fresh.ResetCorners();
            EXPECT_EQ(shape->m_adjust[0], fresh.m_adjust[0]);
        }
    }
}

TEST_F(AutoShapeTools, AClickOrAThinDragLeavesNothing)
{
    CTelvaView::SetCurrentTool(45);
    Press(CPoint(150, 150));
    Release(CPoint(150, 150));
    // 19 across but 100 down: one short side is enough for the shape to be dropped.
    Drag(CPoint(100, 100), CPoint(119, 200));
    EXPECT_TRUE(Objects().IsEmpty());
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_TRUE(view.GetSelection().IsEmpty());
    EXPECT_FALSE(view.HasCapture());
    // 20 twips each way is kept.
    Drag(CPoint(100, 100), CPoint(120, 120));
    EXPECT_EQ(Objects().GetCount(), 1);
}

namespace {

OutlineRecord BlackOutline()
{
    OutlineRecord outline;
    outline.style = OutlineRecord::kGeometric;
    outline.width = 0;
    outline.colour = RGB(0, 0, 0);
    return outline;
}

// Gives every kind its own colour, since the pair i % 6 and i / 6 differs for each of the 24. For
// i = 7 the result is RGB(220, 170, 105). The channels stay between 40 and 220, so no kind is
// white like the page and a missing fill can't pass for a painted one.
COLORREF KindColour(int kind)
{
    const int i = kind - CDrawAutoShape::kFirstKind;
    return RGB(40 + (i % 4) * 60, 200 - (i % 6) * 30, 60 + (i / 6) * 45);
}

}  // namespace

TEST_F(AutoShapeTools, EveryKindShowsOnThePaintedPage)
{
    window.Resize(800, 600);
    view.SetZoom(CTelvaView::kZoom100);
    const CPoint origin = doc.GetCurrentPageFrame().TopLeft();
    // Scrolling to zero first makes the page corner's client position equal to the scroll position
    // that would put it at the window's top left. Taking 20 off each way then leaves a small
    // margin. The size and zoom are set before this because the conversion depends on the view's
    // state.
    view.ScrollToDocPosition(CPoint(0, 0));
    CPoint corner = origin;
    view.DocToClient(corner);
    view.ScrollToDocPosition(corner - CPoint(20, 20));
    std::vector<CDrawAutoShape*> shapes;
    for (int kind = CDrawAutoShape::kFirstKind; kind <= CDrawAutoShape::kLastKind; ++kind) {
        const int i = kind - CDrawAutoShape::kFirstKind;
        // Six columns and four rows, 1300 apart. Kind index 7 lands in column 1, row 1, at (1500,
        // 1500) from the page corner. Shapes of 1100 by 1000 leave gaps of 200 and 300, so
        // neighbours do not cover each other's test points.
        const CPoint at = origin + CPoint(200 + (i % 6) * 1300, 200 + (i / 6) * 1300);
        auto* shape = new CDrawAutoShape(CRect(at, at + CSize(1100, 1000)));
        shape->m_kind = kind;
        shape->ResetCorners();
        shape->m_outline = BlackOutline();
        shape->m_fill.kind = FillRecord::kSolid;
        shape->m_fill.colour = KindColour(kind);
        shape->RecalcBounds();
        doc.Add(shape);
        // Stored in kind order, so kind minus kFirstKind is the index used for the star and the
        // diamond below.
        shapes.push_back(shape);
    }
    // One of them turned a little, with a thick outline.
    CDrawAutoShape* turned = shapes[CDrawAutoShape::kStar - CDrawAutoShape::kFirstKind];
    CPoint c = turned->GetFrameCentre();
    // Rotate takes the cosine and sine, here of 0.3 radians, about 17 degrees. Turning about the
    // frame's own centre keeps the star in its grid cell.
    turned->Rotate(std::cos(0.3), std::sin(0.3), c.x, c.y);
    turned->m_outline.width = 60;
    turned->RecalcBounds();

    view.Invalidate(FALSE);
    // Paints at once instead of waiting for the message loop, which does not run between these
    // lines.
    view.UpdateWindow();
    const QImage shot = view.GetWidget()->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    shot.save("/tmp/quillomark-autoshapes.png");   // to look at when a check fails
    for (CDrawAutoShape* shape : shapes) {
        SCOPED_TRACE(shape->m_kind);
        // The mean of the outline's points lies inside every figure (the frame's centre lies on
        // the right triangle's long side).
        const std::vector<CPoint> outline = shape->GetDocOutline(nullptr);
        // Summed as double so that the division keeps its fraction until the final cast.
        double sx = 0, sy = 0;
        for (const CPoint& p : outline)
            sx += p.x, sy += p.y;
        CPoint centre(static_cast<LONG>(sx / outline.size()), static_cast<LONG>(sy / outline.size()));
        view.DocToClient(centre);
        const COLORREF colour = KindColour(shape->m_kind);
        // COLORREF keeps red in the low byte and QRgb keeps blue there, so the channels are
        // repacked rather than compared directly. The mask drops the alpha byte on both sides.
        const QRgb expected = qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour)) & 0xFFFFFF;
        EXPECT_EQ(shot.pixel(centre.x, centre.y) & 0xFFFFFF, expected);
    }
    // Outside the figure but inside the frame the page shows: the diamond's corner.
    CPoint frameCorner = shapes[CDrawAutoShape::kDiamond - CDrawAutoShape::kFirstKind]->m_corners[0] + CPoint(60, 60);
    view.DocToClient(frameCorner);
    EXPECT_EQ(shot.pixel(frameCorner.x, frameCorner.y) & 0xFFFFFF, 0xFFFFFFu);
}

}  // namespace auto_shape_tool_tests
