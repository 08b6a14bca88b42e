// Text > Convert to Custom Text Frame on a real view, the frame shape's nodes dragged with the
// shape tool, and the frame's hit tests against its outline.
#include <memory>
#include <vector>

#include "app/res/resource.h"
#include "app/tools/NodeEditing.h"
#include "app/tools/ShapeTool.h"
#include "core/BezierSegment.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "curves/ShapeCurve.h"
#include "platform/res/VirtualKeys.h"
#include "shapes/DrawEllipseCurve.h"
#include "tests/app/DrawingView.h"
#include "tests/app/EnableProbe.h"
#include "tests/app/OverflowingChain.h"
#include "text/compose/FrameCurve.h"
#include "text/frame/Story.h"
#include "text/frame/TextFrame.h"

namespace custom_text_frame_tests {

namespace {

// The command leaves one of two undo codes: this one when a frame itself gets a shape, the next
// one when another object is replaced by a new frame.
constexpr WORD kConvertFrameCode = 23;
constexpr WORD kConvertCurveCode = 24;

// A closed triangle of straight sides a-b, b-c, c-a.
void AddTriangle(CCurveSubpath* pPath, CPoint a, CPoint b, CPoint c)
{
    // The last side ends where the first began, so the points meet whether or not the subpath is
    // marked closed. The caller decides that mark when it adds the subpath.
    const CPoint sides[3][2] = {{a, b}, {b, c}, {c, a}};
    for (const auto& side : sides) {
        CBezierSegment s{};
        s.kind = SEG_LINE_CUSP;
        s.start = s.control1 = side[0];
        s.control2 = s.end = side[1];
        pPath->AddSegmentCopy(s);
    }
}

// An ellipse whose curve has two more closed outlines after its own, as a shape made of
// several pieces gives.
class ThreeOutlineEllipse : public CDrawEllipseCurve {
public:
    explicit ThreeOutlineEllipse(const CRect& rect) : CDrawEllipseCurve(rect) {}
    // The command converts a copy of the selected shape, so the copy has to be of this class too;
    // a plain ellipse would give a single outline. Only the geometry is carried over.
    CTelvaObj* Clone() override
    {
        auto* pCopy = new ThreeOutlineEllipse(m_rcBounds);
        pCopy->SetCornersFromBounds();
        pCopy->RecalcBounds();
        return pCopy;
    }
    void ConvertToCurve(CTelvaObj* pCurve) override
    {
        // The ellipse's own outline must come first, as the first one is what the frame keeps. The
        // cast needs pCurve to be a CDrawBezier, which is what the tests pass in.
        CDrawEllipseCurve::ConvertToCurve(pCurve);
        auto* pBezier = static_cast<CDrawBezier*>(pCurve);
        for (int k = 1; k <= 2; ++k) {
            // Small triangles at 10 and 20 units from the top-left corner, easy to tell from the
            // ellipse if the wrong outline were kept.
            const CPoint a = m_rcBounds.TopLeft() + CPoint(10 * k, 10 * k);
            AddTriangle(pBezier->AddSubpath(TRUE), a, a + CPoint(5, 0), a + CPoint(5, 5));
        }
    }
};

// Fixture for the frame tests. Frames and shapes are given in client coordinates and mapped to the
// document with the zoom in force at that moment, so a test that changes the zoom has to do so
// first.
class CustomTextFrame : public DrawingView {
protected:
    CTextFrame* AddFrame(const CRect& clientRect)
    {
        auto* pFrame = new CTextFrame(CRect(Doc(clientRect.TopLeft()), Doc(clientRect.BottomRight())));
        doc.Add(pFrame);
        return pFrame;
    }
    // Sends the menu command, which works on whatever is selected at the time.
    void Convert() { view.SendMessage(WM_COMMAND, ID_TEXT_CONVERT_TO_CUSTOM_TEXT_FRAME, 0); }
    static void ExpectSegmentsEqual(const CShapeCurve& shape, const CCurveSubpath& path)
    {
        // A wrong count leaves this helper only; the test that called it goes on.
        ASSERT_EQ(shape.GetSegmentCount(), path.GetSegmentCount());
        for (int i = 0; i < path.GetSegmentCount(); ++i) {
            const CBezierSegment& a = *shape.GetSegment(i);
            const CBezierSegment& b = *path.GetSegment(static_cast<INT_PTR>(i));
            EXPECT_EQ(a.kind, b.kind) << i;
            EXPECT_EQ(CPoint(a.start), CPoint(b.start)) << i;
            EXPECT_EQ(CPoint(a.control1), CPoint(b.control1)) << i;
            EXPECT_EQ(CPoint(a.control2), CPoint(b.control2)) << i;
            EXPECT_EQ(CPoint(a.end), CPoint(b.end)) << i;
        }
    }
    // As AddFrame, for any shape built from a rectangle. The corners are set before the bounds are
    // recalculated.
    template <class Shape>
    Shape* AddShape(const CRect& clientRect)
    {
        auto* pShape = new Shape(CRect(Doc(clientRect.TopLeft()), Doc(clientRect.BottomRight())));
        pShape->SetCornersFromBounds();
        pShape->RecalcBounds();
        doc.Add(pShape);
        return pShape;
    }
};

}  // namespace

TEST_F(CustomTextFrame, APlainFrameGetsFourStraightSidesFromItsTopLeftAndNoOutlineAndUndoToggles)
{
    CTextFrame* pFrame = AddFrame(CRect(60, 50, 260, 170));
    pFrame->m_outline.style = 0;  // a solid outline
    view.Select(pFrame, FALSE);
    EXPECT_TRUE(pFrame->CanConvertToCustomFrame());
    EXPECT_FALSE(pFrame->CanEditNodes());

    Convert();
    const CShapeCurve* pShape = pFrame->GetFrameShape();
    ASSERT_NE(pShape, nullptr);
    EXPECT_TRUE(pFrame->frameShape->IsKindOf(RUNTIME_CLASS(CFrameCurve)));
    ASSERT_EQ(pShape->GetSegmentCount(), 4);
    // Side i runs from corner i to corner i + 1, and the remainder takes side 3 back to corner 0.
    // The control points lie on the ends, which keeps the sides straight.
    for (int i = 0; i < 4; ++i) {
        const CBezierSegment& s = *pShape->GetSegment(i);
        EXPECT_EQ(s.kind, SEG_LINE_CUSP) << i;
        EXPECT_EQ(CPoint(s.start), pFrame->corners[i]) << i;
        EXPECT_EQ(CPoint(s.control1), pFrame->corners[i]) << i;
        EXPECT_EQ(CPoint(s.control2), pFrame->corners[(i + 1) % 4]) << i;
        EXPECT_EQ(CPoint(s.end), pFrame->corners[(i + 1) % 4]) << i;
    }
    EXPECT_EQ(CPoint(pShape->GetSegment(0)->start), Doc(CPoint(60, 50)));
    // The solid outline set above is switched off along with the conversion, so undo has two
    // things to restore: no shape and style 0.
    EXPECT_EQ(pFrame->m_outline.style, CTextFrame::kNoOutlineStyle);
    EXPECT_FALSE(pFrame->CanConvertToCustomFrame());
    EXPECT_TRUE(pFrame->CanEditNodes());
    EXPECT_EQ(LastUndoCode(), kConvertFrameCode);
    EXPECT_TRUE(doc.IsModified());

    view.Undo();
    EXPECT_EQ(pFrame->frameShape, nullptr);
    EXPECT_EQ(pFrame->m_outline.style, 0u);
    EXPECT_TRUE(pFrame->CanConvertToCustomFrame());
    view.Redo();
    ASSERT_NE(pFrame->GetFrameShape(), nullptr);
    EXPECT_EQ(pFrame->GetFrameShape()->GetSegmentCount(), 4);
    EXPECT_EQ(pFrame->m_outline.style, CTextFrame::kNoOutlineStyle);
    // A second undo after the redo shows that the record can be run back and forth repeatedly.
    view.Undo();
    EXPECT_EQ(pFrame->frameShape, nullptr);
}

TEST_F(CustomTextFrame, TheCommandIsEnabledForOneFrameWithoutShapeOrOneShapeThatCanBeAnOutline)
{
    CTextFrame* pFrame = AddFrame(CRect(60, 50, 160, 120));
    auto* pEllipse = AddShape<CDrawEllipseCurve>(CRect(200, 50, 300, 150));
    // A fresh probe for each question, so that no answer is left over from the one before.
    auto enabled = [&] {
        EnableProbe ui;
        view.OnUpdateConvertToCustomFrame(&ui);
        return ui.enabled != FALSE;
    };
    // Nothing selected is off, one frame on, frame and ellipse together off, the ellipse alone on,
    // and a frame that already has a shape off again.
    EXPECT_FALSE(enabled());
    view.Select(pFrame, FALSE);
    EXPECT_TRUE(enabled());
    view.Select(pEllipse, TRUE);
    EXPECT_FALSE(enabled());
    view.Select(pEllipse, FALSE);
    EXPECT_TRUE(enabled());
    // Gives the frame its shape directly, without the command or a change of selection.
    pFrame->CreateFrameCurve(&view);
    view.Select(pFrame, FALSE);
    EXPECT_FALSE(enabled());
}

TEST_F(CustomTextFrame, AnEllipseBecomesASelectedFrameWithItsFillWrapAndOutlineAndUndoBringsItBack)
{
    auto* pEllipse = AddShape<CDrawEllipseCurve>(CRect(80, 60, 280, 200));
    pEllipse->m_fill.kind = FillRecord::kSolid;
    pEllipse->m_fill.colour = RGB(200, 30, 40);
    pEllipse->m_nWrapMode = 2;
    pEllipse->m_outline.width = 30;
    // The outline is taken before the conversion, as an independent copy to compare with. GetPaths
    // leaves the path to the caller, hence the unique_ptr.
    CObArray paths;
    pEllipse->GetPaths(paths);
    ASSERT_EQ(paths.GetSize(), 1);
    std::unique_ptr<CCurveSubpath> pOutline(static_cast<CCurveSubpath*>(paths[0]));
    view.Select(pEllipse, FALSE);

    Convert();
    ASSERT_EQ(Objects().GetCount(), 1);
    auto* pFrame = dynamic_cast<CTextFrame*>(Last());
    ASSERT_NE(pFrame, nullptr);
    ASSERT_EQ(view.GetSelection().GetCount(), 1);
    EXPECT_EQ(view.GetSelection().GetHead(), pFrame);
    EXPECT_EQ(pFrame->m_fill.kind, FillRecord::kSolid);
    EXPECT_EQ(pFrame->m_fill.colour, RGB(200, 30, 40));
    EXPECT_EQ(pFrame->m_nWrapMode, 2);
    EXPECT_EQ(pFrame->m_outline.style, CTextFrame::kNoOutlineStyle);
    // The width is carried over even though the style now draws no outline.
    EXPECT_EQ(pFrame->m_outline.width, 30);
    // The frame is a new object, so it must have been tied to the document like any other on the
    // page.
    EXPECT_EQ(pFrame->m_pDocument, &doc);
    ASSERT_NE(pFrame->GetFrameShape(), nullptr);
    EXPECT_TRUE(pFrame->frameShape->IsKindOf(RUNTIME_CLASS(CFrameCurve)));
    ExpectSegmentsEqual(*pFrame->GetFrameShape(), *pOutline);
    // The frame's bounds come from the flattened outline itself, which control points may lie
    // outside of.
    EXPECT_EQ(pFrame->m_rcBounds, pFrame->GetFrameShape()->GetFlattenedBounds());
    EXPECT_EQ(LastUndoCode(), kConvertCurveCode);

    // Undo and redo swap the same two objects, compared by pointer, and the selection follows
    // whichever is on the page.
    view.Undo();
    ASSERT_EQ(Objects().GetCount(), 1);
    EXPECT_EQ(Last(), pEllipse);
    EXPECT_EQ(view.GetSelection().GetHead(), pEllipse);
    view.Redo();
    ASSERT_EQ(Objects().GetCount(), 1);
    EXPECT_EQ(Last(), pFrame);
    EXPECT_EQ(view.GetSelection().GetHead(), pFrame);
}

TEST_F(CustomTextFrame, AShapeOfThreeOutlinesKeepsOnlyTheFirstAndKeepsItsDepth)
{
    // Neighbours below and above, to show where the shape returns in the stacking order.
    auto* pBelow = AddShape<CDrawEllipseCurve>(CRect(10, 10, 40, 40));
    auto* pShape = AddShape<ThreeOutlineEllipse>(CRect(80, 60, 280, 200));
    auto* pAbove = AddShape<CDrawEllipseCurve>(CRect(300, 10, 340, 40));
    // The outline the command cuts down is that of the shape's copy.
    std::unique_ptr<CTelvaObj> pCopy(pShape->Clone());
    // The curve starts empty apart from its rectangle; ConvertToCurve fills in the three outlines.
    auto* pCurve = new CDrawBezier(pCopy->m_rcBounds);
    pCopy->ConvertToCurve(pCurve);
    std::unique_ptr<CTelvaObj> pCurveOwner(pCurve);
    ASSERT_EQ(pCurve->GetSubpathCount(), 3);
    const CCurveSubpath* pFirst = pCurve->GetSubpath(0);
    view.Select(pShape, FALSE);

    Convert();
    // The new frame is the last object although pAbove was added after the shape. Undo therefore
    // cannot simply put the shape where the frame was, but has to restore its old place.
    auto* pFrame = dynamic_cast<CTextFrame*>(Last());
    ASSERT_NE(pFrame, nullptr);
    ExpectSegmentsEqual(*pFrame->GetFrameShape(), *pFirst);
    view.Undo();
    // The shape is back between the two others.
    std::vector<CObject*> order;
    for (POSITION pos = Objects().GetHeadPosition(); pos;)
        order.push_back(Objects().GetNext(pos));
    EXPECT_EQ(order, (std::vector<CObject*>{pBelow, pShape, pAbove}));
}

TEST_F(CustomTextFrame, AClosedCurveGivesItsOwnSegmentsAndAnOpenOneIsLeftAlone)
{
    // The points are the same on both passes and only the closed mark differs, so the mark alone
    // decides, even though the open triangle's ends meet.
    for (const BOOL closed : {TRUE, FALSE}) {
        SCOPED_TRACE(closed ? "closed" : "open");
        auto* pCurve = new CDrawBezier(CRect(Doc(CPoint(50, 50)), Doc(CPoint(200, 150))));
        CCurveSubpath* pPath = pCurve->AddSubpath(closed);
        AddTriangle(pPath, Doc(CPoint(50, 150)), Doc(CPoint(120, 50)), Doc(CPoint(200, 150)));
        pCurve->RecalcBounds();
        doc.Add(pCurve);
        view.Select(pCurve, FALSE);
        const INT_PTR records = UndoCount();
        Convert();
        if (!closed) {
            EXPECT_EQ(Last(), pCurve);
            // The refused command leaves no undo record either.
            EXPECT_EQ(UndoCount(), records);
            continue;
        }
        auto* pFrame = dynamic_cast<CTextFrame*>(Last());
        ASSERT_NE(pFrame, nullptr);
        ExpectSegmentsEqual(*pFrame->GetFrameShape(), *pPath);
        EXPECT_EQ(Objects().Find(pCurve), nullptr);
        view.Undo();
        EXPECT_EQ(Last(), pCurve);
        // The curve comes back with its own subpath object, so the frame received copies of the
        // segments.
        EXPECT_EQ(pCurve->GetSubpath(0), pPath);
        // Clears the page for the next pass. Removing does not delete the curve, so that is done
        // here.
        doc.Remove(pCurve);
        delete pCurve;
    }
}

// ---- Node drags with the shape tool -------------------------------------------------------------

class FrameShapeNodes : public CustomTextFrame {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the zoom is changed on the view it provides.
        CustomTextFrame::SetUp();
        // 15 twips a pixel, so that a frame holds a few lines of text.
        view.SetZoomRatio(1, 1);
        view.ApplyZoom();
        view.Invalidate(FALSE);
        view.UpdateWindow();
    }
    void EnterShapeTool()
    {
        // Call this after selecting and converting the frame. Clearing the drag state makes the
        // next press start afresh instead of continuing an earlier drag.
        CTelvaView::SetCurrentTool(CShapeTool::kToolId);
        CShapeTool::Get()->BeginNodeEditing(&view).SetToolState(CShapeTool::kNoNodeDrag);
    }
    void MakeChain()
    {
        // The chain object is only a builder: the frames stay valid after it goes out of scope. If
        // Make fails, the two pointers stay null.
        OverflowingChain chain;
        ASSERT_TRUE(chain.Make(doc, view, CRect(Doc(CPoint(20, 20)), Doc(CPoint(180, 160))),
                               CRect(Doc(CPoint(200, 20)), Doc(CPoint(360, 260)))));
        pFirst = chain.first;
        pSecond = chain.second;
    }
    CTextFrame* pFirst = nullptr;
    CTextFrame* pSecond = nullptr;
};

TEST_F(FrameShapeNodes, ADraggedNodeMovesReflowsTheFollowingFramesAndUndoes)
{
    MakeChain();
    // The text must run over into the second frame, or there would be no reflow to observe.
    ASSERT_GT(pSecond->firstChar, 0);
    ASSERT_GT(pSecond->layout.GetLineCount(), 0);
    const int secondLines = pSecond->layout.GetLineCount();
    const LONG secondLast = pSecond->lastChar;
    // The second frame forgets its lines: only a reflow of the chain after the first gives
    // them back.
    auto forgetSecondLines = [&] {
        // Leaves the frame without lines and with an empty text range, so that any lines found
        // later come from a new composition.
        pSecond->RemoveLayoutLinesFrom(0);
        pSecond->lastChar = pSecond->firstChar;
    };
    view.Select(pFirst, FALSE);
    Convert();
    EnterShapeTool();
    view.UpdateWindow();
    // Node 3 is the bottom-right corner, pulled up and in.
    const CPoint corner = pFirst->corners[2];
    const CPoint from = Client(corner);
    const CPoint to = from - CPoint(70, 60);
    // Done after the conversion and the repaint, so the lines that come back can only be due to
    // the drag.
    forgetSecondLines();
    Press(from);
    MoveTo(from - CPoint(30, 30));
    MoveTo(to);
    Release(to);
    const CShapeCurve* pShape = pFirst->GetFrameShape();
    ASSERT_NE(pShape, nullptr);
    // A node is shared by two segments, the end of one and the start of the next. Both must move
    // together, or the outline would break open there.
    EXPECT_EQ(CPoint(pShape->GetSegment(2)->start), Doc(to));
    EXPECT_EQ(CPoint(pShape->GetSegment(1)->end), Doc(to));
    EXPECT_EQ(CPoint(pShape->GetSegment(0)->start), pFirst->corners[0]);
    EXPECT_EQ(pFirst->m_rcBounds, pShape->GetFlattenedBounds());
    // The first frame's text now flows inside the smaller shape: the second frame got back the
    // lines a composition of the chain anew gives it.
    const int reflowedLines = pSecond->layout.GetLineCount();
    const LONG reflowedLast = pSecond->lastChar;
    EXPECT_GT(reflowedLines, 0);
    EXPECT_NE(reflowedLast, secondLast);
    // Composed in chain order, because the second frame's text starts where the first one's ends.
    // The result has to match what the drag already produced.
    pFirst->ComposeFrameLines(&view);
    pSecond->ComposeFrameLines(&view);
    EXPECT_EQ(pSecond->layout.GetLineCount(), reflowedLines);
    EXPECT_EQ(pSecond->lastChar, reflowedLast);
    // The release must give the mouse back and end the tracking.
    EXPECT_FALSE(view.HasCapture());
    EXPECT_EQ(view.GetTrackMode(), 0);
    // The XOR outline of the drag left nothing behind.
    const CRect area(0, 0, 200, 180);
    // Pending painting is finished first. The pixels on screen must then equal those of a full
    // repaint; any outline line not erased by drawing it a second time would show as a difference.
    view.UpdateWindow();
    const std::vector<COLORREF> shown = Pixels(area);
    EXPECT_TRUE(shown == Repainted(area));

    // Emptied once more, so that the line count checked below shows the undo reflowing the chain
    // itself and not just moving the node back.
    forgetSecondLines();
    view.Undo();
    EXPECT_EQ(CPoint(pFirst->GetFrameShape()->GetSegment(2)->start), corner);
    EXPECT_EQ(pFirst->m_rcBounds, pFirst->GetFrameShape()->GetFlattenedBounds());
    EXPECT_EQ(pSecond->layout.GetLineCount(), secondLines);
    view.Redo();
    EXPECT_EQ(CPoint(pFirst->GetFrameShape()->GetSegment(2)->start), Doc(to));
}

TEST_F(FrameShapeNodes, NodeOperationsGoToTheShapeOnlyWithTheShapeTool)
{
    CTextFrame* pFrame = AddFrame(CRect(20, 20, 180, 160));
    view.Select(pFrame, FALSE);
    Convert();
    const INT_PTR records = UndoCount();
    // Another tool: the command only repaints the frame.
    pFrame->DoNodeOperation(CCurveCore::kOpInsert, &view);
    EXPECT_EQ(pFrame->GetFrameShape()->GetSegmentCount(), 4);
    EXPECT_EQ(UndoCount(), records);
    EnterShapeTool();
    // A press on the top edge's middle picks a point there, which Insert splits the edge at.
    Press(Client(CPoint((pFrame->corners[0].x + pFrame->corners[1].x) / 2, pFrame->corners[0].y)));
    Release(Client(CPoint((pFrame->corners[0].x + pFrame->corners[1].x) / 2, pFrame->corners[0].y)));
    view.SendMessage(WM_COMMAND, ID_NODE_INSERT, 0);
    EXPECT_EQ(pFrame->GetFrameShape()->GetSegmentCount(), 5);
    EXPECT_EQ(UndoCount(), records + 1);
    view.Undo();
    EXPECT_EQ(pFrame->GetFrameShape()->GetSegmentCount(), 4);
}

TEST_F(FrameShapeNodes, ArrowKeysNudgeThePickedNodeAndDeleteTakesItOutEachUndone)
{
    CTextFrame* pFrame = AddFrame(CRect(20, 20, 180, 160));
    view.Select(pFrame, FALSE);
    Convert();
    EnterShapeTool();
    // A click on the top-right corner picks node 2.
    const CPoint corner = pFrame->corners[1];
    Press(Client(corner));
    Release(Client(corner));
    // Nodes count from 1 here: node 2 is the start of segment 1.
    ASSERT_EQ(pFrame->GetCurrentNode(), 2);
    const INT_PTR records = UndoCount();
    // The step is asked of the view and added to document coordinates, so the test does not depend
    // on its value.
    const int step = view.GetNudgeStep();
    view.SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
    const CShapeCurve* pShape = pFrame->GetFrameShape();
    EXPECT_EQ(CPoint(pShape->GetSegment(1)->start), corner + CPoint(step, 0));
    EXPECT_EQ(pFrame->m_rcBounds, pShape->GetFlattenedBounds());
    // One key press is one undo step, and undoing it restores the bounds as well as the node.
    EXPECT_EQ(UndoCount(), records + 1);
    view.Undo();
    EXPECT_EQ(CPoint(pFrame->GetFrameShape()->GetSegment(1)->start), corner);
    EXPECT_EQ(pFrame->m_rcBounds, pFrame->GetFrameShape()->GetFlattenedBounds());

    // The node is still picked after the undo, so Delete takes out this one. Its two sides become
    // one, leaving three segments.
    view.SendMessage(WM_KEYDOWN, VK_DELETE, 0);
    EXPECT_EQ(pFrame->GetFrameShape()->GetSegmentCount(), 3);
    EXPECT_EQ(pFrame->m_rcBounds, pFrame->GetFrameShape()->GetFlattenedBounds());
    view.Undo();
    EXPECT_EQ(pFrame->GetFrameShape()->GetSegmentCount(), 4);
}

// ---- Hit tests against the outline ----------------------------------------------------------------

TEST_F(CustomTextFrame, AClickNearAnUnfilledFrameHitsWithinItsPenClampedTo20To100TwipsAndFourPixels)
{
    struct Case {
        LONG pen;
        int zoomNumerator;  // 15: a twip a pixel; 1: 15 twips a pixel
        LONG distance;      // twips in from the left edge
        bool hit;
    };
    // The reach is the larger of the clamped pen and four pixels. At zoom 15 four pixels are only
    // 4 twips, so the pen decides: 5 counts as 20, 300 as 100, and 60 stays 60. At zoom 1 they are
    // 60 twips, so a pen of 5 hits at 55 and misses at 66.
    const Case cases[] = {
        {5, 15, 19, true},   {5, 15, 22, false},   // at least 20 twips
        {300, 15, 99, true}, {300, 15, 103, false},  // at most 100
        {60, 15, 58, true},  {60, 15, 63, false},  // the pen itself between
        {5, 1, 55, true},    {5, 1, 66, false},    // four pixels of 15 twips are more than 20
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pen " << c.pen << " zoom " << c.zoomNumerator << " at " << c.distance);
        view.SetZoomRatio(c.zoomNumerator, 1);
        view.ApplyZoom();
        // Placed in document units instead of through AddFrame, so the frame is the same at each
        // zoom.
        auto* pFrame = new CTextFrame(CRect(3000, 3000, 6000, 5000));
        // Without a fill, only the outline can be hit; the points tested all lie inside the frame.
        pFrame->m_fill.kind = FillRecord::kNone;
        pFrame->m_outline.width = c.pen;
        doc.Add(pFrame);
        // Halfway down the left side, far from the other three, so only the distance to that side
        // matters.
        const CPoint p(3000 + c.distance, 4000);
        EXPECT_EQ(pFrame->IsPointOnOutline(p.x, p.y, &view) != FALSE, c.hit);
        // A rectangle of one unit must give the same answer as the point: both tests have to use
        // the same reach.
        EXPECT_EQ(pFrame->Intersects(CRect(p, p + CSize(1, 1)), &view, 0) != FALSE, c.hit);
        doc.Remove(pFrame);
        delete pFrame;
    }
}

TEST_F(CustomTextFrame, ASelectedFrameIsHitOnlyOnItsHandlesAndAnUnselectedOneInsideItsShape)
{
    CTextFrame* pFrame = AddFrame(CRect(60, 50, 260, 170));
    pFrame->CreateFrameCurve(&view);
    // The shape's top-right corner pulled in: the old corner lies outside the outline now.
    pFrame->GetFrameShape()->GetSegment(0)->control2 = pFrame->GetFrameShape()->GetSegment(0)->end =
        Doc(CPoint(160, 100));
    pFrame->GetFrameShape()->GetSegment(1)->start = pFrame->GetFrameShape()->GetSegment(1)->control1 =
        Doc(CPoint(160, 100));
    // The segments were changed directly, so the bounds have to be brought up to date by a call.
    pFrame->RecalcBounds();
    CPoint handle;
    const CPoint inside = Doc(CPoint(90, 140));
    // Still within the bounding rectangle, which runs from (60, 50) to (260, 170), but above the
    // side from (160, 100) to (260, 170). A test of the bounds alone would wrongly report a hit.
    const CPoint cutAway = Doc(CPoint(250, 60));
    EXPECT_EQ(pFrame->HitTest(inside.x, inside.y, &view, FALSE, &handle), 1);
    EXPECT_EQ(pFrame->HitTest(cutAway.x, cutAway.y, &view, FALSE, &handle), 0);
    // Selected: inside but away from the handles is no hit.
    EXPECT_EQ(pFrame->HitTest(inside.x, inside.y, &view, TRUE, &handle), 0);
    const CPoint topLeft = Doc(CPoint(60, 50));
    // On a handle of a selected frame, the hit also returns that handle's position through the
    // last argument.
    EXPECT_EQ(pFrame->HitTest(topLeft.x, topLeft.y, &view, TRUE, &handle), 1);
    EXPECT_EQ(handle, topLeft);
}

}  // namespace custom_text_frame_tests
