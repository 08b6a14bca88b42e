// Typed characters of an artistic text get glyphs from the installed fonts where they go: each
// after the one before it on the line, a new line below the last, and the line closing up after
// a deletion.
#include <gtest/gtest.h>

#include "core/CharFormat.h"
#include "effects/EffectPerspective.h"
#include "model/CurrentTool.h"
#include "model/Effects.h"
#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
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
    // A point inside the cell of glyph n: a third of the way along its baseline, above it.
    CPoint Inside(int n) const
    {
        const POINT o = Origin(n);
        return CPoint(o.x + (CellEnd(n).x - o.x) / 3, o.y - 20);
    }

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

TEST_F(ArtisticTypingGlyphs, TheMouseSelectsCharactersAndWords)
{
    Type("ab cd");
    // A press on "b", a drag to "d" and the release: "b c" selected.
    pText->OnLButtonDown(&view, 0, Inside(1).x, Inside(1).y);
    EXPECT_EQ(pText->GetCaretPos(), 1);
    pText->OnMouseMove(&view, 0, Inside(4).x, Inside(4).y);
    pText->EndDrag(&view);
    CArtTextEditState& edit = *pText->m_pEditState;
    EXPECT_EQ(edit.m_nAnchor, 1);
    EXPECT_EQ(edit.m_nEnd, 4);
    EXPECT_EQ(edit.m_nFirstSelected, 1);
    EXPECT_EQ(edit.m_nLastSelected, 3);
    // Dragged back across the press: in order once the button is up.
    pText->OnLButtonDown(&view, 0, Inside(3).x, Inside(3).y);
    pText->OnMouseMove(&view, 0, Inside(0).x, Inside(0).y);
    EXPECT_GT(edit.m_nAnchor, edit.m_nEnd);
    pText->EndDrag(&view);
    EXPECT_EQ(edit.m_nAnchor, 0);
    EXPECT_EQ(edit.m_nEnd, 3);
    EXPECT_LE(edit.m_nFirstSelected, edit.m_nLastSelected);
    // A double click selects the word; on the space it selects nothing.
    pText->OnLButtonDblClk(&view, 0, Inside(4).x, Inside(4).y);
    EXPECT_EQ(edit.m_nAnchor, 3);
    EXPECT_EQ(edit.m_nEnd, 5);
    EXPECT_EQ(pText->GetCaretPos(), 3);
    pText->OnLButtonDown(&view, 0, Inside(1).x, Inside(1).y);
    pText->OnLButtonDblClk(&view, 0, Inside(2).x, Inside(2).y);
    EXPECT_FALSE(edit.HasSelection());
    EXPECT_EQ(pText->GetCaretPos(), 1);
    pText->OnEditSelectAll(&view);
    EXPECT_EQ(edit.m_nFirstSelected, 0);
    EXPECT_EQ(edit.m_nLastSelected, 5);
    EXPECT_EQ(edit.m_nEnd, 6);
}

TEST_F(ArtisticTypingGlyphs, AFormatOfTheSelectionRebuildsItsGlyphsAndUndoes)
{
    Type("abc");
    const LONG narrow = CellEnd(1).x - Origin(1).x;
    CArtTextEditState& edit = *pText->m_pEditState;
    edit.m_nAnchor = edit.m_nFirstSelected = edit.m_nLastSelected = 1;
    edit.m_nEnd = 2;
    CharFormat format;
    format.mask = CharFormat::kMaskSize;
    format.size = pText->GetStyleRun(0)->size * 3;
    const int undoBefore = doc.GetUndoStack().GetUndoCount();
    pText->SetCharFormat(&view, &format);
    ASSERT_EQ(pText->m_styleRuns.GetSize(), 3);
    EXPECT_EQ(pText->GetStyleRun(1)->length, 1);
    EXPECT_EQ(pText->m_glyphs.GetSize(), 4);
    EXPECT_GT(CellEnd(1).x - Origin(1).x, 2 * narrow);   // "b" built three times the size
    EXPECT_EQ(Origin(2).x, CellEnd(1).x);
    ASSERT_EQ(doc.GetUndoStack().GetUndoCount(), undoBefore + 1);
    ASSERT_TRUE(doc.GetUndoStack().Undo(&doc, &view));
    EXPECT_EQ(pText->m_styleRuns.GetSize(), 1);
    EXPECT_NEAR(CellEnd(1).x - Origin(1).x, narrow, 1);
    ASSERT_TRUE(doc.GetUndoStack().Redo(&doc, &view));
    EXPECT_EQ(pText->m_styleRuns.GetSize(), 3);
}

TEST_F(ArtisticTypingGlyphs, UnderTheShapeToolTheGlyphsFollowTheDistortion)
{
    Type("ab");
    delete pText->m_pEditState;
    pText->m_pEditState = nullptr;
    const CRect box = pText->m_rcBounds;
    pText->AttachDistortion(new CEffectPerspective(box.left, box.top, box.right, box.bottom));
    const POINT mapped = Origin(1);
    CCurrentTool::Set(CCurrentTool::kShapeTool);
    // Whatever a key or a drag left in the glyphs, they are the typed glyphs through the
    // effects again after it.
    for (int i = 0; i < pText->m_glyphs.GetSize(); ++i)
        pText->GetGlyph(i)->Offset(500, 70);
    pText->OnKeyDown(&view, VK_LEFT, 1, 0);
    EXPECT_EQ(Origin(1).x, mapped.x);
    EXPECT_EQ(Origin(1).y, mapped.y);
    EXPECT_EQ(pText->m_pEditState, nullptr);   // the key went to the effect, not to a caret
    for (int i = 0; i < pText->m_glyphs.GetSize(); ++i)
        pText->GetGlyph(i)->Offset(-90, 0);
    pText->EndDrag(&view);
    EXPECT_EQ(Origin(1).x, mapped.x);
    EXPECT_EQ(Origin(1).y, mapped.y);
}

}  // namespace artistic_text_typing_glyphs_test
