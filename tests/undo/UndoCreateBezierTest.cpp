// A finished Bezier or polygon curve: Undo takes it out and leaves the curve tool, Redo puts the
// same curve back under the Bezier tool.
#include "tests/undo/RecordTestFixture.h"
#include "undo/UndoCreateBezier.h"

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
    doc.AddUndo(record);

    view.Undo();
    EXPECT_FALSE(OnPage(curve));
    EXPECT_EQ(record->m_pHeld, curve);
    EXPECT_EQ(CCurrentTool::Get(), CCurrentTool::kSelectTool);
    view.Redo();
    EXPECT_TRUE(OnPage(curve));
    EXPECT_EQ(record->m_pHeld, nullptr);
    EXPECT_EQ(CCurrentTool::Get(), CCurrentTool::kBezierTool);
    ASSERT_EQ(view.m_selection.GetCount(), 1);
    EXPECT_EQ(view.m_selection.GetHead(), curve);

    CCurrentTool::Set(CCurrentTool::kSelectTool);
    view.Undo();
    RecordSomethingElse();
    EXPECT_EQ(CountedObj::s_nAlive, 0);
}
