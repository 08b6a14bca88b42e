// Beginning and ending the in-place edit of artistic text: the edit state and the line measures
// exist only while it lasts, the line lookup, and whether Copy and Paste are offered.
#include <gtest/gtest.h>

#include <vector>

#include "model/CurrentTool.h"
#include "model/Effects.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/CmdUI.h"
#include "platform/win/GlobalMemory.h"
#include "platform/win/RegisteredIds.h"
#include "tests/model/TestObjectView.h"
#include "tests/text/frame/TextEditFixture.h"
#include "tests/text/artistic/ArtisticLayoutFixture.h"
#include "text/artistic/ArtTextEditState.h"

namespace artistic_text_in_place_test {

using namespace artistic_layout_fixture;

namespace {

// Tests drive an artistic text block directly: they fill it with box glyphs, begin an edit against
// a view, write selection fields straight into the edit state, then end the edit or ask a command
// handler for its answer. The checks read the block's own members, what the view recorded, and in
// one test the pixels of a drawn surface. The current tool and the clipboard outlive a test, so
// the fixture sets the tool beforehand and resets both afterwards.
constexpr GlyphSize kNormal{100, 140, 40, 20};

// Records what an update handler decides without needing a menu or window. It starts disabled, so
// a handler that doesn't call Enable reads as a refusal.
struct EnableProbe : CCmdUI {
    BOOL enabled = FALSE;
    void Enable(BOOL bOn) override
    {
        enabled = bOn;
        m_bEnableChanged = TRUE;
    }
};

class ArtisticInPlace : public ::testing::Test {
protected:
    void SetUp() override { CCurrentTool::Set(CCurrentTool::kEditTextTool); }
    void TearDown() override
    {
        CCurrentTool::Set(CCurrentTool::kSelectTool);
        EmptyTheClipboard();
    }
    static void EmptyTheClipboard()
    {
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        CloseClipboard();
    }
    // The clipboard holds a few bytes in the named format only.
    static void PutOnClipboard(const char* format)
    {
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        // SetClipboardData needs a movable block and takes it over, so it isn't freed here. The
        // bytes stay unset because the tests look at the format alone.
        HGLOBAL hData = GlobalAlloc(GMEM_MOVEABLE, 4);
        SetClipboardData(RegisterClipboardFormat(format), hData);
        CloseClipboard();
    }
    BOOL PasteEnabled()
    {
        // A fresh probe per call keeps an earlier answer from showing through.
        EnableProbe probe;
        text.OnUpdateEditPaste(0, &probe);
        return probe.enabled;
    }

    CArtisticTextBlock text;
    CTestObjectView view;
};

}  // namespace

TEST_F(ArtisticInPlace, AnEditOpensWithItsStateAndLinesAndClosesWithoutThem)
{
    FillText(text, "\r", kNormal);
    text.m_rcBounds = CRect(1000, 1000, 1100, 1200);
    text.BeginTextEdit(&view, TRUE);
    ASSERT_NE(text.m_pEditState, nullptr);
    EXPECT_EQ(text.m_pEditState->m_pCurrentStyle, text.m_styleRuns[0]);
    EXPECT_EQ(text.m_pEditState->m_nCaretLine, 0);
    EXPECT_FALSE(text.HasSelection());
    EXPECT_EQ(LineCounts(text), (std::vector<UINT>{1}));
    // A lone return measures 0 although its glyph is 100 wide; in "AB\r" the return does count,
    // giving 300.
    EXPECT_EQ(text.m_lineMetrics.m_widths[0], 0u);
    EXPECT_EQ(view.m_invalidatedObjects, (std::vector<CTelvaObj*>{&text}));

    // A second begin starts over from a fresh state.
    text.m_pEditState->m_nAnchor = 0;
    text.m_pEditState->m_nEnd = 1;
    text.BeginTextEditAt(&view, 0, FALSE);
    EXPECT_FALSE(text.HasSelection());

    // Moved off kLayoutAll so that the reset by EndTextEdit can be seen.
    text.m_nLayoutMode = CArtisticTextBlock::kLayoutAppended;
    // Counted from here, as the two begins may have repainted already.
    const int repaints = view.m_nFullRepaints;
    text.EndTextEdit(&view);
    EXPECT_EQ(text.m_pEditState, nullptr);
    EXPECT_EQ(text.m_lineMetrics.GetLineCount(), 0);
    EXPECT_EQ(text.m_nLayoutMode, CArtisticTextBlock::kLayoutAll);
    EXPECT_EQ(view.m_nFullRepaints, repaints + 1);
    EXPECT_EQ(view.GetStoredSelectionRect(), text.m_rcBounds);
    // Ending again does nothing.
    text.EndTextEdit(&view);
    EXPECT_EQ(view.m_nFullRepaints, repaints + 1);
}

TEST_F(ArtisticInPlace, EndingTakesTheHighlightOffOnlyWhenSomethingIsSelected)
{
    constexpr COLORREF kBackdrop = RGB(200, 200, 200);
    for (const BOOL bSelected : {FALSE, TRUE}) {
        // Declared before the view that holds its address, so it is destroyed after it.
        CTelvaDoc doc;
        text_edit_fixture::EditView screen(&doc);
        CArtisticTextBlock small;
        // A's cell runs from 50 to 70 across and 50 to 90 down (28 + 4 above the baseline, 8
        // below), which takes in the pixel (52, 60) tested later.
        FillText(small, "AB\r", GlyphSize{20, 28, 8, 4}, {0, 0, 0, 0}, POINT{50, 50});
        LayOutAll(small);
        small.BeginTextEdit(&screen, TRUE);
        if (bSelected) {
            // The end is one past the last selected character: 2 and 1 select A and B.
            small.m_pEditState->m_nEnd = 2;
            small.m_pEditState->m_nLastSelected = 1;
        }
        // Wipes out whatever beginning the edit drew, so the pixel shows the work of EndTextEdit
        // alone.
        screen.surface.Fill(kBackdrop);
        small.EndTextEdit(&screen);
        // A's cell beside its ink: repainted white only where a highlight was to be taken off.
        EXPECT_EQ(screen.surface.Pixel(52, 60), bSelected ? RGB(255, 255, 255) : kBackdrop) << bSelected;
        EXPECT_EQ(small.m_pEditState, nullptr);
    }
}

TEST_F(ArtisticInPlace, EffectsAttachedDuringTheEditStillLetItEnd)
{
    FillText(text, "AB\r", kNormal);
    text.BeginTextEdit(&view, TRUE);
    text.m_pDistortion = new CEffects;
    // With effects attached the block no longer counts as a text object; without this check the
    // test could pass without reaching that case.
    ASSERT_FALSE(text.IsTextObject());
    text.EndTextEdit(&view);
    EXPECT_EQ(text.m_pEditState, nullptr);
    EXPECT_EQ(text.m_lineMetrics.GetLineCount(), 0);
}

// OnToolChanged takes the current tool as the one being left, so it has to run before the new tool
// is set: with the select tool current the edit stays open, with the edit text tool current it
// closes.
TEST_F(ArtisticInPlace, OnlyTheEditTextToolGivingWayEndsTheEdit)
{
    FillText(text, "AB\r", kNormal);
    text.BeginTextEdit(&view, TRUE);
    CCurrentTool::Set(CCurrentTool::kSelectTool);
    text.OnToolChanged(&view);
    EXPECT_NE(text.m_pEditState, nullptr);
    CCurrentTool::Set(CCurrentTool::kEditTextTool);
    text.OnToolChanged(&view);
    EXPECT_EQ(text.m_pEditState, nullptr);
}

TEST_F(ArtisticInPlace, CopyNeedsASelectionAndPasteArtisticTextData)
{
    FillText(text, "AB\r", kNormal);
    EnableProbe copy;
    // Asked before any edit has begun, so the handler has to answer without an edit state.
    text.OnUpdateEditCopy(&copy);
    EXPECT_FALSE(copy.enabled);
    text.BeginTextEdit(&view, TRUE);
    text.OnUpdateEditCopy(&copy);
    EXPECT_FALSE(copy.enabled);
    // The anchor is still at 0, so moving the end to 2 selects "AB".
    text.m_pEditState->m_nEnd = 2;
    text.OnUpdateEditCopy(&copy);
    EXPECT_TRUE(copy.enabled);

    EmptyTheClipboard();
    EXPECT_FALSE(PasteEnabled());
    // Frame text's data cannot be read into artistic text: Paste is not offered for it.
    PutOnClipboard("Text Object");
    EXPECT_FALSE(PasteEnabled());
    PutOnClipboard("Artistic Text Object");
    EXPECT_TRUE(PasteEnabled());
    text.EndTextEdit(&view);
}

}  // namespace artistic_text_in_place_test
