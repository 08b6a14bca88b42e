// The Illustrator and EPS writers: the fixed parts of the files byte for byte, the operators each
// object writes, and whole pages rendered by Ghostscript beside the view's own rendering.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "commands/TelvaView.h"
#include "core/BezierSegment.h"
#include "core/DrawUtils.h"
#include "core/GradientStopBlock.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "effects/PassiveEffectClips.h"
#include "model/PassiveEffects.h"
#include "export/IllustratorDocumentWriter.h"
#include "export/IllustratorGradientWriter.h"
#include "imaging/Image.h"
#include "export/ExportContext.h"
#include "model/GroupObj.h"
#include "model/Page.h"
#include "model/SharedDib.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/mfc/MemFile.h"
#include "shapes/DrawAutoShape.h"
#include "shapes/DrawEllipseCurve.h"
#include "shapes/DrawLine.h"
#include "shapes/DrawRectCurve.h"
#include "tests/export/PdfTestSupport.h"
#include "tests/export/BulletTextObject.h"
#include "tests/export/IllustratorTextSupport.h"
#include "tests/export/RenderCompare.h"
#include "tests/model/ViewTestSupport.h"

namespace illustrator_document_writer_tests {

using namespace RenderTest;
using PdfTest::CountOf;
using PdfTest::Gradient;

namespace {

// QUILLOMARK_PROGRAM_DATA is a string literal supplied by the build, so the two pieces join at
// compile time. The writer under test reads its setup, trailer and prolog from this folder, and
// the byte-for-byte test reads the same files to build what it expects.
const std::string kDataFolder = QUILLOMARK_PROGRAM_DATA "/resources";

// A file that cannot be opened gives an empty string, not an error, so callers that need the
// content must check for that themselves.
std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

using IllustratorTextTest::Body;

// The outline stays at the class default of 2 twips, which still widens the bounding box. Tests
// that compare exact boxes or expect a bare fill operator must set m_outline afterwards.
CDrawRectCurve* SolidRect(const CRect& r, COLORREF colour)
{
    auto* rect = new CDrawRectCurve(r);
    rect->m_fill.kind = FillRecord::kSolid;
    rect->m_fill.colour = colour;
    return rect;
}

// The control points sit on the end points, so the segment is straight even if it is evaluated as
// a Bezier curve. The writer turns such a segment into an L operator.
CBezierSegment Line(POINT a, POINT b)
{
    CBezierSegment s{};
    s.kind = 1;
    s.start = a;
    s.control1 = a;
    s.control2 = b;
    s.end = b;
    return s;
}

// A closed square subpath of side n twips at (x, y).
void AddSquare(CCurveCore& curve, int x, int y, int n)
{
    // TRUE closes the subpath; the open curve test passes FALSE and gets the stroke operator S
    // where closed paths get s.
    CCurveSubpath* path = curve.AddSubpath(TRUE);
    const POINT p[4] = {{x, y}, {x + n, y}, {x + n, y + n}, {x, y + n}};
    // The modulo brings the fourth segment back to the first corner, since (3 + 1) % 4 is 0. That
    // is why the expected paths have four L lines after the m, the last one repeating the starting
    // point.
    for (int i = 0; i < 4; ++i)
        path->AddSegmentCopy(Line(p[i], p[(i + 1) % 4]));
}

// GoogleTest builds a new fixture for each test, so objects left in the document by one test
// cannot reach the next. Within a test the exports share one document, so loops over cases must
// remove each object before they add the following one.
class IllustratorWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.doc->OnNewDocument();
        // Pictures of the page and of raster fills at the device's resolution, not the zoom's.
        window.view->UseDeviceResolution(TRUE);
    }
    CTelvaDoc& Doc() { return *window.doc; }
    // The file is written to memory and returned as bytes. With no callback given, m_askOptions is
    // empty and the writer works with its own defaults: gradients as operators for Illustrator, as
    // pictures for EPS. The result of Write is not looked at here, so a failed export shows up as
    // text that does not match.
    std::string Export(int kind, const std::function<BOOL(IllustratorExportOptions&)>& ask = {})
    {
        // The device context is declared before the writer that holds its address, so it is
        // destroyed after it.
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CIllustratorDocumentWriter writer(Doc(), window.view, &dc, kind);
        writer.m_strDataFolder = kDataFolder.c_str();
        writer.m_askOptions = ask;
        // The argument is the step by which the memory file grows, 64 KiB, and not a limit on its
        // size.
        CMemFile file(1 << 16);
        writer.Write(file);
        // The length is passed explicitly because the buffer is not null-terminated, and the bytes
        // are copied before the memory file goes out of scope.
        return std::string(reinterpret_cast<const char*>(file.GetData()), static_cast<size_t>(file.GetLength()));
    }
    // Ghostscript's picture of the file at the resolution given: an EPS file cropped to its
    // bounding box, an Illustrator file on a Letter page.
    Picture RenderWithGhostscript(const std::string& file, const std::string& name, int dpi, bool eps)
    {
        // The name becomes part of the temporary file names, so cases in a loop need distinct
        // names if their pictures are to be kept apart.
        const std::string path = PdfTest::WriteTemp(name, file);
        const std::string out = ::testing::TempDir() + name + ".ppm";
        // Without this, a Ghostscript run that fails would leave the picture of an earlier run in
        // place, and the test would compare that one.
        std::remove(out.c_str());
        // 612 by 792 points is the default page of the document. Fixed media keeps Ghostscript
        // from taking another size, so at 72 dpi a pixel of the picture is one point of the page,
        // counted from the top-left corner.
        const std::string page = eps ? "-dEPSCrop" : "-dDEVICEWIDTHPOINTS=612 -dDEVICEHEIGHTPOINTS=792 -dFIXEDMEDIA";
        const std::string command = "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=ppmraw -r" + std::to_string(dpi) + " " +
                                    page + " -sOutputFile='" + out + "' '" + path + "'";
        // With -q Ghostscript prints no banner, so the tests can treat an empty log as a run
        // without complaints.
        PdfTest::Run(command, lastLog);
        return ReadPpm(out);
    }

    ViewWindow window;
    std::string lastLog;   // what Ghostscript said last
};

// The part of the page picture under the file's bounding box (points, y up). Ghostscript crops
// to the fine box where the file gives one, so the view's picture is cut there too: the whole
// box lies up to a point outside it.
Picture CropToBox(const Picture& page, const std::string& file, int dpi, int pageHeightPoints)
{
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The two searches cannot confuse the lines: the percent signs stand directly before the word,
    // so the second pattern does not match inside the HiRes line. The fine box has no space after
    // its colon and the whole box has one, as the writer puts them.
    const size_t fine = file.find("%%HiResBoundingBox:");
    const size_t whole = file.find("%%BoundingBox: ");
    Picture out;
    // Four percent signs in the sscanf format stand for the two in the file. A result other than 4
    // means that a number is missing, and the function then returns an empty picture of width 0.
    const bool found =
        fine != std::string::npos
            ? std::sscanf(file.c_str() + fine, "%%%%HiResBoundingBox:%lf %lf %lf %lf", &x0, &y0, &x1, &y1) == 4
            : whole != std::string::npos &&
                  std::sscanf(file.c_str() + whole, "%%%%BoundingBox: %lf %lf %lf %lf", &x0, &y0, &x1, &y1) == 4;
    if (!found)
        return out;
    // There are 72 points to the inch, so at 96 dpi a box 72 points wide becomes 96 pixels.
    const auto pixels = [dpi](double points) { return static_cast<int>(std::lround(points * dpi / 72.0)); };
    // The box counts y upwards from the bottom of the page and the picture counts rows downwards.
    // A box whose upper edge is at 720 on a 792 point page therefore starts at row 72 when the
    // resolution is 72 dpi.
    const int left = pixels(x0), top = pixels(pageHeightPoints - y1);
    // The size is limited to what the page picture has to the right and below. A box that starts
    // left of or above the page is not shortened but rejected by the next check, because its first
    // row or column does not exist.
    out.width = std::min(pixels(x1 - x0), page.width - left);
    out.height = std::min(pixels(y1 - y0), page.height - top);
    if (left < 0 || top < 0 || out.width <= 0 || out.height <= 0)
        return Picture();
    out.rgb.resize(static_cast<size_t>(out.width) * out.height * 3);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            for (int c = 0; c < 3; ++c)
                out.rgb[(static_cast<size_t>(y) * out.width + x) * 3 + c] =
                    page.rgb[(static_cast<size_t>(y + top) * page.width + x + left) * 3 + c];
    return out;
}

// Both pictures cut to the size they share (the box's rounding may differ by a pixel or two).
void CutToCommonSize(Picture& a, Picture& b)
{
    // Both pictures keep their top-left corner and lose columns on the right and rows at the
    // bottom, so a pixel position still means the same place in each.
    const int w = std::min(a.width, b.width), h = std::min(a.height, b.height);
    for (Picture* p : {&a, &b}) {
        Picture cut;
        cut.width = w;
        cut.height = h;
        cut.rgb.resize(static_cast<size_t>(w) * h * 3);
        // Rows are copied one at a time because the source width may be larger than the cut width.
        // The source is replaced after the loop, since the loop still reads its old width and
        // pixels.
        for (int y = 0; y < h; ++y)
            std::copy_n(&p->rgb[static_cast<size_t>(y) * p->width * 3], static_cast<size_t>(w) * 3,
                        &cut.rgb[static_cast<size_t>(y) * w * 3]);
        *p = cut;
    }
}

}  // namespace

namespace {

// The empty page test uses this text twice: as it stands in the header comments, and line by line,
// recast as resource includes. Every line must end in a newline, and the trailing space in the
// pattern line is part of the expected bytes.
const char kProcsetLines[] =
    "procset Adobe_level2_AI5 1.2 0\n"
    "%%+ procset Adobe_typography_AI5 1.0 1\n"
    "%%+ procset AGM_Gradient 1.0 0\n"
    "%%+ procset Adobe_ColorImage_AI6 1.1 0\n"
    "%%+ procset Adobe_Illustrator_AI5 1.3 0\n"
    "%%+ procset Adobe_pattern_AI5 1.0 \n"
    "%%+ procset Adobe_cshow 2.0 8\n";

// The text ends without a newline because the first line of kProcsetLines continues the last one
// here. The box of an empty page has no area: both corners are the document's origin, which is 0
// across and 792 up.
const char kHead[] =
    "%%Creator: Adobe Illustrator(TM) 7.0 Exported from Quillomark 2.0\n"
    "%%Title: (Quillomark 2.0 Export)\n"
    "%%(Unknown) (Unknown)\n"
    "%%BoundingBox: 0 792 0 792\n"
    "%%HiResBoundingBox:0.0000 792.0000 0.0000 792.0000\n"
    "%%DocumentProcessColors: Cyan, Magenta Yellow Black\n"
    "%%DocumentSuppliedResources: ";

// The layer opens and closes with nothing between. On a page with objects their operators stand
// there.
const char kLayerAndEnd[] =
    "%%EndSetup\n"
    "%AI5_BeginLayer\n"
    "1 1 1 1 0 0 0 0 0 0 Lb\n"
    "(Layer 1) Ln\n"
    "LB\n"
    "%AI5_EndLayer\n";

// The width is in twips, 20 to the point, so Pen(40, ...) is written as 2.0000 w. In a curve,
// style 0 gives round caps and joins (1 J 1 j), and the miter limit appears as 10 M.
OutlineRecord Pen(LONG width, COLORREF colour, DWORD style = 0)
{
    OutlineRecord pen;
    pen.style = style;
    pen.width = width;
    pen.colour = colour;
    pen.miterLimit = 10;
    return pen;
}

// The dash style is what switches the outline off, not the zero width: with this pen the expected
// paths end in f, and no stroke colour is written.
OutlineRecord NoPen() { return Pen(0, 0, OutlineRecord::kDashNone); }

}  // namespace

// The fixed text is spelled out here, while the three data files are read from disk, so a change
// to those files does not break the test but a change to the order of the parts does.
TEST_F(IllustratorWriterTest, AnEmptyPageWritesTheFixedLinesByteForByte)
{
    const std::string setup = ReadWhole(kDataFolder + "/ai7SetupAndEncode.txt");
    const std::string trailer = ReadWhole(kDataFolder + "/ai7trailer.txt");
    const std::string prolog = ReadWhole(kDataFolder + "/ai7prolog.txt");
    // An unreadable data file would otherwise show up as one very long text mismatch; stopping
    // here names the file.
    ASSERT_FALSE(setup.empty());
    ASSERT_FALSE(trailer.empty());
    ASSERT_FALSE(prolog.empty());

    std::string includes;
    // Each pass takes one line off the front and strips its continuation mark, so "%%+ procset
    // AGM_Gradient 1.0 0" becomes "%%IncludeResource: procset AGM_Gradient 1.0 0". A last line
    // without a newline would never be used up: find would give npos, npos + 1 wraps to 0, and
    // rest would stay the same for ever.
    for (std::string rest = std::string("procset ") + (kProcsetLines + 8); !rest.empty();) {
        const size_t end = rest.find('\n');
        std::string line = rest.substr(0, end + 1);
        if (line.rfind("%%+ ", 0) == 0)
            line = line.substr(4);
        includes += "%%IncludeResource: " + line;
        rest = rest.substr(end + 1);
    }
    // The numbers follow from the 612 by 792 page: the template box is its centre, 306 and 396,
    // given twice, and the paper rectangle runs from the top-left corner to the bottom-right one
    // with y counted up.
    const std::string ai = std::string("%!PS-Adobe-3.0\n") + kHead + kProcsetLines +
                           "%AI3_ColorUsage: Color\n"
                           "%AI3_TemplateBox: 306 396 306 396\n"
                           "%AI5_ArtSize: 612 792\n"
                           "%AI3_PaperRect: 0 792 612 0\n"
                           "%AI5_NumLayers: 1\n"
                           "%AI5_FileFormat 3.0\n"
                           "%%EndComments\n"
                           "%%BeginProlog\n" + includes + "%%EndProlog\n%%BeginSetup\n" + setup + kLayerAndEnd + trailer;
    EXPECT_EQ(Export(CIllustratorDocumentWriter::kIllustrator), ai);

    // EPS: its own first line, the file format twice, no paper, and the prolog in place of the
    // prolog and setup openings.
    const std::string eps = std::string("%!PS-Adobe-3.0 EPSF-3.0\n") + kHead + kProcsetLines +
                            "%AI5_FileFormat 3.0\n"
                            "%AI3_ColorUsage: Color\n"
                            "%AI3_TemplateBox: 306 396 306 396\n"
                            "%AI5_ArtSize: 612 792\n"
                            "%AI5_NumLayers: 1\n"
                            "%AI5_FileFormat 3.0\n"
                            "%%EndComments\n" + prolog + setup + kLayerAndEnd + trailer;
    EXPECT_EQ(Export(CIllustratorDocumentWriter::kEps), eps);
}

// Each case puts a single curve on the page, exports it and compares the whole body, so an extra
// or missing operator anywhere fails the case.
TEST_F(IllustratorWriterTest, CurvesWriteTheirPathsAndPaintOperators)
{
    struct Case {
        const char* name;
        std::function<CCurveCore*()> make;
        const char* body;
    };
    // Coordinates are divided by 20 and y is turned round: 1440 twips give x = 72 and y = 792 - 72
    // = 720, while 2880 twips give 144 and 648. Pure red becomes the inks 0 1 1 0. The last
    // operator tells how a closed path is painted: f fills, s strokes and b does both.
    const Case cases[] = {
        {"solid square without outline",
         [] {
             auto* c = new CCurveCore(CRect(1440, 1440, 2880, 2880));
             AddSquare(*c, 1440, 1440, 1440);
             c->m_fill.kind = FillRecord::kSolid;
             c->m_fill.colour = RGB(255, 0, 0);
             c->m_outline = NoPen();
             return c;
         },
         "0 A\n0 Ap\n0 O\n0 R\n1 XR\n0.0000 1.0000 1.0000 0.0000 k\n"
         "72.0000 720.0000 m\n144.0000 720.0000 L\n144.0000 648.0000 L\n72.0000 648.0000 L\n72.0000 720.0000 L\nf\n"},
        {"two squares make one compound path",
         [] {
             // With more than one subpath the writer brackets them in *u and *U and repeats the
             // paint operator for each. The attributes are written once, before the first subpath.
             auto* c = new CCurveCore(CRect(0, 0, 2880, 2880));
             AddSquare(*c, 0, 0, 20);
             AddSquare(*c, 20, 0, 20);
             c->m_fill.kind = FillRecord::kSolid;
             c->m_fill.colour = RGB(0, 0, 255);
             c->m_outline = Pen(20, RGB(0, 0, 0));
             return c;
         },
         "0 A\n*u\n0 Ap\n0 O\n0 R\n0.0000 0.0000 0.0000 1.0000 K\n1 J 1 j 1.0000 w 10 M []0 d\n1 XR\n"
         "1.0000 1.0000 0.0000 0.0000 k\n"
         "0.0000 792.0000 m\n1.0000 792.0000 L\n1.0000 791.0000 L\n0.0000 791.0000 L\n0.0000 792.0000 L\nb\n"
         "1.0000 792.0000 m\n2.0000 792.0000 L\n2.0000 791.0000 L\n1.0000 791.0000 L\n1.0000 792.0000 L\nb\n*U\n"},
        {"no fill and a dashed outline",
         [] {
             // An unfilled shape writes no k line and ends in s. With the user dash style the caps
             // and joins change from 1 to 0, and the dash array is no longer empty.
             auto* c = new CCurveCore(CRect(0, 0, 20, 20));
             AddSquare(*c, 0, 0, 20);
             c->m_fill.kind = FillRecord::kNone;
             c->m_outline = Pen(20, RGB(0, 0, 0), OutlineRecord::kDashUser);
             c->m_outline.dashPattern = 1;
             return c;
         },
         "0 A\n0 Ap\n0 O\n0 R\n0.0000 0.0000 0.0000 1.0000 K\n0 J 0 j 1.0000 w 10 M [1.00 2.00]2 d\n1 XR\n"
         "0.0000 792.0000 m\n1.0000 792.0000 L\n1.0000 791.0000 L\n0.0000 791.0000 L\n0.0000 792.0000 L\ns\n"},
        {"a kind that is not written leaves the closed outline out",
         [] {
             // The body is expected to be completely empty: the 1 point outline is not written on
             // its own when the fill kind has no form in the file.
             auto* c = new CCurveCore(CRect(0, 0, 20, 20));
             AddSquare(*c, 0, 0, 20);
             c->m_fill.kind = FillRecord::kBitmap;
             c->m_outline = Pen(20, RGB(0, 0, 0));
             return c;
         },
         ""},
    };
    for (const Case& c : cases) {
        CCurveCore* curve = c.make();
        Doc().Add(curve);
        EXPECT_EQ(Body(Export(CIllustratorDocumentWriter::kIllustrator)), c.body) << c.name;
        // The curve is taken out of the document before it is deleted, so that the document is not
        // left with a dangling pointer and the next case starts from an empty page.
        Doc().Remove(curve);
        delete curve;
    }
}

TEST_F(IllustratorWriterTest, AnOpenCurveIsStrokedWithItsArrowheadsAndKeepsItsFill)
{
    auto* curve = new CCurveCore(CRect(1440, 1440, 4320, 4320));
    CCurveSubpath* path = curve->AddSubpath(FALSE);
    path->AddSegmentCopy(Line({1440, 1440}, {4320, 4320}));
    // The fill is set although an open path cannot show it here: the path must end in S and no
    // fill colour may come before it. The check after the export makes sure that the curve's own
    // record still says solid.
    curve->m_fill.kind = FillRecord::kSolid;
    curve->m_outline = Pen(40, RGB(255, 0, 0));
    // One end is given an arrowhead and the other is left alone, which is why a single extra
    // outline is expected below.
    curve->endArrow = 1;
    Doc().Add(curve);
    const std::string body = Body(Export(CIllustratorDocumentWriter::kEps));
    EXPECT_EQ(curve->m_fill.kind, FillRecord::kSolid) << "export leaves the curve as it was";
    // The line runs from 1440 to 4320 twips, that is from (72, 720) to (216, 576). The last two
    // lines already belong to the arrowhead: the outline's red returns as a fill colour, because
    // the head is filled and not stroked.
    const std::string open = "u\nU\n0 A\n0 Ap\n0 O\n0 R\n0.0000 1.0000 1.0000 0.0000 K\n1 J 1 j 2.0000 w 10 M []0 d\n"
                             "1 XR\n72.0000 720.0000 m\n216.0000 576.0000 L\nS\n"
                             "0.0000 1.0000 1.0000 0.0000 k\n0 J 0 j 1 w 4 M []0 d\n";
    // This has to be an ASSERT: taking the rest of a body shorter than the prefix would throw.
    ASSERT_EQ(body.substr(0, open.size()), open);
    // One arrowhead: a closed four-corner outline, filled.
    const std::string head = body.substr(open.size());
    EXPECT_EQ(CountOf(head, " m\n"), 1);
    EXPECT_EQ(CountOf(head, " L\n"), 4);
    EXPECT_EQ(head.substr(head.size() - 2), "f\n");
}

TEST_F(IllustratorWriterTest, GroupsAndPicturesWriteTheirOwnLines)
{
    // The list is a local that carries the members into the group's constructor; the rectangles
    // themselves live on the heap.
    CObList members;
    for (COLORREF colour : {RGB(255, 0, 0), RGB(0, 0, 255)}) {
        CDrawRectCurve* rect = SolidRect(CRect(1440, 1440, 2880, 2880), colour);
        // Without outlines each member ends in a plain f, so the two fill operators can be
        // counted.
        rect->m_outline = NoPen();
        members.AddTail(rect);
    }
    auto* group = new CGroupObj(CRect(1440, 1440, 2880, 2880), &members);
    Doc().Add(group);
    const std::string body = Body(Export(CIllustratorDocumentWriter::kIllustrator));
    // A body shorter than two characters would make size() - 2 wrap round, so the test stops here
    // first.
    ASSERT_GE(body.size(), 4u);
    EXPECT_EQ(body.substr(0, 2), "u\n");
    EXPECT_EQ(body.substr(body.size() - 2), "U\n");
    EXPECT_EQ(CountOf(body, "\nf\n"), 2);
}

// The writer draws a hatch as separate lines clipped to the shape, so the number of strokes shows
// whether they cover the bounds at the right spacing.
TEST_F(IllustratorWriterTest, HatchLinesFillTheBoundsInsideTheClip)
{
    struct Case {
        LONG style;
        int lines;   // in 6 x 4 inches, 8 points apart
    };
    // The bounds are 432 by 288 points. Horizontal lines number 288 / 8 = 36 and vertical ones 432
    // / 8 = 54. One diagonal direction needs (432 + 288) / 8 = 90. Style 4 adds both straight
    // directions, 36 + 54 = 90, and style 5 both diagonal ones, 2 * 90 = 180.
    const Case cases[] = {{0, 36}, {1, 54}, {2, 90}, {3, 90}, {4, 90}, {5, 180}};
    for (const Case& c : cases) {
        auto* rect = new CDrawRectCurve(CRect(1440, 1440, 10080, 7200));
        rect->m_fill.kind = FillRecord::kHatch;
        rect->m_fill.subKind = c.style;
        // For a hatch, colour is the background and secondColour the colour of the lines.
        rect->m_fill.colour = RGB(255, 255, 255);
        rect->m_fill.secondColour = RGB(0, 0, 255);
        rect->m_outline = NoPen();
        Doc().Add(rect);
        const std::string body = Body(Export(CIllustratorDocumentWriter::kIllustrator));
        EXPECT_EQ(CountOf(body, "\nS\n"), c.lines) << c.style << "\n" << body;
        // The clip is saved once with q and given back once with Q at the very end; a missing Q
        // would clip the objects that follow.
        EXPECT_EQ(CountOf(body, "q\n"), 1) << c.style;
        EXPECT_EQ(body.substr(body.size() - 2), "Q\n") << c.style;
        // Without an outline the clip ends with n and nothing strokes it.
        EXPECT_NE(body.find("h\nW\nn\n"), std::string::npos) << c.style;
        EXPECT_EQ(CountOf(body, "K\n"), 1) << "only the hatch lines have a stroke colour";
        if (c.style == 0) {
            // The first line 4 points above the bottom, the last at least 2 below the top.
            EXPECT_NE(body.find("72 436 m\n504 436 L\nS\n"), std::string::npos);
            // The shape's bottom is at 792 - 360 = 432 and its top at 720. The first line lies at
            // 436 and the thirty-sixth at 436 + 35 * 8 = 716; one more would be at 724, above the
            // shape.
            EXPECT_NE(body.find("72 716 m\n504 716 L\nS\n"), std::string::npos);
            EXPECT_EQ(body.find("72 724 m\n"), std::string::npos);
        }
        Doc().Remove(rect);
        delete rect;
    }
}

namespace {

// The ramp writer needs nothing from the export context but the file, so it can be tested without
// a document or a view.
std::string RampText(int s, int e, bool multicolour)
{
    CExportContext context;
    CMemFile file(1024);
    context.m_pFile = &file;
    CIllustratorGradientWriter::WriteRamp(context, s, e, multicolour);
    return std::string(reinterpret_cast<const char*>(file.GetData()), static_cast<size_t>(file.GetLength()));
}

// Both ends are included and the run may go up or down: HexRun(255, 0) starts FFFEFD. The end is
// tested after the value is written, so equal ends give one value and the loop cannot step past e.
std::string HexRun(int s, int e)
{
    std::string out;
    char digits[3];
    for (int v = s;; v += s < e ? 1 : -1) {
        std::snprintf(digits, sizeof digits, "%02X", v);
        out += digits;
        if (v == e)
            break;
    }
    return out;
}

}  // namespace

TEST(IllustratorGradientRamps, RampsRunValueByValueInLinesOfEightyDigits)
{
    const std::string up = HexRun(0, 255);
    std::string expected = "<\n";
    // The 256 values make 512 digits: six full lines of 80 and a last one of 32, which substr
    // shortens by itself.
    for (size_t at = 0; at < up.size(); at += 80)
        expected += up.substr(at, 80) + "\n";
    expected += ">\n";
    EXPECT_EQ(RampText(0, 255, false), expected);
    // The offset 2 skips the opening bracket and its newline, so the six characters are the first
    // three values of a falling ramp.
    EXPECT_EQ(RampText(255, 0, false).substr(2, 6), "FFFEFD");
    // Forty values fill one line exactly; an empty line ends the ramp.
    EXPECT_EQ(RampText(10, 49, false), "<\n" + HexRun(10, 49) + "\n\n>\n");
    // A ramp with equal ends is not written as hex digits but as a single number. For 128 that
    // number depends on the multicolour flag, 0 without it and 1 with it, while a value of 0 gives
    // 0 even with the flag.
    EXPECT_EQ(RampText(128, 128, false), "0\n");
    EXPECT_EQ(RampText(128, 128, true), "1\n");
    EXPECT_EQ(RampText(0, 0, true), "0\n");
}

// Four stacked rectangles use three different gradients, the first two sharing one. The test
// follows them through the definitions before the page body, the references in the body, and the
// EPS form in which the same fills become rasters.
TEST_F(IllustratorWriterTest, SmoothGradientsAreDefinedOnceEachAndNamedByTheirFills)
{
    FillRecord linear = Gradient(FillRecord::kLinear, RGB(255, 255, 0), RGB(0, 0, 255));
    FillRecord centre = Gradient(FillRecord::kCenterLinear, RGB(255, 255, 0), RGB(0, 0, 255));
    centre.centerOffsetY = 20;
    FillRecord radial = Gradient(FillRecord::kRadial, RGB(255, 255, 255), RGB(255, 0, 0));
    CTelvaObj* objects[4];
    const FillRecord* fills[4] = {&linear, &linear, &centre, &radial};
    for (int i = 0; i < 4; ++i) {
        auto* rect = new CDrawRectCurve(CRect(1440, 1440 + 1440 * i, 4320, 2880 + 1440 * i));
        CDrawUtils::CopyFill(rect->m_fill, *fills[i]);
        rect->m_outline = NoPen();
        Doc().Add(rect);
        objects[i] = rect;
    }
    // The callback must run once for the export, however many gradients the page holds. It returns
    // FALSE, and the file is still written with the default options, as the checks below read it.
    int asked = 0;
    const std::string ai = Export(CIllustratorDocumentWriter::kIllustrator, [&](IllustratorExportOptions& options) {
        ++asked;
        EXPECT_TRUE(options.enableGradient);
        EXPECT_FALSE(options.enableText);
        EXPECT_FALSE(options.gradientAsBitmap) << "Illustrator keeps gradients by default";
        return FALSE;
    });
    EXPECT_EQ(asked, 1);
    // Names are numbered by the filled object and not by the definition. The second rectangle
    // reuses name 1, so name 2 never appears and the centre-linear and radial gradients are 3 and
    // 4, although the Bn line says 4.
    EXPECT_NE(ai.find("4 Bn\n%AI5_BeginGradient: (Unnamed gradient 1)\n(Unnamed gradient 1) 0 2 Bd\n[\n"),
              std::string::npos);
    // The two numbers before Bd are the type and the count of stops: 0 3 is a linear gradient with
    // a middle stop, and 1 2 in the next check is a radial one with two.
    EXPECT_NE(ai.find("(Unnamed gradient 3) 0 3 Bd\n"), std::string::npos);
    EXPECT_NE(ai.find("(Unnamed gradient 4) 1 2 Bd\n"), std::string::npos);
    // Linear: To at 100, then From at 0, after a tab; the centre-linear middle stop at 40.
    double to[4], from[4];
    // The record's colour field is the To end and secondColour the From end, so the fill's first
    // colour stands at position 100 in the file.
    CDrawUtils::RGBToCMYKD(to, linear.colour);
    CDrawUtils::RGBToCMYKD(from, linear.secondColour);
    char stops[200];
    // The last number of each stop is its position, and the stops run from 100 down to 0. The
    // doubled percent sign gives the single one of %_Bs.
    std::snprintf(stops, sizeof stops, "[\n%-.4f %-.4f %-.4f %-.4f 1 50 100\t%%_Bs\n%-.4f %-.4f %-.4f %-.4f 1 50 0\t%%_Bs\nBD\n",
                  to[0], to[1], to[2], to[3], from[0], from[1], from[2], from[3]);
    EXPECT_NE(ai.find(stops), std::string::npos) << stops;
    EXPECT_NE(ai.find(" 1 50 40.00 %_Bs\n"), std::string::npos);
    // Both linear objects refer to the first name; only the radial one writes Bh.
    const std::string body = Body(ai);
    EXPECT_EQ(CountOf(body, "1 (Unnamed gradient 1) "), 2);
    EXPECT_EQ(CountOf(body, "(Unnamed gradient 2)"), 0);
    EXPECT_EQ(CountOf(body, "0 0 0 0 Bh\n"), 1);
    EXPECT_EQ(CountOf(body, "Bb\n"), 4);
    EXPECT_EQ(CountOf(body, "f\n0 BB\n"), 4);
    // XI draws a raster, so none may appear here; the EPS export below must have one for each of
    // the four fills and no gradient definitions at all.
    EXPECT_EQ(CountOf(body, " XI\n"), 0);

    // EPS writes them as pictures by default, and the options can turn that round.
    const std::string eps = Export(CIllustratorDocumentWriter::kEps);
    EXPECT_EQ(eps.find(" Bn\n"), std::string::npos);
    EXPECT_EQ(CountOf(Body(eps), " XI\n"), 4);
    const std::string named = Export(CIllustratorDocumentWriter::kEps, [](IllustratorExportOptions& options) {
        EXPECT_TRUE(options.gradientAsBitmap);
        // The change counts because this callback returns TRUE. Clearing gradientAsBitmap brings
        // the Bn definitions into the EPS file.
        options.gradientAsBitmap = FALSE;
        options.textAsCurves = FALSE;   // no text: the answer is not taken
        return TRUE;
    });
    EXPECT_NE(named.find("4 Bn\n"), std::string::npos);
    for (CTelvaObj* obj : objects) {
        Doc().Remove(obj);
        delete obj;
    }
}

TEST_F(IllustratorWriterTest, APageWithoutGradientsOrTextAsksNothing)
{
    // The square covers 72 to 144 points across and 648 to 720 up. Half of the default 0.1 point
    // outline makes that 71.95 to 144.05 and 647.95 to 720.05, and rounding outwards to whole
    // points gives 71 647 145 721.
    Doc().Add(SolidRect(CRect(1440, 1440, 2880, 2880), RGB(255, 0, 0)));
    int asked = 0;
    // The callback would accept the options, so a writer that asked needlessly would be caught by
    // the counter alone.
    const std::string ai = Export(CIllustratorDocumentWriter::kIllustrator, [&](IllustratorExportOptions&) {
        ++asked;
        return TRUE;
    });
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(ai.find(" Bn\n"), std::string::npos);
    EXPECT_EQ(ai.find("%%DocumentFonts"), std::string::npos);
    EXPECT_EQ(ai.find("%%IncludeFont"), std::string::npos);
    // The default outline's 2 twips reach a twentieth of a point past the square on every side.
    EXPECT_NE(ai.find("%%BoundingBox: 71 647 145 721\n"), std::string::npos);
}

// An object beyond the page must neither be written nor widen the box. The box check is the
// stricter half: it would fail even if the object were skipped but still measured.
TEST_F(IllustratorWriterTest, PasteboardObjectsAreLeftOutAsThePictureExportsLeaveThem)
{
    // The bottom object and another lie wholly on the pasteboard, left of and below the page.
    Doc().Add(SolidRect(CRect(-20000, 1440, -18560, 2880), RGB(0, 0, 255)));
    Doc().Add(SolidRect(CRect(1440, 1440, 2880, 2880), RGB(255, 0, 0)));
    // The page is 792 * 20 = 15840 twips high, so an object that starts at 40000 lies wholly below
    // it.
    Doc().Add(SolidRect(CRect(1440, 40000, 2880, 41440), RGB(0, 255, 0)));
    for (int kind : {CIllustratorDocumentWriter::kIllustrator, CIllustratorDocumentWriter::kEps}) {
        const std::string file = Export(kind);
        EXPECT_NE(file.find("%%BoundingBox: 71 647 145 721\n"), std::string::npos) << kind;
        // Only the red square's ink is written; the pasteboard's blue and green are not.
        EXPECT_EQ(CountOf(file, "0.0000 1.0000 1.0000 0.0000 k\n"), 1) << kind;
        // Blue is written with the inks 1 1 0 0 and green with 1 0 1 0, so a search for the ink
        // lines finds either square wherever it was placed.
        EXPECT_EQ(file.find("1.0000 1.0000 0.0000 0.0000 k\n"), std::string::npos) << kind;
        EXPECT_EQ(file.find("1.0000 0.0000 1.0000 0.0000 k\n"), std::string::npos) << kind;
    }
}

TEST_F(IllustratorWriterTest, TheBoundingBoxHoldsEveryOutlineWhole)
{
    // For the first case the pen is 200 twips, 10 points, and half of it lies outside the shape: x
    // runs from -5 to 72 + 5 = 77 and y from 720 - 5 = 715 to 792 + 5 = 797. The box may leave the
    // page. With a 20 twip pen the fine box starts at 71.5 and the whole one at 71.
    struct Case {
        CRect rect;
        LONG penWidth;
        bool grouped;
        const char* box;
        const char* hiRes;
    };
    // Half of each outline lies outside the shape's bounds; the box takes whole points around it.
    const Case cases[] = {
        {CRect(0, 0, 1440, 1440), 200, false, "-5 715 77 797", "-5.0000 715.0000 77.0000 797.0000"},
        {CRect(1440, 1440, 2880, 2880), 20, false, "71 647 145 721", "71.5000 647.5000 144.5000 720.5000"},
        {CRect(0, 0, 1440, 1440), 200, true, "-5 715 77 797", "-5.0000 715.0000 77.0000 797.0000"},
        {CRect(1440, 1440, 2880, 2880), 0, false, "72 648 144 720", "72.0000 648.0000 144.0000 720.0000"},
    };
    for (const Case& c : cases) {
        CDrawRectCurve* rect = SolidRect(c.rect, RGB(0, 0, 255));
        rect->m_outline = Pen(c.penWidth, RGB(0, 0, 0));
        CTelvaObj* obj = rect;
        // The group is built with the bare shape's rectangle, so its own bounds know nothing of
        // the pen. The box comes out right only if the writer also takes the members' outlines
        // into account.
        if (c.grouped) {
            CObList members;
            members.AddTail(rect);
            obj = new CGroupObj(c.rect, &members);
        }
        Doc().Add(obj);
        const std::string eps = Export(CIllustratorDocumentWriter::kEps);
        EXPECT_NE(eps.find(std::string("%%BoundingBox: ") + c.box + "\n"), std::string::npos) << c.box;
        EXPECT_NE(eps.find(std::string("%%HiResBoundingBox:") + c.hiRes + "\n"), std::string::npos) << c.hiRes;
        Doc().Remove(obj);
        delete obj;
    }

    // Ghostscript crops to the box: the outline past the page's top-left corner is all there.
    CDrawRectCurve* corner = SolidRect(CRect(0, 0, 1440, 1440), RGB(255, 255, 255));
    corner->m_outline = Pen(200, RGB(0, 0, 0));
    Doc().Add(corner);
    // At 72 dpi a pixel is a point, so the box from -5 to 77 must give a picture of 77 + 5 = 82
    // pixels each way.
    const Picture picture = RenderWithGhostscript(Export(CIllustratorDocumentWriter::kEps), "corner.eps", 72, true);
    ASSERT_EQ(picture.width, 82) << lastLog;
    ASSERT_EQ(picture.height, 82);
    // The round joins leave the very corners out.
    for (int k : {5, 41, 76}) {
        EXPECT_TRUE(IsInked(picture.At(0, k))) << k;
        EXPECT_TRUE(IsInked(picture.At(k, 0))) << k;
        EXPECT_TRUE(IsInked(picture.At(81, k))) << k;
        EXPECT_TRUE(IsInked(picture.At(k, 81))) << k;
    }
    // The white fill does not count as ink, which shows that the inked edges come from the outline
    // and not from a solid block.
    EXPECT_FALSE(IsInked(picture.At(41, 41)));
}

namespace {

// A 24-bit BMP whose left half is red and right half blue, the top quarter green.
std::string WriteBmp(const std::string& name, int width, int height)
{
    // BMP rows are padded to a multiple of four bytes: 5 pixels take 15 bytes and are stored in
    // 16.
    const int stride = (width * 3 + 3) & ~3;
    // The two headers take 14 + 40 = 54 bytes. The zero fill also supplies the fields that are not
    // set below, among them the compression field, where zero means uncompressed, and the row
    // padding.
    std::string bytes(54 + static_cast<size_t>(stride) * height, '\0');
    // BMP numbers are little-endian, so the lowest byte goes first whatever the byte order of the
    // machine.
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, static_cast<uint32_t>(bytes.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    // A positive height means that the rows are stored from the bottom up, which the pixel loop
    // relies on.
    put32(22, static_cast<uint32_t>(height));
    bytes[26] = 1;
    bytes[28] = 24;
    for (int y = 0; y < height; ++y)       // bottom row first
        for (int x = 0; x < width; ++x) {
            char* p = &bytes[54 + static_cast<size_t>(y) * stride + x * 3];
            // Since row 0 is the bottom one, the green quarter is at the end of the data: for a
            // height of 200 these are rows 150 to 199.
            const bool top = y >= height * 3 / 4;
            p[0] = static_cast<char>(!top && x >= width / 2 ? 255 : 0);   // blue
            p[1] = static_cast<char>(top ? 255 : 0);                        // green
            p[2] = static_cast<char>(!top && x < width / 2 ? 255 : 0);    // red
        }
    return PdfTest::WriteTemp(name, bytes);
}

}  // namespace

TEST_F(IllustratorWriterTest, AnUprightPictureIsARasterScaledToItsCorners)
{
    // 216 points over 300 pixels and 144 over 200 both give 0.72, the scale in the raster's
    // matrix. Its origin is the lower left corner: x = 72 and y = 792 - 72 - 144 = 576.
    const std::string path = WriteBmp("picture-300x200.bmp", 300, 200);
    // 216 x 144 points at one inch from the top-left corner.
    auto* picture = new CImage(CRect(1440, 1440, 1440 + 4320, 1440 + 2880), path.c_str(), &Doc());
    ASSERT_TRUE(picture->IsPictureLoaded());
    Doc().Add(picture);
    const std::string body = Body(Export(CIllustratorDocumentWriter::kIllustrator));
    const std::string head = "0 A\n0 O\n0 R\n0 J 0 j 1 w 4 M []0 d\n1 XR\n%AI5_File\n%AI5_BeginRaster\n"
                             "[0.7200 0.0000 0.0000 -0.7200 72.0000 576.0000] 0 0 300 200 300 200 8 3 0 0 0 0 XI\n";
    ASSERT_EQ(body.substr(0, head.size()), head);
    // 300 x 200 pixels of three bytes in lines of 30 bytes, and the closing line.
    EXPECT_EQ(CountOf(body, "\n%"), 300 * 200 * 3 / 30 + 1 + 3);
    // The ending is 17 characters long: 15 for the end line with its newline and 2 for the F line.
    // Nothing follows the raster while the picture has no outline of its own.
    EXPECT_EQ(body.substr(body.size() - 17), "%AI5_EndRaster\nF\n");

    // With a pen the frame follows as a separate closed path. A picture's outline is written with
    // 0 J 0 j and a miter limit of 4, whatever limit the pen carries.
    picture->m_outline = Pen(40, RGB(0, 0, 0));
    const std::string outlined = Body(Export(CIllustratorDocumentWriter::kIllustrator));
    EXPECT_NE(outlined.find("0 Ap\n0 O\n0 R\n0.0000 0.0000 0.0000 1.0000 K\n0 J 0 j 2.0000 w 4 M []0 d\n"
                            "72.0000 720.0000 m\n288.0000 720.0000 L\n288.0000 576.0000 L\n72.0000 576.0000 L\n"
                            "72.0000 720.0000 L\ns\n"),
              std::string::npos)
        << outlined.substr(outlined.size() - 300);
    Doc().Remove(picture);
    delete picture;
}

// The exporter has to bring a right-hand page back to x = 0 in the file without leaving the
// document's objects moved.
TEST_F(IllustratorWriterTest, TheRightPageOfASpreadIsWrittenAtTheOriginAndStaysInPlace)
{
    Doc().m_bFacingPages = TRUE;
    auto* page = new CPage();
    page->m_strMasterName = CPage::kNoMaster;
    Doc().m_pages.Add(page);
    // Page index 0 is a right-hand page: its objects lie one page width to the right.
    CDrawRectCurve* rect = SolidRect(CRect(12240 + 1440, 1440, 12240 + 2880, 2880), RGB(0, 0, 255));
    rect->m_outline = NoPen();
    Doc().Add(rect);
    ASSERT_EQ(Doc().m_nCurrentPage, 0);
    const std::string ai = Export(CIllustratorDocumentWriter::kIllustrator);
    EXPECT_NE(ai.find("%%BoundingBox: 72 648 144 720\n"), std::string::npos);
    EXPECT_NE(Body(ai).find("72.0000 720.0000 m\n"), std::string::npos);
    // Any shift made for the export must be undone, or each export would move the user's objects.
    EXPECT_EQ(rect->m_rcBounds, CRect(12240 + 1440, 1440, 12240 + 2880, 2880));
    // An object wholly on the pasteboard is left out.
    CDrawRectCurve* away = SolidRect(CRect(30000, 1440, 31440, 2880), RGB(255, 0, 0));
    // The right-hand page covers 12240 to 24480 twips across, so an object that starts at 30000 is
    // beyond its far edge.
    Doc().Add(away);
    EXPECT_EQ(CountOf(Body(Export(CIllustratorDocumentWriter::kIllustrator)), "k\n"), 1);
    Doc().Remove(away);
    delete away;
}

// The same writer first fails and then succeeds, which also shows that a failed attempt does not
// stop it from being used again.
TEST_F(IllustratorWriterTest, WriteFileStoresTheFileOnlyWhenItIsComplete)
{
    Doc().Add(SolidRect(CRect(1440, 1440, 2880, 2880), RGB(255, 0, 0)));
    const std::string folder = ::testing::TempDir() + "ai-out";
    std::string out;
    // The folder is made anew so that its listing shows what this test's writer left and nothing
    // from an earlier run.
    PdfTest::Run("rm -rf '" + folder + "' && mkdir -p '" + folder + "'", out);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CIllustratorDocumentWriter writer(Doc(), window.view, &dc, CIllustratorDocumentWriter::kEps);
    CString error;
    // Without its data files nothing is left at the path, and the reason is given.
    writer.m_strDataFolder = (folder + "/missing").c_str();
    EXPECT_FALSE(writer.WriteFile((folder + "/x.eps").c_str(), error));
    EXPECT_FALSE(error.IsEmpty());
    // The -A option lists hidden names too, so a leftover temporary file would also be seen.
    PdfTest::Run("ls -A '" + folder + "'", out);
    EXPECT_EQ(out, "");
    writer.m_strDataFolder = kDataFolder.c_str();
    ASSERT_TRUE(writer.WriteFile((folder + "/x.eps").c_str(), error)) << error.GetString();
    PdfTest::Run("ls -A '" + folder + "'", out);
    EXPECT_EQ(out, "x.eps\n");
    EXPECT_EQ(ReadWhole(folder + "/x.eps").substr(0, 24), "%!PS-Adobe-3.0 EPSF-3.0\n");
}

namespace {

// A blue auto-shape of the kind in a 4 by 3 inch frame.
CDrawAutoShape* AutoShape(int kind, const OutlineRecord& outline)
{
    // The frame is 5760 by 4320 twips, 288 by 216 points, and starts one inch in from the page's
    // top-left corner.
    auto* shape = new CDrawAutoShape(CRect(1440, 1440, 7200, 5760));
    shape->m_kind = kind;
    shape->m_fill.kind = FillRecord::kSolid;
    shape->m_fill.colour = RGB(0, 0, 200);
    shape->m_outline = outline;
    shape->ResetCorners();
    return shape;
}

}  // namespace

// The view's rendering is the reference: every shape is drawn by the view once and by Ghostscript
// from both file kinds, and the pictures must agree in size, covered area and colour order.
TEST_F(IllustratorWriterTest, EachShapeRendersByGhostscriptAsTheViewDrawsIt)
{
    struct Case {
        const char* name;
        std::function<CTelvaObj*(CTelvaDoc&)> make;
    };
    // The picture case's lambda captures this path by reference, so the path has to outlive the
    // case table.
    const std::string picturePath = WriteBmp("render-picture.bmp", 60, 40);
    const Case cases[] = {
        {"solid-rect", [](CTelvaDoc&) { return SolidRect(CRect(1440, 1440, 7200, 5760), RGB(200, 30, 40)); }},
        {"no-fill-thick-outline",
         [](CTelvaDoc&) {
             auto* r = new CDrawRectCurve(CRect(2880, 2880, 8640, 8640));
             r->m_fill.kind = FillRecord::kNone;
             r->m_outline = Pen(200, RGB(0, 0, 255));
             return r;
         }},
        {"solid-ellipse",
         [](CTelvaDoc&) {
             auto* e = new CDrawEllipseCurve(CRect(1440, 2880, 10080, 8640));
             e->m_fill.kind = FillRecord::kSolid;
             e->m_fill.colour = RGB(0, 160, 0);
             e->SetCornersFromBounds();
             return e;
         }},
        {"rounded-dashed",
         [](CTelvaDoc&) {
             auto* r = SolidRect(CRect(1440, 1440, 8640, 7200), RGB(250, 200, 0));
             r->m_roundness = 0.3;
             r->m_outline = Pen(60, RGB(0, 0, 0), OutlineRecord::kGeometric | OutlineRecord::kDashUser);
             r->m_outline.dashPattern = 3;
             r->SetCornersFromBounds();
             return r;
         }},
        {"line-with-arrowheads",
         [](CTelvaDoc&) {
             auto* line = new CDrawLine(CRect(1440, 1440, 10080, 7200));
             line->m_points[0] = CPoint(1440, 1440);
             line->m_points[1] = CPoint(10080, 7200);
             line->m_outline = Pen(60, RGB(200, 0, 0));
             line->m_beginArrow = 1;
             line->m_endArrow = 1;
             // The bounds are worked out last, once the points, the pen and both arrowheads are in
             // place.
             line->RecalcBounds();
             return line;
         }},
        {"group",
         [](CTelvaDoc&) {
             CObList members;
             members.AddTail(SolidRect(CRect(1440, 1440, 4320, 4320), RGB(255, 0, 0)));
             members.AddTail(SolidRect(CRect(5760, 5760, 8640, 8640), RGB(0, 0, 255)));
             return new CGroupObj(CRect(1440, 1440, 8640, 8640), &members);
         }},
        {"auto-shape-star", [](CTelvaDoc&) { return AutoShape(CDrawAutoShape::kStar, Pen(2, RGB(0, 0, 0))); }},
        {"auto-shape-arrow", [](CTelvaDoc&) { return AutoShape(CDrawAutoShape::kRightArrow, Pen(2, RGB(0, 0, 0))); }},
        {"auto-shape-ellipse",
         [](CTelvaDoc&) { return AutoShape(CDrawAutoShape::kEllipse, Pen(2, RGB(0, 0, 0))); }},
        {"auto-shape-rounded-thick",
         [](CTelvaDoc&) { return AutoShape(CDrawAutoShape::kRoundedRectangle, Pen(120, RGB(200, 0, 0))); }},
        {"auto-shape-cube", [](CTelvaDoc&) { return AutoShape(CDrawAutoShape::kCube, Pen(2, RGB(0, 0, 0))); }},
        {"picture",
         [&](CTelvaDoc& doc) { return new CImage(CRect(1440, 1440, 7200, 5760), picturePath.c_str(), &doc); }},
    };
    const int pageHeightPoints = Doc().GetPageSize().cy / 20;
    for (const Case& c : cases) {
        CTelvaObj* obj = c.make(Doc());
        Doc().Add(obj);
        const Picture page = RenderWithView(window.view, Doc(), obj);
        // An empty picture would also make the resolution below zero, so the loop must not go on
        // with one.
        ASSERT_GT(page.width, 0) << c.name;
        // Two empty pictures would agree on everything.
        EXPECT_GT(InkedShare(page), 0.001) << c.name;
        // Ghostscript is run at the resolution of the view's picture. A Letter page 816 pixels
        // wide, for example, gives 816 * 72 / 612 = 96 dpi.
        const int dpi = page.width * 72 / (Doc().GetPageSize().cx / 20);
        for (int kind : {CIllustratorDocumentWriter::kIllustrator, CIllustratorDocumentWriter::kEps}) {
            const std::string name = std::string(c.name) + (kind == CIllustratorDocumentWriter::kEps ? ".eps" : ".ai");
            const std::string file = Export(kind);
            const bool eps = kind == CIllustratorDocumentWriter::kEps;
            Picture gs = RenderWithGhostscript(file, name, dpi, eps);
            ASSERT_GT(gs.width, 0) << name << "\n" << lastLog;
            EXPECT_EQ(lastLog, "") << name;
            // The EPS picture comes cropped to its box and the Illustrator one shows the whole
            // page, so the view's picture is cut for the first and used as it is for the second.
            Picture view = eps ? CropToBox(page, file, dpi, pageHeightPoints) : page;
            // Rounding the box to pixels can cost a pixel or two. A larger difference means a
            // wrong box, and cutting both to a common size would then hide it.
            ASSERT_LE(std::abs(view.width - gs.width), 2) << name;
            ASSERT_LE(std::abs(view.height - gs.height), 2) << name;
            CutToCommonSize(view, gs);
            // Edges differ by a pixel or so of antialiasing: at most 2% of the box.
            EXPECT_LT(CoverageDifference(view, gs), 0.02) << name;
            EXPECT_EQ(ChannelOrder(view), ChannelOrder(gs)) << name;
            DumpIfAsked(view, name + "-view");
            DumpIfAsked(gs, name + "-gs");
        }
        Doc().Remove(obj);
        delete obj;
    }
}

namespace {

// The share of inked pixels.
double InkShare(const Picture& p)
{
    size_t inked = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            inked += IsInked(p.At(x, y)) ? 1 : 0;
    // An empty picture counts as 0 and not as a division by zero, so it fails the lower limits in
    // the hatch test.
    return p.width > 0 ? static_cast<double>(inked) / (static_cast<double>(p.width) * p.height) : 0.0;
}

// The strongest channel of a pixel.
char Strongest(const Rgb& c) { return c.r >= c.g && c.r >= c.b ? 'r' : (c.g >= c.b ? 'g' : 'b'); }

}  // namespace

TEST_F(IllustratorWriterTest, HatchesKeepTheirDensityInGhostscript)
{
    // The screen's hatch is a pattern of device pixels, the file's lines are 8 points apart, so
    // the pictures are not compared pixel for pixel: Ghostscript's must show lines of the hatch
    // colour over the background, neither an empty area nor a solid one.
    for (LONG style : {0, 4, 5}) {
        auto* r = new CDrawRectCurve(CRect(1440, 1440, 7200, 5760));
        r->m_fill.kind = FillRecord::kHatch;
        r->m_fill.subKind = style;
        r->m_fill.colour = RGB(255, 255, 255);
        r->m_fill.secondColour = RGB(0, 0, 255);
        r->m_outline = NoPen();
        Doc().Add(r);
        const Picture page = RenderWithView(window.view, Doc(), r);
        const int dpi = page.width * 72 / (Doc().GetPageSize().cx / 20);
        const std::string file = Export(CIllustratorDocumentWriter::kEps);
        Picture gs = RenderWithGhostscript(file, "hatch-" + std::to_string(style) + ".eps", dpi, true);
        Picture view = CropToBox(page, file, dpi, Doc().GetPageSize().cy / 20);
        CutToCommonSize(view, gs);
        ASSERT_GT(gs.width, 0) << lastLog;
        EXPECT_GT(InkShare(view), 0.1) << style;
        EXPECT_GT(InkShare(gs), 0.1) << style;
        // The upper limit rejects an area that Ghostscript filled with solid blue, and the lower
        // one above rejects an empty one.
        EXPECT_LT(InkShare(gs), 0.8) << style;
        EXPECT_EQ(ChannelOrder(gs), "b") << style;
        Doc().Remove(r);
        delete r;
    }
}

TEST_F(IllustratorWriterTest, GradientsRunFromTheirFromColourAtTheStart)
{
    // The view paints no gradient without the program's fill entries, so Ghostscript's picture
    // is checked by where each colour lies: linear at 0 degrees from its From colour (blue) at
    // the top down to red, radial from the centre out, a multicolour gradient left to right
    // through its stops.
    struct Case {
        const char* name;
        FillRecord fill;
        // The points are percentages from the box's top-left corner with y down: {50, 3} is x = 50
        // * 288 / 100 = 144 and y = 3 * 216 / 100 = 6, rounded down.
        POINT at[3];       // points of the 288 x 216 point box, as fractions of 100
        char colours[4];
    };
    FillRecord multi = Gradient(FillRecord::kMultiColor, 0, 0);
    multi.stopBlock = new GradientStopBlock();
    multi.stopBlock->stopCount = 3;
    const BYTE rgb[3][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    const double positions[3] = {0, 50, 100};
    for (int i = 0; i < 3; ++i) {
        multi.stopBlock->stops[i].position = positions[i];
        multi.stopBlock->stops[i].midpoint = 50;
        for (int c = 0; c < 3; ++c)
            multi.stopBlock->stops[i].colour[c] = rgb[i][c];
    }
    // Green and blue share a position: the gradient runs red to green, then turns blue at once.
    FillRecord edge = Gradient(FillRecord::kMultiColor, 0, 0);
    // CopyFill has to give this record a stop block of its own: the next line moves its third
    // stop, and the multicolour case still needs that stop at 100.
    CDrawUtils::CopyFill(edge, multi);
    edge.stopBlock->stops[2].position = 50;
    // The third linear point, near the left edge but 10% down, is still blue, which shows that the
    // gradient runs from top to bottom and not across. In the hard-edge case 45% is almost fully
    // green and 55% is already blue.
    Case cases[] = {
        {"linear", Gradient(FillRecord::kLinear, RGB(255, 0, 0), RGB(0, 0, 255)), {{50, 3}, {50, 97}, {3, 10}}, "brb"},
        {"radial", Gradient(FillRecord::kRadial, RGB(0, 0, 255), RGB(255, 0, 0)), {{50, 50}, {2, 3}, {98, 97}}, "rbb"},
        {"multicolour", multi, {{2, 50}, {50, 50}, {98, 50}}, "rgb"},
        {"hard-edge", edge, {{45, 50}, {55, 50}, {98, 50}}, "gbb"},
    };
    for (Case& c : cases) {
        auto* r = new CDrawRectCurve(CRect(1440, 1440, 7200, 5760));
        CDrawUtils::CopyFill(r->m_fill, c.fill);
        r->m_outline = NoPen();
        Doc().Add(r);
        for (int kind : {CIllustratorDocumentWriter::kIllustrator, CIllustratorDocumentWriter::kEps}) {
            const std::string file = Export(kind, [](IllustratorExportOptions& options) {
                options.gradientAsBitmap = FALSE;
                return TRUE;
            });
            ASSERT_NE(file.find(" Bg\n"), std::string::npos) << c.name;
            // The tests on kind here and below rely on kIllustrator being zero and kEps not.
            const std::string name = std::string("gradient-") + c.name + (kind ? ".eps" : ".ai");
            const Picture gs = RenderWithGhostscript(file, name, 72, kind == CIllustratorDocumentWriter::kEps);
            ASSERT_EQ(lastLog, "") << name;
            ASSERT_GT(gs.width, 0) << name;
            // Without the crop (Illustrator files) the box starts one inch in.
            const int dx = kind ? 0 : 72, dy = kind ? 0 : 72;
            for (int i = 0; i < 3; ++i) {
                const Rgb p = gs.At(dx + static_cast<int>(c.at[i].x * 288 / 100), dy + static_cast<int>(c.at[i].y * 216 / 100));
                // Strongest gives r for white as well, since ties go to red first. The ink check
                // is therefore needed to tell a painted red from bare paper.
                EXPECT_TRUE(IsInked(p)) << name << " " << i;
                EXPECT_EQ(Strongest(p), c.colours[i]) << name << " " << i << " " << p.r << "," << p.g << "," << p.b;
            }
        }
        Doc().Remove(r);
        delete r;
        // Each case's record carries the stop block made above, while the rectangle received its
        // fill through CopyFill. The block is freed after both exports, and once for each case.
        c.fill.FreeStopBlock();
    }
}

TEST_F(IllustratorWriterTest, APictureFillIsARasterInsideItsOutline)
{
    const std::string path = WriteBmp("fill-picture.bmp", 40, 40);
    // The picture object puts the file into the document's cache, where the fill finds it.
    auto* picture = new CImage(CRect(0, 0, 20, 20), path.c_str(), &Doc());
    auto* ellipse = new CDrawEllipseCurve(CRect(1440, 1440, 7200, 7200));
    ellipse->m_fill.kind = FillRecord::kPicture;
    // The path field is a fixed array; snprintf ends it properly but cuts a path that does not
    // fit.
    std::snprintf(ellipse->m_fill.picturePath, sizeof ellipse->m_fill.picturePath, "%s", path.c_str());
    ellipse->m_outline = NoPen();
    ellipse->SetCornersFromBounds();
    Doc().Add(ellipse);
    const std::string file = Export(CIllustratorDocumentWriter::kEps);
    const std::string body = Body(file);
    // The 288 point square over 40 pixels gives the scale 7.2, and the raster starts at the
    // shape's bottom, 792 - 360 = 432. The clip ends in n because the ellipse has no outline to
    // stroke.
    EXPECT_NE(body.find("h\nW\nn\n0 Ap\n0 O\n0 g\n%AI5_File\n%AI5_BeginRaster\n[7.2000 0 0 -7.2000 72.0000 432.0000] "
                        "0 0 40 40 40 40 8 3 0 0 0 0 XI\n"),
              std::string::npos)
        << body.substr(0, 600);
    const Picture gs = RenderWithGhostscript(file, "picture-fill.eps", 72, true);
    ASSERT_EQ(lastLog, "");
    ASSERT_EQ(gs.width, 288);
    // Red lower left, blue lower right, green along the top; white outside the circle.
    EXPECT_EQ(Strongest(gs.At(100, 200)), 'r');
    EXPECT_EQ(Strongest(gs.At(190, 200)), 'b');
    EXPECT_EQ(Strongest(gs.At(144, 30)), 'g');
    EXPECT_FALSE(IsInked(gs.At(3, 3)));
    delete picture;
}

TEST_F(IllustratorWriterTest, AClipGroupIsPaintedOnlyInsideItsOwnersOutline)
{
    auto* curve = new CCurveCore(CRect(1440, 1440, 7200, 7200));
    AddSquare(*curve, 1440, 1440, 5760);
    curve->m_fill.kind = FillRecord::kNone;
    curve->m_outline = Pen(40, RGB(0, 0, 0));
    CObList members;
    // The red member covers the full page width and reaches 612 points down, far past the curve's
    // square from 72 to 360. Any red outside the square therefore means that the clip failed.
    CDrawRectCurve* red = SolidRect(CRect(0, 0, 12240, 12240), RGB(255, 0, 0));
    red->m_outline = NoPen();
    members.AddTail(red);
    // The effects are handed to the curve, and the clip effect holds the group; the test deletes
    // none of them.
    curve->passiveEffects = new CPassiveEffects();
    curve->passiveEffects->AddEffect(new CPassiveEffectClips(7, new CGroupObj(CRect(0, 0, 12240, 12240), &members)));
    Doc().Add(curve);
    const std::string file = Export(CIllustratorDocumentWriter::kEps);
    const std::string body = Body(file);
    EXPECT_EQ(body.substr(0, 9), "u\n0 A\nq\n0");
    // The clip path is closed, set as the clip and then ended with s instead of n, because this
    // curve has an outline.
    EXPECT_NE(body.find("L\nh\nW\ns\n"), std::string::npos);
    EXPECT_EQ(body.substr(body.size() - 6), "U\nQ\nU\n") << "the clipped group, then the clip and the curve end";
    // The Illustrator file is rendered here so that the whole page is visible, with one pixel to
    // the point. The three points below are the middle of the square and two places where the red
    // member lies outside it.
    const Picture gs = RenderWithGhostscript(Export(CIllustratorDocumentWriter::kIllustrator), "clip-group.ai", 72, false);
    ASSERT_EQ(lastLog, "");
    ASSERT_GE(gs.width, 612);
    EXPECT_EQ(Strongest(gs.At(216, 216)), 'r');
    EXPECT_FALSE(IsInked(gs.At(36, 36))) << "the red rectangle is cut to the curve";
    EXPECT_FALSE(IsInked(gs.At(400, 216)));
    // The 2 point outline covers 71 to 73 across, so this pixel lies in its inner half, where the
    // red group is painted too. It is dark only if the stroke comes after the group.
    const Rgb edge = gs.At(72, 216);
    EXPECT_LT(edge.r + edge.g + edge.b, 200) << "the outline is stroked over the clipped group";
}

TEST_F(IllustratorWriterTest, ABulletItemFollowsItsObjectAsPointTextThatGhostscriptShows)
{
    // The size of -720 twips is written as a 36 point font. The text's baseline lies 36 points
    // below the frame's top: 792 - 72 - 36 = 684.
    Doc().Add(new CBulletTextObject(CRect(1440, 1440, 7200, 4320), "(8)", "Nimbus Sans", -720, RGB(255, 0, 0)));
    const std::string file = Export(CIllustratorDocumentWriter::kEps, [](IllustratorExportOptions& options) {
        // Text has to stay text for this test; as curves it would give paths and no font lines.
        options.textAsCurves = FALSE;
        return TRUE;
    });
    const std::string text = "0 A\n0 To\n1.0000 0.0000 -0.0000 1.0000 72.0000 684.0000 0 Tp\n0 Tv\nTP\n0 Tr\n0 O\n"
                             "0.0000 1.0000 1.0000 0.0000 k\n0 J 0 j 1 w 4 M []0 d\n0 XR\n"
                             "/_NimbusSans-Regular 36.0000 36.0000 0.0000 Tf\n";
    EXPECT_NE(file.find(text), std::string::npos) << file;
    // The brackets of the bullet are escaped with backslashes, because plain ones delimit a string
    // in the file.
    EXPECT_NE(file.find("0 Tw\n(\\(8\\)) Tx\nTO\n"), std::string::npos);
    EXPECT_NE(file.find("%%DocumentFonts: NimbusSans-Regular\n"), std::string::npos);

    const Picture gs = RenderWithGhostscript(file, "bullet.eps", 72, true);
    ASSERT_GT(gs.width, 0) << lastLog;
    EXPECT_EQ(lastLog, "");
    int red = 0;
    for (int y = 0; y < gs.height; ++y)
        for (int x = 0; x < gs.width; ++x) {
            const Rgb c = gs.At(x, y);
            // The loose limits let antialiased edge pixels count as red, while white paper and
            // dark pixels do not.
            red += c.r > 180 && c.g < 110 && c.b < 110 ? 1 : 0;
        }
    EXPECT_GT(red, 150);
}

}  // namespace illustrator_document_writer_tests
