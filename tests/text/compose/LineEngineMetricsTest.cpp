// Run metrics, drop capitals, list numbers and the character positions of composed lines.
#include "model/RunScriptMetrics.h"
#include "tests/text/compose/LineEngineTestSupport.h"

namespace line_engine_metrics_tests {

namespace {

class RunMetrics : public LineEngineFixture {
protected:
    void WithFont(LONG height, LONG ascent, LONG descent)
    {
        context.metrics = {};
        context.metrics.tmHeight = height;
        context.metrics.tmAscent = ascent;
        context.metrics.tmDescent = descent;
    }
};

}  // namespace

TEST_F(RunMetrics, ScriptRunsTakeTheirMetricsFromTheirHeight)
{
    struct Case {
        DWORD effects;
        LONG height, shift;
        LONG ascent, descent;
    };
    const DWORD sub = CharFormat::kSubscript, super = CharFormat::kSuperscript;
    const Case cases[] = {
        {sub, 100, 0, 50, 50},
        {sub, 100, 70, 120, 0},         // raised beyond its half: no descent
        {super, 90, 0, 150, 0},
        {super, 90, -70, 80, 10},       // lowered by more than 60
        {super, 90, -60, 90, 0},        // by exactly 60: still none
        {sub | super, 100, 0, 50, 50},  // subscript wins
        {0, 100, 30, 80, 20},           // the font's own ascent and descent, no shift
    };
    Begin("ab\r", {3}, {1});
    for (const Case& c : cases) {
        CharFormat& run = RunOf(story, 0);
        run.effects = c.effects;
        run.baselineShift = c.shift;
        context.run = &run;
        WithFont(c.height, 80, 20);
        frame.SetRunScriptMetrics(&context);
        EXPECT_EQ(context.maxAscent, c.ascent) << c.effects << " " << c.shift;
        EXPECT_EQ(context.maxDescent, c.descent) << c.effects << " " << c.shift;
    }
}

TEST_F(RunMetrics, TheFramesFirstLineTakesThreeQuartersOfTheLeading)
{
    Begin("ab\r", {3}, {1});
    RunOf(story, 0).leading = 288;
    for (LONG nLine : {0, 1, 5}) {
        context.lineIndex = nLine;
        frame.SetRunScriptMetrics(&context);
        EXPECT_EQ(context.lineLeading, nLine == 0 ? 216 : 288) << nLine;
    }
    // Three quarters truncate toward zero as value * 3 / 4 does, for lengths whose product
    // would not fit.
    for (const long long value : {0LL, 1LL, 2LL, 3LL, 5LL, 287LL, -1LL, -2LL, -3LL, -5LL, -287LL, 1936510192LL,
                                  -1936510193LL, 2147483647LL, -2147483647LL})
        EXPECT_EQ(CRunScriptMetrics::ThreeQuartersOf(LONG(value)), LONG(value * 3 / 4)) << value;
}

TEST_F(RunMetrics, AscentDescentAndTheDecorationLines)
{
    Begin("ab\r", {3}, {1});
    CharFormat& run = RunOf(story, 0);
    context.run = &run;
    context.metrics = {};
    context.metrics.tmHeight = 120;
    context.metrics.tmAscent = 90;
    context.metrics.tmDescent = 30;
    context.metrics.tmExternalLeading = 6;
    frame.layout.SetLineCount(1);
    frame.layout.lineDescent[0] = 50;
    line.lineY = 1000;
    struct Case {
        DWORD effects;
        LONG shift;
        LONG ascent, descent, top, underline, strike, scriptBaseline;
    };
    const DWORD sub = CharFormat::kSubscript, super = CharFormat::kSuperscript;
    const Case cases[] = {
        // Plain: ascent + external leading + shift; the underline at half the line's descent.
        {0, 10, 106, 20, 900, 1015, 968, 990},
        // Subscript: its cell centred on the baseline; the baseline moves down by h / 4.
        {sub, 0, 60, 60, 940, 1042, 970, 1030},
        // Superscript: the cell top 5/3 of the height above the baseline, up by 5h / 6.
        {super, 0, 200, 0, 800, 902, 970, 900},
    };
    for (const Case& c : cases) {
        run.effects = c.effects;
        run.baselineShift = c.shift;
        EXPECT_EQ(frame.GetRunAscent(&context), c.ascent) << c.effects;
        EXPECT_EQ(frame.GetRunDescent(&context), c.descent) << c.effects;
        EXPECT_EQ(frame.GetRunTextTop(&context, &line), c.top) << c.effects;
        EXPECT_EQ(frame.GetUnderlineY(&context, &line), c.underline) << c.effects;
        EXPECT_EQ(frame.GetStrikeoutY(&context, &line), c.strike) << c.effects;
        EXPECT_EQ(frame.GetScriptBaselineOffset(&context, 1000), c.scriptBaseline) << c.effects;
    }
}

TEST_F(RunMetrics, ADropCapitalIsSizedFromTheBodyRunBesideIt)
{
    // The capital "D" is a run of its own before the body text.
    Begin("Drop\r", {1, 4}, {1});
    ParagraphOf(story, 0).spaceBefore = 100;
    Restart();
    context.dropCapLines = 3;
    const CharFormat body = RunOf(story, 1);
    const TEXTMETRIC tm = MetricsOf(body);
    const LONG a = tm.tmExternalLeading + tm.tmAscent;
    const LONG d = tm.tmDescent;
    const LONG b = (a + d) * 3 - d;
    const CSize cap = frame.MeasureDropCap(dc, &context, FALSE);
    EXPECT_EQ(cap.cy, b + d + 100);
    const LONG size = static_cast<LONG>(static_cast<double>(body.size) * b / (tm.tmAscent - tm.tmInternalLeading));
    EXPECT_EQ(context.dropCapSize, size);
    EXPECT_EQ(RunOf(story, 0).size, size);
    EXPECT_EQ(cap.cx, Extent(RunOf(story, 0), "D"));
    // From elsewhere in the paragraph the same capital is found from the paragraph's start.
    context.charPos = 3;
    context.runIndex = 1;
    EXPECT_EQ(frame.MeasureDropCap(dc, &context, TRUE), cap);
}

TEST_F(RunMetrics, ListItemsCountTheParagraphsThatHoldText)
{
    // Paragraphs: "a", blank, "c", "\t " (blank), "e"; one numbered record from 1.
    Begin("a\r\rc\r\t \re\r", {10}, {5});
    ParaFormat& para = ParagraphOf(story, 0);
    para.listKind = 2;
    para.bullet.startNumber = 1;
    struct Case {
        int pos, number;
    };
    for (const Case& c : {Case{0, 1}, Case{2, 2}, Case{3, 2}, Case{5, 3}, Case{8, 3}})
        EXPECT_EQ(frame.GetListItemNumber(&para, 0, c.pos), c.number) << c.pos;
    para.listKind = 1;
    EXPECT_EQ(frame.GetListItemNumber(&para, 0, 8), 0);
}

TEST_F(RunMetrics, AListStartsWithTheFirstRecordOfItsKind)
{
    // A plain paragraph, then two numbered records of one list.
    Begin("x\ra\rb\r", {6}, {1, 1, 1});
    for (int i : {1, 2}) {
        ParagraphOf(story, i).listKind = 2;
        ParagraphOf(story, i).bullet.startNumber = 1;
    }
    EXPECT_EQ(frame.GetListItemNumber(&ParagraphOf(story, 2), 2, 4), 2);
    EXPECT_EQ(frame.GetListItemNumber(&ParagraphOf(story, 1), 1, 2), 1);
}

TEST_F(RunMetrics, ABulletHangsByItsRoomOrTheFirstLineIndent)
{
    Begin("ab\r", {3}, {1});
    frame.layout.SetLineCount(1);
    frame.layout.lineX[0] = 1000;
    ParaFormat& para = ParagraphOf(story, 0);
    struct Case {
        WORD kind;
        LONG first, x;
    };
    for (const Case& c : {Case{1, -500, 500}, Case{1, -100, 880}, Case{2, -100, 712}, Case{2, 0, 712}}) {
        para.listKind = c.kind;
        para.firstLineIndent = c.first;
        EXPECT_EQ(frame.GetBulletX(&context), c.x) << c.kind << " " << c.first;
    }
}

TEST_F(RunMetrics, VisibleCharactersAndCharacterClasses)
{
    Begin("\t \rx\r", {5}, {1});
    EXPECT_FALSE(frame.HasVisibleChars(0, 2));
    EXPECT_TRUE(frame.HasVisibleChars(0, 3));
    EXPECT_FALSE(frame.HasVisibleChars(4, 99));
    EXPECT_EQ(CTextFrame::GetCharClass('\t'), 11);
    EXPECT_EQ(CTextFrame::GetCharClass('\r'), 13);
    EXPECT_EQ(CTextFrame::GetCharClass(' '), 12);
    EXPECT_EQ(CTextFrame::GetCharClass('\xA0'), 10);
}

namespace {

// A line set by hand: its tokens, and the layout entries the positions are computed from.
class CharPositions : public LineEngineFixture {
protected:
    void SetTokens(std::initializer_list<std::pair<UINT, UINT>> tokens)
    {
        line.ClearRunSegments();
        line.runSegmentRuns.Add(0);
        line.runSegmentChars.Add(0);
        line.runSegmentTokens.Add(0);
        for (const auto& token : tokens) {
            line.tokenClasses.Add(token.first);
            line.tokenLengths.Add(token.second);
            line.runSegmentChars[0] = line.runSegmentChars[0] + token.second;
            line.runSegmentTokens[0] = line.runSegmentTokens[0] + 1;
            ++line.tokenCount;
        }
        line.lineStart = context.textStart;
        frame.layout.SetLineCount(1);
        frame.layout.lineX[0] = 100;
        frame.layout.lineBottom[0] = 500;
    }
    LONG X(int i) const { return story.charPositions[i].x; }
};

constexpr UINT kW = 10, kT = 11, kS = 12, kP = 13;

}  // namespace

TEST_F(CharPositions, ATabMovesToTheNextMultipleFromTheLinesStart)
{
    // The first word is 700 or 720 twips wide: tab width T is made to fit.
    Begin("ab\tc\r", {5}, {1});
    const LONG ab = Extent("a") + Extent("b");
    for (LONG tab : {ab + 20, ab}) {
        story.defaultTabWidth = tab;
        SetTokens({{kW, 2}, {kT, 1}, {kW, 1}, {kP, 1}});
        frame.StoreLineCharPositions(&view, dc, &context, &line);
        EXPECT_EQ(X(2), 100 + ab) << tab;
        // 700 of 720 goes to 720; exactly 720 goes on to 1440.
        EXPECT_EQ(X(3), 100 + (ab < tab ? tab : 2 * tab)) << tab;
    }
}

TEST_F(CharPositions, KerningShiftsTheKernedCharacterAndEveryOneAfterIt)
{
    Begin("AVA\r", {4}, {1});
    SetTokens({{kW, 3}, {kP, 1}});
    frame.StoreLineCharPositions(&view, dc, &context, &line);
    const LONG plain = X(2);
    const LONG end = X(3);
    for (int kern : {-25, 25}) {
        story.charKerning.SetSize(4);
        story.charKerning[1] = kern;
        frame.StoreLineCharPositions(&view, dc, &context, &line);
        EXPECT_EQ(X(0), 100);
        EXPECT_EQ(X(2), plain + kern) << kern;
        EXPECT_EQ(X(3), end + kern) << kern;
        story.charKerning[1] = 0;
    }
}

TEST_F(CharPositions, JustificationSpreadsTheExtraWidthOverTheCountedSpaces)
{
    // a _ b _ c _ d _ e: spaces at 1, 3, 5, 7; tokens 1, 3, 5, 7.
    Begin("a b c d e\r", {10}, {1});
    const LONG sw = Extent(" ");
    struct Case {
        UINT first, last;
        std::initializer_list<LONG> widened;   // extra twips after each of the four spaces
    };
    // Extra 10 over a count of 3: 4, 3, 3. A space outside the range that comes first uses up a
    // one-twip extra without receiving it.
    const Case cases[] = {{0, 6, {4, 3, 3, 0}}, {2, 8, {0, 3, 3, 3}}};
    for (const Case& c : cases) {
        SetTokens({{kW, 1}, {kS, 1}, {kW, 1}, {kS, 1}, {kW, 1}, {kS, 1}, {kW, 1}, {kS, 1}, {kW, 1}, {kP, 1}});
        frame.layout.spaceCount[0] = 3;
        frame.layout.extraWidth[0] = 10;
        frame.layout.firstJustifiedToken[0] = c.first;
        frame.layout.lastJustifiedToken[0] = c.last;
        line.justified = 1;
        frame.StoreLineCharPositions(&view, dc, &context, &line);
        int k = 0;
        for (LONG extra : c.widened) {
            const int space = 1 + 2 * k;
            EXPECT_EQ(X(space + 1) - X(space), sw + extra) << c.first << " space " << k;
            ++k;
        }
    }
}

TEST_F(CharPositions, TheParagraphEndTakesThePilcrowsWidth)
{
    Begin("a\rb\r", {4}, {1});
    SetTokens({{kW, 1}, {kP, 1}, {kW, 1}});
    frame.StoreLineCharPositions(&view, dc, &context, &line);
    EXPECT_EQ(X(2) - X(1), Extent("\xB6", 1));
    // Positions are relative to the frame's top-left corner, y at the run's text top.
    frame.m_rcBounds.OffsetRect(40, 60);
    frame.StoreLineCharPositions(&view, dc, &context, &line);
    EXPECT_EQ(X(0), 60);
    EXPECT_EQ(story.charPositions[0].y, 500 - context.metrics.tmAscent - 60);
}

TEST_F(CharPositions, InsertingGrowsByTheLineStoringOnlyBeyondTheEnd)
{
    Begin("ab cd\r", {6}, {1});
    SetTokens({{kW, 2}, {kS, 1}, {kW, 2}, {kP, 1}});
    story.charPositions.SetSize(6);
    frame.StoreLineCharPositions(&view, dc, &context, &line);
    EXPECT_EQ(story.charPositions.GetSize(), 6);
    frame.InsertLineCharPositions(&view, dc, &context, &line);
    EXPECT_EQ(story.charPositions.GetSize(), 12);
    // The inserted positions come first; the stored ones moved up.
    EXPECT_EQ(story.charPositions[0], story.charPositions[6]);
    EXPECT_EQ(story.charPositions[5], story.charPositions[11]);
}

TEST_F(CharPositions, ATabbedLinePlacesEachSegmentAtItsStart)
{
    Begin("a\tb\r", {4}, {1});
    SetTokens({{kW, 1}, {kT, 1}, {kW, 1}, {kP, 1}});
    line.ClearTabSegments();
    line.tabSegmentStartX.Add(300);
    line.tabSegmentStartX.Add(2000);
    frame.StoreTabbedLineCharPositions(&view, dc, &context, &line);
    EXPECT_EQ(X(0), 300);
    EXPECT_EQ(X(1), 300 + Extent("a"));
    EXPECT_EQ(X(2), 2000);
    EXPECT_EQ(line.tabSegment, 1);
}

TEST_F(CharPositions, OnlyStoringPlacesAPageNumberFieldAsTheNumber)
{
    Begin("Ab\r", {1, 2}, {1});
    RunOf(story, 0).effects = CharFormat::kPageNumberField;
    RunOf(story, 1).size = RunOf(story, 0).size;
    Restart();
    view.SetDrawPageNumber(12);
    SetTokens({{kW, 1}, {kW, 1}, {kP, 1}});
    line.runSegmentChars[0] = 1;
    line.runSegmentTokens[0] = 1;
    line.runSegmentRuns.Add(1);
    line.runSegmentChars.Add(2);
    line.runSegmentTokens.Add(2);
    frame.StoreLineCharPositions(&view, dc, &context, &line);
    EXPECT_EQ(X(1) - X(0), Extent("12"));
    story.charPositions.RemoveAll();
    context.runIndex = 0;
    context.run = &RunOf(story, 0);
    context.runStart = 0;
    frame.InsertLineCharPositions(&view, dc, &context, &line);
    EXPECT_EQ(X(1) - X(0), Extent("A"));
}

}  // namespace line_engine_metrics_tests
