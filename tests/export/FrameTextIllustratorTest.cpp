// Text frames in Illustrator and EPS files: one text object per story on a page with each
// frame's text path in chain order, the turned and shaped text paths, boxes of frames without
// text, the text as curves, the text no frame has room for, and the pages Ghostscript makes of
// the files beside the program's own picture of the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "commands/TelvaView.h"
#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/GroupObj.h"
#include "model/TelvaDoc.h"
#include "shapes/DrawRectCurve.h"
#include "tests/export/IllustratorTextSupport.h"
#include "tests/export/ThreeFrameStory.h"
#include "tests/model/ViewTestSupport.h"
#include "text/compose/FrameCurve.h"
#include "text/frame/Story.h"
#include "text/frame/TextFrame.h"

namespace frame_text_illustrator_tests {

using namespace IllustratorTextTest;
using RenderTest::Picture;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Counts matches that do not overlap. `what` must not be empty, because the search moves on by its
// length.
int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// The format has to take exactly two doubles. Anything beyond 127 characters would be cut off.
std::string Format(const char* format, double a, double b)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

// Splits at line feeds and drops them. Empty lines are kept, but text behind the last line feed is
// not returned.
std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The bytes of a PostScript string literal "(...)": escaped characters, octal codes and the
// named control characters.
std::string UnescapeLiteral(const std::string& literal)
{
    std::string out;
    // Starts behind the opening parenthesis and stops before the closing one, so the argument must
    // be the literal alone, without an operator after it.
    for (size_t i = 1; i + 1 < literal.size(); ++i) {
        if (literal[i] != '\\') {
            out += literal[i];
            continue;
        }
        const char next = literal[++i];
        if (next >= '0' && next <= '7') {
            int code = 0;
            // Takes up to three octal digits. For \101 the code is 1 * 64 + 0 * 8 + 1 = 65, the
            // letter A.
            for (int k = 0; k < 3 && i < literal.size() - 1 && literal[i] >= '0' && literal[i] <= '7'; ++k, ++i)
                code = code * 8 + (literal[i] - '0');
            // The digit loop has already moved on to the character after the code; stepping back
            // lets the outer loop's own increment land on it.
            --i;
            out += static_cast<char>(code);
        } else {
            // An escaped parenthesis or backslash stands for itself.
            out += next == 'r' ? '\r' : next == 'n' ? '\n' : next == 't' ? '\t' : next;
        }
    }
    return out;
}

// Each test starts with a new document in a view. NewFrame, SetText and FrameWithText build frames
// at places counted from the page's corner, BodyOf exports the document as it stands, and
// PagePoint predicts how a coordinate will read in the output. Where a test exports several
// arrangements, it removes each frame before the next one, since an export covers whatever is
// still in the document.
class FrameTextIllustrator : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.doc->OnNewDocument();
        // Read only after the new document exists. It is added to every place on the way in and
        // taken off again in PagePoint.
        origin = window.doc->GetCurrentPageFrame().TopLeft();
    }

    // A frame at the place (from the page's top-left corner) with neither fill nor outline.
    CTextFrame* NewFrame(const CRect& place)
    {
        auto* frame = new CTextFrame(place + origin);
        frame->m_fill.kind = FillRecord::kNone;
        frame->m_outline.style = CTextFrame::kNoOutlineStyle;
        return frame;
    }
    // The frame's story holds the text in one 12-point run, one left record per paragraph.
    void SetText(CTextFrame* frame, const std::string& text)
    {
        CStory& story = *frame->GetStory();
        story.Clear();
        story.text = text.c_str();
        auto* run = new CharFormat;
        // The single run spans the whole text, including the carriage returns.
        run->length = static_cast<LONG>(text.size());
        run->size = -240;
        run->leading = 288;
        std::strcpy(run->faceName, ThreeFrameStory::kFace);
        story.runs.Add(run);
        auto* para = new ParaFormat;
        // A carriage return ends each paragraph, so a text passed in here should end with one for
        // the count to cover its last paragraph.
        para->paragraphCount = static_cast<LONG>(std::count(text.begin(), text.end(), '\r'));
        para->alignment = 1;
        story.paragraphs.Add(para);
        CTextFrame::FitCharArrays(story);
        story.RecomposeAll(window.view);
    }
    // The frame goes into the document before its story is created, and the text is set only once
    // there is a story to hold it.
    CTextFrame* FrameWithText(const CRect& place, const std::string& text)
    {
        CTextFrame* frame = NewFrame(place);
        window.doc->Add(frame);
        // EXPECT and not ASSERT, because a gtest assertion that returns early cannot be used in a
        // function with a return value.
        EXPECT_TRUE(frame->CreateStory(window.view));
        SetText(frame, text);
        return frame;
    }
    std::string BodyOf(Kind kind, bool curves = false) { return Body(Export(*window.doc, window.view, kind, curves)); }
    // A page point of a document point, as the writers convert it.
    std::string PagePoint(const char* format, double x, double y)
    {
        // Twips become points by dividing by 20, and y is measured from the page's bottom edge
        // instead of its top.
        const CSize page = window.doc->GetPageSize();
        return Format(format, (x - origin.x) / 20.0, (page.cy - (y - origin.y)) / 20.0);
    }

    ViewWindow window;
    CPoint origin;
};

}  // namespace

TEST_F(FrameTextIllustrator, TheFramesOfAStoryShareOneTextObjectWhereTheFirstOfThemStands)
{
    // Stacked second frame, a rectangle, first frame: the text object stands where the second
    // frame stands, and holds the first frame's text path before the second's.
    CTextFrame* first = NewFrame(CRect(1440, 1440, 5760, 1440 + 144 + 400));
    CTextFrame* second = NewFrame(CRect(1440, 4320, 5760, 5040));
    // The solid colours act as markers: yellow and blue each give a distinct fill line that can be
    // searched for in the output.
    second->m_fill.kind = FillRecord::kSolid;
    second->m_fill.colour = RGB(255, 255, 0);
    auto* rect = new CDrawRectCurve(CRect(7200, 7200, 8640, 8640) + origin);
    rect->m_fill.kind = FillRecord::kSolid;
    rect->m_fill.colour = RGB(0, 0, 255);
    // Objects added later stand higher, so this order gives the stacking described above.
    window.doc->Add(second);
    window.doc->Add(rect);
    window.doc->Add(first);
    ASSERT_TRUE(first->CreateStory(window.view));
    // Attaching makes the second frame continue the story of the first; it must happen before the
    // text is set, so that composing fills both.
    first->AttachFrame(second, window.view);
    SetText(first, "one line for the first frame\rand one for the second frame\r");
    // Makes sure that text really reached the second frame. Otherwise the two text paths expected
    // below would not be a fair demand.
    ASSERT_GT(second->firstChar, 0);

    for (Kind kind : {Kind::kIllustrator, Kind::kEps}) {
        const std::string body = BodyOf(kind);
        const size_t open = body.find("0 A\n1 To\n");
        const size_t close = body.find("TO\n", open);
        ASSERT_NE(open, std::string::npos) << body;
        ASSERT_NE(close, std::string::npos);
        EXPECT_EQ(Count(body, "1 To\n"), 1);
        // The yellow box of the second frame comes before the text object, the rectangle after.
        const size_t yellow = body.find("0.0000 0.0000 1.0000 0.0000 k\n");
        const size_t blue = body.find("1.0000 1.0000 0.0000 0.0000 k\n");
        EXPECT_LT(yellow, open);
        EXPECT_GT(blue, close);
        const std::string text = body.substr(open, close - open);
        EXPECT_EQ(Count(text, " Tp\n"), 2);
        // The path starts at the inset corner, 72 twips in from the frame on both axes, so 1440 is
        // looked for as 1512, or 75.6 points from the left.
        const size_t firstPath = text.find(PagePoint("%-.4f %-.4f 0 Tp\n", 1440 + 72 + origin.x, 1440 + 72 + origin.y));
        const size_t secondPath = text.find(PagePoint("%-.4f %-.4f 0 Tp\n", 1440 + 72 + origin.x, 4320 + 72 + origin.y));
        ASSERT_NE(firstPath, std::string::npos) << text;
        ASSERT_NE(secondPath, std::string::npos) << text;
        EXPECT_LT(firstPath, secondPath);
        // Each frame writes the whole attribute block of its first line once, with the run's font.
        EXPECT_EQ(Count(text, "0 Tr\n0 O\n"), 2);
        EXPECT_EQ(Count(text, "0 0 2 2 3 Th\n"), 2);
        EXPECT_NE(text.find("/_NimbusSans-Regular 12.0000 12.0000 "), std::string::npos);
    }
}

// Checks the matrix on the Tp line and then the outline that follows it, for an upright frame and
// for a turn in either direction.
TEST_F(FrameTextIllustrator, TheTextPathIsTheInsetRectangleTurnedWithTheFrame)
{
    const CRect place(2880, 2880, 8640, 5760);
    for (double degrees : {0.0, 30.0, -45.0}) {
        CTextFrame* frame = FrameWithText(place, "turned text\r");
        const double a = degrees * kPi / 180.0;
        const CPoint centre = (place + origin).CenterPoint();
        // Turned counter-clockwise on the page: y grows downward in the document.
        auto turn = [&](double dx, double dy) {
            // The cast truncates the offsets to whole twips, which is why the comparisons below
            // need some tolerance.
            return CPoint(centre.x + static_cast<int>(dx * std::cos(a) + dy * std::sin(a)),
                          centre.y + static_cast<int>(-dx * std::sin(a) + dy * std::cos(a)));
        };
        const double w = place.Width() / 2.0, h = place.Height() / 2.0;
        // Clockwise on the page from the top-left corner, the order in which the frame keeps its
        // corners.
        const double corner[4][2] = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
        for (int i = 0; i < 4; ++i)
            frame->corners[i] = turn(corner[i][0], corner[i][1]);
        // The corners were set directly, so the bounds have to be worked out anew before the story
        // is composed in the turned frame.
        frame->RecalcBounds();
        frame->GetStory()->RecomposeAll(window.view);

        const std::string body = BodyOf(Kind::kIllustrator);
        const size_t tp = body.find(" 0 Tp\n");
        ASSERT_NE(tp, std::string::npos) << degrees << "\n" << body;
        // Steps back to the start of the line that holds the operator. If it is the very first
        // line, rfind returns npos and adding 1 gives 0, which is still right.
        const size_t lineStart = body.rfind('\n', tp) + 1;
        double m[6] = {};
        ASSERT_EQ(std::sscanf(body.c_str() + lineStart, "%lf %lf %lf %lf %lf %lf", &m[0], &m[1], &m[2], &m[3], &m[4],
                              &m[5]),
                  6);
        // The origin is the inset top-left corner, turned; a twip of rounding either way.
        const CPoint inset = turn(-w + 72, -h + 72);
        const CSize page = window.doc->GetPageSize();
        // The signs are those of a counter-clockwise turn with y upward: cosine, sine, minus sine,
        // cosine. The last two values are the origin in points.
        const double expected[6] = {std::cos(a), std::sin(a), -std::sin(a), std::cos(a), (inset.x - origin.x) / 20.0,
                                    (page.cy - (inset.y - origin.y)) / 20.0};
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(m[i], expected[i], i < 4 ? 0.001 : 0.1) << degrees << " value " << i;
        // Five points: the four inset corners and the first again, then no paint.
        const size_t path = body.find(" m\n", tp);
        const size_t end = body.find("n\nTP\n", tp);
        ASSERT_LT(path, end);
        const size_t start = body.rfind('\n', path) + 1;
        const std::string points = body.substr(start, end - start);
        EXPECT_EQ(Count(points, " L\n"), 4) << points;
        // The coordinates are compared as text: the last place where the first point occurs has to
        // be the final line of the path, so the outline ends exactly where it began.
        const std::string firstPoint = points.substr(0, points.find(" m\n"));
        EXPECT_EQ(points.substr(points.rfind(firstPoint)), firstPoint + " L\n") << points;
        // Taken out of the document before it is deleted, so the next angle is exported alone and
        // no pointer to the old frame stays behind.
        window.doc->Remove(frame);
        delete frame;
    }
}

TEST_F(FrameTextIllustrator, AShapedFrameWritesItsShapeAsTheTextPathUpright)
{
    CTextFrame* frame = FrameWithText(CRect(1440, 1440, 7200, 4320), "shaped text flows inside\r");
    // The curve is made from the frame as it is, an upright rectangle. The story is composed again
    // afterwards because the text now follows the shape.
    frame->CreateFrameCurve(window.view);
    ASSERT_NE(frame->frameShape, nullptr);
    frame->GetStory()->RecomposeAll(window.view);
    const std::string body = BodyOf(Kind::kEps);
    // The matrix is written as plain integers here, and the origin is still the inset corner
    // although the path itself follows the frame's edge.
    const std::string tp = "1 0 0 1 " + PagePoint("%-.4f %-.4f 0 Tp\n", origin.x + 1440 + 72, origin.y + 1440 + 72);
    const size_t at = body.find(tp);
    ASSERT_NE(at, std::string::npos) << body;
    const std::string path = body.substr(at, body.find("TP\n", at) - at);
    // The shape's own outline, which runs along the frame's edge, not inside the insets.
    EXPECT_NE(path.find(PagePoint("%-.4f %-.4f m\n", origin.x + 1440, origin.y + 1440)), std::string::npos) << path;
    EXPECT_NE(body.find("/_NimbusSans-Regular 12.0000"), std::string::npos);
}

TEST_F(FrameTextIllustrator, AFrameWithoutTextWritesOnlyTheBoxItHas)
{
    struct Case {
        const char* name;
        LONG fill;
        bool curves;
        bool box;
    };
    // The same frame with and without a fill: with nothing to paint the body has to be empty, and
    // with a fill it holds the red exactly once, whether text is written as text or as curves.
    const Case cases[] = {
        {"no fill, no outline", FillRecord::kNone, false, false},
        {"filled", FillRecord::kSolid, false, true},
        {"filled, as curves", FillRecord::kSolid, true, true},
    };
    for (const Case& c : cases) {
        CTextFrame* frame = NewFrame(CRect(1440, 1440, 4320, 2880));
        frame->m_fill.kind = c.fill;
        frame->m_fill.colour = RGB(255, 0, 0);
        window.doc->Add(frame);
        const std::string body = BodyOf(Kind::kIllustrator, c.curves);
        EXPECT_EQ(body.find("Tp\n"), std::string::npos) << c.name;
        EXPECT_EQ(Count(body, "0.0000 1.0000 1.0000 0.0000 k\n"), c.box ? 1 : 0) << c.name << "\n" << body;
        EXPECT_EQ(body.empty(), !c.box) << c.name;
        window.doc->Remove(frame);
        delete frame;
    }
    // As curves, a frame whose story shows nothing in it is its group and its box alone.
    CTextFrame* first = FrameWithText(CRect(1440, 1440, 5760, 2880), "short\r");
    CTextFrame* empty = NewFrame(CRect(1440, 4320, 5760, 5760));
    empty->m_fill.kind = FillRecord::kSolid;
    empty->m_fill.colour = RGB(0, 255, 0);
    window.doc->Add(empty);
    first->AttachFrame(empty, window.view);
    first->GetStory()->RecomposeAll(window.view);
    // The short text has to fit into the first frame entirely, or the second would have glyphs to
    // write.
    ASSERT_TRUE(empty->ShowsNoText());
    // The first frame is taken out for the export only, so that the body holds nothing but the
    // empty one. It is put back directly after.
    window.doc->Remove(first);
    const std::string body = BodyOf(Kind::kEps, true);
    window.doc->Add(first);
    // Also guards the next check: a body with these two characters is long enough for size() - 2
    // not to wrap around.
    ASSERT_EQ(body.substr(0, 2), "u\n") << body;
    EXPECT_EQ(body.substr(body.size() - 2), "U\n");
    EXPECT_NE(body.find("1.0000 0.0000 1.0000 0.0000 k\n"), std::string::npos);
    EXPECT_EQ(body.find("Tf\n"), std::string::npos);
}

// The pieces are measured in characters of the story, not in bytes written: 81 + 81 + 38 = 200.
// Escapes make the lines in the file longer, which is why each literal is decoded before it is
// measured.
TEST_F(FrameTextIllustrator, TextNoFrameHasRoomForIsKeptInStringsOfEightyOneCharacters)
{
    // Room for one line: the rest of the story, 200 characters with parentheses among them,
    // follows the chain's last frame as overflow strings.
    std::string rest;
    // Builds 199 characters, with the carriage return below as the 200th. Every tenth one is an
    // opening and every tenth a closing parenthesis, so that pieces contain escapes.
    for (int i = 0; rest.size() < 199; ++i)
        rest += (i % 10 == 3) ? '(' : (i % 10 == 7 ? ')' : static_cast<char>('a' + i % 26));
    rest += '\r';
    ASSERT_EQ(rest.size(), 200u);
    CTextFrame* frame = FrameWithText(CRect(1440, 1440, 7200, 1440 + 144 + 400), "Fits\r" + rest);
    // "Fits" and its carriage return are characters 0 to 4, so the overflow has to begin precisely
    // with the rest.
    ASSERT_EQ(frame->lastChar, 4);
    const std::string body = BodyOf(Kind::kIllustrator);
    EXPECT_EQ(Count(body, " TX\n"), 3) << body;
    std::string kept;
    std::vector<size_t> lengths;
    for (const std::string& line : LinesOf(body)) {
        // The shortest line of interest is "() TX", five characters. Testing the length first also
        // keeps size() - 3 from wrapping on very short lines.
        if (line.size() < 5 || line.compare(line.size() - 3, 3, " TX") != 0)
            continue;
        const std::string chunk = UnescapeLiteral(line.substr(0, line.size() - 3));
        lengths.push_back(chunk.size());
        kept += chunk;
    }
    EXPECT_EQ(lengths, (std::vector<size_t>{81, 81, 38}));
    // Joined together, the pieces give back the rest with nothing lost or doubled at the seams.
    EXPECT_EQ(kept, rest);
}

// The square is added after the frame and so stands above it. With wrap mode 0 it simply follows
// the text object. With mode 1 text object and square are enclosed together between *w and *W.
TEST_F(FrameTextIllustrator, ObjectsAboveTheTextThatItFlowsAroundAreGroupedWithIt)
{
    for (WORD wrapMode : {0, 1}) {
        CTextFrame* frame = FrameWithText(CRect(1440, 1440, 7200, 4320), "text that flows round a square\r");
        auto* square = new CDrawRectCurve(CRect(2880, 1440, 4320, 2880) + origin);
        square->m_fill.kind = FillRecord::kSolid;
        square->m_fill.colour = RGB(0, 0, 255);
        square->m_nWrapMode = wrapMode;
        window.doc->Add(square);
        // The square arrived after the text was composed, so the lines have to be laid out again
        // to flow around it.
        frame->GetStory()->RecomposeAll(window.view);
        const std::string body = BodyOf(Kind::kIllustrator);
        const size_t close = body.find("TO\n");
        const size_t blue = body.find("1.0000 1.0000 0.0000 0.0000 k\n");
        ASSERT_NE(close, std::string::npos);
        EXPECT_GT(blue, close) << wrapMode;
        // Exactly one fill: a square written within the group must not come a second time in its
        // own place.
        EXPECT_EQ(Count(body, "1.0000 1.0000 0.0000 0.0000 k\n"), 1) << wrapMode;
        if (wrapMode != 0) {
            EXPECT_LT(body.find("*w\n"), body.find("0 A\n1 To\n")) << body;
            EXPECT_GT(body.find("*W\n"), blue) << body;
        } else {
            EXPECT_EQ(body.find("*w\n"), std::string::npos) << body;
        }
        window.doc->Remove(square);
        window.doc->Remove(frame);
        delete square;
        delete frame;
    }
}

// Each shape is drawn once by the program and compared with four exports, Illustrator and EPS,
// each as text and as curves.
TEST_F(FrameTextIllustrator, TurnedAndShapedFramesLandInGhostscriptWhereTheProgramDrawsThem)
{
    if (!HasGhostscript())
        GTEST_SKIP() << "Ghostscript is not installed";
    // The resolution the program measures text at while it exports.
    constexpr int dpi = 300;
    const std::string text =
        "Words of a frame that is turned or shaped, set in two paragraphs of plain text.\r"
        "The second paragraph runs on over a few lines so that every line of it shows.\r";
    struct Case {
        const char* name;
        std::function<void(CTextFrame&)> shape;
    };
    const Case cases[] = {
        {"turned",
         [](CTextFrame& frame) {
             // A sixth of a turn counter-clockwise about the frame's centre.
             const double a = kPi / 6;
             // The frame is still upright when this runs, so the centre of its bounds is the
             // centre of the frame.
             const CPoint c = frame.m_rcBounds.CenterPoint();
             for (CPoint& p : frame.corners) {
                 // Both offsets are taken before the corner is overwritten, since each new
                 // coordinate depends on both old ones.
                 const double dx = p.x - c.x, dy = p.y - c.y;
                 p = CPoint(c.x + static_cast<int>(dx * std::cos(a) + dy * std::sin(a)),
                            c.y + static_cast<int>(-dx * std::sin(a) + dy * std::cos(a)));
             }
             frame.RecalcBounds();
         }},
        {"shaped",
         [this](CTextFrame& frame) {
             // A house: a pointed top over a rectangle, which narrows the first lines.
             const CRect r = frame.m_rcBounds;
             // Five corners clockwise from the left eave: the roof takes up the top 1440 twips,
             // with its peak in the middle.
             const POINT points[5] = {{r.left, r.top + 1440}, {r.CenterPoint().x, r.top},
                                      {r.right, r.top + 1440}, {r.right, r.bottom}, {r.left, r.bottom}};
             frame.SetFrameShape(new CFrameCurve(points, 5));
             (void)this;
         }},
    };
    for (const Case& c : cases) {
        CTextFrame* frame = FrameWithText(CRect(2880, 2880, 8640, 7200), text);
        c.shape(*frame);
        frame->GetStory()->RecomposeAll(window.view);
        const Picture view = RenderPage(*window.doc, window.view, dpi);
        // A nearly blank picture could agree with a blank export, so the program's own page must
        // show ink first.
        ASSERT_GT(RenderTest::InkedShare(view), 0.002) << c.name;
        for (Kind kind : {Kind::kIllustrator, Kind::kEps})
            for (bool curves : {false, true}) {
                const std::string name = std::string(c.name) + (curves ? "-curves" : "") +
                                         (kind == Kind::kEps ? ".eps" : ".ai");
                const std::string file = Export(*window.doc, window.view, kind, curves);
                // Glyph outlines carry no text operator.
                if (curves) {
                    EXPECT_EQ(Body(file).find(" Td\n"), std::string::npos) << name;
                }
                // As in the story's own test.
                IllustratorTextTest::ExpectGhostscriptShowsView(view, file, name, dpi, curves);
            }
        RenderTest::DumpIfAsked(view, std::string(c.name) + "-view");
        window.doc->Remove(frame);
        delete frame;
    }
}

// The text "2 and 2" begins and ends with a raised or lowered digit. The first run goes through
// the frame's opening attribute block, the last through the ordinary change of run, and both ways
// have to give the same size line and the same rise.
TEST_F(FrameTextIllustrator, AScriptFirstRunIsSizedAndRaisedAsTheSameRunLaterInTheText)
{
    for (DWORD script : {CharFormat::kSuperscript, CharFormat::kSubscript}) {
        CTextFrame* frame = FrameWithText(CRect(1440, 1440, 7200, 4320), "2 and 2\r");
        CStory& story = *frame->GetStory();
        CharFormat& whole = *static_cast<CharFormat*>(story.runs[0]);
        // Both copies are made while the run is still plain; taken after the changes below they
        // would inherit the length of 1 and the script effect.
        CharFormat* plain = new CharFormat(whole);
        CharFormat* last = new CharFormat(whole);
        whole.length = 1;
        whole.effects = script;
        // The lengths have to add up to the text: 1 for the digit, 5 for " and " with its spaces,
        // 2 for the last digit and the carriage return, 8 in all.
        plain->length = 5;
        last->length = 2;
        last->effects = script;
        story.runs.Add(plain);
        story.runs.Add(last);
        story.RecomposeAll(window.view);
        const std::vector<std::string> lines = LinesOf(BodyOf(Kind::kIllustrator));
        std::vector<std::string> sizes, rises;
        for (const std::string& line : lines) {
            // The font name with its slash and the space after it is 21 characters, so what is
            // kept starts at the size.
            if (line.compare(0, 21, "/_NimbusSans-Regular ") == 0)
                sizes.push_back(line.substr(21));
            if (line.size() > 3 && line.compare(line.size() - 3, 3, " Ts") == 0)
                rises.push_back(line);
        }
        // The frame's block, the line writer's first run, the plain run, the last run.
        ASSERT_EQ(sizes.size(), 4u) << script;
        ASSERT_EQ(rises.size(), 4u) << script;
        // Size, size and descent: half the run's size, and a descent below the baseline.
        EXPECT_EQ(sizes[0].substr(0, 14), "6.0000 6.0000 ") << script;
        EXPECT_EQ(sizes[0].substr(14, 1), "-") << sizes[0];
        EXPECT_EQ(sizes[2].substr(0, 16), "12.0000 12.0000 ") << script;
        EXPECT_EQ(rises[2], "0.0000 Ts") << script;
        // Entry 1 is the first run written again by the line writer and entry 3 the last run; both
        // must repeat what the frame's block wrote.
        for (size_t i : {1, 3}) {
            EXPECT_EQ(sizes[i], sizes[0]) << script;
            EXPECT_EQ(rises[i], rises[0]) << script;
        }
        // Only a subscript is lowered, so only its rise carries a minus sign.
        EXPECT_EQ(rises[0][0] == '-', script == CharFormat::kSubscript) << rises[0];
        window.doc->Remove(frame);
        delete frame;
    }
}

TEST_F(FrameTextIllustrator, AFrameInAGroupIsATextObjectOfItsOwn)
{
    CTextFrame* frame = FrameWithText(CRect(1440, 1440, 7200, 2880), "grouped words\r");
    // The frame leaves the document before the group takes it in; otherwise it would stand on the
    // page twice, once by itself and once as a member.
    window.doc->Remove(frame);
    CObList members;
    members.AddTail(frame);
    auto* group = new CGroupObj(frame->m_rcBounds, &members);
    window.doc->Add(group);
    // A page whose text lies only in groups asks nothing: an Illustrator file writes it as text.
    const std::string file = Export(*window.doc, window.view, Kind::kIllustrator, false);
    const std::string body = Body(file);
    // The text object opens directly inside the group, with nothing between the group's u and the
    // text's first operators.
    const size_t open = body.find("u\n0 A\n1 To\n");
    ASSERT_NE(open, std::string::npos) << body;
    EXPECT_LT(body.find(" Tp\n", open), body.find("TO\n", open));
    EXPECT_NE(body.find("(grouped words"), std::string::npos);
    // The group closes right behind its text object, and nothing follows it on the page.
    EXPECT_EQ(body.substr(body.size() - 5), "TO\nU\n");
    if (HasGhostscript()) {
        std::string log;
        EXPECT_GT(RenderWithGhostscript(file, "grouped.ai", 72, log).width, 0);
        // An empty log means that Ghostscript read the file without a message, which a picture
        // with a width alone would not show.
        EXPECT_EQ(log, "");
    }
}

}  // namespace frame_text_illustrator_tests
