// Arrange > Convert To Curve on a real view: each basic shape becomes a curve with the shape's
// own outline in its place, in one undo step.
#include <memory>
#include <vector>

#include "app/res/resource.h"
#include "core/BezierSegment.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "shapes/DrawEllipseCurve.h"
#include "shapes/DrawLine.h"
#include "shapes/DrawRectCurve.h"
#include "tests/app/DrawingView.h"

namespace convert_to_curve_tests {

namespace {

// Fixture for the conversion tests. Shapes are built and added directly rather than drawn with the
// mouse, so their coordinates are document units and nothing depends on a drawing tool.
class ConvertToCurve : public DrawingView {
protected:
    template <class Shape>
    Shape* AddFramed(const CRect& r)
    {
        // Shape must be constructible from a rectangle. Its corners are filled from that rectangle
        // before the bounds are worked out, and only then does the shape join the page.
        auto* pShape = new Shape(r);
        pShape->SetCornersFromBounds();
        pShape->RecalcBounds();
        doc.Add(pShape);
        return pShape;
    }
    CDrawLine* AddLine(CPoint a, CPoint b)
    {
        auto* pLine = new CDrawLine(CRect(a, b));
        // The two end points are set explicitly, because a rectangle alone does not say which of
        // its corners the line starts from.
        pLine->m_points[0] = a;
        pLine->m_points[1] = b;
        // Each line gets an arrowhead at its start, so a test can tell a conversion that keeps it
        // (2) from one that drops it (0).
        pLine->m_beginArrow = 2;
        pLine->RecalcBounds();
        doc.Add(pLine);
        return pLine;
    }
    std::vector<CObject*> PageObjects()
    {
        // Copies the pointers in list order. The copy stays as it was when the page changes, so
        // lists taken before and after a command can be compared by object identity.
        std::vector<CObject*> out;
        for (POSITION pos = Objects().GetHeadPosition(); pos;)
            out.push_back(Objects().GetNext(pos));
        return out;
    }
    static void ExpectSameOutline(CTelvaObj* pShape, const CDrawBezier& curve)
    {
        CObArray paths;
        // GetPaths hands over newly made paths: the one path expected here is deleted at the end
        // of this helper.
        pShape->GetPaths(paths);
        ASSERT_EQ(paths.GetSize(), 1);
        const auto* pExpected = static_cast<CCurveSubpath*>(paths[0]);
        ASSERT_EQ(curve.GetSubpathCount(), 1);
        const CCurveSubpath* pGot = curve.GetSubpath(0);
        EXPECT_EQ(pGot->closed, pExpected->closed);
        ASSERT_EQ(pGot->GetSegmentCount(), pExpected->GetSegmentCount());
        for (int i = 0; i < pGot->GetSegmentCount(); ++i) {
            // Kind and all four points are compared, so a curve through the right nodes with other
            // handles or another node type still fails.
            const CBezierSegment& a = *pGot->GetSegment(i);
            const CBezierSegment& b = *pExpected->GetSegment(i);
            EXPECT_EQ(a.kind, b.kind) << i;
            EXPECT_EQ(CPoint(a.start), CPoint(b.start)) << i;
            EXPECT_EQ(CPoint(a.control1), CPoint(b.control1)) << i;
            EXPECT_EQ(CPoint(a.control2), CPoint(b.control2)) << i;
            EXPECT_EQ(CPoint(a.end), CPoint(b.end)) << i;
        }
        delete pExpected;
    }
};

}  // namespace

TEST_F(ConvertToCurve, EachBasicShapeBecomesACurveInItsPlaceAndUndoes)
{
    const CPoint o = Doc(CPoint(50, 50));
    auto* pLine = AddLine(o, o + CPoint(200, 100));
    auto* pRect = AddFramed<CDrawRectCurve>(CRect(o, o + CPoint(150, 90)));
    auto* pRound = AddFramed<CDrawRectCurve>(CRect(o + CPoint(10, 120), o + CPoint(200, 220)));
    pRound->m_roundness = 0.4;
    pRound->RecalcBounds();
    auto* pEllipse = AddFramed<CDrawEllipseCurve>(CRect(o + CPoint(220, 10), o + CPoint(320, 200)));
    pRect->m_outline.width = 30;
    // Listed in the order they were added, which lets after[i] be matched with shapes[i] below.
    // That holds only because the page starts empty.
    const std::vector<CTelvaObj*> shapes = {pLine, pRect, pRound, pEllipse};
    const std::vector<CObject*> before = PageObjects();
    for (CTelvaObj* pShape : shapes)
        view.Select(pShape, TRUE);
    EXPECT_FALSE(view.AllSelectedAreCurves());
    EXPECT_TRUE(view.CanConvertSelectionToCurve());

    view.SendMessage(WM_COMMAND, ID_ARRANGE_CONVERT_TO_CURVE, 0);
    const std::vector<CObject*> after = PageObjects();
    // Equal counts mean each shape was replaced, not joined by a curve.
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(LastUndoCode(), 22);
    EXPECT_TRUE(view.AllSelectedAreCurves());
    EXPECT_FALSE(view.CanConvertSelectionToCurve());
    EXPECT_EQ(view.GetSelection().GetCount(), 4);
    for (size_t i = 0; i < shapes.size(); ++i) {
        SCOPED_TRACE(i);
        auto* pCurve = dynamic_cast<CDrawBezier*>(after[i]);
        ASSERT_NE(pCurve, nullptr);
        EXPECT_EQ(pCurve->creatingTool, CDrawBezier::kBezierTool);
        // The originals are read after they have left the page: the undo step needs them, so they
        // must outlive the conversion.
        EXPECT_EQ(pCurve->m_outline.width, static_cast<CDrawPenBrush*>(shapes[i])->m_outline.width);
        ExpectSameOutline(shapes[i], *pCurve);
    }
    // The converted line keeps its arrowhead.
    EXPECT_EQ(static_cast<CDrawBezier*>(after[0])->beginArrow, 2);

    // A single undo brings back all four, and as the same objects, since the lists compare
    // pointers. Redo likewise returns the very curves made the first time.
    view.Undo();
    EXPECT_EQ(PageObjects(), before);
    EXPECT_EQ(view.GetSelection().GetCount(), 4);
    view.Redo();
    EXPECT_EQ(PageObjects(), after);
}

TEST_F(ConvertToCurve, CurvesAndObjectsThatCannotConvertStaySelectedAsTheyAre)
{
    const CPoint o = Doc(CPoint(50, 50));
    auto* pCurve = new CDrawBezier(CRect(o, o + CPoint(10, 10)));
    CCurveSubpath* pPath = pCurve->AddSubpath(FALSE);
    CBezierSegment s{};
    s.kind = SEG_LINE_CUSP;
    // A straight segment keeps each control point on the end next to it.
    s.start = s.control1 = o;
    s.control2 = s.end = o + CPoint(100, 0);
    pPath->AddSegmentCopy(s);
    doc.Add(pCurve);
    auto* pPlain = new CTelvaObj(CRect(o, o + CPoint(50, 50)));
    doc.Add(pPlain);
    auto* pRect = AddFramed<CDrawRectCurve>(CRect(o, o + CPoint(150, 90)));

    view.Select(pCurve, FALSE);
    EXPECT_TRUE(view.AllSelectedAreCurves());
    EXPECT_FALSE(view.CanConvertSelectionToCurve());
    // TRUE adds to the selection, FALSE above started a new one. A curve and a plain base object
    // leave the command off; one rectangle among them is enough to turn it on.
    view.Select(pPlain, TRUE);
    EXPECT_FALSE(view.CanConvertSelectionToCurve());
    view.Select(pRect, TRUE);
    EXPECT_TRUE(view.CanConvertSelectionToCurve());
    view.SendMessage(WM_COMMAND, ID_ARRANGE_CONVERT_TO_CURVE, 0);
    const std::vector<CObject*> after = PageObjects();
    ASSERT_EQ(after.size(), 3u);
    // The same pointers in the same places: neither object was copied or replaced.
    EXPECT_EQ(after[0], pCurve);
    EXPECT_EQ(after[1], pPlain);
    EXPECT_NE(dynamic_cast<CDrawBezier*>(after[2]), nullptr);
    EXPECT_EQ(view.GetSelection().GetCount(), 3);
    // A curve made for another object's use has no arrowheads and is not in the document.
    auto* pLine = AddLine(o, o + CPoint(0, 100));
    // The caller owns this curve, as no document holds it. An object that is a curve already gives
    // null instead.
    std::unique_ptr<CDrawBezier> made(view.MakeCurveFromObject(pLine));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->beginArrow, 0);
    EXPECT_EQ(view.MakeCurveFromObject(pCurve), nullptr);
}

}  // namespace convert_to_curve_tests
