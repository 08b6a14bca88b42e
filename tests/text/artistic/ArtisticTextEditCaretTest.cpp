// The caret and the style runs of an edited artistic text: positions to runs, the caret's line
// and column to a position and back, the caret keys, and the bytes a typed code becomes.
#include <gtest/gtest.h>

#include <vector>

#include "platform/res/VirtualKeys.h"
#include "tests/text/artistic/ArtisticEditFixture.h"

namespace artistic_text_edit_caret_test {

using namespace artistic_edit_fixture;

class ArtisticCaret : public ArtisticEditTest {};

TEST_F(ArtisticCaret, PositionsFindTheirRunAndTheRunTypingJoins)
{
    // "ab\r" | "c" | "d\r": runs of 3, 1 and 2.
    CArtisticTextBlock* pText = MakeText("ab\rcd\r", {3, 1, 2});
    struct Case {
        int position;
        int run;
        int typingRun;
        int offset;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, 0},
        {2, 0, 0, 2},
        {3, 1, 1, 0},   // the start of a line types in the run that starts there
        {4, 2, 1, 0},   // after "c" typing grows the run that ends there
        {5, 2, 2, 1},
        {6, 0, 2, 6},   // past the text: no run holds it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pText->RunIndexAt(c.position), c.run) << c.position;
        EXPECT_EQ(pText->TypingRunIndexAt(c.position), c.typingRun) << c.position;
        EXPECT_EQ(pText->OffsetInRun(c.position), c.offset) << c.position;
    }
    EXPECT_EQ(pText->SumRunLengths(2), 4);
    EXPECT_EQ(pText->SumRunLengths(9), 6);
}

TEST_F(ArtisticCaret, PositionAndLineColumnConvertBothWays)
{
    CArtisticTextBlock* pText = MakeText("abc\rde\rf\r", {9});
    EXPECT_EQ(pText->GetCaretPos(), 0);   // not edited
    PutCaret(*pText, 0, 0);
    for (int position = 0; position < 9; ++position) {
        pText->SetCaretIndex(position);
        EXPECT_EQ(pText->GetCaretPos(), position);
    }
    pText->SetCaretIndex(4);
    EXPECT_EQ(pText->m_pEditState->m_nCaretLine, 1);
    EXPECT_EQ(pText->m_pEditState->m_nCaretColumn, 0);
    pText->SetCaretIndex(9);   // beyond the text: unchanged
    EXPECT_EQ(pText->GetCaretPos(), 4);
    // A caret line past the lines counts as the last line, limited to the last glyph.
    pText->m_pEditState->m_nCaretLine = 7;
    pText->m_pEditState->m_nCaretColumn = 5;
    EXPECT_EQ(pText->GetCaretPos(), 8);
}

TEST_F(ArtisticCaret, KeysMoveByLineAndColumn)
{
    // Lines of 3, 5 and 7 characters, each with its paragraph end.
    CArtisticTextBlock* pText = MakeText("ab\rcdef\rghijkl\r", {15});
    struct Case {
        UINT key;
        int line, column;
        int newLine, newColumn;
    };
    const std::vector<Case> cases = {
        {VK_PRIOR, 2, 5, 0, 2},   // onto a shorter first line: its last position
        {VK_NEXT, 0, 1, 2, 1},
        {VK_END, 1, 1, 1, 4},
        {VK_HOME, 1, 3, 1, 0},
        {VK_LEFT, 1, 0, 0, 2},
        {VK_LEFT, 0, 0, 0, 0},
        {VK_LEFT, 2, 4, 2, 3},
        {VK_RIGHT, 0, 2, 1, 0},
        {VK_RIGHT, 2, 6, 2, 6},   // on the final paragraph end it stays
        {VK_RIGHT, 1, 1, 1, 2},
        {VK_UP, 1, 4, 0, 2},
        {VK_UP, 0, 1, 0, 1},
        {VK_DOWN, 0, 2, 1, 2},
        {VK_DOWN, 2, 6, 2, 6},
    };
    for (const Case& c : cases) {
        PutCaret(*pText, c.line, c.column);
        ASSERT_TRUE(CArtisticTextBlock::IsCaretKey(c.key));
        pText->MoveCaretByKey(c.key);
        EXPECT_EQ(pText->m_pEditState->m_nCaretLine, c.newLine) << c.key << " from " << c.line << "," << c.column;
        EXPECT_EQ(pText->m_pEditState->m_nCaretColumn, c.newColumn) << c.key << " from " << c.line << "," << c.column;
    }
    EXPECT_FALSE(CArtisticTextBlock::IsCaretKey(VK_INSERT));
    EXPECT_FALSE(pText->IsCaretBeforeEnd());
    PutCaret(*pText, 2, 5);
    EXPECT_TRUE(pText->IsCaretBeforeEnd());
}

TEST_F(ArtisticCaret, TypingGrowsOnlyARunThatTouchesTheCaret)
{
    CArtisticTextBlock* pText = MakeText("abcdef\r", {2, 2, 3});
    PutCaret(*pText, 0, 4);
    pText->m_pEditState->m_pCurrentStyle = pText->GetStyleRun(1);   // "cd" ends at the caret
    EXPECT_EQ(pText->TypingRunFor(4), 1);
    pText->m_pEditState->m_pCurrentStyle = pText->GetStyleRun(0);   // "ab" does not reach it
    EXPECT_EQ(pText->TypingRunFor(4), 1);
    pText->m_pEditState->m_pCurrentStyle = nullptr;
    EXPECT_EQ(pText->TypingRunFor(5), 2);
    pText->UpdateCaretStyle();
    EXPECT_EQ(pText->m_pEditState->m_pCurrentStyle, pText->GetStyleRun(1));
}

TEST_F(ArtisticCaret, SelectedGlyphsFollowTheSelectionEnds)
{
    CArtisticTextBlock* pText = MakeText("abcdef\r", {7});
    CArtTextEditState& edit = Edit(*pText);
    struct Case {
        LONG anchor, end;
        LONG first, last;
    };
    const std::vector<Case> cases = {{1, 4, 1, 3}, {3, 3, 3, 3}, {5, 2, 4, 2}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        edit.m_nAnchor = c.anchor;
        edit.m_nEnd = c.end;
        pText->SetSelectedGlyphsFromEnds();
        EXPECT_EQ(edit.m_nFirstSelected, c.first) << c.anchor << "-" << c.end;
        EXPECT_EQ(edit.m_nLastSelected, c.last) << c.anchor << "-" << c.end;
    }
    pText->SelectAllGlyphs();
    EXPECT_EQ(edit.m_nFirstSelected, 0);
    EXPECT_EQ(edit.m_nLastSelected, 6);
    pText->ClearSelection();
    EXPECT_EQ(edit.m_nAnchor, 0);
    EXPECT_EQ(edit.m_nLastSelected, 0);
}

TEST(ArtisticTypedCodes, BecomeCodePageBytesOrAreRefused)
{
    struct Case {
        UINT code;
        BOOL accepted;
        BYTE byte;
    };
    const std::vector<Case> cases = {
        {'A', TRUE, 'A'},
        {'\t', TRUE, '\t'},
        {0xE9, TRUE, 0xE9},
        {0x20AC, TRUE, 0x80},   // an input method's euro sign
        {0x0153, TRUE, 0x9C},
        {0x4E2D, FALSE, 0},     // no byte of the code page
        {0x10041, FALSE, 0},    // not a UTF-16 unit at all, whatever its low bits
    };
    for (const Case& c : cases) {
        BYTE byte = 0;
        EXPECT_EQ(CArtisticTextBlock::ToTextByte(c.code, byte), c.accepted) << c.code;
        if (c.accepted) {
            EXPECT_EQ(byte, c.byte) << c.code;
        }
    }
}

}  // namespace artistic_text_edit_caret_test
