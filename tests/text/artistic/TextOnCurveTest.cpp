// Text on a path as an object: its record read back with the text bound to it, a record without
// one of its parts refused, copies, the start mark (its nearest position, its drag with one undo
// step, a start outside the path), keys while the mouse is held, the path shown and hidden, and
// scaling that changes the path but not the glyphs' size.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "model/CurrentTool.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/text/artistic/PathTextTestSupport.h"
#include "text/artistic/TextOnCurve.h"
#include "undo/UndoMoveTextStartHandle.h"

namespace text_on_curve_tests {

namespace {

using path_text_test_support::GlyphOrigin;
using path_text_test_support::MakeBoxText;
using path_text_test_support::MakePolyline;
using path_text_test_support::PathTextView;

// Each test starts with the box text "ab" on a path that runs from (1000, 3000) right to (4000,
// 3000) and then down to (4000, 6000), already placed.
class TextOnCurveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The current tool is shared by the whole program, not held by the document, so it is set
        // before each test and put back after it. Otherwise a test that leaves another tool set
        // would change the next one.
        CCurrentTool::Set(CCurrentTool::kSelectTool);
        doc.OnNewDocument();
        // The call also sets pText, which is the text inside pCombined and not a separate object
        // of the document.
        pCombined = path_text_test_support::AddBoxTextOnPath(doc, view, pText);
    }
    void TearDown() override
    {
        doc.DeleteContents();
        CCurrentTool::Set(CCurrentTool::kSelectTool);
    }
    // Tests that work the start mark call this first: it sets both the edit text tool and the
    // view's answer that text is being edited.
    void Edit()
    {
        CCurrentTool::Set(CCurrentTool::kEditTextTool);
        view.editing = TRUE;
    }

    // The view is built from the document's address, so the document is declared first; it is then
    // also destroyed after the view.
    CTelvaDoc doc;
    PathTextView view{&doc};
    CArtisticTextBlock* pText = nullptr;
    CTextOnCurve* pCombined = nullptr;
};

}  // namespace

TEST_F(TextOnCurveTest, TheRecordReadsBackWithTheTextBoundToIt)
{
    // The placement is a copy. Changing it does nothing until SetPlacement takes it back.
    TextPathPlacement placement = pCombined->GetPlacement();
    // Segment, parameter and visibility all differ from what the fixture's object has, so a reader
    // that skipped them and kept the usual values would be noticed.
    placement.start.segment = 1;
    placement.start.t = 0.25;
    placement.showPath = 0;
    pCombined->SetPlacement(placement);
    const Bytes bytes = StoreForDocument(doc, [&](CArchive& ar) { ar.WriteObject(pCombined); });
    CTextOnCurve* pLoaded = nullptr;
    LoadForDocument(doc, bytes, [&](CArchive& ar) {
        pLoaded = static_cast<CTextOnCurve*>(ar.ReadObject(RUNTIME_CLASS(CTextOnCurve)));
    });
    ASSERT_NE(pLoaded, nullptr);
    // The loaded object is not added to the document, so the test has to free it.
    std::unique_ptr<CTextOnCurve> loaded(pLoaded);
    ASSERT_NE(loaded->GetText(), nullptr);
    ASSERT_NE(loaded->GetPathCurve(), nullptr);
    // The binding must lead to the loaded object. A pointer to the original would pass a mere null
    // check.
    EXPECT_EQ(loaded->GetText()->m_pPathBinding, loaded.get());
    EXPECT_EQ(loaded->GetStartPosition().segment, 1);
    EXPECT_DOUBLE_EQ(loaded->GetStartPosition().t, 0.25);
    EXPECT_FALSE(loaded->IsPathShown());
    EXPECT_EQ(loaded->GetPlacement().mode, 1);
    EXPECT_EQ(loaded->GetLastPathSegment(), 1);
    EXPECT_EQ(GlyphOrigin(*loaded->GetText(), 1), GlyphOrigin(*pText, 1));
    // Saved again, the record is the same bytes.
    EXPECT_EQ(StoreForDocument(doc, [&](CArchive& ar) { ar.WriteObject(loaded.get()); }), bytes);
}

TEST_F(TextOnCurveTest, ARecordWithoutItsTextOrItsPathIsRefused)
{
    // The first pass leaves out the text and the second leaves out the path, with the other part
    // present in both.
    for (int missing = 0; missing < 2; ++missing) {
        SCOPED_TRACE(missing == 0 ? "no text" : "no path");
        const Bytes bytes = StoreForDocument(doc, [&](CArchive& ar) {
            // The record is written by hand in the order Serialize reads it: the base object's
            // part, the placement, the text, the path. The qualified call writes the base part
            // alone, since the object's own Serialize would write its parts as well.
            CTextOnCurve empty(CRect(0, 0, 10, 10));
            empty.CTelvaObj::Serialize(ar);
            TextPathPlacement().Write(ar);
            ar.WriteObject(missing == 0 ? nullptr : pText);
            ar.WriteObject(missing == 0 ? pCombined->GetPathCurve() : nullptr);
        });
        EXPECT_EQ(LoadErrorCause(doc, bytes,
                                 [](CArchive& ar) {
                                     // The bytes were written without WriteObject and so carry no
                                     // class header. That is why Serialize is called directly on
                                     // an object made here.
                                     CTextOnCurve object;
                                     object.Serialize(ar);
                                 }),
                  CArchiveException::badClass);
    }
}

TEST_F(TextOnCurveTest, ACopyHoldsCopiesOfBothPartsWithItsTextBoundToIt)
{
    // The lock is set before copying, so that its arrival in the copy proves something.
    pCombined->m_bLocked = 1;
    std::unique_ptr<CTextOnCurve> copy(static_cast<CTextOnCurve*>(pCombined->Clone()));
    ASSERT_NE(copy->GetText(), nullptr);
    EXPECT_NE(copy->GetText(), pText);
    EXPECT_NE(copy->GetPathCurve(), pCombined->GetPathCurve());
    EXPECT_EQ(copy->GetText()->m_pPathBinding, copy.get());
    // Making the copy must not take the original text away from its own object.
    EXPECT_EQ(pText->m_pPathBinding, pCombined);
    EXPECT_EQ(copy->m_bLocked, 1);
    EXPECT_EQ(copy->GetPlacement().showPath, 1);
    EXPECT_EQ(GlyphOrigin(*copy->GetText(), 0), GlyphOrigin(*pText, 0));
}

TEST_F(TextOnCurveTest, TheNearestSampleOfThePathBecomesTheStartTheFirstOfEqualsWinning)
{
    struct Case {
        CPoint click;
        LONG segment;
        double t;
    };
    // The path runs right along y 3000, then down along x 4000.
    const Case cases[] = {
        {CPoint(0, 3000), 0, 0.0},        // before the path: its very start
        {CPoint(2500, 2000), 0, 0.5},
        {CPoint(4000, 3000), 0, 1.0},     // the corner belongs to the first segment
        {CPoint(5000, 4500), 1, 0.5},
        {CPoint(9000, 9000), 1, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.click.x << ", " << c.click.y);
        // The points are checked against segments 3000 long: (2500, 2000) lies beside x 2500,
        // which is 1500 / 3000 = 0.5 along the first, and (5000, 4500) beside y 4500, 0.5 along
        // the second.
        pCombined->NearestStartPosition(&view, c.click.x, c.click.y);
        // Distances count in whole twips: of the samples as near as the nearest, the first wins.
        EXPECT_EQ(pCombined->GetStartPosition().segment, c.segment);
        // The allowance is one-sided, because an earlier sample of equal distance wins. For (2500,
        // 2000) the nearest distance is 1000; a sample 30 twips earlier is 1000.45 away, the same
        // in whole twips, and gives 0.49.
        EXPECT_LE(pCombined->GetStartPosition().t, c.t + 1e-9);
        EXPECT_GE(pCombined->GetStartPosition().t, c.t - 0.02);
    }
    // Equally near the middles of all four sides: the first side along the path wins.
    CTextOnCurve square(CRect(0, 0, 0, 0), MakeBoxText("a", CPoint(0, 0)),
                        MakePolyline({CPoint(0, 0), CPoint(1000, 0), CPoint(1000, 1000), CPoint(0, 1000)}, true));
    square.NearestStartPosition(&view, 500, 500);
    EXPECT_EQ(square.GetStartPosition().segment, 0);
    // The same early bias applies within the side: a sample 20 twips before the middle is 500.4
    // away, equal to 500 in whole twips.
    EXPECT_LE(square.GetStartPosition().t, 0.5);
    EXPECT_GE(square.GetStartPosition().t, 0.45);
}

TEST_F(TextOnCurveTest, DraggingTheStartMarkMovesTheTextAndLeavesOneUndoStep)
{
    Edit();
    const CPoint mark = pCombined->GetStartPoint();
    EXPECT_EQ(mark, CPoint(1000, 3000));
    // The mark is hit within a few units of its point, not just exactly on it.
    EXPECT_EQ(pCombined->GetStartHandleAt(mark.x + 3, mark.y - 4, &view), 1);
    pCombined->OnLButtonDown(&view, 0, mark.x + 1, mark.y + 1);
    ASSERT_TRUE(pCombined->IsDraggingStart());
    // The first move only starts the tracking.
    pCombined->OnMouseMove(&view, 0, 2500, 3000);
    EXPECT_EQ(pCombined->GetStartPosition().t, 0.0);
    EXPECT_NE(view.GetTrackMode(), 0);
    // The same position is sent again on purpose: the first move was used up by starting the
    // tracking, and this one moves the start, to (2500 - 1000) / 3000 = 0.5.
    pCombined->OnMouseMove(&view, 0, 2500, 3000);
    EXPECT_NEAR(pCombined->GetStartPosition().t, 0.5, 1e-3);
    // The count is taken after the moves and before the release, so the one new record is the work
    // of EndDrag.
    const INT_PTR records = doc.GetUndoStack().GetUndoCount();
    pCombined->EndDrag(&view);
    EXPECT_FALSE(pCombined->IsDraggingStart());
    EXPECT_EQ(view.GetTrackMode(), 0);
    ASSERT_EQ(doc.GetUndoStack().GetUndoCount(), records + 1);
    EXPECT_EQ(doc.GetUndoStack().GetNextUndo()->m_nAction, CUndoMoveTextStartHandle::kAction);
    // The glyphs follow the start: the first one's origin is now at the new start, within
    // rounding.
    EXPECT_NEAR(GlyphOrigin(*pText, 0).x, 2500, 2);

    // Undo has to lay the text again as well as restore the start, so both are checked, here and
    // after Redo.
    doc.GetUndoStack().Undo(&doc, &view);
    EXPECT_EQ(pCombined->GetStartPosition().t, 0.0);
    EXPECT_NEAR(GlyphOrigin(*pText, 0).x, 1000, 2);
    doc.GetUndoStack().Redo(&doc, &view);
    EXPECT_NEAR(pCombined->GetStartPosition().t, 0.5, 1e-3);
    EXPECT_NEAR(GlyphOrigin(*pText, 0).x, 2500, 2);

    // A press on the mark that does not move it leaves nothing to undo.
    const CPoint moved = pCombined->GetStartPoint();
    pCombined->OnLButtonDown(&view, 0, moved.x, moved.y);
    pCombined->EndDrag(&view);
    // Undo followed by Redo brought the count back to records + 1, so an extra record from the
    // press alone would show.
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), records + 1);
}

TEST_F(TextOnCurveTest, AStartOutsideThePathIsTheStartOfItsFirstSegmentFromThenOn)
{
    Edit();
    TextPathPlacement placement = pCombined->GetPlacement();
    // The path has the segments 0 and 1, so 7 lies outside it.
    placement.start.segment = 7;
    placement.start.t = 0.5;
    pCombined->SetPlacement(placement);
    EXPECT_EQ(pCombined->GetStartPoint(), CPoint(1000, 3000));
    pCombined->DrawStartMark(nullptr, &view);
    EXPECT_EQ(pCombined->GetStartPosition().segment, 0);
    // The parameter is reset together with the segment. Were 0.5 kept, the start would jump to
    // (2500, 3000), the middle of the first segment.
    EXPECT_EQ(pCombined->GetStartPosition().t, 0.0);
}

TEST_F(TextOnCurveTest, KeysWhileTheMouseIsHeldChangeNothing)
{
    CCurrentTool::Set(CCurrentTool::kShapeTool);
    view.capture = TRUE;
    const CRect bounds = pCombined->m_rcBounds;
    // The view lists the objects it was asked to redraw, so an unchanged length shows that the key
    // did not even cause a repaint.
    const size_t invalidated = view.m_invalidatedObjects.size();
    pCombined->OnKeyDown(&view, 0x2E, 1, 0);
    EXPECT_EQ(pCombined->m_rcBounds, bounds);
    EXPECT_EQ(view.m_invalidatedObjects.size(), invalidated);
}

TEST_F(TextOnCurveTest, HidingThePathKeepsTheBoundsOfTextAndPathTogether)
{
    const CRect bounds = pCombined->m_rcBounds;
    CRect curve = pCombined->GetPathCurve()->m_rcBounds;
    // IntersectRect needs ordered rectangles, and a curve's bounds may have their sides swapped.
    curve.NormalizeRect();
    CRect both;
    EXPECT_TRUE(both.IntersectRect(&bounds, &curve));
    // The intersection equals the curve's own rectangle just when the curve lies wholly inside the
    // object's bounds.
    EXPECT_EQ(both, curve);
    pCombined->ToggleShowPath(&view);
    EXPECT_FALSE(pCombined->IsPathShown());
    EXPECT_EQ(pCombined->m_rcBounds, bounds);
    EXPECT_EQ(view.GetStoredSelectionRect(), bounds);
    pCombined->ToggleShowPath(&view);
    EXPECT_TRUE(pCombined->IsPathShown());
}

TEST_F(TextOnCurveTest, ScalingScalesThePathAndLaysTheGlyphsAlongItAtTheirSize)
{
    // The glyph is held by reference, so the points read after the scaling are the new ones.
    const CGlyphOutline& glyph = *pText->GetGlyph(0);
    // The distance between two of the glyph's points stands for its size. It does not depend on
    // how the path turns the glyph, unlike a difference of x or y alone.
    const double height = std::hypot(glyph.m_points[1].x - glyph.m_points[4].x, glyph.m_points[1].y - glyph.m_points[4].y);
    // Twice as wide about the path's start.
    pCombined->ScaleToRect(1000, 3000, 3000, 0, 1000, 3000, 4000, 6000);
    const CRect curve = pCombined->GetPathCurve()->m_rcBounds;
    // The path was 3000 wide from x 1000, so twice that ends at 1000 + 6000 = 7000.
    EXPECT_EQ(curve.right, 7000);
    EXPECT_EQ(curve.left, 1000);
    // Points are whole numbers, so laying the glyph again may shift the distance by a rounding
    // step.
    EXPECT_NEAR(std::hypot(glyph.m_points[1].x - glyph.m_points[4].x, glyph.m_points[1].y - glyph.m_points[4].y),
                height, 1.0);
    EXPECT_NEAR(GlyphOrigin(*pText, 0).y, 3000, 1);
}

}  // namespace text_on_curve_tests
