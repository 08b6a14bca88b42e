// The artistic text tool (25) on a real view: a click empties the selection and puts down a new
// artistic text at the point, selected, recorded for undo and edited at once under the Edit Text
// tool, with its caret ready; no drag is needed.
#include "app/tools/ArtisticTextTool.h"

#include "app/tools/EditTextTool.h"
#include "model/Page.h"
#include "shapes/DrawRectCurve.h"
#include "tests/app/DrawingView.h"
#include "text/artistic/ArtTextEditState.h"
#include "text/artistic/ArtisticTextBlock.h"
#include "text/artistic/GlyphOutline.h"

namespace artistic_text_tool_tests {

namespace {

class ArtisticTextTool : public DrawingView {
protected:
    CArtisticTextBlock* LastText() { return dynamic_cast<CArtisticTextBlock*>(Last()); }
};

}  // namespace

TEST_F(ArtisticTextTool, AClickMakesATextSelectedRecordedAndEditedAtThePoint)
{
    auto* pRect = new CDrawRectCurve(CRect(Doc(CPoint(300, 200)), Doc(CPoint(350, 250))));
    doc.Add(pRect);
    view.Select(pRect, FALSE);
    CTelvaView::SetCurrentTool(CArtisticTextTool::kArtisticTextTool);
    const INT_PTR undoBefore = UndoCount();
    Press(CPoint(150, 120));
    CArtisticTextBlock* pText = LastText();
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(pText->m_strText, "\r");
    ASSERT_EQ(pText->m_glyphs.GetSize(), 1);
    // The carriage return's glyph starts at the click, the frame at the glyph's top left.
    const CGlyphOutline* pGlyph = pText->GetGlyph(0);
    EXPECT_EQ(CPoint(pGlyph->m_points[CGlyphOutline::kTopLeft]), pText->m_framePoints[1]);
    EXPECT_EQ(pText->m_framePoints[1], pText->m_framePoints[4]);
    EXPECT_EQ(pGlyph->m_points[CGlyphOutline::kBaselineOrigin].x, Doc(CPoint(150, 120)).x);
    // It alone is selected, recorded, and edited under the Edit Text tool.
    ASSERT_EQ(view.GetSelection().GetCount(), 1);
    EXPECT_EQ(view.GetSelection().GetHead(), pText);
    EXPECT_EQ(UndoCount(), undoBefore + 1);
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CEditTextTool::kToolId);
    ASSERT_NE(pText->m_pEditState, nullptr);
    EXPECT_TRUE(view.IsTextEditing());
    EXPECT_EQ(pText->m_lineMetrics.GetLineCount(), 1);
    EXPECT_EQ(pText->m_lineMetrics.m_widths[0], 0u);
    EXPECT_FALSE(view.HasCapture());
    EXPECT_EQ(static_cast<CArtisticTextTool*>(CViewTool::FindTool(CArtisticTextTool::kArtisticTextTool))->m_newObject,
              pText);
}

TEST_F(ArtisticTextTool, AClickBesideTheNewTextEndsItsEdit)
{
    CTelvaView::SetCurrentTool(CArtisticTextTool::kArtisticTextTool);
    Press(CPoint(150, 120));
    Release(CPoint(150, 120));
    CArtisticTextBlock* pText = LastText();
    ASSERT_NE(pText, nullptr);
    ASSERT_NE(pText->m_pEditState, nullptr);
    Press(CPoint(350, 280));
    Release(CPoint(350, 280));
    EXPECT_EQ(pText->m_pEditState, nullptr);
    EXPECT_TRUE(view.GetSelection().IsEmpty());
}

}  // namespace artistic_text_tool_tests
