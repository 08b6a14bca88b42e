// A text block on a page of a document, filled by hand and held in edit mode with a selection
// set by hand, shown in the frame tests' view without a window that counts the repaints it is
// asked for: the format, style and find steps work on it without a layout.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
#include "tests/text/frame/FrameEditFixture.h"
#include "tests/text/blocks/TextBlockFixture.h"
#include "text/blocks/OTTextBlock.h"
#include "text/frame/TextEditState.h"

class BlockEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CCurrentTool::Set(CCurrentTool::kEditTextTool);
        doc.OnNewDocument();
    }
    void TearDown() override { CCurrentTool::Set(CCurrentTool::kSelectTool); }

    // A block of the text, one run per run count and one paragraph record per paragraph count,
    // in the document and selected in the view; not being edited.
    COTTextBlock* MakeBlock(const char* text, std::initializer_list<LONG> runs, std::initializer_list<LONG> paragraphs)
    {
        COTTextBlock* pBlock = new COTTextBlock(CRect(0, 0, 4000, 3000));
        text_block_fixture::FillBlock(*pBlock, text, runs, paragraphs);
        pBlock->m_nTabWidth = 720;
        pBlock->m_charExtra.SetSize(pBlock->m_strText.GetLength());
        pBlock->m_charPos.SetSize(pBlock->m_strText.GetLength());
        doc.Add(pBlock);
        view.AddToSelectionList(pBlock);
        return pBlock;
    }
    // The block edited with the characters first .. last selected (last < first: a caret at
    // first).
    static void Select(COTTextBlock& block, int first, int last)
    {
        if (!block.m_pTEP)
            block.m_pTEP = new CTextEditState;
        CTextEditState& edit = *block.m_pTEP;
        edit.charMode = 1;
        edit.anchorChar = first;
        edit.currentChar = last < first ? first : last + 1;
        edit.selectionStart = first;
        edit.selectionEnd = last < first ? first : last;
        edit.caretIndex = first;
    }
    static std::vector<LONG> RunLengths(COTTextBlock& block)
    {
        std::vector<LONG> lengths;
        for (INT_PTR i = 0; i < block.m_charRuns.GetSize(); ++i)
            lengths.push_back(text_block_fixture::BlockRun(block, static_cast<int>(i)).length);
        return lengths;
    }
    static std::vector<LONG> ParagraphCounts(COTTextBlock& block)
    {
        std::vector<LONG> counts;
        for (INT_PTR i = 0; i < block.m_paraFormats.GetSize(); ++i)
            counts.push_back(text_block_fixture::BlockPara(block, static_cast<int>(i)).paragraphCount);
        return counts;
    }
    CUndoStack& Stack() { return doc.GetUndoStack(); }

    CTelvaDoc doc;
    EditCountingView view{&doc};
};
