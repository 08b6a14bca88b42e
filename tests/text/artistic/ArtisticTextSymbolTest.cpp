// A symbol put in at the caret of an edited artistic text: the runs it splits or joins, the
// format it takes from the character after it, the one undo step that takes it out again, and
// a font that cannot make outlines refused with a message and no change.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/CharFormat.h"
#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/text/artistic/ArtisticTextFixture.h"
#include "tests/text/artistic/ArtisticTextView.h"
#include "text/artistic/ArtTextEditState.h"
#include "undo/UndoTextPasteQuick.h"

namespace artistic_text_symbol_tests {

namespace {

using artistic_text_fixture::FillArtisticText;
using artistic_text_fixture::TextRun;

class ArtisticSymbol : public ::testing::Test {
protected:
    void SetUp() override
    {
        CCurrentTool::Set(CCurrentTool::kEditTextTool);
        doc.OnNewDocument();
        // In the document and selected, as the undo records find the text they name.
        text.m_pDocument = &doc;
        doc.Add(&text);
        view.AddToSelectionList(&text);
    }
    void TearDown() override
    {
        doc.Remove(&text);
        CCurrentTool::Set(CCurrentTool::kSelectTool);
    }
    void EditAt(int nCaret)
    {
        text.BeginTextEdit(&view, FALSE);
        ASSERT_NE(text.m_pEditState, nullptr);
        text.SetCaretIndex(nCaret);
    }
    std::string Text() const { return std::string(static_cast<LPCSTR>(text.m_strText)); }
    std::string Face(int nRun) { return TextRun(text, nRun).faceName; }

    CTelvaDoc doc;
    CArtisticTextView view{&doc};
    CArtisticTextBlock text;
};

}  // namespace

TEST_F(ArtisticSymbol, ASymbolInsideARunOfAnotherFaceSplitsItInThree)
{
    FillArtisticText(text, "abc\r", {4});
    EditAt(1);
    text.InsertSymbol(&view, 'x', "Symbol", 2);
    EXPECT_EQ(Text(), "axbc\r");
    ASSERT_EQ(text.m_styleRuns.GetSize(), 3);
    EXPECT_EQ(TextRun(text, 0).length, 1);
    EXPECT_EQ(TextRun(text, 1).length, 1);
    EXPECT_EQ(TextRun(text, 2).length, 3);
    EXPECT_EQ(Face(1), "Symbol");
    EXPECT_EQ(TextRun(text, 1).charSet, 2);
    EXPECT_EQ(Face(2), "Arial");
    EXPECT_EQ(text.m_glyphs.GetSize(), 5);
    EXPECT_EQ(text.GetCaretPos(), 2);
    ASSERT_EQ(doc.GetUndoStack().GetUndoCount(), 1);
    EXPECT_EQ(doc.GetUndoStack().GetNextUndo()->m_nAction, CUndoTextPasteQuick::kAction);

    doc.GetUndoStack().Undo(&doc, &view);
    EXPECT_EQ(Text(), "abc\r");
    ASSERT_EQ(text.m_styleRuns.GetSize(), 1);
    EXPECT_EQ(TextRun(text, 0).length, 4);
    EXPECT_EQ(text.m_glyphs.GetSize(), 4);
}

TEST_F(ArtisticSymbol, ASymbolAtTheStartOfARunOfItsOwnFaceJoinsIt)
{
    FillArtisticText(text, "abc\r", {4});
    EditAt(0);
    text.InsertSymbol(&view, 'x', "Arial", 0);
    EXPECT_EQ(Text(), "xabc\r");
    ASSERT_EQ(text.m_styleRuns.GetSize(), 1);
    EXPECT_EQ(TextRun(text, 0).length, 5);
}

TEST_F(ArtisticSymbol, ASymbolBeforeTheFinalReturnTakesTheFormatOfTheFinalRun)
{
    FillArtisticText(text, "ab\r", {2, 1});
    TextRun(text, 1).size = 400;
    TextRun(text, 1).colour = RGB(200, 0, 0);
    TextRun(text, 1).effects = CharFormat::kBold;
    EditAt(2);
    text.InsertSymbol(&view, 'x', "Symbol", 2);
    EXPECT_EQ(Text(), "abx\r");
    ASSERT_EQ(text.m_styleRuns.GetSize(), 3);
    const CharFormat& symbol = TextRun(text, 1);
    EXPECT_EQ(Face(1), "Symbol");
    EXPECT_EQ(symbol.length, 1);
    EXPECT_EQ(symbol.size, 400);
    EXPECT_EQ(symbol.colour, RGB(200, 0, 0));
    EXPECT_EQ(symbol.effects, CharFormat::kBold);
    EXPECT_EQ(TextRun(text, 2).length, 1);
}

TEST_F(ArtisticSymbol, AFontThatGivesNoOutlinesIsRefusedAndNothingChanges)
{
    // A view without a DC to ask: no font can be asked for its outline metrics.
    CTestObjectView blind(&doc);
    FillArtisticText(text, "abc\r", {4});
    EditAt(1);
    MessageBoxRecorder boxes;
    text.InsertSymbol(&blind, 'x', "Symbol", 2);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find("Windows fails to create artistic text for this symbol"), std::string::npos);
    EXPECT_EQ(Text(), "abc\r");
    EXPECT_EQ(text.m_styleRuns.GetSize(), 1);
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), 0);
}

}  // namespace artistic_text_symbol_tests
