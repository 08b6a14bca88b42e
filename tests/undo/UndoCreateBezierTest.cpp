// A finished Bezier or polygon curve: Undo takes it out and leaves the curve tool, Redo puts the
// same curve back under the tool that drew it.
#include "tests/undo/RecordTestFixture.h"
#include "undo/UndoCreateBezier.h"

namespace undo_create_bezier_tests {

namespace {

class UndoCreateBezierTest : public RecordTest {};

}  // namespace

TEST_F(UndoCreateBezierTest, TheSameCurveGoesOutAndComesBack)
{
    auto* curve = AddObject(new CountedObj(CRect(0, 0, 800, 600)));
    SelectOnly({curve});
    CCurrentTool::Set(CCurrentTool::kPolygonTool);
    auto* record = MakeRecord<CUndoCreateBezier>(CUndoCreateBezier::kAction);
    record->m_pObject = curve;
    doc.GetUndoStack().Push(record);

    view.Undo();
    EXPECT_FALSE(OnPage(curve));
    EXPECT_EQ(record->m_pHeld, curve);
    EXPECT_EQ(CCurrentTool::Get(), CCurrentTool::kSelectTool);
    view.Redo();
    EXPECT_TRUE(OnPage(curve));
    EXPECT_EQ(record->m_pHeld, nullptr);
    // A polygon comes back under the polygon tool, not the Bezier tool.
    EXPECT_EQ(CCurrentTool::Get(), CCurrentTool::kPolygonTool);
    ASSERT_EQ(view.GetSelection().GetCount(), 1);
    EXPECT_EQ(view.GetSelection().GetHead(), curve);

    CCurrentTool::Set(CCurrentTool::kSelectTool);
    view.Undo();
    RecordSomethingElse();
    EXPECT_EQ(CountedObj::s_nAlive, 0);
}

TEST_F(UndoCreateBezierTest, RedoChoosesTheToolTheRecordWasMadeWith)
{
    for (int tool : {CCurrentTool::kBezierTool, CCurrentTool::kPolygonTool}) {
        auto* curve = AddObject(new CountedObj(CRect(0, 0, 800, 600)));
        SelectOnly({curve});
        CCurrentTool::Set(tool);
        auto* record = MakeRecord<CUndoCreateBezier>(CUndoCreateBezier::kAction);
        record->m_pObject = curve;
        doc.GetUndoStack().Push(record);
        view.Undo();
        CCurrentTool::Set(CCurrentTool::kSelectTool);
        view.Redo();
        EXPECT_EQ(CCurrentTool::Get(), tool);
        CCurrentTool::Set(CCurrentTool::kSelectTool);
    }
}

}  // namespace undo_create_bezier_tests
