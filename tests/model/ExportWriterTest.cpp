// The shared pieces of export text: line styles, colours, rectangle paths, string literals,
// decoration lines and PDF point text.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/ExportContext.h"
#include "model/ExportWriter.h"
#include "platform/mfc/MemFile.h"

namespace {

// The writers put their text in the context's file, which here is in memory. Each test calls a
// writer and then compares what Text() returns.
class ExportWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        context.m_pFile = &file;
        // Twenty units make a point, so this page is 792 points high. Exported y runs upwards: a y
        // of 720 becomes (15840 - 720) / 20 = 756.
        context.m_nPageHeight = 15840;
    }
    // Returns what was written since the last call and empties the file, so later checks in the
    // same test don't see earlier output.
    std::string Text()
    {
        // The file's data has no terminating zero, so the length is passed, and the copy must be
        // made before the file is cut to nothing.
        const std::string text(reinterpret_cast<const char*>(file.GetData()), static_cast<size_t>(file.GetLength()));
        file.SetLength(0);
        // The next write has to start at offset zero, or the text would not begin with it.
        file.SeekToBegin();
        return text;
    }
    CMemFile file;
    CExportContext context;
};

OutlineRecord Outline(DWORD style, LONG width, LONG pattern = 0, LONG miter = 10)
{
    OutlineRecord outline;
    outline.style = style;
    outline.width = width;
    outline.dashPattern = pattern;
    outline.miterLimit = miter;
    return outline;
}

}  // namespace

TEST_F(ExportWriterTest, LineStylesWriteCapsJoinsMiterLimitsAndDashArrays)
{
    struct Case {
        OutlineRecord outline;
        const char* expected;
    };
    // A width of 20 gives 1.0000 w. Cap and join come from the style bits: 0x1100 is a square cap
    // with a bevel join, 0x2200 a flat cap with a miter join, and zero makes both round. Miter
    // limits 10 and 50 are written as given, while 51 comes out as 10 and 1 as 4. Dash pattern 9
    // writes nothing at all, not even the width.
    const Case cases[] = {
        {Outline(7, 20, 0), "0 J 0 j 1.0000 w 10 M []0 d\n"},
        {Outline(7, 20, 1), "0 J 0 j 1.0000 w 10 M [1.00 2.00]2 d\n"},
        {Outline(7, 40, 7), "0 J 0 j 2.0000 w 10 M [16.00 4.00 4.00 4.00  4.00 4.00]6 d\n"},
        {Outline(7, 20, 9), ""},
        {Outline(0x0000, 20, 0, 51), "1 J 1 j 1.0000 w 10 M []0 d\n"},
        {Outline(0x1100, 20, 0, 1), "2 J 2 j 1.0000 w 4 M []0 d\n"},
        {Outline(0x2200 | 3, 20, 0, 50), "0 J 0 j 1.0000 w 50 M []0 d\n"},
    };
    for (const Case& c : cases) {
        CExportWriter::WriteLineStyle(context, c.outline);
        EXPECT_EQ(Text(), c.expected) << c.outline.style << " " << c.outline.dashPattern;
    }
}

TEST_F(ExportWriterTest, StringLiteralsEscapeEveryCharacterThatCouldEndThem)
{
    // The input has a backslash right before a parenthesis. Escaping only the parenthesis would
    // give two backslashes and a bare ")", which ends the literal, so the backslash needs its own
    // escape. The last argument follows the literal unescaped.
    CExportWriter::WritePSString(context, "a(b)c\\) Tj 0 0 m", " Tj\n");
    EXPECT_EQ(Text(), "(a\\(b\\)c\\\\\\) Tj 0 0 m) Tj\n");
    CExportWriter::WritePSChar(context, ')', "");
    EXPECT_EQ(Text(), "(\\))");
}

TEST_F(ExportWriterTest, CellPathsCloseOnTheirFirstCornerWithTheOutputsLineOperator)
{
    // The path starts at the right bottom corner, (1440, 720), which is (72, 756) in points, and
    // goes by the top and the left side back to it. The first corner is written again as a fifth
    // point in place of a close operator.
    CExportWriter::WriteCellPath(context, 0, 0, 1440, 720);
    EXPECT_EQ(Text(), "72.0000 756.0000 m\n72.0000 792.0000 l\n0.0000 792.0000 l\n0.0000 756.0000 l\n"
                      "72.0000 756.0000 l\n");
    // In EPS the line operator is a capital L. The text of the first path is already gone, so the
    // search sees only this one.
    context.m_nOutputKind = CExportContext::kEps;
    CExportWriter::WriteCellPath(context, 0, 0, 1440, 720);
    EXPECT_NE(Text().find("72.0000 756.0000 L\n"), std::string::npos);
}

TEST_F(ExportWriterTest, ColoursComeFromTheirRgbValue)
{
    // Black is taken out first: red gives 0 1 1 0 and black 0 0 0 1. The flag picks the operator,
    // K for strokes when true and k for fills when false.
    CExportWriter::WriteColorLine(context, RGB(255, 0, 0), true);
    CExportWriter::WriteColorLine(context, RGB(0, 0, 0), false);
    EXPECT_EQ(Text(), "0.0000 1.0000 1.0000 0.0000 K\n0.0000 0.0000 0.0000 1.0000 k\n");
}

TEST_F(ExportWriterTest, DecorationLinesRepeatColourAndWidthOnlyWhenTheyChange)
{
    // The second line differs from the first only in its y, the third from the second only in its
    // width. One colour line and two width lines are therefore enough for all three.
    DecorationLine a{{0, 0}, {1440, 0}, 20, RGB(255, 0, 0), {0, 0}, 0.0};
    DecorationLine b = a;
    b.start.y = b.end.y = 720;
    DecorationLine c = b;
    c.penWidth = 40;
    CExportWriter::WriteTextLinesPDF(context, {a, b, c}, 0.0, POINT{0, 0});
    const std::string text = Text();
    // Equal first and last positions mean one occurrence at most. The check of the opening text
    // below rules out that there is none.
    EXPECT_EQ(text.find(" K\n"), text.rfind(" K\n"));
    EXPECT_NE(text.find("0 J 0 j 2.0000 w 4 M []0 d\n"), std::string::npos);
    // The 64 characters are the colour line (30), the line style (27) and the start of the first
    // coordinate (7), which fixes their order.
    EXPECT_EQ(text.substr(0, 64), "0.0000 1.0000 1.0000 0.0000 K\n0 J 0 j 1.0000 w 4 M []0 d\n0.0000 ");
}

TEST_F(ExportWriterTest, PointTextOpensItsOwnTextObjectForEveryItemHoweverShort)
{
    // The run's face is looked up among the fonts already written, so this entry is what turns
    // "Arial" into /TT3 in the expected text.
    context.m_written.fonts.push_back(PdfFontEntry());
    context.m_written.fonts.back().name = "/TT3";
    context.m_written.fonts.back().font.face = "Arial";
    // A height of -240 units is a 12 point font, and y 1440 becomes 720 points. One character per
    // run is the shortest text that can be written.
    ExportTextRun one{{1440, 1440}, "x", "Arial", -240, 0, 0, 0};
    ExportTextRun two{{1440, 2880}, ")", "Arial", -240, 0, 0, RGB(255, 0, 0)};
    CExportWriter::WritePointTextPDF(context, {one, two}, 0.0, POINT{0, 0});
    // Both items have their own BT and ET pair. The paragraph and tab formats and the "0 i" appear
    // with the first item only, while the font is named again in the second text object.
    EXPECT_EQ(Text(), "/PointText << /Matrix [1 0 0 1 72.0000 720.0000] /Vertical false >> BDC\n/Pgf BMC\n"
                      "/PgfFormat << /Alignment 1 >> DP\n/TabFormat << /AutoDistance 36 /Count 0 /Stops [] >> DP\n"
                      "0 0 0 1 k\n0 i\nBT\n/TT3 1 Tf\n12.0000 0.0000 -0.0000 12.0000 72.0000 720.0000 Tm\n(x) Tj\nET\n"
                      "EMC\nEMC\n"
                      "/PointText << /Matrix [1 0 0 1 72.0000 648.0000] /Vertical false >> BDC\n/Pgf BMC\n"
                      "0.0000 1.0000 1.0000 0.0000 k\nBT\n/TT3 1 Tf\n12.0000 0.0000 -0.0000 12.0000 72.0000 648.0000 Tm\n"
                      "(\\)) Tj\nET\nEMC\nEMC\n");
}

TEST(ExportWriter, RotatePointTurnsAboutTheCentreAndTruncates)
{
    EXPECT_EQ(CExportWriter::RotatePoint(100, 0, 0, 0, 0.0), CPoint(100, 0));
    EXPECT_EQ(CExportWriter::RotatePoint(100, 0, 0, 0, M_PI / 2), CPoint(0, -100));
    // The x offset of 100 turns to -100, giving -90. Because sin(M_PI) is about 1.2e-16 and not
    // zero, the y offset is a tiny negative number. Truncating the sum with the centre would give
    // 9, so the expected 10 needs that offset dropped before the centre is added.
    EXPECT_EQ(CExportWriter::RotatePoint(110, 10, 10, 10, M_PI), CPoint(-90, 10));
}

TEST_F(ExportWriterTest, IllustratorDecorationLinesOpenWithTheirAttributesAndTurnEachByItsOwnAngle)
{
    context.m_nOutputKind = CExportContext::kIllustrator;
    DecorationLine a{{0, 0}, {1440, 0}, 20, RGB(255, 0, 0), {0, 0}, 0.0};
    DecorationLine b = a;
    b.start = {0, 1440};
    b.end = {1440, 1440};
    CExportWriter::WriteTextLinesAI(context, {a, b}, 0.0, POINT{0, 0});
    // Colour and line style come once, as both lines share them. Each line is then stroked by
    // itself, and y 1440 gives 720 points.
    EXPECT_EQ(Text(), "0 A\n0 R\n0.0000 1.0000 1.0000 0.0000 K\n0 J 0 j 1.0000 w 4 M []0 d\n1 XR\n"
                      "0.0000 792.0000 m\n72.0000 792.0000 L\nS\n0.0000 720.0000 m\n72.0000 720.0000 L\nS\n");
    // A quarter turn of the page form moves the line's end from (1440, 0) to (0, -1440).
    b = a;
    b.angle = std::acos(0.0);
    CExportWriter::WriteTextLinesAIPage(context, {b});
    // A y of -1440 lies above the page's top edge: (15840 + 1440) / 20 = 864.
    EXPECT_NE(Text().find("0.0000 792.0000 m\n0.0000 864.0000 L\nS\n"), std::string::npos);
}

TEST_F(ExportWriterTest, IllustratorPointTextWritesTheStateOnceAndTheFontWhenItChanges)
{
    context.m_nOutputKind = CExportContext::kIllustrator;
    // No font has this name, so the expected output falls back to /_ArialMT.
    ExportTextRun one{{1440, 1440}, "a(b)", "No Such Face", -240, 0, 0, 0};
    ExportTextRun two = one;
    two.text = "c\\";
    ExportTextRun three = two;
    three.height = -480;
    three.colour = RGB(255, 0, 0);
    // The second run changes only the text and the third only height and colour, so each
    // comparison with the run before it is tested separately.
    CExportWriter::WriteTextRunsAI(context, {one, two, three});
    const std::string text = Text();
    const std::string head = "0 A\n0 To\n1.0000 0.0000 -0.0000 1.0000 72.0000 720.0000 0 Tp\n0 Tv\nTP\n0 Tr\n0 O\n"
                             "0 0 0 1 k\n0 J 0 j 1 w 4 M []0 d\n0 XR\n/_ArialMT 12.0000 12.0000 0.0000 Tf\n"
                             "0.0000 Ts\n100 100 Tz\n";
    ASSERT_EQ(text.substr(0, head.size()), head);
    EXPECT_NE(text.find("(a\\(b\\)) Tx\nTO\n0 To\n"), std::string::npos) << "text cannot end its literal early";
    EXPECT_NE(text.find("0 Tr\n(c\\\\) Tx\nTO\n"), std::string::npos) << "same colour and font: neither again";
    // The third run's height of -480 gives 24 points. Its colour and font lines come before the
    // text they apply to.
    EXPECT_NE(text.find("0 Tr\n0.0000 1.0000 1.0000 0.0000 k\n/_ArialMT 24.0000 24.0000 0.0000 Tf\n(c\\\\) Tx\n"),
              std::string::npos);
    EXPECT_EQ(text.find(" Ts\n"), text.rfind(" Ts\n")) << "the fixed state comes once";
}
