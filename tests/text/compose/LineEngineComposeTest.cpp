// The token composer, run fonts and line finishing driven line by line on a measuring DC; the
// expected numbers come from GDI's widths of the same fonts.
#include "tests/text/compose/LineEngineTestSupport.h"

#include <cstdlib>

#include "text/frame/TextEditState.h"

namespace line_engine_compose_tests {

namespace {

class LineComposer : public LineEngineFixture {
protected:
    void MakeRunCurrentForTest(int nRun)
    {
        context.runIndex = nRun;
        context.run = &RunOf(story, nRun);
    }
};

}  // namespace

TEST_F(LineComposer, AWordWiderThanTheLineBreaksAfterTheCharacterThatReachesTheEdge)
{
    const char* word = "Supercalifragilisticexpialidocious";
    Begin("Supercalifragilisticexpialidocious\r", {35}, {1});
    const LONG width = Extent(word) / 2;
    frame.m_rcBounds.right = width;
    ComposeAll();
    const int n = CharsReaching(word, width);
    ASSERT_GE(frame.layout.GetLineCount(), 2);
    EXPECT_EQ(static_cast<int>(frame.layout.lineCharCount[0]), n);
    EXPECT_EQ(frame.layout.lineAscent[0] + frame.layout.lineDescent[0], frame.layout.lineEmptyHeight[0]);
    // The rest of the word starts the next line.
    EXPECT_EQ(frame.GetLineStart(1), n);
}

TEST_F(LineComposer, AnOverflowingWordMovesToTheNextLineAfterTheSpace)
{
    Begin("aaa bbb ccc\r", {12}, {1});
    // "aaa bbb" fits, "aaa bbb c" does not.
    frame.m_rcBounds.right = Extent("aaa bbb c") - 1;
    ComposeAll();
    ASSERT_EQ(frame.layout.GetLineCount(), 2);
    EXPECT_EQ(frame.layout.lineCharCount[0], 8u);   // "aaa bbb "
    EXPECT_EQ(frame.layout.lineCharCount[1], 4u);   // "ccc\r"
    // The trailing space is in the pen, not in the justification width of a left line.
    EXPECT_EQ(frame.layout.justifyWidth[0], static_cast<UINT>(Extent("aaa bbb") + context.spaceWidth));
}

TEST_F(LineComposer, ALineOfSpacesNeverOverflows)
{
    Begin("                                        \r", {41}, {1});
    frame.m_rcBounds.right = 3 * Extent(" ");
    ComposeAll();
    ASSERT_EQ(frame.layout.GetLineCount(), 1);
    EXPECT_EQ(frame.layout.lineCharCount[0], 41u);
}

TEST_F(LineComposer, DefaultTabsAdvanceToTheNextMultipleBeyondThePen)
{
    // The tab width is the width of "ab", so the word ends exactly on a multiple.
    Begin("\t\tab\tx\r", {7}, {1});
    const LONG w = Extent("ab");
    story.defaultTabWidth = w;
    frame.LayoutLineStart(&context, &line);
    frame.ComposeToken(&view, dc, &context, &line);
    EXPECT_EQ(line.penX, w);
    // A tab after a tab: exactly one tab width more.
    frame.ComposeToken(&view, dc, &context, &line);
    EXPECT_EQ(line.penX, 2 * w);
    EXPECT_EQ(line.usedWidth, 2 * w);
    // "ab" ends at 3w exactly, and the tab that ends it still moves on to 4w.
    frame.ComposeToken(&view, dc, &context, &line);
    EXPECT_EQ(*context.cursor, '\t');
    EXPECT_EQ(line.penX, 4 * w);
    EXPECT_EQ(line.usedWidth, 4 * w);
    EXPECT_EQ(line.tokenCount, 4);
}

TEST_F(LineComposer, AParagraphEndCostsTheMarkOnThePenButNotOnTheUsedWidth)
{
    struct Case {
        BOOL shown;
        char mark;
    };
    for (const Case& c : {Case{TRUE, static_cast<char>(0xB6)}, Case{FALSE, static_cast<char>(0xA0)}}) {
        Begin("ab\r", {3}, {1});
        view.SetShowParagraphSign(c.shown);
        frame.LayoutLineStart(&context, &line);
        frame.ComposeToken(&view, dc, &context, &line);
        EXPECT_EQ(line.usedWidth, Extent("ab")) << c.shown;
        EXPECT_EQ(line.tokenEndX, Extent("ab") + Extent(&c.mark, 1)) << c.shown;
        EXPECT_EQ(*context.cursor, '\r');
    }
}

TEST_F(LineComposer, TheComposerStopsOnTheLastParagraphEndAndAddsNothingAfterIt)
{
    Begin("ab\r", {3}, {1});
    ComposeAll();
    EXPECT_EQ(context.cursor, context.textStart + 2);
    const LONG tokens = line.tokenCount;
    context.cursor = context.textEnd;   // the terminating zero
    frame.ComposeToken(&view, dc, &context, &line);
    EXPECT_EQ(line.tokenCount, tokens);
    EXPECT_EQ(context.cursor, context.textEnd);
}

TEST_F(LineComposer, KerningStoresEveryPairButBreaksWithTheLastPairOnly)
{
    Begin("AVAV\r", {5}, {1});
    RunOf(story, 0).kerning = 1;
    Restart();
    // Pairs of our own, whatever the font offers.
    if (context.kerningPairCount > 0)
        delete[] context.kerningPairs;
    context.kerningPairs = new KerningPairEntry[2]{{'A', 'V', -30}, {'V', 'A', -10}};
    context.kerningPairCount = 2;
    // Only the last pair's kerning counts: the line is full exactly at the fourth letter.
    frame.m_rcBounds.right = Extent("AVAV") - 30;
    frame.LayoutLineStart(&context, &line);
    frame.ComposeToken(&view, dc, &context, &line);
    EXPECT_EQ(context.charPos, 3);
    ASSERT_GE(story.charKerning.GetSize(), 5);
    EXPECT_EQ(story.charKerning[0], 0);
    EXPECT_EQ(story.charKerning[1], -30);
    EXPECT_EQ(story.charKerning[2], -10);
    EXPECT_EQ(story.charKerning[3], -30);
    EXPECT_EQ(line.usedWidth, Extent("AVAV") - 30);
}

TEST_F(LineComposer, CharacterArraysShorterThanTheTextGrowBeforeTheyAreWritten)
{
    Begin("one two three\r", {14}, {1});
    story.charKerning.RemoveAll();
    story.charPositions.SetSize(3);
    ComposeLine();
    frame.StoreLineCharPositions(&view, dc, &context, &line);
    EXPECT_EQ(story.charKerning.GetSize(), 14);
    EXPECT_EQ(story.charPositions.GetSize(), 14);
    // The paragraph end stands after the three words and their two spaces, placed one character
    // at a time.
    LONG x = 0;
    for (const char* p = "one two three"; *p != '\0'; ++p)
        x += Extent(p, 1);
    EXPECT_EQ(story.charPositions[13].x, x);
}

TEST_F(LineComposer, APageNumberFieldMeasuresTheNumberOutsideMasterPages)
{
    struct Case {
        BOOL master;
        BOOL exporting;
        const char* shown;
    };
    const Case cases[] = {{FALSE, FALSE, "12"}, {TRUE, FALSE, "A"}, {TRUE, TRUE, "12"}};
    for (const Case& c : cases) {
        Begin("A\r", {1, 1}, {1});
        RunOf(story, 0).effects = CharFormat::kPageNumberField;
        RunOf(story, 1).size = RunOf(story, 0).size;
        Restart();
        doc.m_bMasterMode = c.master;
        view.m_bExporting = c.exporting;
        view.SetDrawPageNumber(12);
        frame.LayoutLineStart(&context, &line);
        frame.ComposeToken(&view, dc, &context, &line);
        EXPECT_EQ(line.usedWidth, Extent(c.shown)) << c.master << c.exporting;
        // The measuring twin always takes the placeholder.
        Restart();
        frame.LayoutLineStart(&context, &line);
        frame.ComposeTokenMeasure(&view, dc, &context, &line);
        EXPECT_EQ(line.usedWidth, Extent("A")) << c.master << c.exporting;
    }
    doc.m_bMasterMode = FALSE;
}

TEST_F(LineComposer, WhiteTextIsGreyOnlyWhileTheFrameIsEdited)
{
    Begin("ab\r", {3}, {1});
    RunOf(story, 0).colour = RGB(255, 255, 255);
    Restart();
    EXPECT_EQ(dc->GetTextColor(), RGB(255, 255, 255));
    frame.editState = new CTextEditState;
    frame.SelectRunFont(dc, &context, 0.0, FALSE);
    EXPECT_EQ(dc->GetTextColor(), RGB(0xC0, 0xC0, 0xC0));
    delete frame.editState;
    frame.editState = nullptr;
}

TEST_F(LineComposer, FontsTurnWithTheFrameOnlyFromTheTurnedAngle)
{
    Begin("ab\r", {3}, {1});
    struct Case {
        double angle;
        LONG escapement;
    };
    // 0.5 radians: 0.5 * 3600 / 6.2831852 = 286.47, truncated.
    for (const Case& c : {Case{0.00009, 0}, Case{-0.00009, 0}, Case{0.5, 286}, Case{-0.5, -286}}) {
        frame.SelectRunFont(dc, &context, c.angle, FALSE);
        LOGFONT log = {};
        ASSERT_NE(context.font, nullptr);
        context.font->GetLogFont(&log);
        EXPECT_EQ(log.lfEscapement, c.escapement) << c.angle;
    }
}

TEST_F(LineComposer, ARunChangeTakesTheNewRunsFontAndGrowsTheLine)
{
    // "ab" in the small first run, "CD" in a run twice as high.
    Begin("abCD\r", {2, 3}, {1});
    RunOf(story, 1).size = -480;
    RunOf(story, 1).leading = 600;
    Restart();
    frame.LayoutLineStart(&context, &line);
    // A format change inside a word is no break opportunity: one call takes "ab", "CD" and the
    // paragraph end, as three tokens in two run segments.
    frame.ComposeToken(&view, dc, &context, &line);
    EXPECT_EQ(line.tokenCount, 3);
    EXPECT_EQ(line.runSegment, 1);
    EXPECT_EQ(context.runIndex, 1);
    EXPECT_EQ(context.selectedRun, 1);
    EXPECT_EQ(line.usedWidth, Extent("ab") + Extent(RunOf(story, 1), "CD"));
    const TEXTMETRIC big = MetricsOf(RunOf(story, 1));
    EXPECT_EQ(context.metrics.tmHeight, big.tmHeight);
    EXPECT_EQ(context.maxAscent, big.tmAscent + big.tmExternalLeading);
    // Line 0 takes three quarters of the leading.
    EXPECT_EQ(context.lineLeading, 450);
}

TEST_F(LineComposer, DefaultMetricsComeFromTheDefaultFormatsFont)
{
    Begin("ab\r", {3}, {1});
    frame.editState = new CTextEditState;
    frame.InitDefaultMetrics(&view);
    CharFormat format;
    const LOGFONT log = CTextFontServices::Get().GetDefaultLogFont();
    format.size = log.lfHeight;
    std::memcpy(format.faceName, log.lfFaceName, sizeof(format.faceName) - 1);
    const LONG height = MetricsOf(format).tmHeight;
    EXPECT_EQ(frame.editState->caretHeight, height);
    EXPECT_EQ(frame.editState->previousCaretHeight, height);
    EXPECT_EQ(static_cast<LONG>(frame.layout.lineEmptyHeight[0]), height);
    delete frame.editState;
    frame.editState = nullptr;
}

TEST_F(LineComposer, RestoringASavedContextGoesBackButKeepsTheLinesMetrics)
{
    Begin("ab CD\r", {3, 3}, {1});
    RunOf(story, 1).size = -480;
    Restart();
    frame.LayoutLineStart(&context, &line);
    frame.ComposeToken(&view, dc, &context, &line);   // "ab "
    CTextLayoutContext* pSaved = CTelvaObj::CloneTextContext(&context);
    frame.ComposeToken(&view, dc, &context, &line);   // "CD" in the high run, and the end
    ASSERT_EQ(context.runIndex, 1);
    const LONG ascent = context.maxAscent;
    frame.RestoreLayoutContext(dc, &context, pSaved, 0.0);
    EXPECT_EQ(context.charPos, pSaved->charPos);
    EXPECT_EQ(context.cursor, pSaved->cursor);
    EXPECT_EQ(context.runIndex, pSaved->runIndex);
    EXPECT_EQ(context.maxAscent, ascent);
    // The restored run's font is selected again; the copy's font pointer is not taken over.
    LOGFONT log = {};
    context.font->GetLogFont(&log);
    EXPECT_EQ(log.lfHeight, CTextFontServices::Get().MakeLogFont(*context.run).lfHeight);
    pSaved->font = nullptr;
    CTelvaObj::DeleteTextContext(pSaved);
}

TEST_F(LineComposer, AParagraphEndStartsTheNextRecordsDropCapital)
{
    // Record 1's paragraph begins with a drop capital "X" in a run of its own.
    Begin("ab\rXyz\r", {3, 1, 4}, {1, 1});
    ParagraphOf(story, 1).dropCapLines = 2;
    Restart();
    context.cursor = context.textStart + 2;
    context.charPos = 2;
    context.firstCharPending = 0;
    MakeRunCurrentForTest(1);
    frame.ChangeRunFont(dc, &context, 0.0);
    EXPECT_EQ(context.dropCapActive, 1);
    EXPECT_EQ(context.dropCapLines, 2);
    EXPECT_EQ(context.dropCapLinesDone, 0);
    EXPECT_GT(context.dropCapHeight, 0);
    // Nothing starts at a paragraph end inside its record.
    Begin("ab\rXyz\r", {3, 1, 4}, {2});
    ParagraphOf(story, 0).dropCapLines = 0;
    Restart();
    context.cursor = context.textStart + 2;
    context.charPos = 2;
    frame.ChangeRunFont(dc, &context, 0.0);
    EXPECT_EQ(context.dropCapActive, 0);
}

TEST_F(LineComposer, LeadingIsUniformWhenEveryRunOfTheStoryOrParagraphHasTheFirstOnes)
{
    // Paragraphs "ab" and "cd"; the runs are "a", "b\rc", "d\r".
    Begin("ab\rcd\r", {1, 3, 2}, {2});
    EXPECT_TRUE(frame.HasUniformLeading());
    RunOf(story, 2).leading = 300;
    EXPECT_FALSE(frame.HasUniformLeading());
    // The first paragraph's runs end with run 1; the second's reach run 2.
    EXPECT_TRUE(frame.ParaHasUniformLeading(0));
    EXPECT_FALSE(frame.ParaHasUniformLeading(4));
    Begin("ab\r", {3}, {1});
    RunOf(story, 0).leading = 999;
    EXPECT_TRUE(frame.HasUniformLeading());
    EXPECT_TRUE(frame.ParaHasUniformLeading(1));
}

}  // namespace line_engine_compose_tests
