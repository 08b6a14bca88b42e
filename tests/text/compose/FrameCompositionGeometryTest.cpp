// The line geometry queries on layout arrays filled by hand: two frames of one chain sharing a
// story of three paragraphs, the first frame with an empty line between two paragraphs and the
// third paragraph running on into the second frame.
#include <gtest/gtest.h>

#include <cmath>

#include "core/ParaFormat.h"
#include "model/TextLayoutContext.h"
#include "tests/text/frame/StoryTestSupport.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextFrame.h"

namespace frame_composition_geometry_tests {

namespace {

// 0 A  1 a  2 ' '  3 b  4 b  5 CR | 6 C  7 c  8 CR | 9 D  10 d  11 ' ' | 12 e  13 e  14 ' '
// 15 f  16 f  17 CR. Paragraph record 0 covers paragraphs 1 and 2, record 1 paragraph 3.
constexpr const char* kText = "Aa bb\rCc\rDd ee ff\r";

void FillLines(CTextFrame& frame, std::initializer_list<UINT> counts, std::initializer_list<UINT> heights)
{
    frame.layout.SetLineCount(static_cast<int>(counts.size()));
    int i = 0;
    for (UINT count : counts)
        frame.layout.lineCharCount[i++] = count;
    i = 0;
    for (UINT height : heights)
        frame.layout.lineHeight[i++] = height;
}

class LineGeometry : public ::testing::Test {
protected:
    LineGeometry() : first(CRect(1000, 2000, 5000, 8000)), second(CRect(6000, 2000, 9000, 8000))
    {
        FillStory(story, kText, {18}, {2, 1});
        for (CTextFrame* pFrame : {&first, &second}) {
            pFrame->storyId = 1;
            pFrame->story = &story;
            story.AddFrame(new StoryFrameEntry{nullptr, pFrame});
        }
        // Lines: "Aa ", "bb CR", an empty line, "Cc CR", "Dd " | "ee ", "ff CR".
        FillLines(first, {3, 3, 0, 3, 3}, {240, 260, 200, 300, 280});
        first.firstChar = 0;
        first.lastChar = 11;
        FillLines(second, {3, 3}, {240, 240});
        second.firstChar = 12;
        second.lastChar = 17;
    }
    ~LineGeometry() override
    {
        first.story = nullptr;
        second.story = nullptr;
    }

    CStory story;
    CTextFrame first;
    CTextFrame second;
};

}  // namespace

TEST_F(LineGeometry, LineStartsAndTheLineOfACharacter)
{
    struct Case {
        int line, start;
    };
    // Beyond the last line the last line's start; an empty line starts where the next begins.
    for (const Case& c : {Case{0, 0}, Case{1, 3}, Case{2, 6}, Case{3, 6}, Case{4, 9}, Case{9, 9}})
        EXPECT_EQ(first.GetLineStart(c.line), c.start) << c.line;
    EXPECT_EQ(second.GetLineStart(1), 15);

    struct CharCase {
        int pos, line;
    };
    // Character 6 skips the empty line 2; characters after the frame's text belong to its last
    // line with characters.
    for (const CharCase& c : {CharCase{0, 0}, CharCase{2, 0}, CharCase{3, 1}, CharCase{5, 1}, CharCase{6, 3},
                              CharCase{11, 4}, CharCase{17, 4}})
        EXPECT_EQ(first.GetLineOfChar(c.pos), c.line) << c.pos;
    EXPECT_EQ(second.GetLineOfChar(17), 1);
}

TEST_F(LineGeometry, AFrameWithoutLinesStartsAtItsFirstCharacter)
{
    second.layout.RemoveAll();
    EXPECT_EQ(second.GetLineStart(0), 12);
    EXPECT_EQ(second.GetLineOfChar(14), 0);
    // Limited to the story's last character.
    second.firstChar = 18;
    EXPECT_EQ(second.GetLineStart(0), 17);
}

TEST_F(LineGeometry, ParagraphsAndParagraphRecordsOfLines)
{
    EXPECT_EQ(first.CountParagraphEnds(0), 0);
    EXPECT_EQ(first.CountParagraphEnds(6), 1);
    EXPECT_EQ(first.CountParagraphEnds(100), 3);

    struct Case {
        CTextFrame* frame;
        int line, number, record, lastLine;
        BOOL start;
    };
    for (const Case& c : {
             Case{&first, 0, 1, 0, 1, TRUE},
             Case{&first, 1, 1, 0, 1, FALSE},
             Case{&first, 3, 2, 0, 3, TRUE},
             // The third paragraph does not end in this frame: its last line is the frame's.
             Case{&first, 4, 3, 1, 4, TRUE},
             // A later frame's first line continues the paragraph: the character before it is a
             // space.
             Case{&second, 0, 3, 1, 1, FALSE},
             Case{&second, 1, 3, 1, 1, FALSE},
         }) {
        EXPECT_EQ(c.frame->GetParagraphNumberOfLine(c.line), c.number) << c.line;
        EXPECT_EQ(c.frame->GetParaRecordOfLine(c.line), c.record) << c.line;
        EXPECT_EQ(c.frame->GetParaLastLine(c.line), c.lastLine) << c.line;
        EXPECT_EQ(c.frame->IsParagraphStartLine(c.line), c.start) << c.line;
    }
    EXPECT_EQ(first.GetParaIndexInRecord(7), 1);   // the second paragraph of record 0
    EXPECT_EQ(first.GetParaIndexInRecord(10), 0);
    EXPECT_EQ(first.GetParaRecordOfChar(13), 1);
    EXPECT_EQ(first.GetStoryFrameStart(1), 12);

    // A later frame that begins right after a paragraph end begins a paragraph.
    second.firstChar = 9;
    EXPECT_TRUE(second.IsParagraphStartLine(0));
}

TEST_F(LineGeometry, BaselinesAndTopsOfAPlainFrame)
{
    // Text top = 2000 + inset 72; each baseline adds the lineHeight entries up to its line.
    EXPECT_EQ(first.GetLineY(0), 2072 + 240);
    EXPECT_EQ(first.GetLineY(2), 2072 + 240 + 260 + 200);
    EXPECT_EQ(first.GetLineTop(0), 2072);
    EXPECT_EQ(first.GetLineTop(3), 2072 + 700);
    EXPECT_EQ(first.GetLineOriginAt(1), CPoint(1072, 2072 + 500));
    EXPECT_EQ(first.GetLinesHeight(1, 3), 760);

    CTextLayoutContext context;
    context.lineIndex = 2;
    context.metrics.tmAscent = 190;
    EXPECT_EQ(first.GetLineOrigin(&context), CPoint(1072, 2772));
    EXPECT_EQ(first.GetLineYAt(&context), 2772);
    // Before any line is stored, the first baseline lies one ascent below the text top.
    first.layout.RemoveAll();
    context.lineIndex = 0;
    EXPECT_EQ(first.GetLineOrigin(&context), CPoint(1072, 2072 + 190));
}

TEST_F(LineGeometry, RunLineHeightAddsSpaceBeforeOnAParagraphsFirstLine)
{
    ParaFormat para;
    para.spaceBefore = 100;
    CTextLayoutContext context;
    context.paragraph = &para;
    context.maxAscent = 180;
    context.maxDescent = 60;
    context.isParagraphStart = 1;
    EXPECT_EQ(first.GetRunLineHeight(&context), 340);
    context.isParagraphStart = 0;
    EXPECT_EQ(first.GetRunLineHeight(&context), 240);
}

TEST_F(LineGeometry, LinesSinceTheParagraphsFirstLine)
{
    CTextLayoutContext context;
    struct Case {
        int line, pos, firstLine;
    };
    // Line 4 starts the third paragraph (character 8 before it ends the second); line 1 has no
    // paragraph end before it but at the story's start.
    for (const Case& c : {Case{4, 9, 4}, Case{1, 3, 0}, Case{0, 9, 0}}) {
        context.lineIndex = c.line;
        context.charPos = c.pos;
        EXPECT_EQ(first.GetParagraphFirstLine(&context), c.firstLine) << c.line;
        EXPECT_EQ(first.GetLinesSinceParagraphStart(&context), c.line - c.firstLine) << c.line;
    }
}

TEST(LineGeometryTabs, AParagraphIsTabbedWhenItHoldsATabAndHasTabStops)
{
    CStory story;
    // 0 TAB  1 a  2 ' '  3 b  4 CR | 5 c  6 TAB  7 d  8 CR | 9 e  10 CR
    FillStory(story, "\ta b\rc\td\re\r", {11}, {3});
    CTextFrame frame(CRect(0, 0, 4000, 4000));
    frame.storyId = 1;
    frame.story = &story;
    ParaFormat para;
    para.tabCount = 1;
    CTextLayoutContext context;
    context.paragraph = &para;
    struct Case {
        int pos;
        BOOL forward, tabbed;
    };
    for (const Case& c : {
             // The story's first character is looked at by the backward scan.
             Case{3, FALSE, TRUE},
             // On a paragraph end only the paragraph before it counts.
             Case{4, FALSE, TRUE},
             Case{8, FALSE, TRUE},
             Case{9, FALSE, FALSE},
             // Forward from the character after the position up to the paragraph's end.
             Case{4, TRUE, TRUE},
             Case{6, TRUE, FALSE},
             Case{8, TRUE, FALSE},
         }) {
        context.charPos = c.pos;
        EXPECT_EQ(frame.LineHasTabs(&context, c.forward), c.tabbed) << c.pos << " " << c.forward;
    }
    para.tabCount = 0;
    context.charPos = 3;
    EXPECT_FALSE(frame.LineHasTabs(&context, FALSE));
    frame.story = nullptr;
}

TEST(DropCapIndent, FollowsTheIndentsAndTheListKind)
{
    struct Case {
        WORD listKind;
        LONG left, first;
        BOOL firstLine;
        LONG indent;
    };
    for (const Case& c : {
             Case{0, 200, 0, TRUE, 200},
             Case{0, 200, -100, TRUE, 300},
             Case{0, 200, -100, FALSE, 200},
             Case{0, 200, 100, TRUE, 200},
             Case{0, 200, 100, FALSE, 300},
             // A bulleted paragraph keeps at least the bullet's indent, a numbered one 288.
             Case{1, 100, 0, TRUE, 120},
             Case{1, 300, 0, TRUE, 300},
             Case{2, 100, 0, TRUE, 288},
             Case{1, 500, -100, TRUE, 500},
             Case{1, 200, -100, TRUE, 220},
             Case{1, 200, -100, FALSE, 200},
         }) {
        ParaFormat para;
        para.listKind = c.listKind;
        para.leftIndent = c.left;
        para.firstLineIndent = c.first;
        EXPECT_EQ(CTextFrame::GetDropCapIndent(para, c.firstLine), c.indent)
            << c.listKind << " " << c.left << " " << c.first << " " << c.firstLine;
    }
}

TEST(AngleToEscapement, TenthsOfADegreeTruncated)
{
    const double pi = std::acos(-1.0);
    struct Case {
        double angle;
        LONG escapement;
    };
    for (const Case& c : {Case{pi / 2, 900}, Case{pi, 1800}, Case{-pi / 2, -900}, Case{1.0, 572}, Case{0.0001, 0}})
        EXPECT_EQ(CTextFrame::AngleToEscapement(c.angle), c.escapement) << c.angle;
}

}  // namespace frame_composition_geometry_tests
