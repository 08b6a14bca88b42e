// The rotatable text block: its turn, its corners through transforms and edit cycles, its
// handles and cursors, hit tests, its record and its copies.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "platform/ui/UiTypes.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/text/variants/RoTextTestSupport.h"
#include "tests/model/TestObjectView.h"
#include "text/variants/RoTextBlock.h"

namespace ro_text_block_tests {

namespace {

using ro_text_test_support::Corners;
using ro_text_test_support::CornersOf;
using ro_text_test_support::ExpectCorners;

// An upright block on the rectangle, then turned by the angle (radians, anticlockwise on the
// page) about its centre.
std::unique_ptr<CRoTextBlock> MakeTurnedBlock(double angle, const CRect& rect = CRect(1000, 1000, 4000, 2500))
{
    // The block starts upright on the rectangle and is turned about the rectangle's own centre, so
    // the centre stays put while the corners are rounded to whole twips. Tests therefore compare
    // edge lengths and angles with a small tolerance.
    auto block = std::make_unique<CRoTextBlock>(rect);
    const CPoint c = rect.CenterPoint();
    block->Rotate(std::cos(angle), std::sin(angle), c.x, c.y);
    return block;
}

using ro_text_test_support::LoadObject;
using ro_text_test_support::StoreObject;

class RoTextBlock : public ::testing::Test {
protected:
    // The current tool is state shared by the whole process, and some tests here end with the
    // rotate or text tool set. Putting the select tool back keeps the result of a test independent
    // of the order they run in.
    void TearDown() override { CCurrentTool::Set(CCurrentTool::kSelectTool); }
};

}  // namespace

TEST_F(RoTextBlock, ARectangleGivesUprightCornersClockwiseAndBoundsThatFollowThem)
{
    // The rectangle is passed with left and right, and top and bottom, swapped. The constructor
    // has to normalise it, or corner 0 would not be the top-left one.
    CRoTextBlock block(CRect(4000, 2500, 1000, 1000));
    EXPECT_EQ(block.m_rcBounds, CRect(1000, 1000, 4000, 2500));
    ExpectCorners(block, {{{1000, 1000}, {4000, 1000}, {4000, 2500}, {1000, 2500}}});
    EXPECT_EQ(block.m_dAngle, 0.0);
    EXPECT_DOUBLE_EQ(block.GetTurnAngle(), 0.0);

    const CPoint diamond[4] = {{500, 0}, {1000, 500}, {500, 1000}, {0, 500}};
    block.SetCorners(diamond, 4);
    EXPECT_EQ(block.m_rcBounds, CRect(0, 0, 1000, 1000));
    // Writing the bounds directly does not move the corners. ResetCornersFromBounds makes the two
    // agree again, and drops whatever turn the corners had, here the diamond.
    block.m_rcBounds = CRect(10, 20, 30, 40);
    block.ResetCornersFromBounds();
    ExpectCorners(block, {{{10, 20}, {30, 20}, {30, 40}, {10, 40}}});
    EXPECT_EQ(block.m_rcBounds, CRect(10, 20, 30, 40));
}

TEST_F(RoTextBlock, EdgeAnglesUseTheQuarterTurnConstants)
{
    struct Row {
        CPoint p, q;
        BOOL flip;
        double angle;
    };
    // The flag chooses the direction of the y axis: with TRUE an edge going up the page has a
    // positive angle. Vertical edges return seven-decimal constants, and EXPECT_DOUBLE_EQ allows
    // only a few units in the last place, so a full-precision pi / 2 would not match 1.5707963.
    const Row rows[] = {
        {{0, -100}, {0, 0}, FALSE, 4.7123889},   // straight up the page
        {{0, -100}, {0, 0}, TRUE, 1.5707963},
        {{0, 0}, {0, 0}, FALSE, 4.7123889},      // no edge at all
        {{100, 0}, {0, 0}, TRUE, 0.0},
        {{-100, 0}, {0, 0}, TRUE, 3.1415926},
        {{100, -100}, {0, 0}, TRUE, std::atan(1.0)},
        {{100, 100}, {0, 0}, TRUE, -std::atan(1.0)},
    };
    for (const Row& row : rows)
        EXPECT_DOUBLE_EQ(CRoTextBlock::EdgeAngle(row.p, row.q, row.flip), row.angle) << row.p.x << "," << row.p.y;
}

TEST_F(RoTextBlock, UnrotatedRectanglesComeFromTheEdgeLengths)
{
    auto block = MakeTurnedBlock(0.5);
    const CRect upright = block->GetUnrotatedRect();
    CPoint centre;
    block->GetCenter(centre);
    // Each turned corner is truncated toward the centre's side by up to a twip per axis.
    EXPECT_NEAR(upright.Width(), 3000, 6);
    EXPECT_NEAR(upright.Height(), 1500, 6);
    EXPECT_NEAR(upright.CenterPoint().x, centre.x, 1);
    EXPECT_NEAR(upright.CenterPoint().y, centre.y, 1);
    const CRect at = block->GetUnrotatedRectAt(block->m_corners[0].x, block->m_corners[0].y);
    EXPECT_EQ(at.TopLeft(), block->m_corners[0]);
    // The upright rectangle is laid out from half lengths on both sides of the centre, so its
    // width is even. An edge of 2999 gives 2998 there but stays 2999 in the rectangle placed at a
    // corner; halving and doubling removes that difference.
    EXPECT_EQ(at.Width() / 2 * 2, upright.Width());
    EXPECT_EQ(at.Height() / 2 * 2, upright.Height());
}

// Each edit turns the corners back upright and forward again by truncated steps; the corners
// at rest must survive any number of them.
TEST_F(RoTextBlock, FiftyEditCyclesLeaveATurnedBlocksCornersAsTheyWere)
{
    // The list has no turn at all, turns to both sides and turns beyond a quarter, where the first
    // edge points left.
    for (double angle : {0.0, 0.5235987755982988, 1.2, -2.0, 3.0}) {
        SCOPED_TRACE(angle);
        auto block = MakeTurnedBlock(angle);
        // Taken once before the loop, so that a loss of even one twip per cycle would add up to
        // fifty instead of being hidden by a fresh reference.
        const Corners atRest = CornersOf(*block);
        for (int cycle = 0; cycle < 50; ++cycle) {
            block->Unrotate();
            ASSERT_TRUE(block->IsUnrotated());
            // Corners lie on whole twips, so a straightened edge may still lean slightly: one twip
            // over the 3000 of the first edge is about 0.0003 radians.
            EXPECT_LE(std::fabs(block->GetTurnAngle()), 0.001) << cycle;
            block->Rerotate();
        }
        ExpectCorners(*block, atRest);
        EXPECT_EQ(block->m_rcBounds, CTelvaObj::GetPointsBounds(atRest.p, 4));
    }
}

TEST_F(RoTextBlock, AnUprightBlockStaysPutAndASecondUnrotateKeepsTheTurn)
{
    CRoTextBlock upright(CRect(0, 0, 2000, 1000));
    const Corners before = CornersOf(upright);
    upright.Unrotate();
    ExpectCorners(upright, before);
    upright.Rerotate();
    ExpectCorners(upright, before);

    auto turned = MakeTurnedBlock(0.7);
    const Corners atRest = CornersOf(*turned);
    turned->Unrotate();
    const Corners straight = CornersOf(*turned);
    // The block is already straight, so this call must not replace the remembered 0.7 with the
    // turn it would measure now, nearly 0. Otherwise Rerotate would leave the block upright.
    turned->Unrotate();
    ExpectCorners(*turned, straight);
    turned->Rerotate();
    ExpectCorners(*turned, atRest);
    // Turning forward without having turned back changes nothing.
    turned->Rerotate();
    ExpectCorners(*turned, atRest);
}

TEST_F(RoTextBlock, AnEmbeddedBlockTurnsByTheAngleItsShapeGave)
{
    auto block = MakeTurnedBlock(0.4);
    block->SetEmbeddedIn(nullptr);
    // An embedded block does not measure its own corners. Told that the turn is 0, it stays where
    // it is in Unrotate although its first edge leans by 0.4.
    block->SetRotation(0.0, CPoint(0, 0));
    const Corners atRest = CornersOf(*block);
    block->Unrotate();
    ExpectCorners(*block, atRest);
    block->Rerotate();

    CPoint centre;
    block->GetCenter(centre);
    // Document orientation: the first edge of a block turned anticlockwise points up-right.
    const double phi = CTelvaObj::GetLineAngleFlip(block->m_corners[1].x, block->m_corners[1].y,
                                                   block->m_corners[0].x, block->m_corners[0].y, FALSE);
    // With the angle of the first edge and the block's centre supplied, the same Unrotate call now
    // does straighten the corners.
    block->SetRotation(phi, centre);
    block->Unrotate();
    EXPECT_LE(std::fabs(block->GetTurnAngle()), 0.001);
    block->Rerotate();
    ExpectCorners(*block, atRest);
}

TEST_F(RoTextBlock, CornersMovedWhileEditedTurnForwardWithTheBlock)
{
    auto block = MakeTurnedBlock(0.5);
    block->Unrotate();
    block->Offset(100, 0);
    block->Rerotate();
    // Moved along the upright first edge: the turned block moved along its own first edge.
    const double a = block->GetTurnAngle();
    // A tolerance of 0.002 radians is about 6 twips across the 3000 long first edge, room for the
    // truncation in both turns.
    EXPECT_NEAR(a, 0.5, 0.002);
}

TEST_F(RoTextBlock, QuarterTurnsAndRemoveRotationAreExact)
{
    auto block = MakeTurnedBlock(0.3);
    const Corners before = CornersOf(*block);
    // The pivot is not the block's centre (2500, 1750), so the quarter turn also carries the block
    // elsewhere. The opposite turn must bring each corner back, with no rounding left over.
    block->Flip(2000, 1500, 1);
    EXPECT_NE(block->m_corners[0], before.p[0]);
    block->Flip(2000, 1500, 0);
    ExpectCorners(*block, before);

    block->RemoveRotation(nullptr);
    EXPECT_NEAR(block->m_corners[0].y, block->m_corners[1].y, 1);
    // Level corners alone would also fit a block lying upside down; corner 0 left of corner 1
    // rules that out.
    EXPECT_LT(block->m_corners[0].x, block->m_corners[1].x);
}

TEST_F(RoTextBlock, TransformsMoveEveryCornerAndTheBounds)
{
    CRoTextBlock block(CRect(0, 0, 1000, 500));
    block.Offset(10, 20);
    ExpectCorners(block, {{{10, 20}, {1010, 20}, {1010, 520}, {10, 520}}});
    EXPECT_EQ(block.m_rcBounds, CRect(10, 20, 1010, 520));

    CTestObjectView view;
    block.MoveTo(CRect(110, 20, 1110, 520), &view);
    EXPECT_EQ(block.m_corners[0], CPoint(110, 20));
    // MoveTo shifts by the difference between the target and the current bounds, so moving to its
    // own bounds is a shift of zero.
    block.MoveTo(block.m_rcBounds, &view);
    EXPECT_EQ(block.m_corners[0], CPoint(110, 20));

    // Doubled in width about the left edge.
    block.ScaleToRect(110, 20, 1000, 0, 110, 20, 1110, 520);
    // The third argument is growth, not a new width: 1000 added to the old 1000 doubles distances
    // from x = 110. Corner 1 was 1000 away at 1110 and is now 2000 away at 2110.
    EXPECT_EQ(block.m_corners[1], CPoint(2110, 20));
    EXPECT_EQ(block.m_rcBounds, CRect(110, 20, 2110, 520));

    // Saved offsets turned by a quarter about the top-left corner.
    block.SaveCoords(110, 20);
    // RotateSaved works from the offsets SaveCoords stored, so that call has to come first. Corner
    // 1 was saved as (2000, 0) from the pivot; a quarter turn makes it (0, -2000), which gives
    // (110, 20 - 2000).
    block.RotateSaved(0.0, 1.0, 110, 20);
    EXPECT_EQ(block.m_corners[1], CPoint(110, -1980));
    block.FreeSavedCoords(nullptr);
    EXPECT_EQ(block.m_pSavedCoords, nullptr);
}

TEST_F(RoTextBlock, ARotateDragPutsTheDraggedCornerOnTheRayToThePointer)
{
    auto block = MakeTurnedBlock(0.3);
    CTestObjectView view;
    CPoint centre;
    block->GetCenter(centre);
    view.SetRotationCentre(centre);
    // Handle numbers depend on the tool. Under the rotate tool handle 2 is corner 1, whereas the
    // select tool counts edge middles as well.
    CCurrentTool::Set(CCurrentTool::kRotateTool);
    block->SaveFrameCoords(centre.x, centre.y);
    const double r = CTelvaObj::PointDistance(block->m_corners[1].x, block->m_corners[1].y, centre.x, centre.y);
    // The pointer is 5000 from the centre, far beyond the corner's distance of about 1677 (half
    // the diagonal of 3000 by 1500). The corner must take the pointer's direction but keep its own
    // distance.
    const CPoint pointer(centre.x + 5000, centre.y);
    block->MoveHandleTo(2, pointer.x, pointer.y, &view);
    EXPECT_NEAR(block->m_corners[1].x, centre.x + r, 2);
    EXPECT_NEAR(block->m_corners[1].y, centre.y, 2);
    EXPECT_EQ(block->m_rcBounds, CTelvaObj::GetPointsBounds(block->m_corners, 4));
    block->FreeSavedCoords(&view);
}

TEST_F(RoTextBlock, HandlesFollowTheTool)
{
    auto block = MakeTurnedBlock(0.2);
    CTestObjectView view;
    view.SetRotationCentre(CPoint(7, 9));
    CCurrentTool::Set(CCurrentTool::kSelectTool);
    // Under the select tool corners and edge middles alternate, so odd handles are corners: handle
    // 5 is corner 2 and handle 4 lies halfway between corners 1 and 2.
    EXPECT_EQ(block->GetRoHandleCount(&view), 8);
    EXPECT_EQ(block->GetRoHandle(1, &view), block->m_corners[0]);
    EXPECT_EQ(block->GetRoHandle(5, &view), block->m_corners[2]);
    EXPECT_EQ(block->GetRoHandle(4, &view), CPoint((block->m_corners[1].x + block->m_corners[2].x) / 2,
                                                   (block->m_corners[1].y + block->m_corners[2].y) / 2));
    CCurrentTool::Set(CCurrentTool::kRotateTool);
    // Four corners and, as handle 5, the rotation centre, which comes from the view and not from
    // the block.
    EXPECT_EQ(block->GetRoHandleCount(&view), 5);
    EXPECT_EQ(block->GetRoHandle(4, &view), block->m_corners[3]);
    EXPECT_EQ(block->GetRoHandle(5, &view), CPoint(7, 9));
    CCurrentTool::Set(CCurrentTool::kEditTextTool);
    EXPECT_EQ(block->GetRoHandleCount(&view), 0);
}

TEST_F(RoTextBlock, CursorRowsTurnEverySixteenthOfATurn)
{
    struct Row {
        double angle;
        int row;
    };
    // The first change comes at pi / 8, the limit itself included, and later ones follow every pi
    // / 4. Rows repeat after half a turn: 4.0 less pi is about 0.86, which is row 1 just like 0.8.
    const Row rows[] = {{0.0, 0}, {-0.1, 0}, {0.392699075, 1}, {0.39, 0}, {0.8, 1}, {1.2, 2},
                        {1.9, 2}, {2.1, 3}, {2.8, 0},          {3.2, 0},  {4.0, 1}, {6.0, 0}};
    for (const Row& row : rows)
        EXPECT_EQ(CRoTextBlock::GetCursorRow(row.angle), row.row) << row.angle;

    CRoTextBlock upright(CRect(0, 0, 1000, 500));
    LPCSTR cursors[4];
    upright.GetHandleCursors(cursors);
    EXPECT_EQ(cursors[0], IDC_SIZENWSE);
    EXPECT_EQ(cursors[1], IDC_SIZENS);
}

TEST_F(RoTextBlock, HitTestsLookAtTheTurnedFrameOnly)
{
    auto block = MakeTurnedBlock(0.785398, CRect(0, 0, 2000, 2000));
    // The rectangle covers the middle of the block, yet HitTestShape reports no hit, while
    // Intersects accepts a smaller one at the same place.
    EXPECT_FALSE(block->HitTestShape(CRect(900, 900, 1100, 1100), nullptr, 0));
    EXPECT_TRUE(block->Intersects(CRect(990, 990, 1010, 1010), nullptr, 0));
    // Inside the bounds but outside the diamond the turned square makes.
    EXPECT_FALSE(block->Intersects(CRect(block->m_rcBounds.left, block->m_rcBounds.top, block->m_rcBounds.left + 20,
                                         block->m_rcBounds.top + 20),
                                   nullptr, 0));
    EXPECT_FALSE(block->Intersects(CRect(50000, 50000, 50010, 50010), nullptr, 0));
}

TEST_F(RoTextBlock, TheRecordIsTheTextBlocksFollowedByTheFourCorners)
{
    auto block = MakeTurnedBlock(0.6);
    const Bytes stored = StoreObject(*block);
    CTelvaDoc doc;
    doc.m_nFormatVersion = 200;
    // The qualified call bypasses the override and writes the base class part alone, which must
    // equal the start of the full record byte for byte.
    const Bytes base = StoreForDocument(doc, [&](CArchive& ar) { block->COTTextBlock::Serialize(ar); });
    ASSERT_GE(stored.size(), 32u);
    // Four corners of two coordinates, four bytes each, make 32 bytes.
    const Bytes tail(stored.end() - 32, stored.end());
    Bytes expected;
    // Coordinates are written x before y with the low byte first, so 1000 becomes E8 03 00 00. The
    // cast to unsigned lets negative coordinates be split in the same way.
    for (const CPoint& p : block->m_corners)
        for (LONG v : {p.x, p.y})
            for (int i = 0; i < 4; ++i)
                expected.push_back(static_cast<unsigned char>((static_cast<unsigned long>(v) >> (8 * i)) & 0xFF));
    EXPECT_EQ(tail, expected);
    EXPECT_EQ(Bytes(stored.begin(), stored.end() - 32), base);

    CRoTextBlock loaded;
    LoadObject(loaded, stored);
    ExpectCorners(loaded, CornersOf(*block));
    EXPECT_EQ(loaded.m_rcBounds, block->m_rcBounds);
    // Storing the loaded block again also covers the fields that are not compared one by one
    // above.
    EXPECT_EQ(StoreObject(loaded), stored);
}

TEST_F(RoTextBlock, ACloneIsUnlockedOnTheSameCornersWithNoTurnToTakeOff)
{
    auto block = MakeTurnedBlock(0.6);
    block->m_bLocked = 1;
    block->m_strText = "turned\r";
    block->Unrotate();
    block->Rerotate();
    std::unique_ptr<CTelvaObj> copy(block->Clone());
    auto* pCopy = dynamic_cast<CRoTextBlock*>(copy.get());
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->m_bLocked, 0);
    ExpectCorners(*pCopy, CornersOf(*block));
    EXPECT_EQ(pCopy->m_rcBounds, block->m_rcBounds);
    // The copied corners already contain the turn of 0.6, and m_dAngle starts at zero as in a
    // newly constructed block.
    EXPECT_EQ(pCopy->m_dAngle, 0.0);
    EXPECT_EQ(pCopy->m_strText, CString("turned\r"));
}

}  // namespace ro_text_block_tests
