// The typing pass of a text block against a full layout: whatever the pass composes again, moves
// or leaves, the lines and character positions must come out as a full layout of the same text
// lays them out.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "tests/text/compose/MeasuringView.h"
#include "text/blocks/OTTextBlock.h"
#include "text/frame/TextEditState.h"

namespace ot_text_block_typing_tests {

namespace {

// Three paragraphs in Liberation Serif at 12 points, in a block 2.5 inches wide: the first two
// wrap over several lines.
const char* const kText =
    "The quick brown fox jumps over the lazy dog and runs far away into the woods\r"
    "Short one\r"
    "Another paragraph that is long enough to wrap onto a second line at least\r";

class TypedBlock : public ::testing::Test {
protected:
    TypedBlock() : block(CRect(0, 0, 3600, 20000))
    {
        Fill(block);
        block.ComposeAllLines(&view);
        block.m_pTEP = new CTextEditState;
    }
    ~TypedBlock() override
    {
        delete block.m_pTEP;
        block.m_pTEP = nullptr;
    }

    static void Fill(COTTextBlock& target)
    {
        target.m_strText = kText;
        auto* pRun = static_cast<CharFormat*>(target.m_charRuns[0]);
        pRun->length = target.m_strText.GetLength();
        pRun->size = -240;
        pRun->leading = 276;
        std::strcpy(pRun->faceName, "Liberation Serif");
        static_cast<ParaFormat*>(target.m_paraFormats[0])->paragraphCount = 3;
        target.m_charExtra.SetSize(target.m_strText.GetLength());
    }

    // The caret before position, the character waiting as typing leaves it.
    void TypeAt(int position, char ch)
    {
        CTextEditState& edit = *block.m_pTEP;
        edit.caretIndex = position;
        block.SetCaretIndex(position);
        block.RefreshCaretFormats();
        edit.pendingChar = ch;
        block.m_nRedrawMode = 1;
    }

    // A block with the same text and formats laid out whole, line by line beside this one.
    void ExpectSameAsFullLayout(const char* what)
    {
        COTTextBlock full(block.m_rcBounds);
        Fill(full);
        full.m_strText = block.m_strText;
        static_cast<CharFormat*>(full.m_charRuns[0])->length = full.m_strText.GetLength();
        static_cast<ParaFormat*>(full.m_paraFormats[0])->paragraphCount =
            static_cast<ParaFormat*>(block.m_paraFormats[0])->paragraphCount;
        full.ComposeAllLines(&view);
        ASSERT_EQ(block.GetLineCount(), full.GetLineCount()) << what;
        for (int n = 0; n < full.GetLineCount(); ++n) {
            EXPECT_EQ(block.GetLineChars(n), full.GetLineChars(n)) << what << ", line " << n;
            EXPECT_EQ(block.m_layout.lineX[n], full.m_layout.lineX[n]) << what << ", line " << n;
            EXPECT_EQ(block.m_layout.justifyWidth[n], full.m_layout.justifyWidth[n]) << what << ", line " << n;
            EXPECT_EQ(block.GetLineAdvance(n), full.GetLineAdvance(n)) << what << ", line " << n;
        }
        ASSERT_EQ(block.m_charPos.GetSize(), full.m_charPos.GetSize()) << what;
        for (INT_PTR i = 0; i < full.m_charPos.GetSize(); ++i)
            ASSERT_EQ(block.m_charPos[i], full.m_charPos[i]) << what << ", character " << i;
    }

    CMeasuringView view;
    COTTextBlock block;
};

}  // namespace

TEST_F(TypedBlock, ACharacterTypedInTheMiddleComesOutAsAFullLayout)
{
    struct Case {
        int position;
        char ch;
        const char* what;
    };
    // Positions in the text as it is when the case runs: each case types into the result of the
    // one before.
    const Case cases[] = {
        {4, 'X', "on the first line of a paragraph"},
        {60, 'Y', "on a later line of the paragraph"},
        {80, 'Z', "in a one-line paragraph between two others"},
        {30, '\r', "a paragraph end splitting the first paragraph"},
    };
    ASSERT_GT(block.GetLineCount(), 4);
    for (const Case& c : cases) {
        const std::string before = block.m_strText.GetString();
        TypeAt(c.position, c.ch);
        CPoint range;
        int moved = 0;
        int oldBottom = 0;
        BOOL hasNext = FALSE;
        block.ComposeTypedInsert(range, moved, oldBottom, hasNext, &view);
        std::string after = before;
        after.insert(static_cast<size_t>(c.position), 1, c.ch);
        EXPECT_EQ(std::string(block.m_strText.GetString()), after) << c.what;
        EXPECT_EQ(block.m_pTEP->caretIndex, c.position + 1) << c.what;
        EXPECT_LE(range.x, range.y) << c.what;
        if (c.ch == '\r') {
            EXPECT_NE(moved, 0) << c.what;
        }
        ExpectSameAsFullLayout(c.what);
    }
}

TEST_F(TypedBlock, ACharacterAppendedAtTheEndComposesFromTheCaretLine)
{
    const int finalEnd = block.m_strText.GetLength() - 1;
    for (const char* word : {" and more", " words"}) {
        for (const char* p = word; *p; ++p) {
            const int end = block.m_strText.GetLength() - 1;
            block.m_strText.Insert(end, *p);
            block.m_charExtra.InsertAt(end, LONG{});
            ++static_cast<CharFormat*>(block.m_charRuns[0])->length;
            block.m_pTEP->caretIndex = end + 1;
            block.SetCaretIndex(end + 1);
            if (block.m_pTEP->caretLine >= block.GetLineCount())
                block.m_pTEP->caretLine = block.GetLineCount() - 1;
            CPoint range;
            block.ComposeFromCaretLine(range, &view);
            EXPECT_GE(range.x, 0);
        }
    }
    EXPECT_EQ(block.m_strText.GetLength(), finalEnd + 1 + 15);
    ExpectSameAsFullLayout("appended words");
}

}  // namespace ot_text_block_typing_tests
