// The view's colour messages on real objects: what the current fill and outline become, what
// the selection's records become, one undo record per change and its playback.
#include <gtest/gtest.h>

#include "core/DrawUtils.h"
#include "core/FillRecord.h"
#include "core/OutlineRecord.h"
#include "dialogs/ColorMessages.h"
#include "model/DrawPenBrush.h"
#include "model/DrawingDefaults.h"
#include "model/GroupObj.h"
#include "shapes/DrawRectCurve.h"
#include "tests/app/DrawingView.h"
#include "undo/UndoFill.h"
#include "undo/UndoPenColor.h"

namespace telva_view_color_tests {

namespace {

using namespace ColorMessages;

// Saves the current fill and outline before each test and restores them afterwards. The records
// are shared through DrawingDefaults and picks write to them, so without this one test's colours
// would leak into the next.
class ViewColours : public DrawingView {
protected:
    void SetUp() override
    {
        DrawingView::SetUp();
        savedFill = DrawingDefaults::CurrentFill();
        // The saved copy keeps no stop block, because the current record's block is freed just
        // below. TearDown therefore restores a record whose stopBlock is null.
        savedFill.stopBlock = nullptr;
        savedOutline = DrawingDefaults::CurrentOutline();
        FillRecord& fill = DrawingDefaults::CurrentFill();
        fill.FreeStopBlock();
        fill.kind = FillRecord::kSolid;
        // A known white start, different from the colours the tests pick, so a pick that had no
        // effect is noticed.
        fill.colour = RGB(255, 255, 255);
    }
    void TearDown() override
    {
        // Must come before the assignment, which overwrites the pointer to any gradient block a
        // test has left in the current fill.
        DrawingDefaults::CurrentFill().FreeStopBlock();
        DrawingDefaults::CurrentFill() = savedFill;
        DrawingDefaults::CurrentOutline() = savedOutline;
        DrawingView::TearDown();
    }
    // Adds a rectangle with a black outline of width 20 and dash kind 0. Selecting adds to the
    // present selection and does not replace it, so a caller that wants this rectangle alone must
    // clear the selection first.
    CDrawRectCurve* AddRect(const CRect& bounds, bool select = true)
    {
        auto* rect = new CDrawRectCurve(bounds);
        OutlineRecord outline;
        outline.style = OutlineRecord::kGeometric;
        outline.width = 20;
        outline.colour = RGB(0, 0, 0);
        rect->SetPen(outline);
        doc.Add(rect);
        if (select)
            view.Select(rect, TRUE);
        return rect;
    }
    // Passes the address of its own parameter, which is valid because SendMessage returns only
    // after the view has handled the message.
    LRESULT Pick(WPARAM kind, COLORREF colour) { return view.SendMessage(kApplyColor, kind, reinterpret_cast<LPARAM>(&colour)); }
    // The kByValue bit in wParam says that lParam holds the colour itself and not a pointer to it.
    LRESULT PickByValue(WPARAM kind, COLORREF colour) { return view.SendMessage(kApplyColor, kind | kByValue, colour); }
    static CString UndoName(CUndoAction* pRecord)
    {
        CString name;
        name.LoadString(pRecord->GetNameId());
        return name;
    }
    // The record the next Undo would play, left on the stack.
    CUndoAction* LastRecord() { return doc.GetUndoStack().GetNextUndo(); }

    FillRecord savedFill;
    OutlineRecord savedOutline;
};

TEST_F(ViewColours, EachPickChangesTheCurrentRecordAndTheSelectionWithOneNamedRecord)
{
    struct Case {
        WPARAM kind;
        bool byValue;
        LONG fillKind;        // the rectangle's fill kind afterwards
        // Checked only when the fill ends up solid, so the white in the kNoFill row is not
        // compared.
        COLORREF fillColour;
        DWORD outlineDash;    // the rectangle's dash kind afterwards
        COLORREF outlineColour;
        WORD record;
    };
    const Case cases[] = {
        {kFillColor, false, FillRecord::kSolid, RGB(255, 0, 0), 0, RGB(0, 0, 0), CUndoFill::kAction},
        {kFillColor, true, FillRecord::kSolid, RGB(255, 0, 0), 0, RGB(0, 0, 0), CUndoFill::kAction},
        {kNoFill, false, FillRecord::kNone, RGB(255, 255, 255), 0, RGB(0, 0, 0), CUndoFill::kAction},
        {kOutlineColor, false, FillRecord::kSolid, RGB(255, 255, 255), 0, RGB(0, 0, 255), CUndoPenColor::kAction},
        {kOutlineColor, true, FillRecord::kSolid, RGB(255, 255, 255), 0, RGB(0, 0, 255), CUndoPenColor::kAction},
        {kNoOutline, false, FillRecord::kSolid, RGB(255, 255, 255), OutlineRecord::kDashNone, RGB(0, 0, 0),
         CUndoPenColor::kAction},
    };
    for (const Case& c : cases) {
        // Each row starts with an empty stack, so a count of exactly 1 afterwards belongs to that
        // row's pick.
        doc.GetUndoStack().Clear();
        // Drops the previous row's rectangle. AddRect adds to the selection, so otherwise the pick
        // would change that one too.
        view.Select(nullptr, FALSE);
        CDrawRectCurve* rect = AddRect(CRect(1000, 1000, 3000, 2000));
        FillRecord white;
        white.kind = FillRecord::kSolid;
        white.colour = RGB(255, 255, 255);
        // Set directly on the object, which leaves no undo record; the count checked below relies
        // on that.
        rect->SetFill(&white);
        // Rows that pick no fill or no outline still send blue, and it must be ignored: after
        // kNoOutline the rectangle's outline colour is still black.
        const COLORREF colour = c.kind == kFillColor ? RGB(255, 0, 0) : RGB(0, 0, 255);
        EXPECT_EQ(c.byValue ? PickByValue(c.kind, colour) : Pick(c.kind, colour), 1);
        EXPECT_EQ(rect->m_fill.kind, c.fillKind) << c.kind;
        if (c.fillKind == FillRecord::kSolid) {
            EXPECT_EQ(rect->m_fill.colour, c.fillColour) << c.kind;
        }
        EXPECT_EQ(rect->m_outline.GetDashKind(), c.outlineDash) << c.kind;
        EXPECT_EQ(rect->m_outline.colour, c.outlineColour) << c.kind;
        ASSERT_EQ(doc.GetUndoStack().GetUndoCount(), 1) << c.kind;
        EXPECT_EQ(LastRecord()->m_nAction, c.record) << c.kind;
        // The name comes from the string resource and is compared exactly, capitals included.
        EXPECT_EQ(UndoName(LastRecord()), c.record == CUndoFill::kAction ? "FIll" : "Pen format");
        EXPECT_TRUE(doc.IsModified());
        if (c.kind == kFillColor) {
            EXPECT_EQ(DrawingDefaults::CurrentFill().colour, RGB(255, 0, 0));
        }
        if (c.kind == kOutlineColor) {
            EXPECT_EQ(DrawingDefaults::CurrentOutline().colour, RGB(0, 0, 255));
        }
    }
}

TEST_F(ViewColours, UndoAndRedoPutTheFillAndTheOutlineBack)
{
    CDrawRectCurve* rect = AddRect(CRect(1000, 1000, 3000, 2000));
    FillRecord white;
    white.colour = RGB(255, 255, 255);
    rect->SetFill(&white);
    Pick(kFillColor, RGB(0, 128, 0));
    Pick(kOutlineColor, RGB(255, 0, 0));
    ASSERT_EQ(UndoCount(), 2);
    // Records play back newest first, so the first undo restores the black outline while the green
    // fill stays. The second then restores white.
    view.Undo();
    EXPECT_EQ(rect->m_outline.colour, RGB(0, 0, 0));
    EXPECT_EQ(rect->m_fill.colour, RGB(0, 128, 0));
    view.Undo();
    EXPECT_EQ(rect->m_fill.colour, RGB(255, 255, 255));
    view.Redo();
    view.Redo();
    EXPECT_EQ(rect->m_fill.colour, RGB(0, 128, 0));
    EXPECT_EQ(rect->m_outline.colour, RGB(255, 0, 0));
}

TEST_F(ViewColours, WithNothingSelectedOnlyTheCurrentRecordsChange)
{
    AddRect(CRect(1000, 1000, 3000, 2000), false);
    // Clears the flag after the rectangle is added, so that the check at the end speaks only for
    // the two picks.
    doc.SetModifiedFlag(FALSE);
    Pick(kFillColor, RGB(1, 2, 3));
    Pick(kNoOutline, 0);
    EXPECT_EQ(DrawingDefaults::CurrentFill().colour, RGB(1, 2, 3));
    EXPECT_EQ(DrawingDefaults::CurrentOutline().GetDashKind(), OutlineRecord::kDashNone);
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(ViewColours, AColourMessageWithoutItsColourChangesNothing)
{
    CDrawRectCurve* rect = AddRect(CRect(1000, 1000, 3000, 2000));
    const COLORREF before = rect->m_fill.colour;
    // Without kByValue, lParam is a pointer, and here it is null. The message still answers 1, so
    // the return value does not tell whether a colour was applied.
    EXPECT_EQ(view.SendMessage(kApplyColor, kFillColor, 0), 1);
    EXPECT_EQ(view.SendMessage(kApplyColor, 3, 0), 1);
    EXPECT_EQ(rect->m_fill.colour, before);
    EXPECT_EQ(UndoCount(), 0);
}

TEST_F(ViewColours, AnOutlinePickKeepsAMulticolourCurrentFillWholeAndAFillPickReplacesIt)
{
    AddRect(CRect(1000, 1000, 3000, 2000));
    // A reference to the live record, so the checks below see what each pick does to it without
    // fetching it again.
    FillRecord& current = DrawingDefaults::CurrentFill();
    CDrawUtils::InitGradientFill(current);
    ASSERT_TRUE(current.IsMultiColorGradient());
    ASSERT_NE(current.stopBlock, nullptr);
    // An outline pick has to leave the fill record alone, including the block of gradient stops it
    // points to.
    Pick(kOutlineColor, RGB(255, 0, 0));
    EXPECT_TRUE(current.IsMultiColorGradient());
    EXPECT_NE(current.stopBlock, nullptr);
    Pick(kNoOutline, 0);
    EXPECT_NE(current.stopBlock, nullptr);
    Pick(kFillColor, RGB(0, 0, 255));
    EXPECT_EQ(current.kind, FillRecord::kSolid);
    // Turning solid must also let go of the stops, so the pointer is null and not merely unused.
    EXPECT_EQ(current.stopBlock, nullptr);
}

TEST_F(ViewColours, NoLineKeepsWidthAndColourAndALaterColourMakesTheOutlineSolid)
{
    CDrawRectCurve* rect = AddRect(CRect(1000, 1000, 3000, 2000));
    OutlineRecord dotted;
    // Starts from dash style 2, so the 0 expected at the end shows that a colour pick makes the
    // line solid and does not bring the earlier dashes back.
    dotted.style = OutlineRecord::kGeometric | 2;
    dotted.width = 60;
    dotted.colour = RGB(0, 128, 0);
    rect->SetPen(dotted);
    Pick(kNoOutline, 0);
    EXPECT_EQ(rect->m_outline.GetDashKind(), OutlineRecord::kDashNone);
    // Removing the line changes only the dash kind. Width 60 stays in the record, which is why the
    // later colour pick can show the line at its old width.
    EXPECT_EQ(rect->m_outline.width, 60);
    EXPECT_EQ(rect->m_outline.colour, RGB(0, 128, 0));
    Pick(kOutlineColor, RGB(255, 0, 0));
    EXPECT_EQ(rect->m_outline.GetDashKind(), 0u);
    EXPECT_EQ(rect->m_outline.colour, RGB(255, 0, 0));
    EXPECT_EQ(rect->m_outline.width, 60);
}

TEST_F(ViewColours, AGroupGetsOneEntryPerMemberAndAnObjectWithoutFillIsLeftAlone)
{
    auto* first = new CDrawRectCurve(CRect(1000, 1000, 2000, 2000));
    auto* second = new CDrawRectCurve(CRect(2500, 1000, 3500, 2000));
    CObList members;
    members.AddTail(first);
    members.AddTail(second);
    auto* group = new CGroupObj(CRect(1000, 1000, 3500, 2000), &members);
    doc.Add(group);
    // A bare base object, which has no fill to change but can still be selected.
    auto* plain = new CTelvaObj(CRect(4000, 1000, 5000, 2000));
    doc.Add(plain);
    view.Select(group, TRUE);
    view.Select(plain, TRUE);
    Pick(kFillColor, RGB(255, 255, 0));
    EXPECT_EQ(first->m_fill.colour, RGB(255, 255, 0));
    EXPECT_EQ(second->m_fill.colour, RGB(255, 255, 0));
    ASSERT_EQ(UndoCount(), 1);
    auto* record = static_cast<CUndoFill*>(LastRecord());
    // The group is expanded into its two members and has no entry of its own, so two members and
    // the plain object make three.
    ASSERT_EQ(record->m_fills.GetSize(), 3);
    EXPECT_EQ(static_cast<CUndoFill::Entry*>(record->m_fills[0])->changed, 1u);
    EXPECT_EQ(static_cast<CUndoFill::Entry*>(record->m_fills[1])->changed, 1u);
    // Entries follow the selection order. The plain object still takes a place, with changed at 0
    // to say that nothing was applied to it.
    EXPECT_EQ(static_cast<CUndoFill::Entry*>(record->m_fills[2])->changed, 0u);
}

TEST_F(ViewColours, TheSelectionsCommonColoursAreFoundOnlyWhenEveryObjectShares)
{
    COLORREF colour = 7;
    EXPECT_FALSE(view.GetSelectionFillColor(&colour));
    CDrawRectCurve* first = AddRect(CRect(1000, 1000, 2000, 2000));
    CDrawRectCurve* second = AddRect(CRect(2500, 1000, 3500, 2000));
    // Gives both rectangles the same fill through one pick. Their outlines already match, since
    // AddRect makes both black.
    Pick(kFillColor, RGB(10, 20, 30));
    ASSERT_TRUE(view.GetSelectionFillColor(&colour));
    EXPECT_EQ(colour, RGB(10, 20, 30));
    ASSERT_TRUE(view.GetSelectionLineColor(&colour));
    EXPECT_EQ(colour, RGB(0, 0, 0));
    // Copies the whole outline and alters only the colour, so the colour alone accounts for the
    // mismatch.
    OutlineRecord red = second->m_outline;
    red.colour = RGB(255, 0, 0);
    second->SetPen(red);
    EXPECT_FALSE(view.GetSelectionLineColor(&colour));
    FillRecord none;
    none.kind = FillRecord::kNone;
    // The second rectangle keeps its solid fill. One object without a fill is enough for there to
    // be no common fill colour.
    first->SetFill(&none);
    EXPECT_FALSE(view.GetSelectionFillColor(&colour));
}

}  // namespace

}  // namespace telva_view_color_tests
