// A text frame on a page of a document, its story built in code and the frame held in edit mode
// with a layout filled by hand, shown in a view without a window that counts its beeps and the
// repaints it is asked for: the edit steps and the keys work on it without composition.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
#include "tests/model/TestObjectView.h"
#include "tests/text/frame/StoryTestSupport.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextEditState.h"
#include "text/frame/TextFrame.h"

class EditCountingView : public CTestObjectView {
public:
    explicit EditCountingView(CTelvaDoc* pDoc) : CTestObjectView(pDoc) {}
    void Beep() override { ++beeps; }
    void SetQuickTextUpdate(BOOL bOn) override { quickUpdate = bOn; }
    void InvalidateDocRect(int l, int t, int r, int b) override { invalidatedDocRects.emplace_back(l, t, r, b); }
    void UpdateViewWindow() override { ++windowUpdates; }
    BOOL IsTextEditing() override { return TRUE; }

    int beeps = 0;
    BOOL quickUpdate = FALSE;
    int windowUpdates = 0;
    std::vector<CRect> invalidatedDocRects;
};

class FrameEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CCurrentTool::Set(CCurrentTool::kEditTextTool);
        doc.OnNewDocument();
    }
    void TearDown() override { CCurrentTool::Set(CCurrentTool::kSelectTool); }

    // A frame showing the whole story, in edit mode with the caret at caret; one layout line per
    // paragraph unless lines gives the lines' character counts.
    CTextFrame* MakeFrame(const char* text, std::initializer_list<LONG> runs, std::initializer_list<LONG> paragraphs,
                          int caret = 0, std::initializer_list<UINT> lines = {})
    {
        CStory* pStory = new CStory(1);
        FillStory(*pStory, text, runs, paragraphs);
        pStory->charKerning.SetSize(pStory->GetTextLength());
        pStory->charPositions.SetSize(pStory->GetTextLength());
        doc.AddStory(pStory);
        CTextFrame* pFrame = new CTextFrame(CRect(0, 0, 4000, 3000));
        doc.Add(pFrame);
        StoryFrameEntry* pEntry = new StoryFrameEntry;
        pEntry->page = doc.GetCurrentPage();
        pEntry->frame = pFrame;
        pStory->AddFrame(pEntry);
        pFrame->storyId = 1;
        pFrame->story = pStory;
        pFrame->firstChar = 0;
        pFrame->lastChar = pStory->GetTextLength() - 1;
        SetLines(*pFrame, lines.size() ? std::vector<UINT>(lines) : ParagraphLines(pStory->text));
        pFrame->editState = new CTextEditState;
        pFrame->editState->caretIndex = caret;
        pFrame->editState->anchorChar = pFrame->editState->currentChar = caret;
        pFrame->editState->selectionStart = pFrame->editState->selectionEnd = caret;
        pFrame->SetCaretIndex(caret);
        pFrame->RefreshTypingFormats();
        view.AddToSelectionList(pFrame);
        return pFrame;
    }
    static std::vector<UINT> ParagraphLines(const CString& text)
    {
        std::vector<UINT> lines;
        UINT count = 0;
        for (int i = 0; i < text.GetLength(); ++i) {
            ++count;
            if (text[i] == CStory::kParagraphEnd) {
                lines.push_back(count);
                count = 0;
            }
        }
        return lines;
    }
    static void SetLines(CTextFrame& frame, const std::vector<UINT>& counts)
    {
        frame.layout.SetLineCount(static_cast<int>(counts.size()));
        for (size_t i = 0; i < counts.size(); ++i) {
            frame.layout.lineCharCount[static_cast<INT_PTR>(i)] = counts[i];
            frame.layout.lineAscent[static_cast<INT_PTR>(i)] = 180;
            frame.layout.lineDescent[static_cast<INT_PTR>(i)] = 60;
        }
    }
    static void Select(CTextFrame& frame, int first, int last)
    {
        CTextEditState& edit = *frame.editState;
        edit.charMode = 1;
        edit.anchorChar = first;
        edit.currentChar = last + 1;
        edit.selectionStart = first;
        edit.selectionEnd = last;
    }
    static std::vector<LONG> ParagraphCounts(const CStory& story)
    {
        std::vector<LONG> counts;
        for (INT_PTR i = 0; i < story.paragraphs.GetSize(); ++i)
            counts.push_back(ParagraphOf(story, static_cast<int>(i)).paragraphCount);
        return counts;
    }
    static std::vector<WORD> ParagraphAlignments(const CStory& story)
    {
        std::vector<WORD> alignments;
        for (INT_PTR i = 0; i < story.paragraphs.GetSize(); ++i)
            alignments.push_back(ParagraphOf(story, static_cast<int>(i)).alignment);
        return alignments;
    }
    // What every edit must leave: runs covering the text, paragraph counts its ends, and the
    // per-character arrays as long as the text.
    static void ExpectWhole(const CStory& story)
    {
        LONG runs = 0;
        for (LONG length : RunLengths(story)) {
            EXPECT_GT(length, 0);
            runs += length;
        }
        EXPECT_EQ(runs, story.GetTextLength());
        LONG paragraphs = 0;
        for (LONG count : ParagraphCounts(story))
            paragraphs += count;
        EXPECT_EQ(paragraphs, story.CountParagraphs());
        EXPECT_EQ(story.charKerning.GetSize(), story.GetTextLength());
        EXPECT_EQ(story.charPositions.GetSize(), story.GetTextLength());
        ASSERT_GT(story.GetTextLength(), 0);
        EXPECT_EQ(story.text[story.GetTextLength() - 1], CStory::kParagraphEnd);
    }
    CUndoStack& Stack() { return doc.GetUndoStack(); }

    CTelvaDoc doc;
    EditCountingView view{&doc};
};
