// Composed lines written into the vector exports: Illustrator strings with their kerning, tab
// moves and line feeds, PDF characters and text matrices, turned lines, glyph outlines when text
// goes as curves, and the bullets and decoration lines collected for after the text.
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>

#include "core/PrintfFormatter.h"
#include "model/TextFontServices.h"
#include "export/PdfWrittenResources.h"
#include "tests/text/compose/ExportTextFixture.h"
#include "text/frame/ComposedLine.h"

namespace export_text_tests {

namespace {

constexpr LONG W = CComposedLine::kWordToken;
constexpr LONG T = CComposedLine::kTabToken;
constexpr LONG S = CComposedLine::kSpaceToken;
constexpr LONG P = CComposedLine::kParagraphEndToken;

class LineExport : public ExportLineFixture {
protected:
    // The output with the run attributes left out: the lines of the strings, moves and matrices.
    std::string TextOperators()
    {
        std::string kept;
        for (const std::string& l : LinesOf(Output())) {
            static const char* const attributes[] = {" Tf", " Ts", " Tt", " Tl", " TA", " k", " Tc", "/CharFormat"};
            bool attribute = false;
            for (const char* a : attributes)
                attribute = attribute || l.find(a) != std::string::npos;
            if (!attribute)
                kept += l + "\n";
        }
        return kept;
    }
    // One 12-point run over the text and a numbered paragraph of "(" number ")" items in Arial.
    ParaFormat* AddNumberedListRun(int length)
    {
        AddRun(MakeRun(length, -240));
        ParaFormat* pList = AddParagraph(1);
        pList->listKind = 2;
        std::strcpy(pList->bullet.prefix, "(");
        std::strcpy(pList->bullet.suffix, ")");
        std::strcpy(pList->bullet.faceName, "Arial");
        pList->bullet.size = -240;
        return pList;
    }
};

}  // namespace

TEST_F(LineExport, IllustratorLineWritesStringsTabMoveAndLineFeed)
{
    SetText("Key\tValue\rNext\r", {10, 5});
    AddRun(MakeRun(15, -240));
    AddParagraph(2);
    SetLine(0, {{W, 3}, {T, 1}, {W, 5}, {P, 1}}, {{0, 4}});
    WriteLine();
    // The V stands 800 twips right of the line's start; the next line starts 800 twips left and
    // 400 below.
    EXPECT_EQ(TextOperators(), "(Key\t) Tx\n40.0000 0 Td\n(Value\\r) Tx\n-40.0000 -20.0000 Td\n");
    EXPECT_EQ(exportContext.m_ptTextPoint, CPoint(1512, 2312));

    // The frame's last line feeds nowhere; its paragraph end alone is the \r string.
    SetLine(1, {{W, 4}, {P, 1}}, {{0, 2}});
    WriteLine();
    EXPECT_EQ(TextOperators(), "(Next\\r) Tx\n");
}

TEST_F(LineExport, IllustratorStringsFollowJustificationKerningTabsAndEscapes)
{
    struct Case {
        const char* text;
        std::vector<std::pair<LONG, int>> tokens;
        LONG justified;
        int kernedChar;
        const char* expected;
    };
    const Case cases[] = {
        {"ab cd\r", {{W, 2}, {S, 1}, {W, 2}, {P, 1}}, 0, -1, "(ab cd\\r) Tx\n"},
        {"ab cd\r", {{W, 2}, {S, 1}, {W, 2}, {P, 1}}, 1, -1, "(ab cd\\r) Tj\n"},
        {"\r", {{P, 1}}, 1, -1, "(\\r) Tj\n"},
        // 30 twips of kerning in a 12-point run: 125 thousandths of the size, leftwards.
        {"abc\r", {{W, 3}, {P, 1}}, 0, 1, "(a) Tx 1 -125 Tk\n(bc\\r) Tx\n"},
        {"abc\r", {{W, 3}, {P, 1}}, 1, 0, "1 -125 Tk\n(abc\\r) Tj\n"},
        // Two tabs in one string, one move to the b at 600 twips.
        {"a\t\tb\r", {{W, 1}, {T, 1}, {T, 1}, {W, 1}, {P, 1}}, 0, -1, "(a\t\t) Tx\n30.0000 0 Td\n(b\\r) Tx\n"},
        {"f(x)\\\r", {{W, 5}, {P, 1}}, 0, -1, "(f\\(x\\)\\\\\\r) Tx\n"},
    };
    for (const Case& c : cases) {
        ClearFormats();
        const int length = static_cast<int>(std::strlen(c.text));
        SetText(c.text, {length});
        AddRun(MakeRun(length, -240));
        AddParagraph(1);
        if (c.kernedChar >= 0)
            story.charKerning[c.kernedChar] = 30;
        frame.layout.spaceCount[0] = 1;
        SetLine(0, c.tokens, {{0, static_cast<int>(c.tokens.size())}});
        pLine->justified = c.justified;
        WriteLine();
        EXPECT_EQ(TextOperators(), c.expected) << c.text;
    }
}

TEST_F(LineExport, IllustratorLineFeedWithoutHorizontalMoveUsesTheShortForm)
{
    SetText("Ab\rCd\r", {3, 3});
    AddRun(MakeRun(6, -240));
    AddParagraph(2);
    SetLine(0, {{W, 2}, {P, 1}}, {{0, 2}});
    WriteLine();
    EXPECT_EQ(TextOperators(), "(Ab\\r) Tx\n0 -20.0000 Td\n");
}

TEST_F(LineExport, TabbedIllustratorLineMovesDownByTheNextLinesAdvance)
{
    SetText("a\tb\t\rNext\r", {5, 5});
    AddRun(MakeRun(10, -240));
    AddParagraph(2);
    frame.layout.lineHeight[1] = 430;
    SetLine(0, {{W, 1}, {T, 1}, {W, 1}, {T, 1}, {P, 1}}, {{0, 5}});
    WriteLine(TRUE);
    // The tab before the paragraph end goes into its string; no kerning is looked at.
    EXPECT_EQ(TextOperators(), "(a\t) Tx\n20.0000 0 Td\n(b\t\\r) Tx\n-20.0000 -21.5000 Td\n");
}

TEST_F(LineExport, PageNumberFieldWritesTheNumberAndTheCharactersAfterItsPlaceholder)
{
    SetText("pA x\r", {5});
    AddRun(MakeRun(1, -240));
    AddRun(MakeRun(1, -240, CharFormat::kPageNumberField));
    AddRun(MakeRun(3, -240));
    AddParagraph(1);
    view.SetDrawPageNumber(12);
    SetLine(0, {{W, 1}, {W, 1}, {S, 1}, {W, 1}, {P, 1}}, {{0, 1}, {1, 1}, {2, 3}});
    WriteLine();
    EXPECT_EQ(TextOperators(), "(p) Tx\n(12) Tx\n( x\\r) Tx\n");

    exportContext.m_nOutputKind = CExportContext::kPdf;
    SetLine(0, {{W, 1}, {W, 1}, {S, 1}, {W, 1}, {P, 1}}, {{0, 1}, {1, 1}, {2, 3}});
    WriteLine();
    const std::string pdf = Output();
    EXPECT_NE(pdf.find("(1)Tj\n(2)Tj\n"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("( )Tj\n(x)Tj\n"), std::string::npos) << pdf;
}

TEST_F(LineExport, BulletOfAManyRunLineIsRecordedOnceAndDecorationsPerRun)
{
    SetText("ab cd\r", {6});
    AddRun(MakeRun(2, -240));
    AddRun(MakeRun(1, -240, CharFormat::kUnderline));
    AddRun(MakeRun(3, -240));
    ParaFormat* pList = AddParagraph(1);
    pList->listKind = 1;
    pList->bullet.symbol = 'o';
    pList->bullet.size = -240;
    std::strcpy(pList->bullet.faceName, "Arial");
    context->isParagraphStart = 1;
    SetLine(0, {{W, 2}, {S, 1}, {W, 2}, {P, 1}}, {{0, 1}, {1, 1}, {2, 2}});
    WriteLine();
    ASSERT_EQ(exportContext.m_bulletItems.size(), 1u);
    EXPECT_EQ(exportContext.m_bulletItems[0].text, "o");
    EXPECT_EQ(exportContext.m_bulletItems[0].origin.x, frame.layout.lineX[0] - 120);
    // The underlined space runs from its own x to the next character's.
    ASSERT_EQ(exportContext.m_decorationLines.size(), 1u);
    EXPECT_EQ(exportContext.m_decorationLines[0].start.x, kFrameLeft + 72 + 400);
    EXPECT_EQ(exportContext.m_decorationLines[0].end.x, kFrameLeft + 72 + 600);
    EXPECT_EQ(exportContext.m_decorationLines[0].penWidth, 11);
}

TEST_F(LineExport, LineEndingWithItsRunMakesTheNextRunCurrentAndWritesIt)
{
    SetText("ab\rcd\r", {3, 3});
    AddRun(MakeRun(1, -240));
    AddRun(MakeRun(2, -240, 0, RGB(255, 0, 0)));
    CharFormat* pThird = MakeRun(3, -480, 0, RGB(0, 0, 255));
    story.runs.Add(pThird);
    AddParagraph(2);
    StartTextState();
    SetLine(0, {{W, 1}, {W, 1}, {P, 1}}, {{0, 1}, {1, 2}});
    WriteLine();
    EXPECT_EQ(context->run, pThird);
    EXPECT_EQ(context->runIndex, 2);
    EXPECT_EQ(context->runStart, 3);
    const std::string out = Output();
    EXPECT_NE(out.find(" 24.0000 24.0000 "), std::string::npos) << out;
    const size_t blue = out.find("1.0000 1.0000 0.0000 0.0000 k\n");
    EXPECT_NE(blue, std::string::npos) << out;
    EXPECT_GT(blue, out.find("(b\\r) Tx\n"));
}

TEST_F(LineExport, PdfLineWritesCharactersAndMatricesOnlyWhereTheAdvanceMisses)
{
    exportContext.m_nOutputKind = CExportContext::kPdf;
    SetText("a b\tc\rNext\r", {6, 5});
    AddRun(MakeRun(11, -240));
    AddParagraph(2);
    story.charKerning[2] = 20;
    SetLine(0, {{W, 1}, {S, 1}, {W, 1}, {T, 1}, {W, 1}, {P, 1}}, {{0, 6}});
    WriteLine();
    std::string out = Output();
    // One spacing line per run segment; the kerned b and the c after the tab get their matrices
    // at their stored places on the baseline (1912); the paragraph end asks for no next matrix.
    EXPECT_EQ(CountOf(out, " Tc\n"), 1);
    std::string tail = "(a)Tj\n( )Tj\n12.0000 0 0 12.0000 95.6000 696.4000 Tm\n(b)Tj\n"
                       "12.0000 0 0 12.0000 115.6000 696.4000 Tm\n(c)Tj\n";
    ASSERT_GE(out.size(), tail.size());
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);

    // Justified: spaces are not shown, the character after them is placed.
    frame.layout.spaceCount[0] = 1;
    SetLine(0, {{W, 1}, {S, 1}, {W, 1}, {T, 1}, {W, 1}, {P, 1}}, {{0, 6}});
    pLine->justified = 1;
    WriteLine();
    out = Output();
    EXPECT_EQ(CountOf(out, "( )Tj"), 0);
    EXPECT_EQ(CountOf(out, " Tm\n"), 4) << out;

    // A line that ends inside its paragraph writes the next line's matrix.
    SetText("ab cd\r", {3, 3});
    SetLine(0, {{W, 2}, {S, 1}}, {{0, 2}});
    WriteLine();
    out = Output();
    EXPECT_EQ(out.substr(out.size() - 40), "12.0000 0 0 12.0000 75.6000 676.4000 Tm\n");
}

TEST_F(LineExport, TabbedPdfLineWritesStringsAndRelativeMoves)
{
    exportContext.m_nOutputKind = CExportContext::kPdf;
    SetText("Key\tValue\rNext\r", {10, 5});
    AddRun(MakeRun(15, -240));
    AddParagraph(2);
    SetLine(0, {{W, 3}, {T, 1}, {W, 5}, {P, 1}}, {{0, 4}});
    WriteLine(TRUE);
    // 800 twips over a 240-twip font.
    EXPECT_EQ(Output(), "(Key\t) Tj\n3.3333 0 Td\n(Value) Tj\n");
}

TEST_F(LineExport, TurnedPdfLinePlacesEveryTurnedMatrixWithoutSpacingLines)
{
    exportContext.m_nOutputKind = CExportContext::kPdf;
    SetText("a\tb\rNext\r", {4, 5});
    AddRun(MakeRun(9, -240));
    AddParagraph(2);
    StartTextState();
    const double turn = 0.3;
    SetLine(0, {{W, 1}, {T, 1}, {W, 1}, {P, 1}}, {{0, 4}});
    frame.DrawLineRotated(&view, surface.dc(), context, pLine.get(), turn, 1);
    const std::string out = Output();
    EXPECT_EQ(CountOf(out, " Tc\n"), 0);
    const CPoint b = CTelvaObj::RotatePoint(kFrameLeft + 72 + 400, 1912, turn, kFrameLeft, kFrameTop);
    const DoublePoint page = exportContext.ToPage(b);
    const double c = 12.0 * std::cos(turn);
    const double s = 12.0 * std::sin(turn);
    std::string matrix;
    CPrintfFormatter::Append(matrix, "%-.4f %-.4f %-.4f %-.4f %-.4f %-.4f Tm\n(b)Tj\n", c, s, -s, c, page.x, page.y);
    EXPECT_NE(out.find(matrix), std::string::npos) << out;
    EXPECT_EQ(CountOf(out, " Td\n"), 0);

    // A tabbed line of a turned frame goes the same way, character by character.
    ReleaseRunFont();
    SetLine(0, {{W, 1}, {T, 1}, {W, 1}, {P, 1}}, {{0, 4}});
    frame.DrawTabbedLineRotated(&view, surface.dc(), context, pLine.get(), turn, 1);
    const std::string tabbed = Output();
    EXPECT_EQ(tabbed, out);
}

TEST_F(LineExport, TextAsCurvesWritesGlyphOutlinesAndNoFontOperators)
{
    exportContext.m_bTextAsCurves = TRUE;
    exportContext.m_crTextFill = RGB(1, 2, 3);
    SetText("Hi x\r", {5});
    AddRun(MakeRun(5, -240, CharFormat::kUnderline));
    AddParagraph(1);
    SetLine(0, {{W, 2}, {S, 1}, {W, 1}, {P, 1}}, {{0, 4}});
    WriteLine();
    const std::string out = Output();
    // The fill at the run's start (it differs from the last one written), then each visible
    // glyph as a filled compound path in its run's colour.
    EXPECT_EQ(out.rfind("0 0 0 1 k\n0 0 0 1 k\n*u\n", 0), 0u) << out.substr(0, 300);
    EXPECT_EQ(CountOf(out, "0 0 0 1 k\n"), 4);
    EXPECT_EQ(CountOf(out, "*u\n"), 3);
    EXPECT_EQ(CountOf(out, "f\n*U\n"), 3);
    EXPECT_GT(CountOf(out, " m\n"), 3);
    // The glyph writer's paths: lines and curves, with the corner or the smooth operators.
    EXPECT_GT(CountOf(out, " l\n") + CountOf(out, " c\n") + CountOf(out, " L\n") + CountOf(out, " C\n"), 10);
    for (const char* op : {" Tf\n", " Tx\n", " Tj\n", "Tj\n", " Td\n", " Tm\n"})
        EXPECT_EQ(CountOf(out, op), 0) << op;
    // The underline as a stroked path, a fifth of the line's descent of 59 wide.
    EXPECT_NE(out.find("0 0 0 1 K\n0 J 0 j 0.5500 w 10 M []0 d\n"), std::string::npos);
    EXPECT_EQ(out.substr(out.size() - 2), "S\n");
}

TEST_F(LineExport, GlyphsOfTheFirstCharacterStandOnTheBaselineAtItsStoredPlace)
{
    exportContext.m_bTextAsCurves = TRUE;
    SetText("l\r", {2});
    AddRun(MakeRun(2, -480));
    AddParagraph(1);
    SetLine(0, {{W, 1}, {P, 1}}, {{0, 2}});
    WriteLine();
    // An "l" is a bar from the baseline up: its points lie between the stored x and a little
    // right of it, at or above the baseline.
    double minX = 1e9, maxX = -1e9, minY = 1e9;
    for (const std::string& l : LinesOf(Output())) {
        double x = 0, y = 0;
        char op = 0;
        if (std::sscanf(l.c_str(), "%lf %lf %c", &x, &y, &op) == 3 && (op == 'm' || op == 'l')) {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
        }
    }
    const DoublePoint origin = exportContext.ToPage(kFrameLeft + 72, 1912);
    EXPECT_GE(minX, origin.x);
    EXPECT_LT(maxX, origin.x + 6.0);
    EXPECT_NEAR(minY, origin.y, 0.1);
}

}  // namespace export_text_tests

namespace export_text_tests {

TEST_F(LineExport, DecorationCurvesTakeTheirPenFromTheDescentAndTurnFromATenThousandthOn)
{
    exportContext.m_bTextAsCurves = TRUE;
    SetText("ab\r", {3});
    AddRun(MakeRun(3, -240, CharFormat::kStrikeOut, RGB(0, 0, 255)));
    AddParagraph(1);
    struct Case {
        UINT descent;
        double angle;
        const char* style;
        bool turned;
    };
    const Case cases[] = {
        {30, 0.0, "0 J 0 j 0.5000 w 10 M []0 d\n", false},
        {500, 0.0, "0 J 0 j 2.0000 w 10 M []0 d\n", false},
        {100, 0.00009, "0 J 0 j 1.0000 w 10 M []0 d\n", false},
        {100, 0.5, "0 J 0 j 1.0000 w 10 M []0 d\n", true},
    };
    for (const Case& c : cases) {
        frame.layout.lineDescent[0] = c.descent;
        frame.ExportStrikeout(&view, nullptr, context, 2000, 1600, 2400, kFrameLeft, kFrameTop, c.angle);
        CPoint from(1600, 2000);
        CPoint to(2400, 2000);
        if (c.turned) {
            from = CTelvaObj::RotatePoint(1600, 2000, c.angle, kFrameLeft, kFrameTop);
            to = CTelvaObj::RotatePoint(2400, 2000, c.angle, kFrameLeft, kFrameTop);
        }
        const DoublePoint a = exportContext.ToPage(from);
        const DoublePoint b = exportContext.ToPage(to);
        std::string expected = "1.0000 1.0000 0.0000 0.0000 K\n";
        expected += c.style;
        CPrintfFormatter::Append(expected, "%-.4f %-.4f m\n%-.4f %-.4f L\nS\n", a.x, a.y, b.x, b.y);
        EXPECT_EQ(Output(), expected) << c.descent << " " << c.angle;
    }
}

TEST_F(LineExport, ListParagraphWithoutVisibleCharactersGetsNoBullet)
{
    SetText(" \t\r", {3});
    AddNumberedListRun(3);
    context->isParagraphStart = 1;
    frame.AddBulletItem(&view, context, 100, 200, CPoint(0, 0), 0.0);
    EXPECT_TRUE(exportContext.m_bulletItems.empty());
    SetText("x\t\r", {3});
    context->listNumber = 3;
    frame.AddBulletItem(&view, context, 100, 200, CPoint(0, 0), 0.0);
    ASSERT_EQ(exportContext.m_bulletItems.size(), 1u);
    // The number between its prefix and suffix, as the screen shows it.
    EXPECT_EQ(exportContext.m_bulletItems[0].text, std::string(static_cast<LPCSTR>(frame.GetBulletText(context))));
    EXPECT_EQ(exportContext.m_bulletItems[0].text.front(), '(');
    EXPECT_EQ(exportContext.m_bulletItems[0].text.back(), ')');
}

}  // namespace export_text_tests

namespace export_text_tests {

namespace {

// A view that keeps the glyphs it is asked to export.
class CGlyphRecordingView : public CTestObjectView {
public:
    struct Glyph {
        UINT ch;
        int x;
        int y;
        COLORREF colour;
        double angle;
    };
    void ExportCharOutline(CDC*, UINT nChar, int x, int y, const CharFormat* pFormat, int, int, double angle) override
    {
        glyphs.push_back(Glyph{nChar, x, y, pFormat != nullptr ? pFormat->colour : 0, angle});
    }
    std::vector<Glyph> glyphs;
};

}  // namespace

TEST_F(LineExport, NumberedBulletWritesPrefixNumberAndSuffixGlyphsEachAdvancedByItsWidth)
{
    SetText("Item\r", {5});
    ParaFormat* pList = AddNumberedListRun(5);
    pList->bullet.colour = RGB(0, 128, 0);
    context->listNumber = 1;
    CGlyphRecordingView glyphView;
    frame.ExportBullet(&glyphView, surface.dc(), context, 500, 1912, kFrameLeft, kFrameTop, 0.25);
    const std::string text(static_cast<LPCSTR>(frame.GetBulletText(context)));
    ASSERT_EQ(glyphView.glyphs.size(), text.size());
    ASSERT_GE(text.size(), 3u);
    // Measured as the bullet's font measures each character.
    CFont font;
    LOGFONT log = CTextFontServices::Get().MakeBulletLogFont(pList->bullet);
    font.CreateFontIndirect(&log);
    CFont* pOld = surface.dc()->SelectObject(&font);
    int x = 500;
    for (size_t i = 0; i < text.size(); ++i) {
        EXPECT_EQ(glyphView.glyphs[i].ch, static_cast<BYTE>(text[i]));
        EXPECT_EQ(glyphView.glyphs[i].x, x);
        EXPECT_EQ(glyphView.glyphs[i].y, 1912);
        EXPECT_EQ(glyphView.glyphs[i].colour, RGB(0, 128, 0));
        EXPECT_EQ(glyphView.glyphs[i].angle, 0.25);
        x += surface.dc()->GetTextExtent(text.c_str() + i, 1).cx;
    }
    surface.dc()->SelectObject(pOld);
    EXPECT_EQ(text.front(), '(');
    EXPECT_EQ(text.back(), ')');
}

TEST_F(LineExport, GlyphsOfScriptRunsSitOnTheirScriptBaselines)
{
    SetText("ab\r", {3});
    AddRun(MakeRun(1, -240, CharFormat::kSubscript));
    AddRun(MakeRun(2, -240, CharFormat::kSuperscript));
    AddParagraph(1);
    exportContext.m_bTextAsCurves = TRUE;
    CGlyphRecordingView glyphView;
    CExportContext::AttachScope viewAttach(exportContext, &glyphView);
    SetLine(0, {{W, 1}, {W, 1}, {P, 1}}, {{0, 1}, {1, 2}});
    frame.DrawComposedLine(&glyphView, surface.dc(), context, pLine.get(), 1);
    ASSERT_EQ(glyphView.glyphs.size(), 2u);
    // The DC holds the superscript's font now; both runs are made at half size, so one font's
    // metrics serve both.
    const TEXTMETRIC& tm = context->metrics;
    const int L = frame.layout.lineBottom[0];
    EXPECT_EQ(glyphView.glyphs[0].y, L + tm.tmAscent - tm.tmHeight / 2);
    EXPECT_EQ(glyphView.glyphs[1].y, L + tm.tmAscent - (5 * tm.tmHeight) / 3);
}

}  // namespace export_text_tests
