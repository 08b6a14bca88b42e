// One frame of nine paragraphs composed on the measuring DC, checked line by line against what
// the composition rules give with the GDI layer's own metrics of the same fonts. The expected
// numbers are worked out here from those metrics (extents, ascents, space widths), each as the
// comment beside it says; the frame's text area runs from x 72 to 7272 (a 7344-twip frame with
// 72-twip insets), its text top is y 72, and every position is relative to the frame's top-left
// corner (0, 0).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/TextFontServices.h"
#include "platform/gdi/mfc/Font.h"
#include "tests/text/compose/MeasuringView.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextFrame.h"

namespace frame_composition_fixture_tests {

namespace {

constexpr LONG kAreaLeft = 72;
constexpr LONG kAreaRight = 7272;
constexpr LONG kTextTop = 72;
const char* const kSerif = "Liberation Serif";
const char* const kSans = "Liberation Sans";

struct RunSample {
    std::string text;
    LONG points;
    DWORD effects;
    const char* face;
};

struct ParagraphSample {
    std::vector<RunSample> runs;
    ParaFormat format;
};

ParaFormat Format(WORD alignment)
{
    ParaFormat para;
    para.paragraphCount = 1;
    para.alignment = alignment;
    para.lineSpacing = 100;
    return para;
}

CharFormat RunFormat(const RunSample& sample)
{
    CharFormat run;
    run.length = static_cast<LONG>(sample.text.size());
    run.size = -sample.points * 20;
    // Automatic leading: 1.2 times the size.
    run.leading = sample.points * 24;
    run.effects = sample.effects;
    std::strcpy(run.faceName, sample.face);
    return run;
}

// The fixture's paragraphs, in story order. Paragraph i ends with its paragraph mark, which
// belongs to its last run.
std::vector<ParagraphSample> FixtureParagraphs()
{
    std::vector<ParagraphSample> paragraphs;
    // 0: left aligned, left indent 360 and first-line indent 360, space after 120; three lines.
    ParaFormat left = Format(1);
    left.leftIndent = 360;
    left.firstLineIndent = 360;
    left.spaceAfter = 120;
    paragraphs.push_back({{{"Frames of one chain share a story whose text flows from the first frame to the "
                            "next as each one fills, and the composer lays every frame out in turn "
                            "from where the one before it stopped\r",
                            12, 0, kSerif}},
                          left});
    // 1: centred bold sans serif with 240 before.
    ParaFormat centre = Format(2);
    centre.spaceBefore = 240;
    paragraphs.push_back({{{"A centred heading of bold words\r", 14, CharFormat::kBold, kSans}}, centre});
    // 2: right aligned italic underlined, right indent 720.
    ParaFormat right = Format(4);
    right.rightIndent = 720;
    paragraphs.push_back({{{"Flush right and underlined\r", 11, CharFormat::kItalic | CharFormat::kUnderline, kSerif}},
                          right});
    // 3: justified over three lines.
    paragraphs.push_back({{{"Justified lines stretch their spaces so that each one but the last ends at the "
                            "right edge of the text area while the last line of the paragraph keeps its "
                            "natural width\r",
                            10, 0, kSans}},
                          Format(8)});
    // 4: runs of mixed faces, sizes and effects on one line.
    paragraphs.push_back({{{"Plain ", 12, 0, kSerif},
                           {"bold ", 16, CharFormat::kBold, kSans},
                           {"struck ", 12, CharFormat::kStrikeOut, kSerif},
                           {"high", 12, CharFormat::kSuperscript, kSerif},
                           {" low", 12, CharFormat::kSubscript, kSerif},
                           {" end\r", 12, 0, kSerif}},
                          Format(1)});
    // 5: left, centre and right tab stops at 1440, 3600 and 6480.
    ParaFormat tabs = Format(1);
    tabs.tabCount = 3;
    tabs.tabStops[0] = 1440;
    tabs.tabStops[1] = 3600;
    tabs.tabStops[2] = 6480;
    tabs.tabKinds[0] = 0;
    tabs.tabKinds[1] = 1;
    tabs.tabKinds[2] = 2;
    paragraphs.push_back({{{"Name\tLeft\tCentred\tRight\r", 12, 0, kSerif}}, tabs});
    // 6: a bullet hanging at 360, text at 720.
    ParaFormat bullet = Format(1);
    bullet.listKind = 1;
    bullet.leftIndent = 720;
    bullet.firstLineIndent = -360;
    paragraphs.push_back({{{"A bulleted item\r", 12, 0, kSerif}}, bullet});
    // 7: a numbered item without indents, long enough for a second line.
    ParaFormat numbered = Format(1);
    numbered.listKind = 2;
    paragraphs.push_back({{{"A numbered item whose text runs on past the end of its first line so that the "
                            "second line shows where the following lines of a list item begin\r",
                            12, 0, kSerif}},
                          numbered});
    // 8: a drop capital over two lines, its letter a run of its own.
    ParaFormat dropCap = Format(1);
    dropCap.dropCapLines = 2;
    paragraphs.push_back({{{"D", 24, 0, kSerif},
                           {"rop capitals take a line entry of their own and the lines beside them start "
                            "after the letter until the paragraph has passed it by a line or two more, and then the "
                            "lines go back to the paragraph's own indent for the rest of its text\r",
                            12, 0, kSerif}},
                          dropCap});
    return paragraphs;
}

// GDI measurements of the runs on a DC mapped like the view's measuring DC.
class RunMeasure {
public:
    RunMeasure() : m_pDC(CMeasuringView::MakeMeasuringDC()) {}
    ~RunMeasure()
    {
        if (m_pOld != nullptr)
            m_pDC->SelectObject(m_pOld);
        delete m_pDC;
    }

    void Select(const CharFormat& run)
    {
        if (m_pOld != nullptr)
            m_pDC->SelectObject(m_pOld);
        m_font = std::make_unique<CFont>();
        const LOGFONT logFont = CTextFontServices::Get().MakeLogFont(run);
        m_font->CreateFontIndirect(&logFont);
        m_pOld = m_pDC->SelectObject(m_font.get());
        m_pDC->GetTextMetrics(&m_metrics);
    }
    LONG Extent(const std::string& text) const
    {
        return m_pDC->GetTextExtent(text.c_str(), static_cast<int>(text.size())).cx;
    }
    // The sum of the single characters' widths: where the positions of a word's characters
    // step.
    LONG CharWidths(const std::string& text) const
    {
        LONG width = 0;
        for (char c : text)
            width += Extent(std::string(1, c));
        return width;
    }
    LONG Space() const { return Extent(" "); }
    const TEXTMETRIC& Metrics() const { return m_metrics; }

private:
    CDC* m_pDC;
    std::unique_ptr<CFont> m_font;
    CFont* m_pOld = nullptr;
    TEXTMETRIC m_metrics = {};
};

std::vector<std::string> SplitWords(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '\r') {
            words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

// A line as the greedy rule breaks it: words go on while the pen before a word plus the word's
// extent stays below the available width; a space after each word advances the pen by a space
// width without counting in the used width.
struct ExpectedLine {
    std::vector<std::string> words;
    LONG usedWidth = 0;
    int chars = 0;
};

std::vector<ExpectedLine> BreakWords(const RunMeasure& measure, const std::vector<std::string>& words,
                                     LONG firstWidth, LONG otherWidth)
{
    std::vector<ExpectedLine> lines(1);
    LONG pen = 0;
    for (const std::string& word : words) {
        const LONG available = lines.size() == 1 ? firstWidth : otherWidth;
        const LONG extent = measure.Extent(word);
        if (!lines.back().words.empty() && pen + extent >= available) {
            lines.emplace_back();
            pen = 0;
        }
        lines.back().words.push_back(word);
        lines.back().usedWidth = pen + extent;
        lines.back().chars += static_cast<int>(word.size()) + 1;   // the space or the mark after it
        pen += extent + measure.Space();
    }
    return lines;
}

class ComposedFixture : public ::testing::Test {
protected:
    ComposedFixture() : frame(CRect(0, 0, 7344, 40000))
    {
        paragraphs = FixtureParagraphs();
        std::string text;
        for (const ParagraphSample& paragraph : paragraphs) {
            for (const RunSample& sample : paragraph.runs) {
                text += sample.text;
                story.runs.Add(new CharFormat(RunFormat(sample)));
            }
            story.paragraphs.Add(new ParaFormat(paragraph.format));
        }
        story.text = text.c_str();
        frame.storyId = 1;
        frame.story = &story;
        story.AddFrame(new StoryFrameEntry{nullptr, &frame});
        frame.ComposeFrameLines(&view);
    }
    ~ComposedFixture() override { frame.story = nullptr; }

    // The story position where paragraph p begins, and the frame line that holds it.
    int ParagraphStart(size_t p) const
    {
        int pos = 0;
        for (size_t i = 0; i < p; ++i)
            for (const RunSample& sample : paragraphs[i].runs)
                pos += static_cast<int>(sample.text.size());
        return pos;
    }
    int LineOfParagraph(size_t p) { return frame.GetLineOfChar(ParagraphStart(p)); }
    LONG Height(int line) const { return static_cast<LONG>(frame.layout.lineHeight[line]); }
    LONG Count(int line) const { return static_cast<LONG>(frame.layout.lineCharCount[line]); }
    CPoint Position(int pos) const { return story.charPositions[pos]; }

    // The lines of a one-run paragraph: their character counts, x and the positions of every
    // word's first character. Left, centre and right alignment only.
    void ExpectPlainParagraph(size_t p, LONG firstIndent, LONG otherIndent, LONG rightIndent)
    {
        const ParagraphSample& paragraph = paragraphs[p];
        RunMeasure measure;
        measure.Select(RunFormat(paragraph.runs[0]));
        const LONG width = kAreaRight - kAreaLeft;
        const auto lines = BreakWords(measure, SplitWords(paragraph.runs[0].text), width - firstIndent - rightIndent,
                                      width - otherIndent - rightIndent);
        int line = LineOfParagraph(p);
        int pos = ParagraphStart(p);
        for (size_t n = 0; n < lines.size(); ++n, ++line) {
            SCOPED_TRACE("paragraph " + std::to_string(p) + " line " + std::to_string(n));
            ASSERT_LT(line, frame.layout.GetLineCount());
            EXPECT_EQ(Count(line), lines[n].chars);
            const LONG left = kAreaLeft + (n == 0 ? firstIndent : otherIndent);
            const LONG right = kAreaRight - rightIndent;
            LONG x = left;   // alignment 1
            if (paragraph.format.alignment == 2)
                x = (left + right - lines[n].usedWidth) / 2;
            else if (paragraph.format.alignment == 4)
                x = right - lines[n].usedWidth;
            EXPECT_EQ(frame.layout.lineX[line], x);
            // Word starts: the line's x, plus the single-character widths of the words before,
            // plus a space width after each of them.
            for (const std::string& word : lines[n].words) {
                EXPECT_EQ(Position(pos).x, x) << word;
                // The text top of the run: the baseline less the font's ascent.
                EXPECT_EQ(Position(pos).y, frame.layout.lineBottom[line] - measure.Metrics().tmAscent) << word;
                x += measure.CharWidths(word) + measure.Space();
                pos += static_cast<int>(word.size()) + 1;
            }
        }
        EXPECT_EQ(frame.GetParaLastLine(LineOfParagraph(p)), line - 1);
    }

    std::vector<ParagraphSample> paragraphs;
    CMeasuringView view;
    CStory story;
    CTextFrame frame;
};

}  // namespace

TEST_F(ComposedFixture, TheWholeTextFitsTheFrame)
{
    EXPECT_EQ(frame.firstChar, 0);
    EXPECT_EQ(frame.lastChar, story.GetTextLength() - 1);
    EXPECT_FALSE(frame.HasOverflowText());
    long chars = 0;
    for (int i = 0; i < frame.layout.GetLineCount(); ++i)
        chars += Count(i);
    EXPECT_EQ(chars, story.GetTextLength());
}

TEST_F(ComposedFixture, LineHeightsAreTheLeadingWithTheParagraphsSpacing)
{
    // Frame line 0 takes three quarters of its run's leading (288 x 3 / 4 = 216) and no
    // spacing; every later line the leading of its tallest run, plus the space before on a
    // paragraph's first line and the space after on its last.
    EXPECT_EQ(Height(0), 288 * 3 / 4);
    EXPECT_EQ(Height(1), 288);
    const int lastOfFirst = frame.GetParaLastLine(0);
    EXPECT_EQ(Height(lastOfFirst), 288 + 120);
    // The centred heading: 14 points, leading 336, 240 before; one line.
    EXPECT_EQ(Height(LineOfParagraph(1)), 336 + 240);
    EXPECT_EQ(Height(LineOfParagraph(2)), 11 * 24);
    EXPECT_EQ(Height(LineOfParagraph(3)), 10 * 24);
    // The mixed line: its 16-point bold run has the largest leading, 384.
    EXPECT_EQ(Height(LineOfParagraph(4)), 16 * 24);
    // Every baseline is the text top plus the heights of the lines up to it.
    LONG y = kTextTop;
    for (int i = 0; i < frame.layout.GetLineCount(); ++i) {
        y += Height(i);
        EXPECT_EQ(frame.layout.lineBottom[i], y) << i;
    }
}

TEST_F(ComposedFixture, LeftCentredAndRightParagraphsBreakAndAlign)
{
    // First line at left indent + first-line indent (360 + 360), the others at 360.
    ExpectPlainParagraph(0, 720, 360, 0);
    ExpectPlainParagraph(1, 0, 0, 0);
    ExpectPlainParagraph(2, 0, 0, 720);
}

TEST_F(ComposedFixture, JustifiedLinesEndAtTheRightEdgeButTheLast)
{
    const size_t p = 3;
    RunMeasure measure;
    measure.Select(RunFormat(paragraphs[p].runs[0]));
    const auto lines = BreakWords(measure, SplitWords(paragraphs[p].runs[0].text), 7200, 7200);
    ASSERT_GE(lines.size(), 2u);
    int line = LineOfParagraph(p);
    int pos = ParagraphStart(p);
    for (size_t n = 0; n < lines.size(); ++n, ++line) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Count(line), lines[n].chars);
        EXPECT_EQ(frame.layout.lineX[line], kAreaLeft);
        const BOOL bLast = n + 1 == lines.size();
        // The room left over, spread over the spaces between the words.
        const LONG extra = bLast ? 0 : 7200 - lines[n].usedWidth;
        EXPECT_EQ(static_cast<LONG>(frame.layout.extraWidth[line]), extra);
        EXPECT_EQ(static_cast<LONG>(frame.layout.spaceCount[line]), bLast ? 0 : static_cast<LONG>(lines[n].words.size() - 1));
        // The last word starts after every space has taken its share: the x of the words
        // before, their spaces, and the whole extra width.
        LONG x = kAreaLeft;
        for (size_t w = 0; w + 1 < lines[n].words.size(); ++w) {
            x += measure.CharWidths(lines[n].words[w]) + measure.Space();
            pos += static_cast<int>(lines[n].words[w].size()) + 1;
        }
        EXPECT_EQ(Position(pos).x, x + extra);
        pos += static_cast<int>(lines[n].words.back().size()) + 1;
    }
}

TEST_F(ComposedFixture, MixedRunsTakeTheTallestAscentAndStepByTheirOwnWidths)
{
    const size_t p = 4;
    const int line = LineOfParagraph(p);
    EXPECT_EQ(frame.GetParaLastLine(line), line);
    // The ascent of the line is the largest of its runs' ascents: external leading + ascent for
    // plain runs, 5/3 of the script font's height for a superscript, half of it for a subscript.
    LONG ascent = 0;
    int pos = ParagraphStart(p);
    LONG x = kAreaLeft;
    RunMeasure measure;
    for (const RunSample& sample : paragraphs[p].runs) {
        measure.Select(RunFormat(sample));
        const TEXTMETRIC& tm = measure.Metrics();
        LONG runAscent = tm.tmExternalLeading + tm.tmAscent;
        if (sample.effects & CharFormat::kSuperscript)
            runAscent = tm.tmHeight * 5 / 3;
        else if (sample.effects & CharFormat::kSubscript)
            runAscent = tm.tmHeight / 2;
        ascent = std::max(ascent, runAscent);
        // Each character at the x the ones before it reached, in its own run's font.
        for (char c : sample.text) {
            SCOPED_TRACE(std::string(1, c) + " in " + sample.text);
            EXPECT_EQ(Position(pos).x, x);
            x += c == ' ' ? measure.Space() : measure.Extent(std::string(1, c));
            ++pos;
        }
    }
    EXPECT_EQ(static_cast<LONG>(frame.layout.lineAscent[line]), ascent);
}

TEST_F(ComposedFixture, TabbedTextStandsAtItsStops)
{
    const size_t p = 5;
    const int line = LineOfParagraph(p);
    RunMeasure measure;
    measure.Select(RunFormat(paragraphs[p].runs[0]));
    const int start = ParagraphStart(p);
    const std::string text = paragraphs[p].runs[0].text;
    const int left = start + static_cast<int>(text.find("Left"));
    const int centred = start + static_cast<int>(text.find("Centred"));
    const int right = start + static_cast<int>(text.find("Right"));
    EXPECT_EQ(frame.layout.tabbedLine[line], 1u);
    EXPECT_EQ(frame.layout.lineX[line], kAreaLeft);
    // Left stop: the text begins at it. Centre stop: centred on it, start = stop - width / 2.
    // Right stop: it ends there, start = stop - width (the paragraph mark not counted).
    EXPECT_EQ(Position(left).x, kAreaLeft + 1440);
    EXPECT_EQ(Position(centred).x, kAreaLeft + 3600 - measure.Extent("Centred") / 2);
    EXPECT_EQ(Position(right).x, kAreaLeft + 6480 - measure.Extent("Right"));
    // A paragraph laid out with tab stops reads back as left aligned.
    EXPECT_EQ(static_cast<const ParaFormat*>(story.paragraphs[p])->alignment, 1);
}

TEST_F(ComposedFixture, ListItemsLeaveRoomForTheirMark)
{
    // A bullet with left indent 720 and first-line indent -360: -F = 360 is more than the
    // bullet's 120 of hanging room, so the text stands at max(720, 120) = 720.
    ExpectPlainParagraph(6, 720, 720, 0);
    // A number without indents: the first line at max(288, 0 + 0 + 288) = 288, the others at 0.
    ExpectPlainParagraph(7, 288, 0, 0);
}

TEST_F(ComposedFixture, ADropCapitalIsALineOfItsOwnBesideTheNextTwo)
{
    const size_t p = 8;
    const int capLine = LineOfParagraph(p);
    ASSERT_LT(capLine + 3, frame.layout.GetLineCount());
    EXPECT_EQ(Count(capLine), 1);
    const LONG capWidth = static_cast<LONG>(frame.layout.noAdvance[capLine]);
    EXPECT_GT(capWidth, 0);
    EXPECT_EQ(frame.layout.lineX[capLine], kAreaLeft);
    EXPECT_EQ(Height(capLine), 0);
    // The capital's top is the running top: the baseline of the line before it.
    EXPECT_EQ(frame.layout.lineBottom[capLine], frame.layout.lineBottom[capLine - 1]);
    // The two lines beside it start after it; the next starts at the indent again.
    EXPECT_EQ(frame.layout.lineX[capLine + 1], kAreaLeft + capWidth);
    EXPECT_EQ(frame.layout.lineX[capLine + 2], kAreaLeft + capWidth);
    EXPECT_EQ(frame.layout.lineX[capLine + 3], kAreaLeft);
    EXPECT_EQ(Position(ParagraphStart(p) + 1).x, kAreaLeft + capWidth);
}

}  // namespace frame_composition_fixture_tests
