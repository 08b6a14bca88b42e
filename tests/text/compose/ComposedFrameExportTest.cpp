// A frame's text composed for real and written line after line into the exports, as the frame
// writers do: every character of the story comes out once, and the line feeds and text
// matrices move down exactly to the composed baselines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "export/ExportContext.h"
#include "export/PdfWrittenResources.h"
#include "model/TextLayoutContext.h"
#include "platform/mfc/MemFile.h"
#include "tests/text/compose/ExportTextFixture.h"
#include "tests/text/compose/MeasuringView.h"
#include "tests/text/compose/SerifStoryText.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextFrame.h"

namespace composed_frame_export_tests {

using export_text_tests::LinesOf;

namespace {

// The parentheses have to be escaped in a string operator, and the two paragraph ends match the
// two paragraph records added in the fixture.
constexpr const char* kStory =
    "Lines of a story (with parentheses) flow through the frame\rand a second paragraph follows it "
    "over more than one line of the frame's width\r";

class ComposedFrameExport : public ::testing::Test {
protected:
    ComposedFrameExport() : frame(CRect(1440, 1440, 5760, 7200))
    {
        // The corners repeat the frame's rectangle, clockwise from its top left.
        frame.corners[0] = CPoint(1440, 1440);
        frame.corners[1] = CPoint(5760, 1440);
        frame.corners[2] = CPoint(5760, 7200);
        frame.corners[3] = CPoint(1440, 7200);
        frame.storyId = 1;
        frame.story = &story;
        // The entry links story and frame; it is made with new and released by DeleteFrameEntries
        // in the destructor.
        story.AddFrame(new StoryFrameEntry{nullptr, &frame});
        SetSerifText(story, kStory);
        AddLeftParagraphs(story, 2);
        exportContext.m_pFile = &file;
        // Lengths are in twentieths of a point, so the page is 15840 / 20 = 792 points high.
        exportContext.m_nPageHeight = 15840;
        PdfFontEntry font;
        font.name = "/TT0";
        font.font.face = "Liberation Serif";
        // Entered as a font already written, so the text can refer to it as /TT0.
        exportContext.m_written.fonts.push_back(font);
    }
    // Cuts the links between story and frame by hand before either member is destroyed.
    ~ComposedFrameExport() override
    {
        story.DeleteFrameEntries();
        frame.story = nullptr;
    }

    // Composes the frame and writes each of its lines, stepping on as the export passes do.
    std::string WriteLines()
    {
        // The result is a range of line indexes, x the first and y the last, both included.
        const CPoint range = frame.ComposeFrameLines(&view);
        lineCount = frame.layout.GetLineCount();
        std::unique_ptr<CDC> dc(CMeasuringView::MakeMeasuringDC());
        auto* context = new CTextLayoutContext;
        CComposedLine line;
        frame.InitDrawContext(dc.get(), &view, context, &line, 0);
        // Takes its starting style from the context, so InitDrawContext has to fill that first.
        CExportWriter::MakeExportTextStyle(exportContext.GetTextState(), *context);
        // The text position starts on the first line's baseline, which is why the first line needs
        // no feed of its own.
        exportContext.m_ptTextPoint = CPoint(frame.layout.lineX[0], frame.layout.lineBottom[0]);
        // Bounded twice: by the composed range, and by the context's own line index, which moves
        // on as lines are drawn.
        for (int i = range.x; i <= range.y && context->lineIndex < lineCount; ++i) {
            // Set before the replay and the drawing, since both are handed this line.
            line.lineY = frame.layout.lineBottom[i];
            frame.ReplayLineAt(context, &line);
            frame.DrawComposedLine(&view, dc.get(), context, &line, 1);
            frame.AdvanceDrawnLine(context);
            frame.EndExportLine(context, &line);
        }
        frame.EndComposition(dc.get(), context);
        // The length comes from the file, as its bytes need not end in a zero.
        return std::string(reinterpret_cast<const char*>(file.GetData()), static_cast<size_t>(file.GetLength()));
    }
    // The text of the string operators, unescaped, with "\r" read as a paragraph end.
    static std::string ShownText(const std::string& out, const char* suffix)
    {
        std::string shown;
        for (const std::string& l : LinesOf(out)) {
            if (l.empty() || l[0] != '(' || l.find(suffix) == std::string::npos)
                continue;
            // The last ')' closes the string; earlier ones belong to the text, as in "\(with
            // parentheses\)".
            const size_t close = l.rfind(')');
            for (size_t k = 1; k < close; ++k) {
                // After a backslash the next character stands for itself, except that 'r' becomes
                // a paragraph end.
                if (l[k] == '\\' && k + 1 < close) {
                    ++k;
                    shown += l[k] == 'r' ? '\r' : l[k];
                } else {
                    shown += l[k];
                }
            }
        }
        return shown;
    }

    CMemFile file;
    CExportContext exportContext;
    CMeasuringView view;
    // Declared after the context and the view it joins, so it is destroyed before both.
    CExportContext::AttachScope attach{exportContext, &view};
    CStory story;
    CTextFrame frame;
    int lineCount = 0;
};

}  // namespace

TEST_F(ComposedFrameExport, IllustratorLinesCarryTheWholeTextAndFeedDownToEachBaseline)
{
    exportContext.m_nOutputKind = CExportContext::kIllustrator;
    const std::string out = WriteLines();
    ASSERT_GE(lineCount, 4);
    // The paragraph ends are written out here too, so the result must equal the whole story.
    EXPECT_EQ(ShownText(out, " Tx"), kStory);
    double down = 0.0;
    int feeds = 0;
    for (const std::string& l : LinesOf(out)) {
        double dx = 0.0, dy = 0.0;
        char op[4] = {};
        // Asking for two numbers and a word, and then for exactly "Td", passes over every other
        // operator.
        if (std::sscanf(l.c_str(), "%lf %lf %3s", &dx, &dy, op) == 3 && std::string(op) == "Td") {
            down += dy;
            ++feeds;
        }
    }
    // Each feed leads from one line to the next, so there is one fewer than there are lines.
    EXPECT_EQ(feeds, lineCount - 1);
    // Feeds are relative, so their sum is the whole way down. Layout y grows downwards and the
    // export's upwards, hence the minus: a drop of 240 is -12 points.
    EXPECT_NEAR(down, -(frame.layout.lineBottom[lineCount - 1] - frame.layout.lineBottom[0]) / 20.0, 1e-9);
}

TEST_F(ComposedFrameExport, PdfLinesShowEveryCharacterAndPlaceEachLineOnItsBaseline)
{
    exportContext.m_nOutputKind = CExportContext::kPdf;
    const std::string out = WriteLines();
    std::string expected;
    // Paragraph ends are not shown in this output, so they are left out of the expected text.
    for (const char* c = kStory; *c != '\0'; ++c)
        if (*c != '\r')
            expected += *c;
    std::string shown;
    for (const std::string& l : LinesOf(out)) {
        // Each string holds one character: "(x)Tj" is the shortest form with 5 characters, and
        // after a backslash the character is the next one.
        if (l.size() >= 5 && l[0] == '(' && l.compare(l.size() - 2, 2, "Tj") == 0)
            shown += l[1] == '\\' ? l[2] : l[1];
    }
    EXPECT_EQ(shown, expected);
    // Every line starts at a matrix on its baseline, and a line that ends inside its paragraph
    // places the next one.
    int matrices = 0;
    for (const std::string& l : LinesOf(out)) {
        double a = 0, b = 0, c = 0, d = 0, x = 0, y = 0;
        if (std::sscanf(l.c_str(), "%lf %lf %lf %lf %lf %lf Tm", &a, &b, &c, &d, &x, &y) != 6)
            continue;
        bool onBaseline = false;
        // The page's origin is at its bottom, so a baseline at 1840 is expected at (15840 - 1840)
        // / 20 = 700.
        for (int i = 0; i < lineCount; ++i)
            onBaseline = onBaseline || std::fabs(y - (15840 - frame.layout.lineBottom[i]) / 20.0) < 1e-6;
        EXPECT_TRUE(onBaseline) << l;
        ++matrices;
    }
    // Only a lower bound, since a line may be placed both by the one before it and at its own
    // start.
    EXPECT_GE(matrices, lineCount);
}

}  // namespace composed_frame_export_tests
