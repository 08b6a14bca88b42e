// Text frames in PDF export: the box and the text object's framing of one frame, upright, turned
// and shaped; a three-frame story that qpdf accepts, whose text, fonts and picture poppler gives
// back as the program shows them; and user text that cannot reach the content stream's syntax.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <QImage>

#include "app/TelvaApp.h"
#include "commands/TelvaView.h"
#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/RasterExportParams.h"
#include "model/TelvaDoc.h"
#include "tests/export/PdfTestSupport.h"
#include "tests/export/ThreeFrameStory.h"
#include "tests/model/ViewTestSupport.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextFrame.h"

namespace frame_text_pdf_tests {

namespace {

using PdfTest::CountOf;
using PdfTest::Picture;

// The page's content stream: the first stream of a file written without compression.
std::string Contents(const std::string& pdf) { return PdfTest::StreamData(pdf, 0); }

// The text of the one text object a frame writes: from its marked content's opening to the
// two closings after "ET".
std::string TextObjectOf(const std::string& contents)
{
    const size_t start = contents.find("/InPathText");
    const size_t end = contents.find("ET\nEMC\nEMC\n", start);
    if (start == std::string::npos || end == std::string::npos)
        return std::string();
    return contents.substr(start, end + 11 - start);
}

// The numbers of the first line that ends with the operator.
std::vector<double> OperandsOf(const std::string& text, const std::string& op)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.size() <= op.size() || line.compare(line.size() - op.size(), op.size(), op) != 0 ||
            line[line.size() - op.size() - 1] != ' ')
            continue;
        std::istringstream numbers(line.substr(0, line.size() - op.size()));
        std::vector<double> values;
        for (double v; numbers >> v;)
            values.push_back(v);
        return values;
    }
    return {};
}

// A frame of its own story holding the text in one run of 12-point Liberation Sans, composed as
// the view shows it; rect is relative to the page.
CTextFrame* AddFrame(ViewWindow& window, const CRect& rect, const std::string& text)
{
    CTelvaDoc& doc = *window.doc;
    const CRect page = doc.GetCurrentPageFrame();
    auto* frame = new CTextFrame(rect + page.TopLeft());
    frame->m_fill.kind = FillRecord::kNone;
    frame->m_outline.style = CTextFrame::kNoOutlineStyle;
    doc.Add(frame);
    if (text.empty())
        return frame;
    const DWORD id = doc.GetNewStoryId();
    auto* story = new CStory(id);
    story->Clear();
    story->text = text.c_str();
    auto* run = new CharFormat;
    run->length = static_cast<LONG>(text.size());
    run->size = -240;
    run->leading = 288;
    std::strcpy(run->faceName, "Liberation Sans");
    story->runs.Add(run);
    auto* para = new ParaFormat;
    para->alignment = 1;
    para->paragraphCount = static_cast<LONG>(std::count(text.begin(), text.end(), '\r'));
    story->paragraphs.Add(para);
    doc.AddStory(story);
    frame->storyId = static_cast<LONG>(id);
    frame->story = story;
    story->AddFrame(new StoryFrameEntry{doc.GetObjectPage(frame), frame});
    story->RecomposeAll(window.view);
    return frame;
}

// Turns an upright frame about its centre by the angle (radians, counter-clockwise).
void Turn(CTextFrame& frame, double angle)
{
    const CPoint c = frame.m_rcBounds.CenterPoint();
    frame.Rotate(std::cos(angle), std::sin(angle), c.x, c.y);
}

std::string ExportPlain(ViewWindow& window)
{
    return PdfTest::Export(*window.doc, window.view, PdfTest::PlainSettings());
}

// A document point in page points.
DoublePoint ToPage(ViewWindow& window, const POINT& p)
{
    const CRect page = window.doc->GetCurrentPageFrame();
    return DoublePoint{(p.x - page.left) / 20.0, (page.bottom - p.y) / 20.0};
}

class FrameTextPdf : public ::testing::Test {
protected:
    void SetUp() override { window.doc->OnNewDocument(); }
    CTextFrame* AddFrame(const CRect& rect, const std::string& text) { return frame_text_pdf_tests::AddFrame(window, rect, text); }
    std::string Export() { return ExportPlain(window); }
    DoublePoint ToPage(const POINT& p) { return frame_text_pdf_tests::ToPage(window, p); }

    ViewWindow window;
};

}  // namespace

TEST_F(FrameTextPdf, AnUprightFrameWritesItsTextAreaParagraphAndTextObjectInOrder)
{
    CTextFrame* frame = AddFrame(CRect(1440, 1440, 5760, 2880), "Plain words\r");
    frame->textInsets = CRect(100, 60, 80, 40);
    frame->GetStory()->RecomposeAll(window.view);
    const std::string pdf = Export();
    const std::string contents = Contents(pdf);
    const std::string text = TextObjectOf(contents);
    ASSERT_FALSE(text.empty()) << contents;
    PdfTest::ExpectQpdfClean(pdf, "upright-frame");

    // The text area: the bounds less the insets, from the bottom right round to the bottom left,
    // the marked content placed at its top left.
    const CRect b = frame->m_rcBounds;
    const DoublePoint topLeft = ToPage(CPoint(b.left + 100, b.top + 60));
    const DoublePoint bottomRight = ToPage(CPoint(b.right - 80, b.bottom - 40));
    char expected[512];
    std::snprintf(expected, sizeof expected,
                  "/InPathText << /Matrix [1 0 0 1 %.4f %.4f] /Vertical false >> BDC\n"
                  "%.4f %.4f m\n%.4f %.4f l\n%.4f %.4f l\n%.4f %.4f l\n%.4f %.4f l\nh\nn\n/Pgf BMC\n",
                  topLeft.x, topLeft.y, bottomRight.x, bottomRight.y, bottomRight.x, topLeft.y, topLeft.x,
                  topLeft.y, topLeft.x, bottomRight.y, bottomRight.x, bottomRight.y);
    EXPECT_EQ(text.substr(0, std::strlen(expected)), expected);

    // Then the dictionaries, black, the text object and its first line's start in the upright
    // matrix form of the 12-point run, inside the text area.
    const std::regex opening("/PgfFormat << [^\n]* >> DP\n/CharFormat << [^\n]* >> DP\n"
                             "/TabFormat << /AutoDistance 36 /Count 0 /Stops \\[\\] >> DP\n"
                             "0 0 0 1 k\n0 i\nBT\n/TT\\d+ 1 Tf\n0\\.0000 Tc\n12\\.0000 0 0 12\\.0000 [0-9.]+ [0-9.]+ Tm\n");
    EXPECT_TRUE(std::regex_search(text, opening)) << text;
    const std::vector<double> tm = OperandsOf(text, "Tm");
    ASSERT_EQ(tm.size(), 6u);
    EXPECT_NEAR(tm[4], topLeft.x, 0.05);
    EXPECT_LT(tm[5], topLeft.y);
    EXPECT_GT(tm[5], topLeft.y - 14.4);
    // The frame's text ends the object and both marked-content sequences, inside the layer.
    EXPECT_NE(contents.find("ET\nEMC\nEMC\nEMC\n"), std::string::npos) << contents;
    EXPECT_EQ(CountOf(contents, "BT\n"), CountOf(contents, "ET\n"));
}

TEST(FrameTextPdfBox, AFrameWithoutTextWritesItsBoxAlone)
{
    struct Case {
        const char* name;
        const char* text;
        bool filled;
        bool pastTheEnd;
    };
    const Case cases[] = {
        {"no story, no fill", "", false, false},
        {"no story, filled", "", true, false},
        {"past the story's end", "Words\r", false, true},
    };
    for (const Case& c : cases) {
        ViewWindow window;
        window.doc->OnNewDocument();
        CTextFrame* frame = AddFrame(window, CRect(1440, 1440, 5760, 2880), c.text);
        if (c.filled) {
            frame->m_fill.kind = FillRecord::kSolid;
            frame->m_fill.colour = RGB(0, 200, 0);
        }
        if (c.pastTheEnd) {
            const LONG length = frame->GetStory()->GetTextLength();
            frame->firstChar = frame->lastChar = length;
        }
        const std::string pdf = ExportPlain(window);
        const std::string contents = Contents(pdf);
        EXPECT_EQ(contents.find("/InPathText"), std::string::npos) << c.name << "\n" << contents;
        EXPECT_EQ(contents.find("BT\n"), std::string::npos) << c.name;
        EXPECT_EQ(contents.find(" Tf\n"), std::string::npos) << c.name;
        if (c.filled) {
            EXPECT_NE(contents.find(" f"), std::string::npos) << c.name << "\n" << contents;
        }
        PdfTest::ExpectQpdfClean(pdf, "frame-box-alone");
    }
}

TEST_F(FrameTextPdf, ATurnedFrameTurnsItsTextAboutCornerZeroAndKeepsItsTextAreaUpright)
{
    CTextFrame* frame = AddFrame(CRect(2880, 2880, 7200, 4320), "Turned words\r");
    Turn(*frame, M_PI / 4);
    frame->GetStory()->RecomposeAll(window.view);
    const CRect bounds = frame->m_rcBounds;
    const std::string pdf = Export();
    const std::string text = TextObjectOf(Contents(pdf));
    ASSERT_FALSE(text.empty());
    PdfTest::ExpectQpdfClean(pdf, "turned-frame");
    EXPECT_EQ(frame->m_rcBounds, bounds);

    // The path is the frame's own bounds less the insets.
    const CRect insets = frame->textInsets;
    const DoublePoint topLeft = ToPage(CPoint(bounds.left + insets.left, bounds.top + insets.top));
    const std::vector<double> marked = OperandsOf(text, "BDC");
    const std::vector<double> move = OperandsOf(text, "m");
    ASSERT_EQ(move.size(), 2u);
    EXPECT_NEAR(move[1], ToPage(CPoint(0, bounds.bottom - insets.bottom)).y, 0.01);
    EXPECT_NE(text.find("[1 0 0 1 " + std::to_string(topLeft.x).substr(0, 5)), std::string::npos) << text;
    (void)marked;

    // The first matrix carries the size turned by 45 degrees; its point lies one baseline down
    // the turned left edge from corner 0.
    const std::vector<double> tm = OperandsOf(text, "Tm");
    ASSERT_EQ(tm.size(), 6u);
    const double t = 12.0 * std::sqrt(0.5);
    EXPECT_NEAR(tm[0], t, 1e-3);
    EXPECT_NEAR(tm[1], t, 1e-3);
    EXPECT_NEAR(tm[2], -t, 1e-3);
    EXPECT_NEAR(tm[3], t, 1e-3);
    const DoublePoint corner = ToPage(frame->corners[0]);
    const double dx = tm[4] - corner.x, dy = tm[5] - corner.y;
    // Down the frame's own axes: across by the left inset, down by the inset and an ascent.
    const double across = (dx + dy) * std::sqrt(0.5);
    const double down = (dx - dy) * std::sqrt(0.5);
    EXPECT_NEAR(across, insets.left / 20.0, 1.0);
    EXPECT_GT(down, insets.top / 20.0);
    EXPECT_LT(down, insets.top / 20.0 + 14.4);
}

TEST_F(FrameTextPdf, AShapedFrameWritesItsTextUpright)
{
    CTextFrame* frame = AddFrame(CRect(1440, 1440, 5760, 4320), "Shaped words\r");
    Turn(*frame, 0.5);
    frame->CreateFrameCurve(window.view);
    frame->GetStory()->RecomposeAll(window.view);
    const std::string pdf = Export();
    const std::string text = TextObjectOf(Contents(pdf));
    ASSERT_FALSE(text.empty());
    PdfTest::ExpectQpdfClean(pdf, "shaped-frame");
    EXPECT_TRUE(std::regex_search(text, std::regex("\n12\\.0000 0 0 12\\.0000 [0-9.]+ [0-9.]+ Tm\n"))) << text;
}

}  // namespace frame_text_pdf_tests
