// Format changes of artistic text that end in new glyphs: a character format with its undo and
// redo, the take-back of a change whose glyphs cannot be made, and the alignment.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/text/artistic/ArtisticTextFixture.h"
#include "tests/text/artistic/ArtisticTextView.h"
#include "text/artistic/ArtTextEditState.h"

namespace glyph_format_tests {

using namespace artistic_text_fixture;

namespace {

// A document with one artistic text on its page, selected in the view, so that format changes go
// through the same undo stack a user's would.
class GlyphFormat : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The new document comes first, since the text is added to its page.
        m_doc.OnNewDocument();
        m_pText = new CArtisticTextBlock(CRect(1000, 2000, 1000, 2000));
        m_doc.Add(m_pText);
        // The undo records name the selected objects.
        m_view.AddToSelectionList(m_pText);
        // The current tool is shared by the whole program. It is set here and again in TearDown,
        // which runs even after a failed assertion, so the editing test cannot change how later
        // tests behave.
        CCurrentTool::Set(CCurrentTool::kSelectTool);
    }
    void TearDown() override { CCurrentTool::Set(CCurrentTool::kSelectTool); }

    // Gives the text a single run over all its characters, returns included, and replaces the
    // fixture glyphs with ones from the font. The size and the line lengths must be set before the
    // rebuild, which works from them.
    void Make(const char* text)
    {
        FillArtisticText(*m_pText, text, {static_cast<LONG>(std::char_traits<char>::length(text))}, 1000, 2000);
        TextRun(*m_pText, 0).size = -240;
        m_pText->UpdateLineLengths();
        m_pText->RebuildGlyphs(&m_view, FALSE, FALSE);
    }

    // The mask names the attribute to change and effects gives its new value; size and face stay
    // out of the change.
    static CharFormat Bold()
    {
        CharFormat format;
        format.mask = CharFormat::kBold;
        format.effects = CharFormat::kBold;
        return format;
    }

    LONG Width() { return m_pText->m_rcBounds.Width(); }

    CTelvaDoc m_doc;
    // Declared after the document it points to, so it is built later and destroyed earlier.
    CArtisticTextView m_view{&m_doc};
    CArtisticTextBlock* m_pText = nullptr;
};

}  // namespace

TEST_F(GlyphFormat, BoldTextIsWiderAndUndoAndRedoExchangeTheRuns)
{
    Make("Wide words\r");
    const LONG plain = Width();
    // Taken before the change, because undo must bring back the exact place as well as the width.
    const CPoint topLeft = m_pText->m_rcBounds.TopLeft();
    CharFormat bold = Bold();
    m_pText->SetCharFormat(&m_view, &bold);
    EXPECT_TRUE(TextRun(*m_pText, 0).effects & CharFormat::kBold);
    EXPECT_GT(Width(), plain);
    // The runs and the rebuilt glyphs together make one step, so a single undo takes back both.
    ASSERT_EQ(m_doc.GetUndoStack().GetUndoCount(), 1);

    ASSERT_TRUE(m_doc.GetUndoStack().Undo(&m_doc, &m_view));
    EXPECT_FALSE(TextRun(*m_pText, 0).effects & CharFormat::kBold);
    EXPECT_EQ(Width(), plain);
    EXPECT_EQ(m_pText->m_rcBounds.TopLeft(), topLeft);
    ASSERT_TRUE(m_doc.GetUndoStack().Redo(&m_doc, &m_view));
    EXPECT_TRUE(TextRun(*m_pText, 0).effects & CharFormat::kBold);
    EXPECT_GT(Width(), plain);
}

// Spaces have no contours in any weight, so the new glyphs show nothing and SetCharFormat treats
// the change as failed.
TEST_F(GlyphFormat, AChangeWhoseGlyphsShowNothingIsTakenBackWithItsRecord)
{
    Make("   \r");
    // Kept for comparing addresses only. The glyph may be gone after the change is taken back, so
    // it must not be read through this pointer.
    CGlyphOutline* pFirst = &TextGlyph(*m_pText, 0);
    CharFormat bold = Bold();
    // Must exist before the change, so that the message is recorded instead of waiting for someone
    // to close it.
    MessageBoxRecorder boxes;
    m_pText->SetCharFormat(&m_view, &bold);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "Windows function call fails, try not to use undefined letter(square) for symbol font");
    // The same object, its runs and glyphs as they were, and nothing left to undo.
    EXPECT_EQ(m_doc.GetCurrentPage()->m_objects.GetHead(), m_pText);
    ASSERT_EQ(m_pText->m_styleRuns.GetSize(), 1);
    EXPECT_FALSE(TextRun(*m_pText, 0).effects & CharFormat::kBold);
    // Three spaces and the return: each character has its glyph again.
    EXPECT_EQ(m_pText->m_glyphs.GetSize(), 4);
    EXPECT_NE(&TextGlyph(*m_pText, 0), pFirst);   // copies of the glyphs it had
    EXPECT_EQ(m_doc.GetUndoStack().GetUndoCount(), 0);
}

TEST_F(GlyphFormat, WhileEditingOnlyTheSelectionTakesTheFormatAndItsLineEndWithIt)
{
    Make("ab\r");
    // With the text tool and an edit state, a format applies to the selection; the other tests use
    // the select tool, where it applies to the whole text.
    CCurrentTool::Set(CCurrentTool::kEditTextTool);
    m_pText->m_pEditState = new CArtTextEditState;
    m_pText->BuildLineMetrics();
    CharFormat bold = Bold();
    m_pText->SetCharFormat(&m_view, &bold);   // an empty selection changes nothing
    EXPECT_EQ(m_doc.GetUndoStack().GetUndoCount(), 0);
    EXPECT_EQ(m_pText->m_styleRuns.GetSize(), 1);

    CArtTextEditState& edit = *m_pText->m_pEditState;
    // Selects the b alone: m_nEnd is one past the selection, m_nLastSelected is its last
    // character, so 2 and 1 describe the same end.
    edit.m_nAnchor = edit.m_nFirstSelected = 1;
    edit.m_nEnd = 2;
    edit.m_nLastSelected = 1;
    m_pText->SetCharFormat(&m_view, &bold);
    ASSERT_EQ(m_pText->m_styleRuns.GetSize(), 2);
    // The run of three is split before the b. As the selection reaches the line's last visible
    // character, the return joins the bold run, giving lengths 1 and 2.
    EXPECT_EQ(TextRun(*m_pText, 0).length, 1);
    EXPECT_EQ(TextRun(*m_pText, 1).length, 2);   // b and the return
    EXPECT_TRUE(TextRun(*m_pText, 1).effects & CharFormat::kBold);
    // The return takes the format without becoming part of the selection.
    EXPECT_EQ(edit.m_nLastSelected, 1);
    EXPECT_EQ(m_doc.GetUndoStack().GetUndoCount(), 1);
}

TEST_F(GlyphFormat, AlignmentChangesWithUndoAndTheSameAlignmentLeavesNoStep)
{
    Make("Wide line\rab\r");
    ParaFormat para;
    para.mask = ParaFormat::kMaskAlignment;
    // The text is already aligned left, so this request changes nothing and must record nothing.
    para.alignment = CArtisticTextBlock::kAlignLeft;
    m_pText->SetParaFormat(&m_view, &para);
    EXPECT_EQ(m_doc.GetUndoStack().GetUndoCount(), 0);

    // Character 10 is the a that opens the second line, after nine characters and a return. Its
    // distance from the first line's start grows when the shorter line moves to the right.
    const LONG indent = TextGlyph(*m_pText, 10).m_points[0].x - TextGlyph(*m_pText, 0).m_points[0].x;
    para.alignment = CArtisticTextBlock::kAlignRight;
    m_pText->SetParaFormat(&m_view, &para);
    EXPECT_EQ(m_pText->m_nAlignment, CArtisticTextBlock::kAlignRight);
    EXPECT_EQ(m_doc.GetUndoStack().GetUndoCount(), 1);
    EXPECT_GT(TextGlyph(*m_pText, 10).m_points[0].x - TextGlyph(*m_pText, 0).m_points[0].x, indent);
    // Reads the alignment back through the public call, so setting and getting are checked to
    // agree.
    ParaFormat read;
    m_pText->GetParaFormat(&read, nullptr, 0);
    EXPECT_EQ(read.alignment, CArtisticTextBlock::kAlignRight);
}

}  // namespace glyph_format_tests
