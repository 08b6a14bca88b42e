// Text frames in PDF export: the box and the text object's framing of one frame, upright, turned
// and shaped; a three-frame story that qpdf accepts, whose text, fonts and picture poppler gives
// back as the program shows them; and user text that cannot reach the content stream's syntax.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <clocale>
#include <cstring>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/TelvaApp.h"
#include "commands/TelvaView.h"
#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/TelvaDoc.h"
#include "tests/export/PdfTestSupport.h"
#include "tests/export/ThreeFrameStory.h"
#include "tests/model/ViewTestSupport.h"
#include "tests/text/compose/OneStoryFrame.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextFrame.h"

namespace frame_text_pdf_tests {

namespace {

using PdfTest::CountOf;
using PdfTest::Picture;

bool HasTool(const char* tool)
{
    std::string out;
    return PdfTest::Run(std::string("command -v ") + tool + " >/dev/null", out) == 0;
}

// The text poppler reads from the file in content-stream order, without its white space and
// without the lines that hold only a bullet.
std::string ExtractedText(const std::string& pdf, const std::string& name, const std::string& bullet)
{
    std::string out;
    if (PdfTest::Run("pdftotext -raw '" + PdfTest::WriteTemp(name + ".pdf", pdf) + "' -", out) != 0)
        return "(pdftotext failed) " + out;
    std::istringstream lines(out);
    std::string text;
    for (std::string line; std::getline(lines, line);) {
        line.erase(std::remove_if(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c) || c == '\f'; }),
                   line.end());
        if (line != bullet)
            text += line;
    }
    return text;
}

// The story's text as an export shows it: each page-number field as the page's number.
std::string ShownText(const CStory& story, const std::string& pageNumber)
{
    std::string shown;
    int at = 0;
    for (INT_PTR r = 0; r < story.runs.GetSize(); ++r) {
        const auto* run = static_cast<const CharFormat*>(story.runs[r]);
        const std::string part(static_cast<LPCSTR>(story.text) + at, static_cast<size_t>(run->length));
        shown += (run->effects & CharFormat::kPageNumberField) != 0 ? pageNumber : part;
        at += run->length;
    }
    return shown;
}

// How many fonts the story's runs are set in: each face in each of its styles.
size_t FaceStyleCount(const CStory& story)
{
    std::set<std::string> styles;
    for (INT_PTR r = 0; r < story.runs.GetSize(); ++r) {
        const auto* run = static_cast<const CharFormat*>(story.runs[r]);
        styles.insert(std::string(run->faceName) + "|" + std::to_string(run->effects & CharFormat::kBold) +
                      std::to_string(run->effects & CharFormat::kItalic));
    }
    return styles.size();
}

// pdffonts' listing as its font lines, and the embedding column of each ("yes" or "no"), found
// where the header names it since a font's type may be two words.
struct FontListing {
    explicit FontListing(const std::string& output)
    {
        std::istringstream in(output);
        std::string header, rule;
        std::getline(in, header);
        std::getline(in, rule);
        const size_t emb = header.find(" emb ") + 1;
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) {
                names.insert(line.substr(0, line.find(' ')));
                embedded.push_back(line.size() > emb + 3 ? line.substr(emb, 3) : "");
            }
    }
    std::set<std::string> names;
    std::vector<std::string> embedded;
};

std::string WithoutSpaces(std::string text)
{
    text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }), text.end());
    return text;
}

// The rows of the picture's inked bands, each band's first and last row.
std::vector<std::pair<int, int>> InkedBands(const Picture& p, const CRect& area)
{
    std::vector<std::pair<int, int>> bands;
    for (int y = area.top; y < area.bottom && y < p.height; ++y) {
        bool inked = false;
        for (int x = area.left; x < area.right && x < p.width && !inked; ++x)
            inked = PdfTest::IsInked(p.At(x, y));
        if (!inked)
            continue;
        if (!bands.empty() && bands.back().second == y - 1)
            bands.back().second = y;
        else
            bands.push_back({y, y});
    }
    return bands;
}

int InkIn(const Picture& p, int x0, int y0, int x1, int y1)
{
    int count = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, p.height); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, p.width); ++x)
            count += PdfTest::IsInked(p.At(x, y)) ? 1 : 0;
    return count;
}

// The share of a's inked pixels with no inked pixel of b within the reach.
double UnmatchedInk(const Picture& a, const Picture& b, int reach)
{
    size_t inked = 0, unmatched = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            if (!PdfTest::IsInked(a.At(x, y)))
                continue;
            ++inked;
            unmatched += InkIn(b, x - reach, y - reach, x + reach + 1, y + reach + 1) == 0 ? 1 : 0;
        }
    return inked ? static_cast<double>(unmatched) / inked : 0.0;
}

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

// A frame of its own story holding the text, composed as the view shows it; rect is relative to
// the page. Without text the frame has no story.
CTextFrame* AddFrame(ViewWindow& window, const CRect& rect, const std::string& text)
{
    CTelvaDoc& doc = *window.doc;
    const CRect placed = rect + doc.GetCurrentPageFrame().TopLeft();
    if (text.empty()) {
        auto* frame = new CTextFrame(placed);
        frame->m_fill.kind = FillRecord::kNone;
        frame->m_outline.style = CTextFrame::kNoOutlineStyle;
        doc.Add(frame);
        return frame;
    }
    CTextFrame* frame = AddOneStoryFrame(doc, placed, text);
    frame->GetStory()->RecomposeAll(window.view);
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

    // A user's locale with a decimal comma changes no number of the file.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.utf8") != nullptr) {
        const std::string german = Export();
        std::setlocale(LC_NUMERIC, saved.c_str());
        EXPECT_EQ(german, pdf);
    }
}

TEST_F(FrameTextPdf, EachParagraphIsAMarkedSequenceAndRecordChangesWriteTheirFormat)
{
    CTextFrame* frame = AddFrame(CRect(1440, 1440, 7200, 4320), "First\rSecond\r\rThird\r");
    CStory& story = *frame->GetStory();
    // Two records of two paragraphs each, both with a right tab stop; the second centred.
    story.paragraphs.RemoveAll();
    for (WORD alignment : {1, 2}) {
        auto* para = new ParaFormat;
        para->alignment = alignment;
        para->paragraphCount = 2;
        para->tabCount = 1;
        para->tabStops[0] = 2880;
        para->tabKinds[0] = 2;
        story.paragraphs.Add(para);
    }
    story.RecomposeAll(window.view);
    const std::string pdf = Export();
    const std::string text = TextObjectOf(Contents(pdf));
    ASSERT_FALSE(text.empty());
    PdfTest::ExpectQpdfClean(pdf, "paragraphs");

    EXPECT_EQ(CountOf(text, "/Pgf BMC\n"), 4) << text;
    EXPECT_EQ(CountOf(text, "BT\n"), 4);
    EXPECT_EQ(CountOf(text, "ET\n"), 4);
    EXPECT_EQ(CountOf(text, "EMC\n"), 5);
    // The frame's start and the paragraph after "First" in the first record's format, the record
    // change in the second's; the break after the empty paragraph writes no dictionaries.
    EXPECT_EQ(CountOf(text, "/PgfFormat"), 3);
    EXPECT_EQ(CountOf(text, "/Alignment 1 >>"), 2);
    EXPECT_EQ(CountOf(text, "/Alignment 2 >>"), 1);
    EXPECT_EQ(CountOf(text, "0 i\n"), 2);
    // The stop is written with a blank after its bracket at the frame's start only.
    EXPECT_EQ(CountOf(text, "[ /Right 36 144.0000 ]"), 1) << text;
    EXPECT_EQ(CountOf(text, "[/Right 36 144.0000 ]"), 2);
    EXPECT_LT(text.find("[ /Right"), text.find("[/Right"));
    // The story itself is as it was: the export extends no record.
    EXPECT_EQ(static_cast<ParaFormat*>(story.paragraphs[1])->paragraphCount, 2);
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
    char marked[128];
    std::snprintf(marked, sizeof marked, "/InPathText << /Matrix [1 0 0 1 %.4f %.4f]", topLeft.x, topLeft.y);
    EXPECT_EQ(text.rfind(marked, 0), 0u) << text;
    const std::vector<double> move = OperandsOf(text, "m");
    ASSERT_EQ(move.size(), 2u);
    EXPECT_NEAR(move[1], ToPage(CPoint(0, bounds.bottom - insets.bottom)).y, 0.01);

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

    // Poppler draws the words turned where the program's own PNG export has them.
    if (!HasTool("pdftoppm"))
        GTEST_SKIP() << "pdftoppm is missing";
    CTelvaApp telva;
    constexpr int kDpi = 144;
    const Picture own = RenderTest::ExportedPng(window.view, window.doc->GetCurrentPageFrame(), kDpi, "turned-own");
    ASSERT_GT(own.width, 0);
    const Picture poppler = PdfTest::RenderWithPoppler(pdf, "turned-frame", own.width, own.height);
    ASSERT_EQ(poppler.width, own.width);
    EXPECT_GT(PdfTest::InkedShare(own), 0.0002);
    EXPECT_LT(UnmatchedInk(own, poppler, 2), 0.05);
    EXPECT_LT(UnmatchedInk(poppler, own, 2), 0.05);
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

// The three-frame story on a new document's page, composed in a real view.
class FrameTextPdfStory : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.Resize(600, 400);
        window.doc->OnNewDocument();
        ASSERT_TRUE(story.Make(*window.doc, *window.view));
    }

    ViewWindow window;
    // The program's fill renderers and fonts, made after the window's application.
    CTelvaApp telva;
    ThreeFrameStory story;
};

TEST_F(FrameTextPdfStory, AThreeFrameStoryComesBackFromTheFileAsTheProgramShowsIt)
{
    CTelvaDoc& doc = *window.doc;
    const CStory& text = *story.Story();
    ASSERT_TRUE(story.frames[2]->lastChar > story.frames[2]->firstChar &&
                story.frames[2]->lastChar == text.GetTextLength() - 1)
        << "the text runs on into the third frame and ends there";

    const std::string pdf = PdfTest::Export(doc, window.view, PdfTest::PlainSettings());
    if (!HasTool("qpdf") || !HasTool("pdftotext") || !HasTool("pdffonts") || !HasTool("pdftoppm"))
        GTEST_SKIP() << "qpdf or poppler's tools are missing";
    PdfTest::ExpectQpdfClean(pdf, "three-frames");
    const std::string contents = Contents(pdf);
    EXPECT_EQ(CountOf(contents, "/InPathText"), 3);
    EXPECT_EQ(CountOf(contents, "BT\n"), CountOf(contents, "ET\n"));
    EXPECT_EQ(CountOf(contents, "BDC\n") + CountOf(contents, "BMC\n"), CountOf(contents, "EMC\n"));

    // The text in reading order, the page-number field showing the page's number.
    const std::string expected = WithoutSpaces(ShownText(text, "1"));
    EXPECT_EQ(ExtractedText(pdf, "three-frames", "o"), expected);

    // Every face of the story is named, each once.
    std::string fonts;
    ASSERT_EQ(PdfTest::Run("pdffonts '" + PdfTest::WriteTemp("three-frames.pdf", pdf) + "'", fonts), 0) << fonts;
    const size_t styles = FaceStyleCount(text);
    EXPECT_GE(styles, 3u);
    const FontListing named(fonts);
    EXPECT_EQ(named.embedded.size(), styles) << fonts;
    EXPECT_EQ(named.names.size(), styles) << fonts;

    // With embedding asked for, the text reads the same and the faces are the same; when the
    // writer gives the faces their font programs, each is embedded.
    PdfExportSettings embedding = PdfTest::PlainSettings();
    embedding.embedAllFonts = 1;
    const std::string embedded = PdfTest::Export(doc, window.view, embedding);
    PdfTest::ExpectQpdfClean(embedded, "three-frames-embedded");
    EXPECT_EQ(ExtractedText(embedded, "three-frames-embedded", "o"), expected);
    std::string embeddedFonts;
    ASSERT_EQ(PdfTest::Run("pdffonts '" + PdfTest::WriteTemp("three-frames-embedded.pdf", embedded) + "'", embeddedFonts),
              0);
    const FontListing listed(embeddedFonts);
    EXPECT_EQ(listed.embedded.size(), styles) << embeddedFonts;
    if (embedded.find("/FontFile") != std::string::npos) {
        for (const std::string& flag : listed.embedded)
            EXPECT_EQ(flag, "yes") << embeddedFonts;
    }

    // Poppler's page against the program's own PNG export, at 2 pixels a point: every line of
    // ink is where the program put it, with a little anti-aliasing of difference.
    constexpr int kDpi = 144;
    const CRect page = doc.GetCurrentPageFrame();
    const Picture own = RenderTest::ExportedPng(window.view, page, kDpi, "three-frames-own");
    ASSERT_GT(own.width, 0);
    const Picture poppler = PdfTest::RenderWithPoppler(pdf, "three-frames", own.width, own.height);
    ASSERT_EQ(poppler.width, own.width);
    ASSERT_EQ(poppler.height, own.height);
    RenderTest::DumpIfAsked(own, "three-frames-own");
    RenderTest::DumpIfAsked(poppler, "three-frames-poppler");
    for (int i = 0; i < 3; ++i) {
        const CRect r = ThreeFrameStory::FramePlace(i);
        const CRect area(r.left * kDpi / 1440, r.top * kDpi / 1440, r.right * kDpi / 1440, r.bottom * kDpi / 1440);
        const auto ownBands = InkedBands(own, area);
        const auto popplerBands = InkedBands(poppler, area);
        EXPECT_GE(ownBands.size(), 4u) << "frame " << i;
        for (const auto& band : ownBands) {
            const int mine = InkIn(own, area.left, band.first, area.right, band.second + 1);
            const int theirs = InkIn(poppler, area.left, band.first - 2, area.right, band.second + 3);
            EXPECT_GT(theirs, mine / 2) << "frame " << i << ", rows " << band.first << "-" << band.second;
        }
        for (const auto& band : popplerBands) {
            const int theirs = InkIn(poppler, area.left, band.first, area.right, band.second + 1);
            const int mine = InkIn(own, area.left, band.first - 2, area.right, band.second + 3);
            EXPECT_GT(mine, theirs / 2) << "frame " << i << ", poppler's rows " << band.first << "-" << band.second;
        }
    }
    EXPECT_LT(UnmatchedInk(own, poppler, 2), 0.05);
    EXPECT_LT(UnmatchedInk(poppler, own, 2), 0.05);
}

TEST(FrameTextPdfInjection, UserTextCannotChangeTheContentStream)
{
    ViewWindow window;
    CTelvaDoc& doc = *window.doc;
    doc.OnNewDocument();
    const std::string text = "a\\) Tj (b) Tj [(c)] TJ \\\r";
    AddFrame(window, CRect(1440, 1440, 9000, 2880), text);
    const std::string pdf = ExportPlain(window);
    if (!HasTool("qpdf") || !HasTool("pdftotext"))
        GTEST_SKIP() << "qpdf or pdftotext is missing";
    PdfTest::ExpectQpdfClean(pdf, "injected");
    EXPECT_EQ(ExtractedText(pdf, "injected", ""), WithoutSpaces(text));
    // The frame's own operators are the only ones: no array shows text.
    EXPECT_FALSE(std::regex_search(Contents(pdf), std::regex("(^|\n)\\[[^\n]*TJ\n"))) << Contents(pdf);
}

// Where each line of the chain begins, frame after frame.
std::vector<int> LineStarts(const ThreeFrameStory& story)
{
    std::vector<int> starts;
    for (CTextFrame* frame : story.frames) {
        for (int i = 0; i < frame->layout.GetLineCount(); ++i)
            starts.push_back(frame->GetLineStart(i));
        starts.push_back(-1);
    }
    return starts;
}

TEST_F(FrameTextPdfStory, APictureExportBreaksTheLinesWhereTheScreenDoes)
{
    const std::vector<int> shown = LineStarts(story);
    for (int dpi : {72, 144, 300}) {
        ASSERT_GT(RenderTest::ExportedPng(window.view, window.doc->GetCurrentPageFrame(), dpi, "line-breaks").width, 0);
        EXPECT_EQ(LineStarts(story), shown) << dpi << " dpi";
    }
}

}  // namespace frame_text_pdf_tests
