// Typed characters of an artistic text get glyphs from the installed fonts where they go: each
// after the one before it on the line, a new line below the last, and the line closing up after
// a deletion.
#include <gtest/gtest.h>

#include "core/CharFormat.h"
#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "platform/res/VirtualKeys.h"
#include "tests/text/artistic/ArtisticTextView.h"
#include "text/artistic/ArtTextEditState.h"
#include "text/artistic/ArtisticTextBlock.h"
#include "text/artistic/GlyphOutline.h"

namespace artistic_text_typing_glyphs_test {

class ArtisticTypingGlyphs : public ::testing::Test {
protected:
    void SetUp() override
    {
        CCurrentTool::Set(CCurrentTool::kEditTextTool);
        doc.OnNewDocument();
        pText = new CArtisticTextBlock(CRect(1440, 1440, 1440, 1440));
        doc.Add(pText);
        view.AddToSelectionList(pText);
        pText->InitGlyphs(&view);
        pText->m_pEditState = new CArtTextEditState;
        pText->m_pEditState->m_pCurrentStyle = pText->GetStyleRun(0);
        pText->BuildLineMetrics();
    }
    void TearDown() override { CCurrentTool::Set(CCurrentTool::kSelectTool); }

    void Type(const char* chars)
    {
        for (const char* p = chars; *p; ++p)
            pText->OnChar(&view, static_cast<unsigned char>(*p), 1, 0);
    }
    POINT Origin(int n) const { return pText->GetGlyph(n)->m_points[CGlyphOutline::kBaselineOrigin]; }
    POINT CellEnd(int n) const { return pText->GetGlyph(n)->m_points[CGlyphOutline::kCellBottomRight]; }

    CTelvaDoc doc;
    CArtisticTextView view{&doc};
    CArtisticTextBlock* pText = nullptr;
};

TEST_F(ArtisticTypingGlyphs, EachTypedGlyphFollowsTheOneBefore)
{
    const POINT start = Origin(0);
    Type("ab");
    ASSERT_EQ(pText->m_glyphs.GetSize(), 3);
    EXPECT_EQ(Origin(0).x, start.x);
    EXPECT_EQ(Origin(1).x, CellEnd(0).x);
    EXPECT_EQ(Origin(2).x, CellEnd(1).x);   // the paragraph end after the last letter
    EXPECT_EQ(Origin(1).y, start.y);
    EXPECT_GT(CellEnd(1).x, CellEnd(0).x);
    EXPECT_GT(pText->GetGlyph(0)->m_nContourCount, 0);
}

TEST_F(ArtisticTypingGlyphs, ANewLineStartsBelowTheFirstAndDeletionClosesTheLine)
{
    Type("ab\rc");
    ASSERT_EQ(pText->m_strText, "ab\rc\r");
    ASSERT_EQ(pText->m_glyphs.GetSize(), 5);
    // Lines start from the frame, whose points are truncated once more than the first glyph.
    EXPECT_NEAR(Origin(3).x, Origin(0).x, 1);
    EXPECT_GT(Origin(3).y, Origin(0).y);
    EXPECT_EQ(pText->m_pEditState->m_nCaretLine, 1);
    EXPECT_EQ(pText->m_pEditState->m_nCaretColumn, 1);

    const POINT a = Origin(0);
    pText->SetCaretIndex(0);
    pText->OnKeyDown(&view, VK_DELETE, 1, 0);
    ASSERT_EQ(pText->m_strText, "b\rc\r");
    EXPECT_NEAR(Origin(0).x, a.x, 1);   // "b" moved to where "a" stood
    EXPECT_EQ(Origin(0).y, a.y);
}

}  // namespace artistic_text_typing_glyphs_test
