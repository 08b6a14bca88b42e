/*
 * Checks the records that remember fills, outlines and line ends when formatting changes. Each
 * record lives on the test's own stack and is never pushed: it saves the old state, the objects
 * are then changed, and Undo and Redo are called directly to switch between the two states. The
 * order matters, because a save made after the change would store the new look as the old one. The
 * fill test also reaches into a group, whose members each have a fill of their own.
 */
#include <gtest/gtest.h>

#include "commands/TelvaView.h"
#include "core/GradientStopBlock.h"
#include "model/DrawPenBrush.h"
#include "model/GroupObj.h"
#include "model/TelvaDoc.h"
#include "shapes/DrawLine.h"
#include "tests/model/ViewTestSupport.h"
#include "undo/UndoFill.h"
#include "undo/UndoLineStyle.h"
#include "undo/UndoPenColor.h"
#include "undo/UndoPenFormat.h"

namespace undo_format_records_tests {

namespace {

// A solid fill gets no stop block here, so the caller has nothing to free.
FillRecord Solid(COLORREF colour)
{
    FillRecord fill;
    fill.kind = FillRecord::kSolid;
    fill.colour = colour;
    return fill;
}

// A multicolour gradient with three stops; the caller frees the block.
FillRecord Stops()
{
    FillRecord fill;
    fill.kind = FillRecord::kGradient;
    fill.subKind = FillRecord::kMultiColor;
    fill.stopBlock = new GradientStopBlock;
    fill.stopBlock->stopCount = 3;
    // Gives the stops positions 0, 50 and 100 and first colour bytes 0, 80 and 160; the fill test
    // looks for the 160 after Undo.
    for (int i = 0; i < 3; ++i) {
        fill.stopBlock->stops[i].position = 50.0 * i;
        fill.stopBlock->stops[i].colour[0] = static_cast<BYTE>(80 * i);
    }
    return fill;
}

OutlineRecord Outline(LONG width, COLORREF colour)
{
    OutlineRecord outline;
    outline.style = OutlineRecord::kGeometric;
    outline.width = width;
    outline.colour = colour;
    return outline;
}

// The page holds two objects, one plain shape and one group of two, which makes three leaves with
// a fill.
class FormatRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.Resize(400, 300);
        doc.OnNewDocument();
        plain = new CDrawPenBrush(CRect(100, 100, 600, 600));
        plain->SetFill(&red);
        memberA = new CDrawPenBrush(CRect(700, 100, 900, 300));
        FillRecord stops = Stops();
        memberA->SetFill(&stops);
        // The local block can go at once: memberA must have a block of its own, as the fill test
        // still reads three stops from it later.
        stops.FreeStopBlock();
        memberB = new CDrawPenBrush(CRect(1000, 100, 1200, 300));
        memberB->SetFill(&blue);
        CObList members;
        members.AddTail(memberA);
        members.AddTail(memberB);
        group = new CGroupObj(CRect(), &members);
        // Only the plain shape and the group join the document; the members belong to it through
        // the group.
        doc.Add(plain);
        doc.Add(group);
        objects.AddTail(plain);
        objects.AddTail(group);
    }
    void TearDown() override { red.FreeStopBlock(); }

    ViewWindow window;
    CTelvaDoc& doc = *window.doc;
    CTelvaView& view = *window.view;
    FillRecord red = Solid(RGB(255, 0, 0));
    FillRecord blue = Solid(RGB(0, 0, 255));
    FillRecord green = Solid(RGB(0, 255, 0));
    CDrawPenBrush* plain = nullptr;
    CDrawPenBrush* memberA = nullptr;
    CDrawPenBrush* memberB = nullptr;
    CGroupObj* group = nullptr;
    CObList objects;
};

}  // namespace

TEST_F(FormatRecords, FillUndoGivesEachLeafItsOwnFillBackAndRedoTheNewOne)
{
    CUndoFill record(0, 0, 0, &objects);
    record.SaveFills();
    // Two objects give three entries, because the group is broken down into its leaves. Entry 2 is
    // memberB, the last one.
    ASSERT_EQ(record.m_fills.GetSize(), 3);
    // A leaf the change left alone keeps whatever it has through Undo and Redo.
    static_cast<CUndoFill::Entry*>(record.m_fills[2])->changed = 0;
    for (CDrawPenBrush* leaf : {plain, memberA, memberB})
        leaf->SetFill(&green);
    // Puts memberB back to blue, to match its entry marked as unchanged: neither Undo nor Redo may
    // then turn it green.
    memberB->SetFill(&blue);

    for (int round = 0; round < 2; ++round) {
        record.Undo(&doc, &view);
        EXPECT_EQ(plain->m_fill.colour, RGB(255, 0, 0));
        ASSERT_TRUE(memberA->m_fill.IsMultiColorGradient());
        ASSERT_NE(memberA->m_fill.stopBlock, nullptr);
        EXPECT_EQ(memberA->m_fill.stopBlock->stopCount, 3);
        // The third stop has 80 * 2 = 160, which proves that the stops themselves came back and
        // not just the kind of fill.
        EXPECT_EQ(memberA->m_fill.stopBlock->stops[2].colour[0], 160);
        EXPECT_EQ(memberB->m_fill.colour, RGB(0, 0, 255));
        // The selection consists of the plain shape and the group, not of the three leaves.
        EXPECT_EQ(view.GetSelection().GetCount(), 2);

        record.Redo(&doc, &view);
        EXPECT_EQ(plain->m_fill.colour, RGB(0, 255, 0));
        EXPECT_FALSE(memberA->m_fill.IsMultiColorGradient());
        EXPECT_EQ(memberA->m_fill.colour, RGB(0, 255, 0));
        EXPECT_EQ(memberB->m_fill.colour, RGB(0, 0, 255));
    }
}

TEST_F(FormatRecords, OutlineRecordsToggleTheOutlineAndTheLineEnds)
{
    auto* line = new CDrawLine(CRect(100, 800, 900, 800));
    line->SetPen(Outline(20, RGB(1, 2, 3)));
    line->SetArrows(2, 5);
    doc.Add(line);
    CObList lines;
    lines.AddTail(line);

    CUndoPenFormat format(0, 0, 0, &lines);
    format.SaveOutlines();
    // Changed only after SaveOutlines, so the record has width 20 and ends 2 and 5 as the old
    // state.
    line->SetPen(Outline(60, RGB(9, 9, 9)));
    line->SetArrows(0, 0);
    format.Undo(&doc, &view);
    OutlineRecord outline;
    line->GetPen(&outline);
    // Starts at a value no line end here has, so a GetArrows that wrote nothing would fail the
    // checks.
    int nStart = -1;
    int nEnd = -1;
    line->GetArrows(&nStart, &nEnd);
    EXPECT_EQ(outline.width, 20);
    EXPECT_EQ(outline.colour, RGB(1, 2, 3));
    EXPECT_EQ(nStart, 2);
    EXPECT_EQ(nEnd, 5);
    format.Redo(&doc, &view);
    line->GetPen(&outline);
    line->GetArrows(&nStart, &nEnd);
    EXPECT_EQ(outline.width, 60);
    EXPECT_EQ(nStart, 0);
    EXPECT_EQ(nEnd, 0);

    // The colour record puts back only the colour; the line ends stay.
    CUndoPenColor colour(0, 0, 0, &lines, 1);
    EXPECT_EQ(colour.m_nAction, 12);
    colour.SaveOutlines();
    line->ModifyPen(1, outline.style, 0, RGB(200, 0, 0), 0, 0);
    // Changed after the save: the ends must still be 3 and 3 after Undo, which restores the colour
    // alone.
    line->SetArrows(3, 3);
    colour.Undo(&doc, &view);
    line->GetPen(&outline);
    line->GetArrows(&nStart, &nEnd);
    // The colour before ModifyPen was the one that format.Redo had put back, RGB(9, 9, 9).
    EXPECT_EQ(outline.colour, RGB(9, 9, 9));
    EXPECT_EQ(outline.width, 60);
    EXPECT_EQ(nStart, 3);
    colour.Redo(&doc, &view);
    line->GetPen(&outline);
    EXPECT_EQ(outline.colour, RGB(200, 0, 0));

    CUndoLineStyle ends(0, 0, 0, &lines);
    // Saves the ends 3 and 3 that the colour test left on the line, which is what Undo expects
    // below.
    ends.SaveLineEnds();
    line->SetArrows(1, 4);
    ends.Undo(&doc, &view);
    line->GetArrows(&nStart, &nEnd);
    EXPECT_EQ(nStart, 3);
    EXPECT_EQ(nEnd, 3);
    ends.Redo(&doc, &view);
    line->GetArrows(&nStart, &nEnd);
    EXPECT_EQ(nStart, 1);
    EXPECT_EQ(nEnd, 4);
}

}  // namespace undo_format_records_tests
