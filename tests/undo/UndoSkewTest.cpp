// Shears and skews of the selection: the inverse factor goes first, then its negation.
#include "shapes/DrawRectCurve.h"
#include "tests/undo/RecordTestFixture.h"
#include "undo/UndoMirror.h"
#include "undo/UndoShear.h"
#include "undo/UndoSkew.h"

namespace undo_skew_tests {

namespace {

class UndoSkewTest : public RecordTest {};

}  // namespace

TEST_F(UndoSkewTest, AShearGoesBackAndForth)
{
    auto* shape = AddObject(new CDrawRectCurve(CRect(1000, 1000, 3000, 2000)));
    SelectOnly({shape});
    const CRect before = shape->m_rcBounds;
    shape->Skew(2000, 1500, 0.5, TRUE);
    const CRect sheared = shape->m_rcBounds;
    ASSERT_NE(sheared, before);
    auto* record = MakeRecord<CUndoShear>(4);
    record->m_ptCenter = CPoint(2000, 1500);
    // A horizontal shear leaves every y as it was, so the same shear with the negated factor about
    // the same centre takes it back.
    record->m_dFactor = -0.5;
    record->m_bHorizontal = TRUE;
    doc.GetUndoStack().Push(record);

    view.Undo();
    EXPECT_EQ(shape->m_rcBounds, before);
    // The centre must follow the restored bounds, which puts it at (2000, 1500).
    EXPECT_EQ(view.GetRotationCentre(), before.CenterPoint());
    view.Redo();
    EXPECT_EQ(shape->m_rcBounds, sheared);
    view.Undo();
    EXPECT_EQ(shape->m_rcBounds, before);
}

TEST_F(UndoSkewTest, BothPartsAreTakenBackInReverseOrder)
{
    auto* shape = AddObject(new CDrawRectCurve(CRect(1000, 1000, 3000, 2000)));
    SelectOnly({shape});
    const CRect before = shape->m_rcBounds;
    shape->Skew(2000, 1500, 0.25, TRUE);
    // The vertical part works on x values that the horizontal part has already changed. Undo must
    // therefore take back the vertical part first; starting with the horizontal one would shift x
    // by a quarter of a y that is not yet restored.
    shape->Skew(2000, 1500, 0.5, FALSE);
    const CRect skewed = shape->m_rcBounds;
    auto* record = MakeRecord<CUndoSkew>(59);
    record->m_ptCenterH = CPoint(2000, 1500);
    record->m_ptCenterV = CPoint(2000, 1500);
    record->m_dFactorH = -0.25;
    record->m_dFactorV = -0.5;
    doc.GetUndoStack().Push(record);

    view.Undo();
    EXPECT_EQ(shape->m_rcBounds, before);
    view.Redo();
    EXPECT_EQ(shape->m_rcBounds, skewed);
}

TEST_F(UndoSkewTest, AZeroVerticalFactorSkewsOnlyHorizontally)
{
    auto* shape = AddObject(new CDrawRectCurve(CRect(1000, 1000, 3000, 2000)));
    SelectOnly({shape});
    auto* record = MakeRecord<CUndoSkew>(59);
    record->m_ptCenterH = CPoint(2000, 1500);
    // The shape was not skewed beforehand, so Undo applies this factor to a plain rectangle: the
    // height of 1000 times 0.5 adds 500 to the width. The vertical factor is left as the
    // constructor set it, and the unchanged top and bottom show that no vertical part ran.
    record->m_dFactorH = 0.5;
    doc.GetUndoStack().Push(record);
    view.Undo();
    EXPECT_EQ(shape->m_rcBounds.top, 1000);
    EXPECT_EQ(shape->m_rcBounds.bottom, 2000);
    EXPECT_EQ(shape->m_rcBounds.Width(), 2000 + 500);
}

TEST_F(UndoSkewTest, AMirrorIsItsOwnInverse)
{
    auto* left = AddObject(new CDrawRectCurve(CRect(0, 0, 1000, 1000)));
    auto* right = AddObject(new CDrawRectCurve(CRect(3000, 0, 3500, 500)));
    SelectOnly({left, right});
    // The axis x = 1750 is the middle of the pair's joint extent, 0 to 3500, so the left object's
    // edges 0 and 1000 go to 3500 and 2500. The mirrored pair fills the same extent, so an axis
    // taken from it is 1750 again, and the test gives the record no centre.
    left->Mirror(1750, 250, TRUE);
    right->Mirror(1750, 250, TRUE);
    ASSERT_EQ(left->m_rcBounds, CRect(2500, 0, 3500, 1000));
    auto* record = MakeRecord<CUndoMirror>(5);
    doc.GetUndoStack().Push(record);
    view.Undo();
    EXPECT_EQ(left->m_rcBounds, CRect(0, 0, 1000, 1000));
    EXPECT_EQ(right->m_rcBounds, CRect(3000, 0, 3500, 500));
    view.Redo();
    EXPECT_EQ(left->m_rcBounds, CRect(2500, 0, 3500, 1000));
    EXPECT_EQ(record->m_nDirection, 1);
}

}  // namespace undo_skew_tests
