// The shared pieces of export text: line styles, colours, rectangle paths, string literals,
// decoration lines and PDF point text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "export/ExportContext.h"
#include "export/ExportWriter.h"
#include "model/TextLayoutContext.h"
#include "platform/mfc/MemFile.h"

namespace export_writer_tests {

namespace {

// Gives each test its own memory file and an export context that writes into it. The pattern in
// the tests is to call a writer, then take what it wrote with Text(), which also empties the file,
// so several writer calls in one test can be checked separately.
class ExportWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The context keeps only a pointer to the file, so both are members and live equally long.
        // The height is in twips, twenty to a point, and the page is 792 points high. Output y
        // runs upward from the bottom edge: a document y of 1440 is written as (15840 - 1440) / 20
        // = 720.
        context.m_pFile = &file;
        context.m_nPageHeight = 15840;
    }
    std::string Text()
    {
        // The text is copied out before the file is cut to nothing. The length is passed along, so
        // no terminating null is needed.
        const std::string text(reinterpret_cast<const char*>(file.GetData()), static_cast<size_t>(file.GetLength()));
        file.SetLength(0);
        file.SeekToBegin();
        return text;
    }
    CMemFile file;
    CExportContext context;
};

// Counts matches that do not overlap, since the search resumes behind each match. `what` must not
// be empty, or the search would never advance.
int CountOf(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// Builds one text item. Heights are negative twips, so -240 comes out as 12 points. The turn, its
// centre and the vertical value keep the record's defaults, and a test that needs them sets them
// afterwards.
ExportTextRun Item(POINT origin, const char* text, const char* face, LONG height, COLORREF colour, LONG weight = 400)
{
    ExportTextRun run;
    run.origin = origin;
    run.text = text;
    std::strncpy(run.font.lfFaceName, face, sizeof run.font.lfFaceName - 1);
    run.font.lfHeight = height;
    run.font.lfWeight = weight;
    run.colour = colour;
    return run;
}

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

// Style, width, dash pattern and miter limit all end up in one line of operators. The style bits
// choose cap and join together: 0x0000 gives 1 J 1 j, 0x1100 gives 2 J 2 j and 0x2200 gives 0 J 0
// j. Of the miter limits, 50 is kept, while 51 is written as 10 and 1 as 4. Pattern 9 suppresses
// the whole line, not just its dash array. The double space in pattern 7 is part of the expected
// bytes.
TEST_F(ExportWriterTest, LineStylesWriteCapsJoinsMiterLimitsAndDashArrays)
{
    struct Case {
        OutlineRecord outline;
        const char* expected;
    };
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

// Backslashes need escaping as much as parentheses do. In the text below a backslash stands right
// before a closing parenthesis: were only the parenthesis escaped, a reader would take the pair of
// backslashes as one character and the parenthesis as the literal's end.
TEST_F(ExportWriterTest, StringLiteralsEscapeEveryCharacterThatCouldEndThem)
{
    CExportWriter::WritePSString(context, "a(b)c\\) Tj 0 0 m", " Tj\n");
    EXPECT_EQ(Text(), "(a\\(b\\)c\\\\\\) Tj 0 0 m) Tj\n");
    // The single-character form brackets and escapes in the same way, and an empty tail adds
    // nothing after the literal.
    CExportWriter::WritePSChar(context, ')', "");
    EXPECT_EQ(Text(), "(\\))");
}

// The path starts at the right bottom corner, (1440, 720), which is 72 points across and (15840 -
// 720) / 20 = 756 up. It visits the other three corners and then writes the first again as an
// explicit line, so five points are expected for four corners.
TEST_F(ExportWriterTest, CellPathsCloseOnTheirFirstCornerWithTheOutputsLineOperator)
{
    CExportWriter::WriteCellPath(context, 0, 0, 1440, 720);
    EXPECT_EQ(Text(), "72.0000 756.0000 m\n72.0000 792.0000 l\n0.0000 792.0000 l\n0.0000 756.0000 l\n"
                      "72.0000 756.0000 l\n");
    // The same path in EPS output uses the capital L operator; only the kind of output has changed
    // in the context.
    context.m_nOutputKind = CExportContext::kEps;
    CExportWriter::WriteCellPath(context, 0, 0, 1440, 720);
    EXPECT_NE(Text().find("72.0000 756.0000 L\n"), std::string::npos);
}

// Red becomes full magenta and yellow without black, and black goes into the fourth component
// alone. The flag picks the operator: true writes K, the stroke colour, and false writes k, the
// fill colour.
TEST_F(ExportWriterTest, ColoursComeFromTheirRgbValue)
{
    CExportWriter::WriteColorLine(context, RGB(255, 0, 0), true);
    CExportWriter::WriteColorLine(context, RGB(0, 0, 0), false);
    EXPECT_EQ(Text(), "0.0000 1.0000 1.0000 0.0000 K\n0.0000 0.0000 0.0000 1.0000 k\n");
}

// The first two lines differ only in position and the third only in pen width, so the colour is
// expected once and the width twice.
TEST_F(ExportWriterTest, DecorationLinesRepeatColourAndWidthOnlyWhenTheyChange)
{
    DecorationLine a{{0, 0}, {1440, 0}, 20, RGB(255, 0, 0), {0, 0}, 0.0};
    DecorationLine b = a;
    b.start.y = b.end.y = 720;
    DecorationLine c = b;
    c.penWidth = 40;
    CExportWriter::WriteTextLinesPDF(context, {a, b, c}, 0.0, POINT{0, 0});
    const std::string text = Text();
    // First and last match are the same place, so the colour was not repeated. The check on the
    // opening bytes below makes sure that it is there at all.
    EXPECT_EQ(text.find(" K\n"), text.rfind(" K\n"));
    EXPECT_NE(text.find("0 J 0 j 2.0000 w 4 M []0 d\n"), std::string::npos);
    // The 64 characters are the colour line (30), the line style (27) and the start of the first
    // coordinate (7), which fixes their order.
    EXPECT_EQ(text.substr(0, 64), "0.0000 1.0000 1.0000 0.0000 K\n0 J 0 j 1.0000 w 4 M []0 d\n0.0000 ");
}

// Each item is wrapped in its own marked content and its own BT and ET, even when it is one
// character long. The paragraph and tab formats come with the first item only. The size sits in
// the text matrix, 12.0000, while Tf is given 1. The "-0.0000" is a negated zero sine, and the
// comparison expects it literally.
TEST_F(ExportWriterTest, PointTextOpensItsOwnTextObjectForEveryItemHoweverShort)
{
    // The writer looks the face up among the fonts already written, so a matching resource has to
    // be registered first.
    context.m_written.fonts.push_back(PdfFontEntry());
    context.m_written.fonts.back().name = "/TT3";
    context.m_written.fonts.back().font.face = "Arial";
    const ExportTextRun one = Item({1440, 1440}, "x", "Arial", -240, 0);
    const ExportTextRun two = Item({1440, 2880}, ")", "Arial", -240, RGB(255, 0, 0));
    CExportWriter::WritePointTextPDF(context, {one, two}, 0.0, POINT{0, 0});
    EXPECT_EQ(Text(), "/PointText << /Matrix [1 0 0 1 72.0000 720.0000] /Vertical false >> BDC\n/Pgf BMC\n"
                      "/PgfFormat << /Alignment 1 >> DP\n/TabFormat << /AutoDistance 36 /Count 0 /Stops [] >> DP\n"
                      "0 0 0 1 k\n0 i\nBT\n/TT3 1 Tf\n12.0000 0.0000 -0.0000 12.0000 72.0000 720.0000 Tm\n(x) Tj\nET\n"
                      "EMC\nEMC\n"
                      "/PointText << /Matrix [1 0 0 1 72.0000 648.0000] /Vertical false >> BDC\n/Pgf BMC\n"
                      "0.0000 1.0000 1.0000 0.0000 k\nBT\n/TT3 1 Tf\n12.0000 0.0000 -0.0000 12.0000 72.0000 648.0000 Tm\n"
                      "(\\)) Tj\nET\nEMC\nEMC\n");
}

// A positive quarter turn takes (100, 0) to (0, -100), which is counter-clockwise with y growing
// downward. The half turn shows where the truncation belongs: its sine is not quite zero, so
// adding the centre first would give a hair less than 10 and truncate to 9. The offset is cut to
// an integer before the centre is added.
TEST(ExportWriter, RotatePointTurnsAboutTheCentreAndTruncates)
{
    EXPECT_EQ(CExportWriter::RotatePoint(100, 0, 0, 0, 0.0), CPoint(100, 0));
    EXPECT_EQ(CExportWriter::RotatePoint(100, 0, 0, 0, M_PI / 2), CPoint(0, -100));
    EXPECT_EQ(CExportWriter::RotatePoint(110, 10, 10, 10, M_PI), CPoint(-90, 10));
}

// Colour and line style are written once for two lines that share them, and each line is then its
// own path with its own S.
TEST_F(ExportWriterTest, IllustratorDecorationLinesOpenWithTheirAttributesAndTurnEachByItsOwnAngle)
{
    context.m_nOutputKind = CExportContext::kIllustrator;
    DecorationLine a{{0, 0}, {1440, 0}, 20, RGB(255, 0, 0), {0, 0}, 0.0};
    DecorationLine b = a;
    b.start = {0, 1440};
    b.end = {1440, 1440};
    CExportWriter::WriteTextLinesAI(context, {a, b}, 0.0, POINT{0, 0});
    EXPECT_EQ(Text(), "0 A\n0 R\n0.0000 1.0000 1.0000 0.0000 K\n0 J 0 j 1.0000 w 4 M []0 d\n1 XR\n"
                      "0.0000 792.0000 m\n72.0000 792.0000 L\nS\n0.0000 720.0000 m\n72.0000 720.0000 L\nS\n");
    // A quarter turn of the page form moves the line's end from (1440, 0) to (0, -1440).
    b = a;
    b.angle = std::acos(0.0);
    // The page form takes no angle argument and turns by the one in the record. The turned end is
    // (15840 + 1440) / 20 = 864 points up, above the top edge.
    CExportWriter::WriteTextLinesAIPage(context, {b});
    EXPECT_NE(Text().find("0.0000 792.0000 m\n0.0000 864.0000 L\nS\n"), std::string::npos);
}

TEST_F(ExportWriterTest, IllustratorPointTextWritesTheStateOnceAndTheFontWhenItChanges)
{
    context.m_nOutputKind = CExportContext::kIllustrator;
    // A face that cannot be found is written as /_ArialMT, the name all the expected text below
    // relies on.
    const ExportTextRun one = Item({1440, 1440}, "a(b)", "No Such Face", -240, 0);
    ExportTextRun two = one;
    two.text = "c\\";
    ExportTextRun three = two;
    three.font.lfHeight = -480;
    three.colour = RGB(255, 0, 0);
    CExportWriter::WriteTextRunsAI(context, {one, two, three});
    const std::string text = Text();
    const std::string head = "0 A\n0 To\n1.0000 0.0000 -0.0000 1.0000 72.0000 720.0000 0 Tp\n0 Tv\nTP\n0 Tr\n0 O\n"
                             "0 0 0 1 k\n0 J 0 j 1 w 4 M []0 d\n0 XR\n/_ArialMT 12.0000 12.0000 0.0000 Tf\n"
                             "0.0000 Ts\n100 100 Tz\n";
    // The head must match before the later searches mean anything, hence the assertion that stops
    // the test.
    ASSERT_EQ(text.substr(0, head.size()), head);
    EXPECT_NE(text.find("(a\\(b\\)) Tx\nTO\n0 To\n"), std::string::npos) << "text cannot end its literal early";
    EXPECT_NE(text.find("0 Tr\n(c\\\\) Tx\nTO\n"), std::string::npos) << "same colour and font: neither again";
    EXPECT_NE(text.find("0 Tr\n0.0000 1.0000 1.0000 0.0000 k\n/_ArialMT 24.0000 24.0000 0.0000 Tf\n(c\\\\) Tx\n"),
              std::string::npos);
    EXPECT_EQ(text.find(" Ts\n"), text.rfind(" Ts\n")) << "the fixed state comes once";
}

// A half turn about (1440, 0) takes the origin (1440, 1440) to (1440, -1440), written as 72 and
// 864 points. The matrix shows the same turn as -1 on its diagonal.
TEST_F(ExportWriterTest, RotatedIllustratorPointTextTurnsEveryItemByTheOneAngleGiven)
{
    context.m_nOutputKind = CExportContext::kIllustrator;
    ExportTextRun run = Item({1440, 1440}, "1.", "No Such Face", -240, RGB(255, 0, 0), 700);
    // In twips: it appears as the last number of the Tf line, negated, 60 / 20 = 3 points.
    run.verticalValue = 60;
    run.angle = 1.0;                  // its own turn is not the one asked for
    run.centre = {5000, 5000};
    CExportWriter::WriteTextRunsAIRotated(context, {run}, M_PI, POINT{1440, 0});
    EXPECT_EQ(Text(), "0 A\n0 To\n-1.0000 0.0000 -0.0000 -1.0000 72.0000 864.0000 0 Tp\n0 Tv\nTP\n0 Tr\n0 O\n"
                      "0.0000 1.0000 1.0000 0.0000 k\n0 J 0 j 1 w 4 M []0 d\n0 XR\n"
                      "/_ArialMT 12.0000 12.0000 -3.0000 Tf\n"
                      "0.0000 Ts\n100 100 Tz\n0.0000 Tt\n%_0 0 100 100 Xu\n1 TA\n%_ 0 XL\n0 TY\n0 TV\n36 0 Xb\nXB\n"
                      "0 0 5 TC\n100 100 200 TW\n25 TG\n0 0 0 Ti\n0 Ta\n0 0 2 2 3 Th\n0 Tg\n0.0000 0.0000 Tl\n"
                      "0.0000 Tc\n0 Tw\n(1.) Tx\nTO\n");
}

// Both weights of the unknown face may resolve to one name, yet the font line has to come again.
// The first item writes it, the second does not, and the bold one does, which makes two.
TEST_F(ExportWriterTest, IllustratorPointTextWritesTheFontAgainWhenOnlyItsStyleChanges)
{
    context.m_nOutputKind = CExportContext::kIllustrator;
    const ExportTextRun plain = Item({0, 0}, "a", "No Such Face", -240, 0);
    const ExportTextRun bold = Item({0, 0}, "b", "No Such Face", -240, 0, 700);
    CExportWriter::WriteTextRunsAI(context, {plain, plain, bold});
    EXPECT_EQ(CountOf(Text(), " Tf\n"), 2);
}

TEST_F(ExportWriterTest, PointTextTurnedWritesTheWholeMatrixAndFindsItsFontByWeightAbove400)
{
    for (const char* name : {"/TT0", "/TT1"}) {
        context.m_written.fonts.push_back(PdfFontEntry());
        context.m_written.fonts.back().name = name;
        context.m_written.fonts.back().font.face = "Arial";
    }
    // The last entry, /TT1, is the bold one. Both share the face, so only the weight can tell them
    // apart, and 600 has to select it.
    context.m_written.fonts.back().font.bold = 1;
    const ExportTextRun semibold = Item({1440, 1440}, "a", "Arial", -240, 0, 600);
    CExportWriter::WritePointTextPDF(context, {semibold}, M_PI, POINT{1440, 0});
    const std::string text = Text();
    EXPECT_EQ(text.substr(0, text.find('\n') + 1),
              "/PointText << /Matrix [-1.0000 0.0000 -0.0000 -1.0000 72.0000 864.0000] /Vertical false >> BDC\n");
    EXPECT_NE(text.find("BT\n/TT1 1 Tf\n-12.0000 0.0000 -0.0000 -12.0000 72.0000 864.0000 Tm\n(a) Tj\nET\n"),
              std::string::npos)
        << text;
}

// With no font resource there is nothing to select, so not even the marked content is opened.
TEST_F(ExportWriterTest, PointTextWithoutAnyFontResourceWritesNothing)
{
    CExportWriter::WritePointTextPDF(context, {Item({0, 0}, "a", "Arial", -240, 0)}, 0.0, POINT{0, 0});
    EXPECT_EQ(Text(), "");
}

// Lines and list marks are gathered in the context while text is written and put out afterwards,
// decoration lines before items. The lists must be emptied then, or the next text would write them
// again, which the second call checks.
TEST_F(ExportWriterTest, CollectedLinesAndItemsFollowTheTextAndAreEmptiedAfter)
{
    context.m_nOutputKind = CExportContext::kEps;
    context.m_decorationLines.push_back({{0, 0}, {1440, 0}, 20, 0, {0, 0}, 0.0});
    context.m_bulletItems.push_back(Item({0, 0}, "*", "No Such Face", -240, 0));
    CExportWriter::WriteCollectedTextAI(context);
    const std::string text = Text();
    EXPECT_LT(text.find("1 XR\n"), text.find("(*) Tx\nTO\n"));
    EXPECT_TRUE(context.m_decorationLines.empty());
    EXPECT_TRUE(context.m_bulletItems.empty());
    CExportWriter::WriteCollectedTextAI(context);
    EXPECT_EQ(Text(), "") << "nothing is written twice";
}

namespace {

// A layout context over one run and one paragraph.
struct LayoutFixture {
    // The layout points at the run and paragraph beside it, so a test may change f.run or f.para
    // and the layout sees it at once. For the same reason a copy of the fixture would still point
    // into the original.
    LayoutFixture()
    {
        std::strcpy(run.faceName, "Arial");
        run.size = -240;
        run.effects = CharFormat::kBold | CharFormat::kUnderline;
        run.baselineShift = 12;
        run.spacing = 3;
        run.kerning = 1;
        run.leading = 40;
        run.colour = RGB(1, 2, 3);
        run.charSet = 0;
        para.leftIndent = 100;
        para.rightIndent = 200;
        para.firstLineIndent = -60;
        para.alignment = 2;
        para.spaceBefore = 80;
        layout.run = &run;
        layout.paragraph = &para;
    }
    CharFormat run;
    ParaFormat para;
    CTextLayoutContext layout;
};

}  // namespace

TEST(ExportWriter, TextStyleTakesTheRunAndParagraphWithItsFixedValues)
{
    LayoutFixture f;
    ExportTextStyle style;
    // Both start with wrong values, to show that the call overwrites them instead of leaving them
    // alone.
    style.tabCount = 5;
    style.horizontalScale = 7;
    CExportWriter::MakeExportTextStyle(style, f.layout);
    EXPECT_EQ(style.face, "Arial");
    EXPECT_EQ(style.size, -240);
    EXPECT_EQ(style.effects, CharFormat::kBold | CharFormat::kUnderline);
    EXPECT_EQ(style.baselineShift, 12);
    EXPECT_EQ(style.spacing, 3);
    EXPECT_EQ(style.kerning, 1);
    EXPECT_EQ(style.leading, 40);
    EXPECT_EQ(style.colour, RGB(1, 2, 3));
    EXPECT_EQ(style.leftIndent, 100);
    EXPECT_EQ(style.rightIndent, 200);
    EXPECT_EQ(style.firstLineIndent, -60);
    EXPECT_EQ(style.alignment, 2);
    EXPECT_EQ(style.spaceBefore, 80);
    // From here on the values come from neither the run nor the paragraph.
    EXPECT_EQ(style.horizontalScale, 100);
    EXPECT_EQ(style.verticalScale, 100);
    EXPECT_EQ(style.reserved2, 100);
    EXPECT_EQ(style.reserved5, 1);
    EXPECT_EQ(style.tabCount, 0);
}

TEST(ExportWriter, EveryRealRunReadsAsAChangedTextStyle)
{
    LayoutFixture f;
    ExportTextStyle style;
    CExportWriter::MakeExportTextStyle(style, f.layout);
    // A negative size never equals a character set.
    EXPECT_TRUE(CExportWriter::IsTextStyleChanged(f.layout, style));
    EXPECT_FALSE(CExportWriter::IsSameTextStyle(f.run, style));

    // Where the character set happens to equal the size and the byte after the kerning byte the
    // kerning, the rest of the run decides.
    f.run.size = 0;
    // Together with the size of 0, which now equals the character set, this makes the run match:
    // the kerning is 1 as well.
    f.run.auxByte = 1;
    CExportWriter::MakeExportTextStyle(style, f.layout);
    EXPECT_TRUE(CExportWriter::IsSameTextStyle(f.run, style));
    EXPECT_FALSE(CExportWriter::IsTextStyleChanged(f.layout, style));
    f.run.effects |= CharFormat::kSuperscript;
    // The bit is set on both sides first, so that clearing it in the style leaves exactly one
    // difference.
    style.effects |= CharFormat::kSuperscript;
    EXPECT_TRUE(CExportWriter::IsSameTextStyle(f.run, style));
    style.effects &= ~CharFormat::kSuperscript;
    EXPECT_TRUE(CExportWriter::IsTextStyleChanged(f.layout, style)) << "only the superscript bit differs";
    // Taking the style afresh restores the effects, so the face is the only thing that differs
    // below.
    CExportWriter::MakeExportTextStyle(style, f.layout);
    style.face = "arial";
    EXPECT_FALSE(CExportWriter::IsSameTextStyle(f.run, style)) << "faces compare case-sensitively";
}

// Kind 1 adds 120 twips to a negative first-line indent and kind 2 adds 288, with no result below
// zero: (-60 + 120) / 20 = 3.0 and (-200 + 288) / 20 = 4.4, while -200 under kind 1 stops at 0. An
// indent of 40 under kind 1 stays 2.0, but 0 under kind 2 becomes 14.4. Without a list the indent
// is only converted and may stay negative.
TEST(ExportWriter, ParagraphIndentsInPointsLeaveRoomForTheListMark)
{
    struct Case {
        WORD listKind;
        LONG firstLine;
        double expected;
    };
    const Case cases[] = {
        {1, -120, 0.0}, {1, -200, 0.0}, {1, -60, 3.0}, {2, -200, 4.4}, {2, -288, 0.0},
        {0, -200, -10.0}, {1, 40, 2.0}, {2, 0, 14.4},
    };
    LayoutFixture f;
    for (const Case& c : cases) {
        f.para.listKind = c.listKind;
        f.para.firstLineIndent = c.firstLine;
        double first = 0, left = 0, right = 0;
        CExportWriter::GetParaIndentsPt(first, left, right, f.layout);
        EXPECT_DOUBLE_EQ(first, c.expected) << c.listKind << " " << c.firstLine;
        EXPECT_DOUBLE_EQ(left, 5.0);
        EXPECT_DOUBLE_EQ(right, 10.0);
    }
}

}  // namespace export_writer_tests
