// Rotations of the selection: the free rotation by an angle and the quarter turns.
#include <cmath>

#include "shapes/DrawRectCurve.h"
#include "tests/undo/RecordTestFixture.h"
#include "undo/UndoRotate.h"
#include "undo/UndoRotateLeftRight.h"

namespace undo_rotate_tests {

namespace {

class UndoRotateTest : public RecordTest {
protected:
    // Compares corner by corner in index order, so a shape with the right outline but its corners
    // in other places still fails.
    static void ExpectCornersNear(const CDrawRectCurve& shape, const CPoint (&expected)[4], int tolerance)
    {
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(shape.m_corners[i].x, expected[i].x, tolerance) << i;
            EXPECT_NEAR(shape.m_corners[i].y, expected[i].y, tolerance) << i;
        }
    }
    static void CopyCorners(const CDrawRectCurve& shape, CPoint (&out)[4])
    {
        for (int i = 0; i < 4; ++i)
            out[i] = shape.m_corners[i];
    }
};

}  // namespace

TEST_F(UndoRotateTest, ThirtyDegreesTurnBackAndForth)
{
    auto* shape = AddObject(new CDrawRectCurve(CRect(1000, 1000, 3000, 2000)));
    SelectOnly({shape});
    CPoint before[4];
    CopyCorners(*shape, before);
    const double angle = 30.0 * 3.14159265358979 / 180.0;
    const CPoint centre(2000, 1500);
    shape->RotateAbout(std::cos(angle), std::sin(angle), centre.x, centre.y);
    CPoint after[4];
    CopyCorners(*shape, after);
    auto* record = MakeRecord<CUndoRotate>(3);
    record->m_ptCenter = centre;
    record->m_dCos = std::cos(angle);
    // The opposite turn has the same cosine and the negated sine, as cos(-a) = cos(a) and sin(-a)
    // = -sin(a). Undo applies this pair as it stands, and Redo needs the sine's sign turned again.
    record->m_dSin = -std::sin(angle);
    doc.GetUndoStack().Push(record);

    view.Undo();
    // Corners are whole units and each turn rounds them, so a difference of up to 2 is accepted.
    ExpectCornersNear(*shape, before, 2);
    EXPECT_EQ(CCurrentTool::Get(), CCurrentTool::kRotateTool);
    view.Redo();
    ExpectCornersNear(*shape, after, 2);
    view.Undo();
    ExpectCornersNear(*shape, before, 2);
}

TEST_F(UndoRotateTest, UndoOfRotateLeftTurnsRightAndRedoLeftAgain)
{
    auto* shape = AddObject(new CDrawRectCurve(CRect(1000, 1000, 3000, 2000)));
    SelectOnly({shape});
    const CRect before = shape->m_rcBounds;
    shape->Flip(2000, 1500, 1);
    const CRect turned = shape->m_rcBounds;
    // A quarter turn about (2000, 1500) swaps the half sizes 1000 and 500: x runs from 1500 to
    // 2500 and y from 500 to 2500.
    ASSERT_EQ(turned, CRect(1500, 500, 2500, 2500));
    SelectOnly({shape});
    auto* record = MakeRecord<CUndoRotateLeftRight>(6);
    doc.GetUndoStack().Push(record);
    // The test never sets the direction; the record starts at 1, and the Undo below leaves it at
    // 0.
    EXPECT_EQ(record->m_nDirection, 1);

    CPoint turnedCorners[4];
    CopyCorners(*shape, turnedCorners);
    view.Undo();
    EXPECT_EQ(shape->m_rcBounds, before);
    EXPECT_EQ(record->m_nDirection, 0);
    view.Redo();
    EXPECT_EQ(shape->m_rcBounds, turned);
    // Left and right turns give equal bounds, so only the corners show which way Redo turned. No
    // rounding is allowed for here.
    ExpectCornersNear(*shape, turnedCorners, 0);
}

}  // namespace undo_rotate_tests
