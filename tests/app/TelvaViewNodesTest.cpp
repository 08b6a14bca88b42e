// Node editing of a curve on a real view with the shape tool: nodes picked by clicks,
// Shift-clicks and the rubber band, nodes and control handles dragged with mouse messages, and
// the Edit Node commands, each undone and redone back to the same segments.
#include <QImage>
#include <QWidget>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/tools/NodeEditing.h"
#include "app/tools/ShapeTool.h"
#include "app/res/resource.h"
#include "core/BezierSegment.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "platform/res/VirtualKeys.h"
#include "platform/ui/CmdUI.h"
#include "tests/app/EnableProbe.h"
#include "tests/app/DrawingView.h"

namespace telva_view_nodes_tests {

namespace {

class NodeEditing : public DrawingView {
protected:
    void SetUp() override
    {
        DrawingView::SetUp();
        CTelvaView::SetCurrentTool(CShapeTool::kToolId);
        CShapeTool::Get()->BeginNodeEditing(&view).SetToolState(CShapeTool::kObjectPicked);
    }

    // A curve as the curve tools leave it, on the page through client points (one pixel is one
    // twip), selected for node editing.
    CCurveCore* AddCurve(BOOL bClosed, std::initializer_list<std::initializer_list<CPoint>> segments)
    {
        auto* pCurve = new CDrawBezier;
        CCurveSubpath* pSubpath = pCurve->AddSubpath(bClosed);
        for (const auto& points : segments) {
            const CPoint* p = points.begin();
            CBezierSegment s;
            if (points.size() == 2) {
                s.kind = SEG_LINE_CUSP;
                s.start = Doc(p[0]);
                s.control1 = s.start;
                s.end = Doc(p[1]);
                s.control2 = s.end;
            } else {
                s.kind = SEG_CURVE_CUSP;
                s.start = Doc(p[0]);
                s.control1 = Doc(p[1]);
                s.control2 = Doc(p[2]);
                s.end = Doc(p[3]);
            }
            pSubpath->AddSegmentCopy(s);
        }
        pCurve->m_fill.FreeStopBlock();
        pCurve->m_fill.kind = FillRecord::kNone;
        pCurve->RecalcBounds();
        doc.Add(pCurve);
        view.Select(pCurve, FALSE);
        return pCurve;
    }
    void Click(CPoint p, UINT keys = 0)
    {
        Press(p, keys);
        Release(p, keys);
    }
    void Command(UINT nID) { view.SendMessage(WM_COMMAND, nID, 0); }
    BOOL Enabled(UINT nID)
    {
        EnableProbe probe;
        probe.m_nID = nID;
        view.OnUpdateNodeCommand(&probe);
        return probe.enabled;
    }
    static std::string Segments(const CCurveCore& curve)
    {
        std::ostringstream out;
        for (int p = 0; p < curve.GetSubpathCount(); ++p) {
            const CCurveSubpath* pSubpath = curve.GetSubpath(p);
            out << (pSubpath->closed ? "closed:" : "open:");
            for (int i = 0; i < pSubpath->GetSegmentCount(); ++i) {
                const CBezierSegment& s = *pSubpath->GetSegment(i);
                out << " [" << s.kind << " " << s.start.x << "," << s.start.y << " " << s.control1.x << ","
                    << s.control1.y << " " << s.control2.x << "," << s.control2.y << " " << s.end.x << ","
                    << s.end.y << "]";
            }
            out << "\n";
        }
        return out.str();
    }
    std::string Selected(const CCurveCore& curve)
    {
        std::ostringstream out;
        for (int p = 0; p < curve.GetSubpathCount(); ++p) {
            const CUIntArray& nodes = curve.GetSubpath(p)->selectedNodes;
            for (INT_PTR i = 0; i < nodes.GetSize(); ++i)
                out << p << ":" << nodes[i] << " ";
        }
        return out.str();
    }
    int Mode() const { return view.GetToolState(); }

    std::vector<std::unique_ptr<CCurveCore>> m_removed;
};

// The square used by most cases: client corners (100,100), (200,100), (200,200), (100,200).
const std::initializer_list<std::initializer_list<CPoint>> kSquare = {
    {{100, 100}, {200, 100}}, {{200, 100}, {200, 200}}, {{200, 200}, {100, 200}}, {{100, 200}, {100, 100}}};

}  // namespace

TEST_F(NodeEditing, ClicksShiftClicksAndTheBandSelectNodes)
{
    CCurveCore* pCurve = AddCurve(TRUE, kSquare);
    Click({201, 99});
    EXPECT_EQ(Mode(), CCurveCore::kNodeModeOneNode);
    EXPECT_EQ(Selected(*pCurve), "0:2 ");
    Click({200, 200}, MK_SHIFT);
    EXPECT_EQ(Mode(), CCurveCore::kNodeModeManyNodes);
    EXPECT_EQ(Selected(*pCurve), "0:2 0:3 ");
    // A plain click on one of the selected nodes keeps them all, to drag them together.
    Click({200, 100});
    EXPECT_EQ(Selected(*pCurve), "0:2 0:3 ");
    // Elsewhere on the outline: a point on the segment, for which only Insert is offered.
    Click({150, 201});
    EXPECT_EQ(Mode(), CCurveCore::kNodeModeSegmentPoint);
    EXPECT_EQ(Selected(*pCurve), "");
    EXPECT_TRUE(Enabled(ID_NODE_INSERT));
    EXPECT_FALSE(Enabled(ID_NODE_DELETE));
    EXPECT_FALSE(Enabled(ID_NODE_BREAK_CURVE));
    // A band round the left-hand side picks nodes 1 and 4.
    Drag({80, 80}, {130, 230});
    EXPECT_EQ(Mode(), CCurveCore::kNodeModeManyNodes);
    EXPECT_EQ(Selected(*pCurve), "0:1 0:4 ");
    // Outside the shape tool nothing is offered.
    CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
    EXPECT_FALSE(Enabled(ID_NODE_INSERT));
}

TEST_F(NodeEditing, TheNodeSquareCountsItsLeftAndTopEdgesOnly)
{
    CCurveCore* pCurve = AddCurve(FALSE, {{{100, 100}, {106, 100}}, {{106, 100}, {300, 100}}});
    // Within 4 pixels of nodes 1 and 2: the first in order wins.
    Click({103, 100});
    EXPECT_EQ(Selected(*pCurve), "0:1 ");
    // x = 104 is the right edge of node 1's square and inside node 2's.
    Click({104, 100});
    EXPECT_EQ(Selected(*pCurve), "0:2 ");
}

TEST_F(NodeEditing, DraggingANodeIsUndoneAndRedone)
{
    CCurveCore* pCurve = AddCurve(TRUE, kSquare);
    const std::string before = Segments(*pCurve);
    Press({200, 100});
    MoveTo({230, 80});
    MoveTo({260, 60});
    Release({260, 60});
    const std::string after = Segments(*pCurve);
    EXPECT_EQ(CPoint(pCurve->GetSubpath(0)->GetSegment(0)->end), Doc({260, 60}));
    EXPECT_EQ(CPoint(pCurve->GetSubpath(0)->GetSegment(1)->start), Doc({260, 60}));
    EXPECT_EQ(LastUndoCode(), 40);
    // A click on a segment changes the node-edit state and records nothing; Undo puts back
    // what the drag had.
    const INT_PTR records = UndoCount();
    Click({150, 201});
    EXPECT_EQ(UndoCount(), records);
    view.Undo();
    EXPECT_EQ(Segments(*pCurve), before);
    view.Redo();
    EXPECT_EQ(Segments(*pCurve), after);
    view.Undo();
    EXPECT_EQ(Segments(*pCurve), before);
}

TEST_F(NodeEditing, DraggingAControlHandleMovesOnlyThatHandle)
{
    CCurveCore* pCurve =
        AddCurve(FALSE, {{{100, 200}, {100, 100}, {200, 100}, {200, 200}}, {{200, 200}, {300, 200}}});
    Click({200, 200});
    ASSERT_EQ(Selected(*pCurve), "0:2 ");
    // The node's incoming handle is control point 2 of the curve, at (200, 100).
    Press({200, 100});
    EXPECT_FALSE(view.IsNodeOnPoint());
    MoveTo({240, 120});
    MoveTo({250, 130});
    Release({250, 130});
    const CBezierSegment& s = *pCurve->GetSubpath(0)->GetSegment(0);
    EXPECT_EQ(CPoint(s.control2), Doc({250, 130}));
    EXPECT_EQ(CPoint(s.control1), Doc({100, 100}));
    EXPECT_EQ(CPoint(s.end), Doc({200, 200}));
    view.Undo();
    EXPECT_EQ(CPoint(pCurve->GetSubpath(0)->GetSegment(0)->control2), Doc({200, 100}));
}

TEST_F(NodeEditing, ArrowKeysNudgeTheSelectedNodesAndUndoNudgesBack)
{
    CCurveCore* pCurve = AddCurve(TRUE, kSquare);
    Click({200, 100});
    const std::string before = Segments(*pCurve);
    const int step = view.GetNudgeStep();
    view.SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(CPoint(pCurve->GetSubpath(0)->GetSegment(0)->end), Doc({200, 100}) + CPoint(step, 0));
    EXPECT_EQ(LastUndoCode(), 120);
    const std::string after = Segments(*pCurve);
    view.Undo();
    EXPECT_EQ(Segments(*pCurve), before);
    view.Redo();
    EXPECT_EQ(Segments(*pCurve), after);
    // From another tool the replay still has the node-edit mode the nudge was made in.
    view.ChangeTool(CShapeTool::kToolId, CTelvaView::kSelectTool);
    view.Undo();
    EXPECT_EQ(Segments(*pCurve), before);
    view.Redo();
    EXPECT_EQ(Segments(*pCurve), after);
}

TEST_F(NodeEditing, ADoubleClickOnASegmentInsertsANodeUnlessANodeIsNear)
{
    CCurveCore* pCurve = AddCurve(TRUE, kSquare);
    const INT_PTR records = UndoCount();
    Send(WM_LBUTTONDBLCLK, MK_LBUTTON, {202, 102});
    EXPECT_EQ(pCurve->GetSubpath(0)->GetSegmentCount(), 4);
    EXPECT_EQ(UndoCount(), records);
    Send(WM_LBUTTONDBLCLK, MK_LBUTTON, {150, 100});
    ASSERT_EQ(pCurve->GetSubpath(0)->GetSegmentCount(), 5);
    EXPECT_EQ(LastUndoCode(), 118);
    EXPECT_EQ(Mode(), CCurveCore::kNodeModeOneNode);
    EXPECT_EQ(Selected(*pCurve), "0:2 ");
    EXPECT_EQ(CPoint(pCurve->GetSubpath(0)->GetSegment(0)->end).x, Doc({150, 100}).x);
    view.Undo();
    EXPECT_EQ(pCurve->GetSubpath(0)->GetSegmentCount(), 4);
}

// Each command from the menu with the selection it needs; Undo and Redo go back and forth
// between the same two sets of segments.
TEST_F(NodeEditing, EveryNodeCommandIsUndoneAndRedone)
{
    const CPoint kCurveSquare[] = {{100, 100}, {200, 100}, {200, 200}, {100, 200}};
    const struct {
        const char* name;
        UINT id;
        std::function<void()> select;
    } cases[] = {
        {"insert", ID_NODE_INSERT, [&] { Click({200, 100}); }},
        {"delete", ID_NODE_DELETE, [&] { Click({200, 100}); }},
        {"curve to line", ID_NODE_CURVE_TO_LINE, [&] { Click({100, 200}); }},
        {"line to curve", ID_NODE_LINE_TO_CURVE, [&] { Click({200, 100}); }},
        {"to cusp", ID_NODE_TO_CURVE_CUSP,
         [&] {
             Click({100, 200});
             Command(ID_NODE_TO_CURVE_SMOOTH);
         }},
        {"to smooth", ID_NODE_TO_CURVE_SMOOTH, [&] { Click({100, 200}); }},
        {"to symmetrical", ID_NODE_TO_CURVE_SYMMETRICAL, [&] { Click({100, 200}); }},
        {"smooth, several", ID_NODE_TO_CURVE_SMOOTH,
         [&] {
             Click({200, 200});
             Click({100, 200}, MK_SHIFT);
         }},
        {"break", ID_NODE_BREAK_CURVE, [&] { Click({200, 200}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two lines, then two curves, closed.
        CCurveCore* pCurve = AddCurve(
            TRUE, {{kCurveSquare[0], kCurveSquare[1]},
                   {kCurveSquare[1], kCurveSquare[2]},
                   {kCurveSquare[2], {180, 240}, {120, 240}, kCurveSquare[3]},
                   {kCurveSquare[3], {60, 180}, {60, 120}, kCurveSquare[0]}});
        c.select();
        ASSERT_TRUE(Enabled(c.id));
        const std::string before = Segments(*pCurve);
        Command(c.id);
        const std::string after = Segments(*pCurve);
        EXPECT_NE(after, before);
        EXPECT_EQ(LastUndoCode(), 118);
        EXPECT_TRUE(doc.IsModified());
        CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
        view.Undo();
        EXPECT_EQ(CTelvaView::GetCurrentTool(), CShapeTool::kToolId);
        EXPECT_EQ(Segments(*pCurve), before);
        view.Redo();
        EXPECT_EQ(Segments(*pCurve), after);
        view.Undo();
        EXPECT_EQ(Segments(*pCurve), before);
        // Off the page but kept: the records made for it still name it.
        doc.Remove(pCurve);
        view.ClearSelectionList();
        m_removed.emplace_back(pCurve);
        view.SetToolState(CShapeTool::kObjectPicked);
    }
}

TEST_F(NodeEditing, ConnectingTwoOpenEndsIsUndoneAndRedone)
{
    const struct {
        int gap;
        int segments;
    } cases[] = {{360, 3}, {361, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        const CPoint start(20, 150);
        CCurveCore* pCurve =
            AddCurve(FALSE, {{{20, 150}, {20, 280}}, {{20, 280}, {300, 280}}, {{300, 280}, {380, 150}}});
        // Put the last node the gap away from the first, in document units.
        CBezierSegment& last = *pCurve->GetSubpath(0)->GetSegment(2);
        last.end = Doc(start) + CPoint(c.gap, 0);
        last.control2 = last.end;
        pCurve->RecalcBounds();
        Click(start);
        Click(Client(last.end), MK_SHIFT);
        ASSERT_EQ(Selected(*pCurve), "0:1 0:4 ");
        ASSERT_TRUE(Enabled(ID_NODE_CONNECT_TWO_NODES));
        const std::string before = Segments(*pCurve);
        Command(ID_NODE_CONNECT_TWO_NODES);
        EXPECT_TRUE(pCurve->GetSubpath(0)->closed);
        EXPECT_EQ(pCurve->GetSubpath(0)->GetSegmentCount(), c.segments);
        EXPECT_EQ(Mode(), CCurveCore::kNodeModeOneNode);
        const std::string after = Segments(*pCurve);
        view.Undo();
        EXPECT_EQ(Segments(*pCurve), before);
        view.Redo();
        EXPECT_EQ(Segments(*pCurve), after);
        // Off the page but kept: the records made for it still name it.
        doc.Remove(pCurve);
        view.ClearSelectionList();
        m_removed.emplace_back(pCurve);
        view.SetToolState(CShapeTool::kObjectPicked);
    }
}

TEST_F(NodeEditing, TheDeleteKeyDeletesTheSelectedNodeOnlyWhereDeleteNodeIsOffered)
{
    CCurveCore* pCurve = AddCurve(TRUE, {{{100, 100}, {200, 100}}, {{200, 100}, {150, 200}}, {{150, 200}, {100, 100}}});
    Click({200, 100});
    EXPECT_FALSE(Enabled(ID_NODE_DELETE));
    view.SendMessage(WM_KEYDOWN, VK_DELETE, 0);
    EXPECT_EQ(pCurve->GetSubpath(0)->GetSegmentCount(), 3);
    Command(ID_NODE_LINE_TO_CURVE);
    Click({150, 200});
    Command(ID_NODE_LINE_TO_CURVE);
    EXPECT_TRUE(Enabled(ID_NODE_DELETE));
    view.SendMessage(WM_KEYDOWN, VK_DELETE, 0);
    EXPECT_EQ(pCurve->GetSubpath(0)->GetSegmentCount(), 2);
}

TEST_F(NodeEditing, CurveToLineAndToSmoothChangeWhatTheViewShows)
{
    // A closed curve: two lines, then a curve bulging down to about y = 230, then a curve bulging
    // left; the node at (100,200) is a cusp between the two curves.
    const auto shapeOnScreen = [&] {
        view.UpdateWindow();   // only what the command invalidated is painted again
        return view.GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const auto freshlyPainted = [&] {
        view.Invalidate(FALSE);
        return shapeOnScreen();
    };
    const auto dark = [](const QImage& shot, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (qGray(shot.pixel(x + dx, y + dy)) < 128)
                    return true;
        return false;
    };
    for (UINT id : {UINT(ID_NODE_CURVE_TO_LINE), UINT(ID_NODE_TO_CURVE_SMOOTH)}) {
        SCOPED_TRACE(id);
        CCurveCore* pCurve = AddCurve(TRUE, {{{100, 100}, {200, 100}},
                                             {{200, 100}, {200, 200}},
                                             {{200, 200}, {180, 240}, {120, 240}, {100, 200}},
                                             {{100, 200}, {40, 190}, {60, 120}, {100, 100}}});
        Click({100, 200});
        ASSERT_TRUE(Enabled(id));
        const QImage before = freshlyPainted();
        ASSERT_TRUE(dark(before, 150, 230));   // the bottom curve's bulge
        Command(id);
        const QImage after = shapeOnScreen();
        EXPECT_NE(before, after);
        EXPECT_EQ(freshlyPainted(), after);    // nothing stale is left on the screen
        if (id == ID_NODE_CURVE_TO_LINE) {
            EXPECT_FALSE(dark(after, 150, 230));   // the bulge is gone...
            EXPECT_TRUE(dark(after, 150, 200));    // ...for the straight line
        } else {
            // The handles at the node now lie on one line through it.
            const CBezierSegment& in = *pCurve->GetSubpath(0)->GetSegment(2);
            const CBezierSegment& out = *pCurve->GetSubpath(0)->GetSegment(3);
            const double cross = double(in.control2.x - in.end.x) * (out.control1.y - out.start.y) -
                                 double(in.control2.y - in.end.y) * (out.control1.x - out.start.x);
            const double lengths = std::hypot(in.control2.x - in.end.x, in.control2.y - in.end.y) *
                                   std::hypot(out.control1.x - out.start.x, out.control1.y - out.start.y);
            EXPECT_LT(std::abs(cross), 0.01 * lengths);
            EXPECT_EQ(SEG_CURVE_SMOOTH, in.kind);
        }
        doc.Remove(pCurve);
        view.ClearSelectionList();
        m_removed.emplace_back(pCurve);
        view.SetToolState(CShapeTool::kObjectPicked);
    }
}

}  // namespace telva_view_nodes_tests
