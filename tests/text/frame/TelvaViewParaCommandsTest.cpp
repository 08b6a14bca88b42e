// The view's paragraph commands on text frames shown in a real view: alignment with its check
// and undo, the indent steps' enabling, and the style panel's messages for one and for several
// selected frames.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/res/resource.h"
#include "commands/ParaStyleQuery.h"
#include "commands/TelvaView.h"
#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "core/ParagraphStyle.h"
#include "model/CurrentTool.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
#include "platform/ui/CmdUI.h"
#include "tests/model/ViewTestSupport.h"
#include "tests/text/frame/StoryTestSupport.h"
#include "text/frame/TextEditState.h"
#include "text/frame/TextFrame.h"
#include "undo/UndoApplyTextFormats.h"
#include "undo/UndoParaFormat.h"

namespace telva_view_para_commands_tests {

namespace {

// What an update handler made of an item.
class RecordingCmdUI : public CCmdUI {
public:
    explicit RecordingCmdUI(UINT nID) { m_nID = nID; }
    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        enabled = bOn;
    }
    // The base class is left out here, so a handler's check lands only in this field, while Enable
    // above also runs the base code.
    void SetCheck(int nCheck) override { check = nCheck; }

    // Starts as FALSE, so a handler that never calls Enable reads as having left the item
    // disabled.
    BOOL enabled = FALSE;
    // -1 is none of the values the tests expect (0, 1 or 2), so a handler that sets no check can
    // be told from one that clears it.
    int check = -1;
};

class TelvaViewParaCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.m_pages.Add(new CPage);
        doc.ResetParagraphStyles();
    }
    // The current tool is set through a static call and EditAt changes it, so it is put back here
    // or the next test would start with the text tool.
    void TearDown() override { CCurrentTool::Set(CCurrentTool::kSelectTool); }

    // A frame on the page showing a story of its own: "one\rtwo\r" in one record.
    CTextFrame* AddFrame(DWORD id, int top)
    {
        CStory* pStory = new CStory(id);
        // One run covers all 8 characters and one paragraph record stands for both paragraphs, so
        // formatting just one of them has to split that record.
        FillStory(*pStory, "one\rtwo\r", {8}, {2});
        doc.AddStory(pStory);
        CTextFrame* pFrame = new CTextFrame(CRect(1440, top, 5760, top + 1440));
        AddFrameOfStory(doc, *pStory, pFrame);
        return pFrame;
    }
    // Selects the frame, switches to the text tool and then opens editing with the caret at a
    // character index. The assertion needs a void function and leaves only this helper when it
    // fails.
    void EditAt(CTextFrame* pFrame, int caret)
    {
        CObList selection;
        selection.AddTail(pFrame);
        view.SetSelectionList(selection);
        CCurrentTool::Set(CCurrentTool::kEditTextTool);
        pFrame->BeginTextEditAt(&view, caret, FALSE);
        ASSERT_TRUE(view.IsTextEditing());
    }
    // Sends the two indent ids to the indent handler and every other id to the alignment handler.
    // Each call uses a new item, so no result carries over from an earlier one.
    RecordingCmdUI Update(UINT nID)
    {
        RecordingCmdUI ui(nID);
        if (nID == ID_ATTRIBUTE_ENLARGING_INDENT || nID == ID_ATTRIBUTE_REDUCING_INDENT)
            view.OnUpdateIndent(&ui);
        else
            view.OnUpdateTextAlignment(&ui);
        return ui;
    }
    // Gives one value per stored record, not per paragraph of text: {1} means both paragraphs
    // share a record, {1, 2} that the record has been split.
    static std::vector<WORD> Alignments(const CStory& story)
    {
        std::vector<WORD> values;
        for (INT_PTR i = 0; i < story.paragraphs.GetSize(); ++i)
            values.push_back(ParagraphOf(story, static_cast<int>(i)).alignment);
        return values;
    }

    // Must stay declared ahead of the two references below, which are bound from its pointers
    // during construction.
    ViewWindow window;
    CTelvaDoc& doc = *window.doc;
    CTelvaView& view = *window.view;
};

TEST_F(TelvaViewParaCommands, CenterAlignsTheCaretsParagraphChecksItAndUndoesOnlyWhenSomethingChanged)
{
    CTextFrame* pFrame = AddFrame(1, 1440);
    CStory& story = *pFrame->GetStory();
    // "one\r" takes characters 0 to 3 and "two\r" 4 to 7, so caret 5 lies in the second paragraph
    // and the first must keep its alignment.
    EditAt(pFrame, 5);
    // Building the frame may have marked the document, so the flag is cleared to tie the later
    // IsModified check to the command alone.
    doc.SetModifiedFlag(FALSE);
    EXPECT_EQ(Update(ID_TEXT_ALIGNMENT_LEFT).check, 1);
    EXPECT_EQ(Update(ID_TEXT_ALIGNMENT_CENTER).check, 0);

    view.OnTextAlignment(ID_TEXT_ALIGNMENT_CENTER);
    EXPECT_EQ(Alignments(story), (std::vector<WORD>{1, 2}));
    ASSERT_EQ(doc.GetUndoStack().GetUndoCount(), 1);
    EXPECT_EQ(doc.GetUndoStack().GetNextUndo()->m_nAction, CUndoParaFormat::kAction);
    EXPECT_TRUE(doc.IsModified());
    RecordingCmdUI center = Update(ID_TEXT_ALIGNMENT_CENTER);
    EXPECT_TRUE(center.enabled);
    EXPECT_EQ(center.check, 1);
    EXPECT_EQ(Update(ID_TEXT_ALIGNMENT_LEFT).check, 0);

    // Centred already: nothing is recorded and the document stays unmodified.
    doc.SetModifiedFlag(FALSE);
    view.OnTextAlignment(ID_TEXT_ALIGNMENT_CENTER);
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), 1);
    EXPECT_FALSE(doc.IsModified());

    ASSERT_TRUE(doc.GetUndoStack().Undo(&doc, &view));
    // Undo brings back the single shared record, not two records with equal values, which would
    // read {1, 1}.
    EXPECT_EQ(Alignments(story), (std::vector<WORD>{1}));
    ASSERT_TRUE(doc.GetUndoStack().Redo(&doc, &view));
    EXPECT_EQ(Alignments(story), (std::vector<WORD>{1, 2}));

    // The whole text selected: the two paragraphs differ, so no alignment is checked.
    story.SelectAll(*pFrame->editState);
    EXPECT_EQ(Update(ID_TEXT_ALIGNMENT_LEFT).check, 2);
    EXPECT_EQ(Update(ID_TEXT_ALIGNMENT_CENTER).check, 2);
}

TEST_F(TelvaViewParaCommands, AlignmentAndIndentsAreDisabledWithoutOneTextToFormat)
{
    AddFrame(1, 1440);
    AddFrame(2, 4320);
    for (UINT nID : {ID_TEXT_ALIGNMENT_LEFT, ID_TEXT_ALIGNMENT_JUSTIFY_ALL_LINES, ID_ATTRIBUTE_ENLARGING_INDENT}) {
        SCOPED_TRACE(nID);
        // From the second round on, this drops the two frames that the round before left selected.
        view.ClearSelectionList();
        EXPECT_FALSE(Update(nID).enabled);
        // Two frames at once: still disabled.
        CObList both;
        for (POSITION pos = doc.GetCurrentPage()->m_objects.GetHeadPosition(); pos;)
            both.AddTail(doc.GetCurrentPage()->m_objects.GetNext(pos));
        view.SetSelectionList(both);
        EXPECT_FALSE(Update(nID).enabled);
    }
    // The loop ends with both frames selected, so the check is the indeterminate 2 and not a plain
    // unchecked 0.
    EXPECT_EQ(Update(ID_TEXT_ALIGNMENT_LEFT).check, 2);
}

TEST_F(TelvaViewParaCommands, IndentStepsGoThroughTheEditedFramesParagraphs)
{
    CTextFrame* pFrame = AddFrame(1, 1440);
    CStory& story = *pFrame->GetStory();
    story.defaultTabWidth = 720;
    // Caret 1 is in "one", so only the first paragraph may move. With a tab width of 720 its
    // indent goes 0, 720, 1440 and then back to 720.
    EditAt(pFrame, 1);
    EXPECT_TRUE(Update(ID_ATTRIBUTE_ENLARGING_INDENT).enabled);
    view.OnEnlargingIndent();
    view.OnEnlargingIndent();
    ASSERT_EQ(story.paragraphs.GetSize(), 2);
    EXPECT_EQ(ParagraphOf(story, 0).leftIndent, 1440);
    EXPECT_EQ(ParagraphOf(story, 1).leftIndent, 0);
    view.OnReducingIndent();
    EXPECT_EQ(ParagraphOf(story, 0).leftIndent, 720);
    // Each of the three steps keeps its own undo record; repeated indents are not merged.
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), 3);
}

TEST_F(TelvaViewParaCommands, TheStylePanelsQueryGetsTheDocumentsStyleOfTheSelectedText)
{
    CTextFrame* pFrame = AddFrame(1, 1440);
    CStory& story = *pFrame->GetStory();
    ParagraphStyle* pBody = new ParagraphStyle;
    std::strcpy(pBody->name, "Body");
    // The story receives only the style's name below, so getting 99 back shows that the answer was
    // filled from the document's style.
    pBody->paragraph.spaceAfter = 99;
    doc.AddParagraphStyle(pBody);
    std::strcpy(ParagraphOf(story, 0).styleName, "Body");
    EditAt(pFrame, 1);

    ParaStyleQuery query;
    // With a first argument of 0 the call still returns 1 but leaves the query unanswered, so
    // callers must read the answered field and not the return value.
    EXPECT_EQ(view.OnQueryParaStyle(0, reinterpret_cast<LPARAM>(&query)), 1);
    EXPECT_EQ(query.answered, 0);
    EXPECT_EQ(view.OnQueryParaStyle(1, reinterpret_cast<LPARAM>(&query)), 1);
    EXPECT_EQ(query.answered, 1);
    EXPECT_EQ(query.sameStyle, 1);
    EXPECT_EQ(query.overridden, 0);
    EXPECT_EQ(std::string(query.style.name), "Body");
    EXPECT_EQ(query.style.paragraph.spaceAfter, 99);
}

TEST_F(TelvaViewParaCommands, AStyleForSeveralFramesStylesTheirStoriesAsOneStepThatUndoesAndRedoes)
{
    CTextFrame* pFirst = AddFrame(1, 1440);
    CTextFrame* pSecond = AddFrame(2, 4320);
    CObList both;
    both.AddTail(pFirst);
    both.AddTail(pSecond);
    view.SetSelectionList(both);
    ParagraphStyle style;
    std::strcpy(style.name, "Heading");
    style.paragraph.alignment = 4;
    style.character.size = -480;
    doc.SetModifiedFlag(FALSE);

    EXPECT_EQ(view.OnApplyParaStyle(1, reinterpret_cast<LPARAM>(&style)), 1);
    // Two stories change but one record is pushed, so the single Undo below has to restore both.
    // The assertion also guards the record read on the next line.
    ASSERT_EQ(doc.GetUndoStack().GetUndoCount(), 1);
    EXPECT_EQ(doc.GetUndoStack().GetNextUndo()->m_nAction, CUndoApplyTextFormats::kAction);
    EXPECT_TRUE(doc.IsModified());
    for (CTextFrame* pFrame : {pFirst, pSecond}) {
        const CStory& story = *pFrame->GetStory();
        // Both paragraphs of each story get the same format, so their shared record stays whole
        // and one value comes back.
        EXPECT_EQ(Alignments(story), (std::vector<WORD>{4}));
        EXPECT_EQ(RunOf(story, 0).size, -480);
        EXPECT_STREQ(ParagraphOf(story, 0).styleName, "Heading");
    }
    EXPECT_EQ(view.GetSelection().GetCount(), 2);

    ASSERT_TRUE(doc.GetUndoStack().Undo(&doc, &view));
    for (CTextFrame* pFrame : {pFirst, pSecond}) {
        const CStory& story = *pFrame->GetStory();
        EXPECT_EQ(Alignments(story), (std::vector<WORD>{1}));
        EXPECT_EQ(RunOf(story, 0).size, -200);
        EXPECT_STREQ(ParagraphOf(story, 0).styleName, "");
    }
    ASSERT_TRUE(doc.GetUndoStack().Redo(&doc, &view));
    EXPECT_EQ(Alignments(*pSecond->GetStory()), (std::vector<WORD>{4}));

    // Nothing selected, or no style: nothing happens.
    view.ClearSelectionList();
    // The return value is 1 here as well, so the unchanged undo count is what shows that nothing
    // was applied.
    EXPECT_EQ(view.OnApplyParaStyle(1, reinterpret_cast<LPARAM>(&style)), 1);
    EXPECT_EQ(view.OnApplyParaStyle(1, 0), 1);
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), 1);
}

}  // namespace

}  // namespace telva_view_para_commands_tests
