// View > Snap To Grid: the command turns the setting over with its check mark, and the shapes
// the rectangle tool draws and the select tool moves land on the grid while it is on.
#include <string>

#include "app/res/resource.h"
#include "app/tools/RectTool.h"
#include "shapes/DrawRectCurve.h"
#include "tests/app/DrawingView.h"
#include "tests/app/EnableProbe.h"

namespace snap_to_grid_command_tests {

namespace {

// The grid line nearest to v, half-way going away from zero, worked out apart from the view.
int OnGrid(int v, int grid)
{
    const int whole = (v >= 0 ? v + grid / 2 : -v + grid / 2) / grid * grid;
    return v >= 0 ? whole : -whole;
}

CPoint OnGrid(CPoint p, int grid) { return CPoint(OnGrid(p.x, grid), OnGrid(p.y, grid)); }

class SnapToGridCommand : public DrawingView {
protected:
    void SetUp() override
    {
        DrawingView::SetUp();
        telva.m_snapToGrid = 0;
        telva.m_gridSize = kGrid;
    }
    EnableProbe Update()
    {
        EnableProbe probe;
        probe.m_nID = ID_VIEW_SNAP_TO_GRID;
        probe.DoUpdate(&view, FALSE);
        return probe;
    }
    void Command() { view.SendMessage(WM_COMMAND, ID_VIEW_SNAP_TO_GRID, 0); }
    CRect DrawRect(CPoint from, CPoint to)
    {
        CTelvaView::SetCurrentTool(CRectTool::kToolId);
        Drag(from, to);
        CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
        CTelvaObj* pObj = Last();
        return pObj ? pObj->m_rcBounds : CRect();
    }

    static constexpr int kGrid = 90;
};

}  // namespace

TEST_F(SnapToGridCommand, EachCommandTurnsTheSettingOverAndTheMenuItemShowsIt)
{
    EnableProbe before = Update();
    EXPECT_TRUE(before.enabled);
    EXPECT_EQ(before.check, 0);
    EXPECT_FALSE(view.IsSnapToGridOn());

    Command();
    EXPECT_EQ(telva.m_snapToGrid, 1);
    EXPECT_TRUE(view.IsSnapToGridOn());
    EnableProbe on = Update();
    EXPECT_TRUE(on.enabled);
    EXPECT_EQ(on.check, 1);

    Command();
    EXPECT_EQ(telva.m_snapToGrid, 0);
    EXPECT_EQ(Update().check, 0);
    // The command only changes a setting: nothing is recorded for undo.
    EXPECT_EQ(UndoCount(), 0);
}

TEST_F(SnapToGridCommand, ARectangleDrawnWithItOnHasItsCornersOnTheGrid)
{
    struct Case {
        CPoint from;
        CPoint to;
    };
    // Off the grid in every direction, both halves of a grid step, and a drag up and to the left.
    const Case cases[] = {
        {{101, 117}, {233, 251}},
        {{149, 130}, {331, 288}},
        {{290, 260}, {120, 105}},
    };
    Command();
    for (const Case& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.from.x) + "," + std::to_string(c.from.y));
        CRect expected(OnGrid(Doc(c.from), kGrid), OnGrid(Doc(c.to), kGrid));
        expected.NormalizeRect();
        EXPECT_EQ(DrawRect(c.from, c.to), expected);
    }
    // Turned off again, the same drag keeps the pointer's own points.
    Command();
    const Case& c = cases[0];
    EXPECT_EQ(DrawRect(c.from, c.to), CRect(Doc(c.from), Doc(c.to)));
}

TEST_F(SnapToGridCommand, AShapeMovedWithItOnLandsWithItsCornerOnTheGrid)
{
    const CPoint o = OnGrid(Doc(CPoint(100, 100)), kGrid);
    auto* pRect = new CDrawRectCurve(CRect(o, o + CPoint(4 * kGrid, 2 * kGrid)));
    pRect->SetCornersFromBounds();
    doc.Add(pRect);
    Command();
    const CPoint grab = Client(o + CPoint(2 * kGrid, kGrid));
    Drag(grab, grab + CPoint(37, 61));
    const CPoint corner = pRect->m_rcBounds.TopLeft();
    EXPECT_EQ(corner, OnGrid(corner, kGrid));
    EXPECT_NE(corner, o);
    EXPECT_EQ(pRect->m_rcBounds.Size(), CSize(4 * kGrid, 2 * kGrid));
}

}  // namespace snap_to_grid_command_tests
