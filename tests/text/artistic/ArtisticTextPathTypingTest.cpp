// Typing into an artistic text bound to a path: typed and deleted characters place the glyphs
// after them on the path again, and Enter, which would start a line a path has no room for, is
// ignored.
#include <gtest/gtest.h>

#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
#include "platform/res/VirtualKeys.h"
#include "tests/text/artistic/PathTextTestSupport.h"
#include "text/artistic/ArtTextEditState.h"
#include "text/artistic/TextOnCurve.h"

namespace artistic_text_path_typing_test {

using path_text_test_support::GlyphOrigin;
using path_text_test_support::PathTextView;

class ArtisticPathTyping : public ::testing::Test {
protected:
    void SetUp() override
    {
        CCurrentTool::Set(CCurrentTool::kEditTextTool);
        doc.OnNewDocument();
        pCombined = path_text_test_support::AddBoxTextOnPath(doc, view, pText);
        view.AddToSelectionList(pCombined);
        view.editing = TRUE;
        pText->m_pEditState = new CArtTextEditState;
        pText->m_pEditState->m_pCurrentStyle = pText->GetStyleRun(0);
        pText->BuildLineMetrics();
    }
    void TearDown() override
    {
        doc.DeleteContents();
        CCurrentTool::Set(CCurrentTool::kSelectTool);
    }

    CTelvaDoc doc;
    PathTextView view{&doc};
    CArtisticTextBlock* pText = nullptr;
    CTextOnCurve* pCombined = nullptr;
};

TEST_F(ArtisticPathTyping, EnterIsIgnoredAndDeletionPlacesTheRestAgain)
{
    const CPoint a = GlyphOrigin(*pText, 0);
    EXPECT_EQ(a.y, 3000);   // on the path's first segment
    pText->SetCaretIndex(1);
    pText->OnChar(&view, '\r', 1, 0);
    EXPECT_EQ(pText->m_strText, "ab\r");
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), 0);

    pText->SetCaretIndex(0);
    pText->OnKeyDown(&view, VK_DELETE, 1, 0);
    ASSERT_EQ(pText->m_strText, "b\r");
    ASSERT_EQ(pText->m_glyphs.GetSize(), 2);
    // "b" stands where "a" stood: the glyphs after a deletion go onto the path again.
    EXPECT_EQ(GlyphOrigin(*pText, 0), a);
    EXPECT_EQ(pText->m_lineMetrics.m_charCounts[0], 2u);
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), 1);
}

TEST_F(ArtisticPathTyping, ATypedCharacterGoesOntoThePath)
{
    pText->SetCaretIndex(0);
    pText->OnChar(&view, 'x', 1, 0);
    ASSERT_EQ(pText->m_strText, "xab\r");
    ASSERT_EQ(pText->m_glyphs.GetSize(), 4);
    EXPECT_EQ(pText->m_pEditState->m_nCaretColumn, 1);
    // Every glyph from the new one on stands on the path's first segment, in order.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(GlyphOrigin(*pText, i).y, 3000) << i;
    EXPECT_LE(GlyphOrigin(*pText, 0).x, GlyphOrigin(*pText, 1).x);
    EXPECT_LT(GlyphOrigin(*pText, 1).x, GlyphOrigin(*pText, 2).x);
}

}  // namespace artistic_text_path_typing_test
