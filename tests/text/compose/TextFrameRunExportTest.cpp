// The attributes exported frame text writes at run boundaries and paragraph changes, in
// Illustrator and in PDF syntax: what is written every time, what only when it changed, and
// the numbers of script runs, colours and turned text matrices.
#include <cmath>

#include "core/DoublePoint.h"
#include "core/PrintfFormatter.h"
#include "export/ExportFontNames.h"
#include "export/PdfWrittenResources.h"
#include "tests/text/compose/ExportTextFixture.h"

namespace export_text_tests {

namespace {

// Runs the frame's text export on a story of three six-character lines and compares the operators
// it writes with literal strings. Most tests start the text state, point the shared context at a
// new run or paragraph record, and call an export method directly. The text state remembers what
// was last written, so a second identical call shows which operators are repeated and which are
// held back. Each read of the output yields just what was written since the read before, so the
// order of calls and reads matters. Records hold twips and the output holds points, 20 twips to
// the point.
class RunExport : public ExportTextFixture {
protected:
    RunExport()
    {
        // Each line is five letters and its paragraph end, so the lines start at characters 0, 6
        // and 12, and the run of 18 added next covers them all.
        SetText("Hello\rWorld\rAgain\r", {6, 6, 6});
        AddRun(MakeRun(18, -240));
        AddParagraph(3);
        // The PDF expectations name this entry: "/TT0 1 Tf" selects it at size 1, and the text
        // matrix carries the real size.
        PdfFontEntry font;
        font.name = "/TT0";
        font.font.face = "Arial";
        exportContext.m_written.fonts.push_back(font);
    }
    // Built from the run by the exporter's own name lookup, so the Illustrator expectations hold
    // whatever PostScript name the face maps to.
    std::string FontName(const CharFormat& run) { return "/_" + CExportFontNames::GetPSFontNameOfFormat(run); }
    // A second run the next boundary writes.
    CharFormat* NextRun(DWORD effects = 0, COLORREF colour = 0)
    {
        // The run is both added to the story and made the context's current one; tests change its
        // fields afterwards through the returned pointer, before exporting.
        CharFormat* pRun = MakeRun(6, -240, effects, colour);
        story.runs.Add(pRun);
        context->run = pRun;
        return pRun;
    }
};

}  // namespace

TEST_F(RunExport, IllustratorRunBoundaryWritesFontShiftAndTrackingAlwaysTheRestWhenChanged)
{
    StartTextState();
    // Pure red comes out as no cyan, full magenta, full yellow and no black, hence "0 1 1 0 k" in
    // the expected text.
    CharFormat* pRed = NextRun(0, RGB(255, 0, 0));
    pRed->kerning = 1;
    frame.ExportRunFormat(&view, context, 6, 1, 0.0);
    const std::string name = FontName(*pRed);
    EXPECT_EQ(Output(), name + " 12.0000 12.0000 -2.9500 Tf\n"
                               "0.0000 Ts\n"
                               "0.0000 Tt\n"
                               "0.0000 1.0000 1.0000 0.0000 k\n"
                               "1 TA\n");
    // The same run again: the state holds its colour, leading and kerning now.
    frame.ExportRunFormat(&view, context, 6, 1, 0.0);
    EXPECT_EQ(Output(), name + " 12.0000 12.0000 -2.9500 Tf\n0.0000 Ts\n0.0000 Tt\n");
    EXPECT_EQ(exportContext.GetTextState().face, name);
}

TEST_F(RunExport, IllustratorScriptRunsHalveTheSizeAndRiseByTheirShare)
{
    struct Case {
        DWORD effects;
        LONG shift;
        const char* tf;
        const char* ts;
    };
    // A font 276 twips high: a superscript rises 230 twips (five sixths), a subscript drops 69
    // (a quarter); the fraction of a point is kept.
    const Case cases[] = {
        {CharFormat::kSuperscript, 0, " 6.0000 6.0000 -1.4750 Tf\n", "11.5000 Ts\n"},
        {CharFormat::kSubscript, 0, " 6.0000 6.0000 -1.4750 Tf\n", "-3.4500 Ts\n"},
        {0, 40, " 12.0000 12.0000 -2.9500 Tf\n", "2.0000 Ts\n"},
    };
    // One text state serves all three cases: size and shift are written at every run boundary, so
    // nothing left by an earlier case can hide them. The shift of 40 twips gives 2 points at full
    // size.
    StartTextState();
    for (const Case& c : cases) {
        CharFormat* pRun = NextRun(c.effects);
        pRun->baselineShift = c.shift;
        frame.ExportRunFormat(&view, context, 6, 1, 0.0);
        const std::string out = Output();
        EXPECT_NE(out.find(FontName(*pRun) + c.tf), std::string::npos) << out;
        EXPECT_NE(out.find(c.ts), std::string::npos) << out;
    }
}

TEST_F(RunExport, IllustratorLeadingChangeKeepsTheFractionOfSpaceBefore)
{
    // The space before belongs to the paragraph already in the context, while the run brings the
    // new leading. One Tl operator carries both: 360 / 20 = 18 and 250 / 20 = 12.5. Tracking is in
    // thousandths of the font size: 24 / 240 gives 100.
    const_cast<ParaFormat*>(context->paragraph)->spaceBefore = 250;
    StartTextState();
    CharFormat* pTall = NextRun();
    pTall->leading = 360;
    pTall->spacing = 24;
    frame.ExportRunFormat(&view, context, 6, 1, 0.0);
    const std::string out = Output();
    EXPECT_NE(out.find(" 18.0000 12.5000 Tl\n"), std::string::npos) << out;
    EXPECT_NE(out.find("100.0000 Tt\n"), std::string::npos) << out;
    // The state keeps the leading in twips, as the run has it, not in the points that were
    // written.
    EXPECT_EQ(exportContext.GetTextState().leading, 360);
}

TEST_F(RunExport, IllustratorParagraphChangeWritesOnlyWhatDiffers)
{
    StartTextState();
    // The alignment is written one lower than the record holds it: 2 here becomes "1 Ta".
    ParaFormat* pNext = AddParagraph(1, 2);
    pNext->leftIndent = 360;
    // Ti puts the first line's indent ahead of the left one: -180 / 20 = -9, then 360 / 20 = 18.
    // Tl repeats the unchanged leading of 14.4 because it shares the operator with the space
    // before, 130 / 20 = 6.5.
    pNext->firstLineIndent = -180;
    pNext->spaceBefore = 130;
    pNext->tabCount = 2;
    // Tab kinds are written one higher than stored, so 0 and 2 become 1 and 3. A stop at 730 twips
    // shows that half points survive: 36.5.
    pNext->tabKinds[0] = 0;
    pNext->tabStops[0] = 730;
    pNext->tabKinds[1] = 2;
    pNext->tabStops[1] = 2880;
    context->paragraph = pNext;
    frame.ExportRunFormat(&view, context, 6, 0, 0.0);
    EXPECT_EQ(Output(), "1 Ta\n"
                        "-9.0000 18.0000 0.0000 Ti\n"
                        "14.4000 6.5000 Tl\n"
                        "360 2 Xb\n"
                        "0 0 1 36.5000 Xe\n"
                        "0 0 3 144.0000 Xe\n"
                        "XB\n");
    // Back to the first record's attributes but for its missing tab stops: the stops go.
    ParaFormat* pPlain = AddParagraph(1, 2);
    // These values repeat the previous paragraph's, so alignment, indents and leading stay
    // unwritten and the emptied tab list is the sole difference.
    pPlain->leftIndent = 360;
    pPlain->firstLineIndent = -180;
    pPlain->spaceBefore = 130;
    context->paragraph = pPlain;
    frame.ExportRunFormat(&view, context, 6, 0, 0.0);
    EXPECT_EQ(Output(), "360 0 Xb\nXB\n");
    // Unlike a run boundary, a paragraph change with nothing new writes nothing at all, which also
    // shows that the state took over the empty tab list.
    frame.ExportRunFormat(&view, context, 6, 0, 0.0);
    EXPECT_EQ(Output(), "");
}

TEST_F(RunExport, PdfRunBoundaryWritesDictionaryFontAndMatrixAlwaysSpacingAndColourWhenChanged)
{
    exportContext.m_nOutputKind = CExportContext::kPdf;
    StartTextState();
    CharFormat* pRed = NextRun(0, RGB(255, 0, 0));
    // Spacing is relative to the 240-twip size: 20 / 240 = 0.0833 for Tc, and a thousand times
    // that, 83.3333, for the dictionary's tracking.
    pRed->spacing = 20;
    // Character 2 stands 472 twips into the frame, the line's origin on its baseline 1912.
    frame.ExportRunFormat(&view, context, 2, 1, 0.0);
    EXPECT_EQ(Output(), "/CharFormat << /Offset 0.0000 /Leading 14.4000 /Tracking 83.3333 /HorzScaling 100 "
                        "/VertScaling 100 >> DP\n"
                        "/TT0 1 Tf\n"
                        "0.0833 Tc\n"
                        "0.0000 1.0000 1.0000 0.0000 k\n"
                        "12.0000 0 0 12.0000 95.6000 696.4000 Tm\n");
    // The remembered point is in twips from the page's top, while Tm counts points upwards: 1912 /
    // 20 = 95.6 across and 792 - 95.6 = 696.4 up.
    EXPECT_EQ(exportContext.m_ptTextPoint, CPoint(1912, 1912));
    frame.ExportRunFormat(&view, context, 2, 1, 0.0);
    const std::vector<std::string> again = LinesOf(Output());
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[1], "/TT0 1 Tf");
    EXPECT_EQ(again[2], "12.0000 0 0 12.0000 95.6000 696.4000 Tm");
}

TEST_F(RunExport, PdfTurnedTextWritesSixNumberMatricesAtTheTurnedPoint)
{
    exportContext.m_nOutputKind = CExportContext::kPdf;
    StartTextState();
    const double turn = 0.5;
    frame.ExportRunFormat(&view, context, 2, 1, turn);
    // The upright point is turned about the frame's top left corner and becomes a whole-twip
    // CPoint before it is converted to the page. The expected matrix starts from that same rounded
    // point, so its four decimals can match exactly.
    const CPoint turned = CTelvaObj::RotatePoint(1912, 1912, turn, kFrameLeft, kFrameTop);
    EXPECT_EQ(exportContext.m_ptTextPoint, turned);
    const DoublePoint page = exportContext.ToPage(turned);
    const double c = 12.0 * std::cos(turn);
    const double s = 12.0 * std::sin(turn);
    std::string expected;
    CPrintfFormatter::Append(expected, "%-.4f %-.4f %-.4f %-.4f %-.4f %-.4f Tm", c, s, -s, c, page.x, page.y);
    const std::vector<std::string> lines = LinesOf(Output());
    // Calling back() on an empty vector is undefined, so the test must stop here if nothing was
    // written.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), expected);
}

TEST_F(RunExport, PdfParagraphChangeOpensTheNextParagraphsSequenceUnlessOnTheLastLine)
{
    exportContext.m_nOutputKind = CExportContext::kPdf;
    StartTextState();
    ParaFormat* pRight = AddParagraph(2, 4);
    pRight->tabCount = 1;
    pRight->tabKinds[0] = 2;
    pRight->tabStops[0] = 1440;
    context->paragraph = pRight;
    frame.ExportRunFormat(&view, context, 6, 0, 0.0);
    EXPECT_EQ(Output(), "ET\n"
                        "EMC\n"
                        "/Pgf BMC\n"
                        "/PgfFormat << /Leading 0.0000 /FirstMargin 0.0000 /StartMargin 0.0000 /LimitMargin 0.0000 "
                        "/Alignment 3 >> DP\n"
                        "/CharFormat << /Offset 0.0000 /Leading 14.4000 /Tracking 0.0000 /HorzScaling 100 "
                        "/VertScaling 100 >> DP\n"
                        "/TabFormat << /AutoDistance 36 /Count 1 /Stops [[/Right 36 72.0000 ]] >> DP\n"
                        "BT\n"
                        "/TT0 1 Tf\n"
                        "12.0000 0 0 12.0000 75.6000 676.4000 Tm\n");
    // The state holds the record's own alignment, 4, although the dictionary shows 3.
    EXPECT_EQ(exportContext.GetTextState().tabCount, 1);
    EXPECT_EQ(exportContext.GetTextState().alignment, 4);
    // Index 2 is the last of the three lines, so there is no following paragraph to open: the text
    // object is closed and nothing else is written.
    context->lineIndex = 2;
    frame.ExportRunFormat(&view, context, 12, 0, 0.0);
    EXPECT_EQ(Output(), "ET\n");
}

TEST_F(RunExport, PdfParagraphBreakBesideAShortLineWritesNoDictionaries)
{
    exportContext.m_nOutputKind = CExportContext::kPdf;
    StartTextState();
    frame.ExportParagraphBreakPDF(&view, context, 0.0);
    const std::string full = Output();
    EXPECT_EQ(CountOf(full, "/PgfFormat"), 1);
    EXPECT_EQ(CountOf(full, "/TabFormat << /AutoDistance 36 /Count 0 /Stops [] >> DP\n"), 1);
    EXPECT_EQ(CountOf(full, "0 i\n"), 1);
    const std::string tail = "0 i\nBT\n/TT0 1 Tf\n0.0000 Tc\n12.0000 0 0 12.0000 75.6000 676.4000 Tm\n";
    // Without this check a shorter output would make the unsigned subtraction below wrap round,
    // and substr would throw.
    ASSERT_GE(full.size(), tail.size());
    EXPECT_EQ(full.substr(full.size() - tail.size()), tail);

    // The line after the current one now counts a single character. The dictionaries and "0 i"
    // disappear, yet the marked sequence, font, spacing and matrix are still written.
    frame.layout.lineCharCount[1] = 1;
    frame.ExportParagraphBreakPDF(&view, context, 0.0);
    EXPECT_EQ(Output(), "ET\nEMC\n/Pgf BMC\nBT\n/TT0 1 Tf\n0.0000 Tc\n12.0000 0 0 12.0000 75.6000 676.4000 Tm\n");

    // On the last line this method writes nothing, not even the ET that ExportRunFormat gives
    // there.
    context->lineIndex = 2;
    frame.ExportParagraphBreakPDF(&view, context, 0.0);
    EXPECT_EQ(Output(), "");
}

TEST_F(RunExport, TextMatrixOfTheNextLineSitsOnItsScriptBaseline)
{
    exportContext.m_nOutputKind = CExportContext::kPdf;
    // The matrix is for the line after the context's: its baseline at 2312 twips gives 792 - 115.6
    // = 676.4.
    frame.ExportTextMatrix(&view, context, 0.0);
    EXPECT_EQ(Output(), "12.0000 0 0 12.0000 75.6000 676.4000 Tm\n");
    EXPECT_EQ(exportContext.m_ptTextPoint, CPoint(1512, 2312));

    // A superscript run: half the size, raised by five sixths of its font's height.
    context->run = NextRun(CharFormat::kSuperscript);
    // The 230-twip rise is 11.5 points, so the baseline moves from 676.4 up to 687.9.
    frame.ExportTextMatrix(&view, context, 0.0);
    EXPECT_EQ(Output(), "6.0000 0 0 6.0000 75.6000 687.9000 Tm\n");

    // Two cases share the one check below: a next line without characters, and no next line at
    // all. Neither may write a matrix.
    frame.layout.lineCharCount[1] = 0;
    frame.ExportTextMatrix(&view, context, 0.0);
    context->lineIndex = 2;
    frame.ExportTextMatrix(&view, context, 0.0);
    EXPECT_EQ(Output(), "");
}

}  // namespace export_text_tests
