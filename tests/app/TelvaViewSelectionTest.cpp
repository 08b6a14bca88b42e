/*
 * Checks what a view answers about its selection: rectangle, size, centre, corners, kind, minimum
 * size, redraw area and whether something can be exported. The fixture fills the selection with
 * probe objects whose bounds, kind and answers are set by hand, then compares the view's results
 * with worked values. Some queries also write to the view: centre and top left of several objects
 * leave the united rectangle in the working rectangle, and the redraw rectangle records the
 * stories that must be reflowed. The order of calls within a test therefore matters.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "commands/TelvaView.h"
#include "core/CharFormat.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "tests/app/SelectionProbe.h"
#include "tests/model/ViewTestSupport.h"
#include "text/frame/Story.h"

namespace telva_view_selection_tests {

namespace {

// A 400 x 300 view at 100% on a new document; objects the page does not own go with the test.
class SelectionQueries : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.Resize(400, 300);
        doc.OnNewDocument();
    }
    // The lists are emptied while the objects in them still exist. The current tool is set through
    // the class, not through one view, so it would otherwise carry over into the next test.
    void TearDown() override
    {
        view.ClearSelectionList();
        view.ClearLockedList();
        view.ClearReflowList();
        CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
    }
    // The fixture keeps ownership; the pointer stays good until the test ends, even after the
    // object has left the selection.
    SelectionProbe* Loose(const CRect& bounds, int kind = 1)
    {
        loose.emplace_back(new SelectionProbe(bounds, kind));
        return loose.back().get();
    }
    // The document takes the object over, so it must not go into the loose list as well.
    SelectionProbe* OnPage(const CRect& bounds, int kind = 1)
    {
        auto* pObj = new SelectionProbe(bounds, kind);
        doc.Add(pObj);
        return pObj;
    }
    void SelectOnly(std::initializer_list<CTelvaObj*> objects)
    {
        view.ClearSelectionList();
        for (CTelvaObj* pObj : objects)
            view.AddToSelectionList(pObj);
        // Kind and rectangle are stored only after the last object is in, because both depend on
        // the whole list.
        view.StoreSelectionKind();
        view.StoreSelectionRect();
    }

    // Declared before the window and so destroyed after it: the view is gone before the objects it
    // may have pointed to.
    std::vector<std::unique_ptr<SelectionProbe>> loose;
    ViewWindow window;
    CTelvaDoc& doc = *window.doc;
    CTelvaView& view = *window.view;
};

}  // namespace

TEST_F(SelectionQueries, AnEmptySelectionIsNothingAtTheOriginOfKindThree)
{
    // A rectangle that is not empty to begin with, so the zeros expected of it below cannot be
    // just its starting value.
    view.SetSelectionCopyRect(CRect(1, 2, 3, 4));
    EXPECT_EQ(view.GetSelectionRect(), CRect(0, 0, 0, 0));
    EXPECT_EQ(view.GetSelectionSize(), CSize(0, 0));
    EXPECT_EQ(view.GetSelectionCenter(), CPoint(0, 0));
    EXPECT_EQ(view.GetSelectionTopLeft(), CPoint(0, 0));
    EXPECT_EQ(view.GetSelectionCopyRect(), CRect(0, 0, 0, 0));
    EXPECT_EQ(view.GetSelectionKind(), CTelvaView::kSelectionKindFixed);
    EXPECT_EQ(view.GetSelectionMinSize(), 20);
    CPoint corners[4];
    view.GetSelectionCorners(corners);
    for (const CPoint& corner : corners)
        EXPECT_EQ(corner, CPoint(0, 0));
}

TEST_F(SelectionQueries, OneMirroredObjectKeepsItsReversedBoundsButTheUnionNormalisesThem)
{
    SelectionProbe* pMirrored = Loose(CRect(500, 400, 100, 200));
    SelectOnly({pMirrored});
    // A single object's bounds come back untouched, with left greater than right. The size is then
    // right minus left, 100 - 500 = -400, and the top left is the stored left and top, not the
    // upper left corner on the page. Callers must cope with negative sizes.
    EXPECT_EQ(view.GetSelectionRect(), CRect(500, 400, 100, 200));
    EXPECT_EQ(view.GetListRect(view.GetSelection()), CRect(500, 400, 100, 200));
    EXPECT_EQ(view.UnionListRect(view.GetSelection()), CRect(100, 200, 500, 400));
    EXPECT_EQ(view.GetSelectionSize(), CSize(-400, -200));
    EXPECT_EQ(view.GetSelectionTopLeft(), CPoint(500, 400));

    // With a second object the mirrored one counts normalised.
    SelectOnly({pMirrored, Loose(CRect(600, 50, 700, 60))});
    // The mirrored bounds count as (100, 200, 500, 400); united with (600, 50, 700, 60) they give
    // this rectangle.
    EXPECT_EQ(view.GetSelectionRect(), CRect(100, 50, 700, 400));
    CPoint corners[4];
    view.GetSelectionCorners(corners);
    // The corners run from the top left to the top right, the bottom right and the bottom left.
    EXPECT_EQ(corners[0], CPoint(100, 50));
    EXPECT_EQ(corners[1], CPoint(700, 50));
    EXPECT_EQ(corners[2], CPoint(700, 400));
    EXPECT_EQ(corners[3], CPoint(100, 400));
}

TEST_F(SelectionQueries, ObjectsWithoutHeightAddNothingToSeveral)
{
    SelectionProbe* pFlatA = Loose(CRect(100, 300, 900, 300));
    SelectionProbe* pFlatB = Loose(CRect(200, 500, 50, 500));
    SelectOnly({pFlatA, pFlatB});
    // Neither object has height, so nothing is united and the result is the zero rectangle, not
    // the span from 50 to 900 that their widths cover.
    EXPECT_EQ(view.GetSelectionRect(), CRect(0, 0, 0, 0));
    SelectOnly({pFlatA, Loose(CRect(10, 20, 30, 40)), pFlatB});
    EXPECT_EQ(view.GetSelectionRect(), CRect(10, 20, 30, 40));
    EXPECT_EQ(view.UnionListRect(view.GetSelection()), CRect(10, 20, 30, 40));
    // Alone, a flat object still gives its own bounds.
    SelectOnly({pFlatA});
    EXPECT_EQ(view.GetSelectionRect(), CRect(100, 300, 900, 300));
}

TEST_F(SelectionQueries, TheKindFollowsTheCountsOfTheObjectsKinds)
{
    struct Case {
        std::vector<int> kinds;
        int expected;
    };
    // One kind alone, or repeated, answers itself. Kind 1 gives way to whatever known kind joins
    // it: {1, 3} is 3 and {1, 5} is 5, with {1, 2} the exception at 4. Kind 4 holds against 1 and
    // 2, while 3 together with 2 or 4 gives 5. Numbers outside 1 to 5 do not count beside a known
    // kind, so {0, 2} is 2, and with nothing else, as in {7, 9}, the answer is 3.
    const Case cases[] = {
        {{1}, 1},       {{2}, 2},       {{3}, 3},       {{4}, 4},       {{5}, 5},       {{1, 1}, 1},
        {{2, 2}, 2},    {{1, 3}, 3},    {{3, 3}, 3},    {{1, 2}, 4},    {{1, 4}, 4},    {{2, 4}, 4},
        {{2, 3}, 5},    {{1, 5}, 5},    {{4, 3}, 5},    {{7, 9}, 3},    {{1, 7}, 1},    {{0, 2}, 2},
    };
    for (const Case& c : cases) {
        view.ClearSelectionList();
        for (int kind : c.kinds)
            view.AddToSelectionList(Loose(CRect(0, 0, 10, 10), kind));
        // Nothing was stored for this selection, so the kind has to come from the list as it
        // stands.
        EXPECT_EQ(view.GetSelectionKind(), c.expected) << c.kinds.size() << " objects, first kind " << c.kinds[0];
    }
}

TEST_F(SelectionQueries, CentreAndTopLeftOfSeveralObjectsLeaveTheRectangleInTheWorkingRectangle)
{
    SelectOnly({Loose(CRect(-5, -7, 0, 0)), Loose(CRect(0, 0, 2, 2))});
    view.SetSelectionCopyRect(CRect(0, 0, 0, 0));
    // Halves truncate toward zero: (-5 + 2) / 2 is -1.
    EXPECT_EQ(view.GetSelectionCenter(), CPoint(-1, -2));
    EXPECT_EQ(view.GetSelectionCopyRect(), CRect(-5, -7, 2, 2));
    // Cleared again so that the top left query has to fill the working rectangle itself.
    view.SetSelectionCopyRect(CRect(0, 0, 0, 0));
    EXPECT_EQ(view.GetSelectionTopLeft(), CPoint(-5, -7));
    EXPECT_EQ(view.GetSelectionCopyRect(), CRect(-5, -7, 2, 2));
}

TEST_F(SelectionQueries, FramedObjectsAndBlendsAnswerTheirOwnCentreAndSize)
{
    SelectionProbe* pFramed = Loose(CRect(0, 0, 1000, 1000), 2);
    // Centre and size differ from what the bounds would give, (500, 500) and 1000 x 1000, so the
    // source of each answer can be told apart.
    pFramed->m_centre = CPoint(321, 654);
    pFramed->m_size = CSize(700, 500);
    SelectOnly({pFramed});
    view.SetSelectionCopyRect(CRect(9, 9, 9, 9));
    EXPECT_EQ(view.GetSelectionCenter(), CPoint(321, 654));
    EXPECT_EQ(view.GetSelectionSize(), CSize(700, 500));
    // With one object the working rectangle is not written, unlike with several; the marker value
    // set above survives.
    EXPECT_EQ(view.GetSelectionCopyRect(), CRect(9, 9, 9, 9));
    EXPECT_EQ(view.GetSelectionTopLeft(), CPoint(0, 0));
    EXPECT_EQ(view.GetSelectionCopyRect(), CRect(9, 9, 9, 9));

    // A free shape answers by its bounds unless it is a blend, which gives its centre only.
    SelectionProbe* pBlend = Loose(CRect(0, 0, 1000, 1000), 1);
    pBlend->m_centre = CPoint(5, 6);
    pBlend->m_size = CSize(1, 1);
    SelectOnly({pBlend});
    EXPECT_EQ(view.GetSelectionCenter(), CPoint(500, 500));
    // Switched on after the object was selected: the centre is asked of the object at each call,
    // not kept from the moment of selection. The size still comes from the bounds, not from the 1
    // x 1 the probe offers.
    pBlend->m_bBlend = TRUE;
    EXPECT_EQ(view.GetSelectionCenter(), CPoint(5, 6));
    EXPECT_EQ(view.GetSelectionSize(), CSize(1000, 1000));
}

TEST_F(SelectionQueries, MinimumSizeHandleSizeAndCharacterSizeLimits)
{
    SelectionProbe* pLine = Loose(CRect(0, 0, 10, 10));
    pLine->m_minSize = 1;
    SelectOnly({pLine});
    EXPECT_EQ(view.GetSelectionMinSize(), 1);
    SelectOnly({pLine, Loose(CRect(0, 0, 10, 10))});
    // With a second object the line's own minimum of 1 no longer counts, and the answer is the
    // same 20 as for an empty selection.
    EXPECT_EQ(view.GetSelectionMinSize(), 20);

    // The sizes fit 720 / dpi, truncated, but not less than 2: 720 / 96 = 7.5 gives 7, and 720 /
    // 1440 = 0.5 gives 2.
    const int dpis[][2] = {{300, 2}, {96, 7}, {72, 10}, {1440, 2}, {2880, 2}};
    for (const auto& c : dpis) {
        // The vertical resolution is handed back unchanged, so the horizontal one alone decides
        // the handle size.
        view.SetRenderResolution(c[0], view.GetRenderSettings().dpiY);
        EXPECT_EQ(view.GetHandleSize(), c[1]) << c[0];
    }

    const DWORD size = CharFormat::kMaskSize, leading = CharFormat::kMaskLeading;
    // Sizes may reach 14400 and leadings 17280, with either sign, and a field whose mask bit is
    // off is not looked at. With both bits on, a valid size lets even a leading of 90000 pass.
    // INT_MIN has no positive counterpart in 32 bits, so a limit tested by negating the value
    // would miss it.
    const struct {
        DWORD mask;
        LONG size;
        LONG leading;
        BOOL valid;
    } formats[] = {
        {size, 14400, 0, TRUE},          {size, -14400, 0, TRUE},           {size, 14401, 0, FALSE},
        {size, -14401, 0, FALSE},        {size, INT_MIN, 0, FALSE},         {0, 100000, 100000, TRUE},
        {size | leading, 100, 90000, TRUE}, {leading, 0, 17280, TRUE},      {leading, 0, -17281, FALSE},
        {leading, 0, INT_MIN, FALSE},
    };
    for (const auto& f : formats) {
        CharFormat format;
        format.mask = f.mask;
        format.size = f.size;
        format.leading = f.leading;
        EXPECT_EQ(CTelvaView::IsCharFormatSizeValid(&format), f.valid) << f.mask << " " << f.size << " " << f.leading;
    }
    EXPECT_FALSE(CTelvaView::IsCharFormatSizeValid(nullptr));
}

TEST_F(SelectionQueries, TheRedrawRectangleReachesTheRotationCentreOnlyWhenItLiesOutside)
{
    SelectOnly({Loose(CRect(1000, 1000, 2000, 2000))});
    view.SetRotationCentre(CPoint(3000, 500));
    // Another tool than rotate is current here, so the rotation centre is left out although it
    // lies outside.
    EXPECT_EQ(view.GetSelectionRedrawRect(), CRect(1000, 1000, 2000, 2000));
    CTelvaView::SetCurrentTool(CTelvaView::kRotateTool);
    // A margin of 4 around the centre is united with the selection: the top moves to 500 - 4 = 496
    // and the right edge to 3000 + 4 = 3004.
    EXPECT_EQ(view.GetSelectionRedrawRect(), CRect(1000, 496, 3004, 2000));
    view.SetRotationCentre(CPoint(1500, 1500));
    EXPECT_EQ(view.GetSelectionRedrawRect(), CRect(1000, 1000, 2000, 2000));
    // The right and bottom edges lie outside the rectangle.
    view.SetRotationCentre(CPoint(2000, 1500));
    EXPECT_EQ(view.GetRedrawRectWithWrap(CRect(1000, 1000, 2000, 2000)), CRect(1000, 1000, 2004, 2000));
    view.SetRotationCentre(CPoint(1000, 1000));
    // The left and top edges count as inside, so no margin is added; otherwise the rectangle would
    // begin at 996.
    EXPECT_EQ(view.GetRedrawRectWithWrap(CRect(1000, 1000, 2000, 2000)), CRect(1000, 1000, 2000, 2000));
}

TEST_F(SelectionQueries, WrappedObjectsWidenTheRedrawRectangleByTheFramesAndTheirStories)
{
    // A story of two frames on the page; the second lies far from the wrapped object.
    SelectionProbe* pFirst = OnPage(CRect(0, 0, 2000, 2000));
    SelectionProbe* pSecond = OnPage(CRect(5000, 5000, 6000, 6000));
    SelectionProbe* pOther = OnPage(CRect(8000, 0, 9000, 1000));
    for (SelectionProbe* pFrame : {pFirst, pSecond, pOther})
        pFrame->m_bStoryFrame = TRUE;
    CStory* pStory = new CStory(7);
    CPage* pPage = doc.GetCurrentPage();
    ASSERT_NE(pPage, nullptr);
    // Only these two frames join the story, with indexes 0 and 1. The third stays outside to serve
    // the last case.
    for (SelectionProbe* pFrame : {pFirst, pSecond})
        pStory->AddFrame(new StoryFrameEntry{pPage, reinterpret_cast<CTextFrame*>(pFrame)});
    doc.AddStory(pStory);

    SelectionProbe* pWrapped = Loose(CRect(1500, 1500, 3000, 3000));
    SelectOnly({pWrapped});
    EXPECT_EQ(view.GetSelectionRedrawRect(), CRect(1500, 1500, 3000, 3000));
    EXPECT_EQ(view.GetReflowCount(), 0);
    EXPECT_FALSE(view.SelectionWrapsText());

    pWrapped->m_nWrapMode = 1;
    EXPECT_TRUE(view.SelectionWrapsText());
    // The object touches the first frame only, but a change there can move text in the frames that
    // follow, so the whole story is repainted: (0, 0, 2000, 2000) united with (5000, 5000, 6000,
    // 6000). The same call records the reflow, and there only the touched frame counts, hence
    // first and last are both 0.
    EXPECT_EQ(view.GetSelectionRedrawRect(), CRect(0, 0, 6000, 6000));
    ASSERT_EQ(view.GetReflowCount(), 1);
    CTelvaView::ReflowEntry entry = view.GetReflowEntry(0);
    EXPECT_EQ(entry.storyId, 7);
    EXPECT_EQ(entry.first, 0);
    EXPECT_EQ(entry.last, 0);

    // Touching the second frame too widens the same story's record, not a new one.
    pWrapped->m_rcBounds = CRect(1500, 1500, 5500, 5500);
    // Called for the record it leaves behind; the rectangle itself is not needed.
    view.GetSelectionRedrawRect();
    ASSERT_EQ(view.GetReflowCount(), 1);
    // The entry held here is a copy and has to be fetched again to see the widened range.
    entry = view.GetReflowEntry(0);
    EXPECT_EQ(entry.storyId, 7);
    EXPECT_EQ(entry.first, 0);
    EXPECT_EQ(entry.last, 1);
    // Working through the records empties the list, so a story is not reflowed again by the next
    // call.
    view.ReflowWrappedStories();
    EXPECT_EQ(view.GetReflowCount(), 0);

    // A frame outside any story is repainted but nothing is recorded.
    pWrapped->m_rcBounds = CRect(8500, 500, 8600, 600);
    EXPECT_EQ(view.GetWrapAffectedRect(pWrapped), CRect(8000, 0, 9000, 1000));
    EXPECT_EQ(view.GetReflowCount(), 0);
}

TEST_F(SelectionQueries, ExportableObjectsComeFromTheSelectionOrElseFromWhatIsShown)
{
    SelectionProbe* pShown = OnPage(CRect(0, 0, 100, 100));
    EXPECT_FALSE(view.HasExportableObjects());
    pShown->m_bExportable = TRUE;
    EXPECT_TRUE(view.HasExportableObjects());
    SelectionProbe* pSelected = Loose(CRect(0, 0, 10, 10));
    SelectOnly({pSelected});
    // The shown object is still exportable, but once something is selected only the selection
    // counts.
    EXPECT_FALSE(view.HasExportableObjects());
    SelectOnly({pSelected, Loose(CRect(0, 0, 10, 10))});
    EXPECT_FALSE(view.HasExportableObjects());
    // One exportable object among the selected ones is enough, even when it is the last.
    static_cast<SelectionProbe*>(view.GetSelection().GetTail())->m_bExportable = TRUE;
    EXPECT_TRUE(view.HasExportableObjects());
}

TEST_F(SelectionQueries, SelectingSeveralResetsTheActivePartOfEach)
{
    SelectionProbe* pA = OnPage(CRect(0, 0, 10, 10));
    SelectionProbe* pB = OnPage(CRect(20, 0, 30, 10));
    view.Select(pA, FALSE);
    EXPECT_EQ(pA->m_resets, 0);
    // TRUE adds to the selection. Going from one object to two resets both, the one selected
    // earlier included, while selecting the first alone reset nothing.
    view.Select(pB, TRUE);
    EXPECT_EQ(pA->m_resets, 1);
    EXPECT_EQ(pB->m_resets, 1);
}

}  // namespace telva_view_selection_tests
