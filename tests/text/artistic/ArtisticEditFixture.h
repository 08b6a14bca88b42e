// Artistic text filled by hand for the tests of its editing steps: the text, its style runs
// given as counts (each run's colour its index, so that a test can tell the runs apart), an
// empty glyph per character, the line counts taken from the text and an edit state with a caret
// and a selection set by hand; in a document shown by a view whose DCs build glyphs.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "core/CharFormat.h"
#include "core/FormatRecordArrays.h"
#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
#include "tests/text/artistic/ArtisticTextView.h"
#include "tests/text/frame/FrameEditFixture.h"
#include "text/artistic/ArtTextEditState.h"
#include "text/artistic/ArtisticTextBlock.h"
#include "text/artistic/GlyphOutline.h"

namespace artistic_edit_fixture {

inline CharFormat& RunOf(CArtisticTextBlock& text, int n) { return *text.GetStyleRun(n); }

// The text's content replaced: one run per count, an empty glyph per character, one line per
// paragraph end.
inline void Fill(CArtisticTextBlock& text, const char* chars, std::initializer_list<LONG> runs)
{
    DeleteRecordArray<CharFormat>(text.m_styleRuns);
    CArtisticTextBlock::FreeGlyphsIn(text.m_glyphs);
    text.m_strText = chars;
    COLORREF colour = 0;
    for (LONG count : runs) {
        auto* pRun = new CharFormat;
        pRun->length = count;
        pRun->size = 480;
        pRun->colour = colour++;
        text.m_styleRuns.Add(pRun);
    }
    for (int i = 0; i < text.m_strText.GetLength(); ++i)
        text.m_glyphs.Add(new CGlyphOutline);
    std::vector<UINT> lines;
    UINT count = 0;
    for (int i = 0; i < text.m_strText.GetLength(); ++i) {
        ++count;
        if (text.m_strText[i] == '\r') {
            lines.push_back(count);
            count = 0;
        }
    }
    text.m_lineMetrics.SetLineCount(static_cast<int>(lines.size()));
    for (size_t n = 0; n < lines.size(); ++n)
        text.m_lineMetrics.m_charCounts[n] = lines[n];
}

inline CArtTextEditState& Edit(CArtisticTextBlock& text)
{
    if (!text.m_pEditState)
        text.m_pEditState = new CArtTextEditState;
    return *text.m_pEditState;
}

// Editing with the caret at line and column, nothing selected.
inline void PutCaret(CArtisticTextBlock& text, int line, int column)
{
    CArtTextEditState& edit = Edit(text);
    edit.m_nCaretLine = line;
    edit.m_nCaretColumn = column;
    const int position = text.GetCaretPos();
    edit.m_nAnchor = edit.m_nEnd = edit.m_nFirstSelected = edit.m_nLastSelected = position;
}

// Editing with the characters first .. last selected and the caret on the first.
inline void Select(CArtisticTextBlock& text, int first, int last)
{
    CArtTextEditState& edit = Edit(text);
    text.SetCaretIndex(first);
    edit.m_nAnchor = first;
    edit.m_nEnd = last + 1;
    edit.m_nFirstSelected = first;
    edit.m_nLastSelected = last;
}

inline std::vector<LONG> RunLengths(CArtisticTextBlock& text)
{
    std::vector<LONG> lengths;
    for (INT_PTR i = 0; i < text.m_styleRuns.GetSize(); ++i)
        lengths.push_back(RunOf(text, static_cast<int>(i)).length);
    return lengths;
}

// The colours of the runs: which of the filled runs each one came from.
inline std::vector<COLORREF> RunColours(CArtisticTextBlock& text)
{
    std::vector<COLORREF> colours;
    for (INT_PTR i = 0; i < text.m_styleRuns.GetSize(); ++i)
        colours.push_back(RunOf(text, static_cast<int>(i)).colour);
    return colours;
}

// The frame tests' counting view with the DCs of the artistic text views, to build glyphs in.
class ArtisticEditView : public EditCountingView {
public:
    explicit ArtisticEditView(CTelvaDoc* pDoc) : EditCountingView(pDoc), m_dcs(pDoc) {}
    CDC* CreateClientDC() override { return m_dcs.CreateClientDC(); }
    void PrepareDC(CDC* pDC) override { m_dcs.PrepareDC(pDC); }
    void ClientToDocSize(CSize& size) override { m_dcs.ClientToDocSize(size); }
    void DocToClientSize(CSize& size) override { m_dcs.DocToClientSize(size); }

private:
    CArtisticTextView m_dcs;
};

class ArtisticEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CCurrentTool::Set(CCurrentTool::kEditTextTool);
        doc.OnNewDocument();
    }
    void TearDown() override { CCurrentTool::Set(CCurrentTool::kSelectTool); }

    // A text in the document, selected in the view; not being edited.
    CArtisticTextBlock* MakeText(const char* chars, std::initializer_list<LONG> runs)
    {
        auto* pText = new CArtisticTextBlock(CRect(100, 100, 100, 100));
        Fill(*pText, chars, runs);
        doc.Add(pText);
        view.AddToSelectionList(pText);
        return pText;
    }
    CUndoStack& Stack() { return doc.GetUndoStack(); }

    CTelvaDoc doc;
    ArtisticEditView view{&doc};
};

}  // namespace artistic_edit_fixture
