// The PDF document writer: the fixed parts of the file byte for byte, and whole documents
// checked by qpdf, rendered by poppler and compared with the view's own rendering.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "commands/TelvaView.h"
#include "core/DrawUtils.h"
#include "core/GradientStopBlock.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "core/BezierSegment.h"
#include "export/PdfDocumentWriter.h"
#include "model/GroupObj.h"
#include "model/Page.h"
#include "model/SharedDib.h"
#include "model/DibPixelReader.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/win/GlobalMemory.h"
#include "shapes/DrawEllipseCurve.h"
#include "shapes/DrawLine.h"
#include "shapes/DrawRectCurve.h"
#include "tests/export/BulletTextObject.h"
#include "tests/export/PdfTestSupport.h"
#include "tests/export/RenderCompare.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/model/ViewTestSupport.h"

namespace pdf_document_writer_tests {

using namespace PdfTest;
using RenderTest::DumpIfAsked;

namespace {

// The operators that open the one layer on a page, joined from three literals into a single byte
// string. Both the empty page and the compressed page are checked against it, and the empty page's
// stream length is taken from its size, so one changed space here shifts the expected length as
// well as the text.
const char kLayerLines[] =
    "/Layer << /Title (Layer 1) /Visible true /Preview true\n"
    "/Editable true /Printed true /Dimmed false /Color [20224 32768 65535 ] /flatLayer false "
    "/Transparency false >> BDC\n";

// GoogleTest builds a new fixture for each test, so each starts with its own window, document and
// pages. Within a test the document persists, which is why the tests that loop over cases remove
// their shapes again before the next export.
class PdfDocumentWriterTest : public ::testing::Test {
protected:
    // This has to run before a test body, since AddPage reads the rectangle of page 0 and the
    // first exports count on a document that already has one page.
    void SetUp() override { window.doc->OnNewDocument(); }
    CTelvaDoc& Doc() { return *window.doc; }
    // With the default settings the content streams come out as plain text, so a test can search
    // the returned bytes for operators directly. Tests that need compression, embedding or marks
    // pass a changed copy of the same plain settings.
    std::string Export(const PdfExportSettings& settings = PdfTest::PlainSettings())
    {
        return PdfTest::Export(Doc(), window.view, settings);
    }
    // Copies the first page's rectangle, so the added pages have the same size as the first. The
    // page goes into the document's list before it is returned; the pointer is only for adding
    // shapes, and callers must not delete it.
    CPage* AddPage()
    {
        const CRect r = static_cast<CPage*>(Doc().m_pages[0])->GetRect();
        auto* page = new CPage(r.left, r.top, r.right, r.bottom);
        page->m_strMasterName = CTelvaDoc::kFirstMasterName;
        Doc().m_pages.Add(page);
        return page;
    }
    ViewWindow window;
};

// Returns a new rectangle that the caller has to place in a document or group, or delete. Only the
// fill is set, so the outline keeps its default and is drawn as well.
CDrawRectCurve* SolidRect(const CRect& r, COLORREF colour)
{
    auto* rect = new CDrawRectCurve(r);
    rect->m_fill.kind = FillRecord::kSolid;
    rect->m_fill.colour = colour;
    return rect;
}

// A red, green and blue gradient with stops at the positions given.
FillRecord MultiColourFill(const double positions[3])
{
    FillRecord fill = Gradient(FillRecord::kMultiColor, 0, 0);
    // The block is on the heap and the returned record carries a raw pointer to it. Whoever
    // receives the fill must call FreeStopBlock once, after copying the fill into a shape.
    fill.stopBlock = new GradientStopBlock();
    fill.stopBlock->stopCount = 3;
    const BYTE colours[3][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    for (int i = 0; i < 3; ++i) {
        fill.stopBlock->stops[i].position = positions[i];
        fill.stopBlock->stops[i].midpoint = 50;
        for (int c = 0; c < 3; ++c)
            fill.stopBlock->stops[i].colour[c] = colours[i][c];
    }
    return fill;
}

}  // namespace

TEST_F(PdfDocumentWriterTest, AnEmptyPageWritesTheFixedObjectsByteForByte)
{
    const std::string pdf = Export();
    // Objects are numbered in the order they are written: 1 the catalog, 2 the page tree, 3 the
    // page, 4 its content. The four bytes above 127 in the second line mark the file as binary for
    // tools that guess its type. Boxes are in points, 20 twips each, so a page 12240 twips wide
    // gives 612.
    const std::string head = std::string("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n") +
                             "1 0 obj\n<<\n/Type\t/Catalog\n/Pages 2 0 R\n>>\nendobj\n" +
                             "2 0 obj\n<<\n/Type\t/Pages\n/Kids [ 3 0 R ]\n/Count 1\n>>\nendobj\n" +
                             "3 0 obj\n<<\n/Type\t/Page\n/MediaBox [ 0 0 612 792 ]\n/Parent 2 0 R \n" +
                             "/BleedBox [ 0 0 612 792 ]\n/TrimBox [ 0 0 612 792 ]\n/CropBox [ 0 0 612 792 ]\n" +
                             "/ArtBox [ 0 0 612 792 ]\n/Resources << \n" +
                             "/ProcSet [ /PDF /Text /ImageC ] >>\n/Contents 4 0 R\n>>\nendobj\n4 0 obj\n";
    ASSERT_EQ(pdf.substr(0, head.size()), head);
    // Page, content and its length: three objects after the catalog and tree; no text, no font.
    const std::string contents = std::string(kLayerLines) + "EMC\n";
    // The length is an indirect reference to object 5. It counts the content only: the newline
    // before endstream belongs to the stream's framing, so it appears in the expected text but not
    // in the number.
    EXPECT_EQ(ObjectText(pdf, 4), "4 0 obj\n<< /Length 5 0 R >>\nstream\n" + contents + "\nendstream\nendobj\n");
    EXPECT_EQ(ObjectText(pdf, 5), "5 0 obj\n" + std::to_string(contents.size()) + " \nendobj\n");
    EXPECT_EQ(pdf.find("/Font"), std::string::npos);

    // The table: the free head entry, then one 20-byte line per object, each at its object.
    const size_t xref = pdf.find("\nxref\n") + 1;
    ASSERT_NE(xref, std::string::npos);
    std::string table = pdf.substr(xref);
    // 29 is 5 bytes for "xref" and its newline, 4 for "0 6" and its newline, and 20 for the free
    // entry. Object n therefore has its line at 29 + 20 * (n - 1); object 3 is at 69.
    ASSERT_EQ(table.substr(0, 29), "xref\n0 6\n0000000000 65535 f\r\n");
    for (int n = 1; n < 6; ++n) {
        // A table line is ten digits of offset, a space, five digits of generation, a space, the
        // letter n and a two-byte line end. That makes exactly 20 bytes, which readers rely on to
        // jump to an entry without scanning.
        const std::string line = table.substr(29 + 20 * (n - 1), 20);
        ASSERT_EQ(line.substr(10), " 00000 n\r\n") << n;
        const size_t offset = std::stoul(line.substr(0, 10));
        // The 6 is the length of " 0 obj", so for object 3 seven bytes are compared at the offset
        // the table gives. An offset wrong by a single byte fails here.
        EXPECT_EQ(pdf.compare(offset, std::to_string(n).size() + 6, std::to_string(n) + " 0 obj"), 0) << n;
    }
    // Size is one more than the highest object number, because the free entry 0 counts too: five
    // objects give 6.
    EXPECT_NE(pdf.find("trailer\n<<\n/Size 6\n/Root 1 0 R\n>>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n"),
              std::string::npos);
    ExpectQpdfClean(pdf, "empty");
}

TEST_F(PdfDocumentWriterTest, LaterPagesShareTheFontOfTheFirstAndTheTreeListsEveryPage)
{
    // A font height of -240 twips is 12 point. Both texts use the same face and size, so the
    // second page has no reason to write another font.
    Doc().Add(new CBulletTextObject(CRect(1440, 1440, 7200, 4320), "a", "Times New Roman", -240, RGB(0, 0, 0)));
    CPage* second = AddPage();
    second->Add(SolidRect(CRect(1440, 1440, 2880, 2880), RGB(0, 0, 255)));
    second->Add(new CBulletTextObject(CRect(1440, 5760, 7200, 8640), "b", "Times New Roman", -240, RGB(0, 0, 0)));
    AddPage();
    const std::string pdf = Export();
    // Page 3 has five objects (3 to 7) with its font; the later pages take two each for their
    // contents.
    EXPECT_NE(pdf.find("/Kids [\n3 0 R\n8 0 R\n11 0 R\n]\n/Count 3\n"), std::string::npos);
    // The newline in the searched text matters: without it, a font descriptor's type line would be
    // counted as a font too.
    EXPECT_EQ(CountOf(pdf, "/Type /Font\n"), 1);
    // The two pages with text name the font; the empty third names none.
    EXPECT_EQ(CountOf(pdf, "/TT0 4 0 R\n"), 2);
    EXPECT_EQ(CountOf(pdf, "/Font << \n"), 2);
    // Two objects for the catalog and tree, five for the first page and three for each later page
    // make 13; with the free entry the size is 14.
    EXPECT_NE(pdf.find("/Size 14\n"), std::string::npos);
    ExpectQpdfClean(pdf, "three-pages");
}

// Checks the raw stream against its length object first, and then the inflated content, so that a
// wrong length and wrong data show up as different failures.
TEST_F(PdfDocumentWriterTest, CompressedContentIsExactZlibDataWithItsTrueLength)
{
    Doc().Add(SolidRect(CRect(1440, 1440, 4320, 2880), RGB(255, 0, 0)));
    PdfExportSettings settings = PdfTest::PlainSettings();
    settings.compressTextAndLineArt = 1;
    const std::string pdf = Export(settings);
    const std::string contents = ObjectText(pdf, 4);
    // rfind with position 0 can only match at the very start, which makes it a test for a prefix.
    ASSERT_EQ(contents.rfind("4 0 obj\n<< /Filter /FlateDecode /Length 5 0 R >>\nstream\n", 0), 0u);
    const size_t start = contents.find("stream\n") + 7;
    // The end is searched from the back, since compressed data can hold any bytes. The match
    // starts at the newline before endstream, so end minus start is the number of compressed bytes
    // alone.
    const size_t end = contents.rfind("\nendstream\n");
    const std::string length = ObjectText(pdf, 5);
    EXPECT_EQ(length, "5 0 obj\n" + std::to_string(end - start) + " \nendobj\n");
    const std::string plain = PdfTest::StreamData(pdf, 0);
    EXPECT_EQ(plain.rfind(kLayerLines, 0), 0u);
    // The operator k sets a CMYK fill colour. Red, RGB(255, 0, 0), becomes no cyan, full magenta,
    // full yellow and no black.
    EXPECT_NE(plain.find("0.0000 1.0000 1.0000 0.0000 k\n"), std::string::npos);
    EXPECT_EQ(plain.substr(plain.size() - 4), "EMC\n");
    ExpectQpdfClean(pdf, "compressed");
}

TEST_F(PdfDocumentWriterTest, EmbeddedFontsAreListedByPoppler)
{
    PdfExportSettings settings = PdfTest::PlainSettings();
    settings.embedAllFonts = 1;
    Doc().Add(new CBulletTextObject(CRect(1440, 1440, 7200, 4320), "a", "Times New Roman", -240, RGB(0, 0, 0)));
    const std::string pdf = Export(settings);
    ExpectQpdfClean(pdf, "embedded");
    // With a font on the first page the numbers are fixed: 4 is the font, 5 its descriptor, 6 the
    // font program and 7 the program's length. An object added ahead of these would move the
    // numbers used below.
    const std::string descriptor = ObjectText(pdf, 5);
    ASSERT_NE(descriptor.find("/FontFile2 6 0 R\n"), std::string::npos) << descriptor;
    const std::string program = ObjectText(pdf, 6);
    // Length gives the compressed size, through object 7, while Length1 is the size of the
    // TrueType program once inflated. The number after Length1 depends on the installed font, so
    // the match stops before it.
    EXPECT_NE(program.find("<< /Filter /FlateDecode /Length 7 0 R /Length1 "), std::string::npos);
    std::string out;
    // pdffonts reads files only, so the bytes are written to a temporary one first. Its output is
    // collected in out, which also becomes the message when the tool fails.
    ASSERT_EQ(PdfTest::Run("pdffonts '" + PdfTest::WriteTemp("embedded.pdf", pdf) + "'", out), 0) << out;
    EXPECT_NE(out.find("TrueType"), std::string::npos) << out;
    EXPECT_NE(out.find(" yes "), std::string::npos) << out;
}

TEST_F(PdfDocumentWriterTest, APageEmbedsOnlyTheFontsItsContentUses)
{
    PdfExportSettings settings = PdfTest::PlainSettings();
    settings.embedAllFonts = 1;
    Doc().Add(SolidRect(CRect(1440, 1440, 4320, 2880), RGB(255, 0, 0)));
    // No text and no marks: no font at all, and poppler lists none.
    const std::string shapes = Export(settings);
    ExpectQpdfClean(shapes, "no-text");
    EXPECT_EQ(shapes.find("/Font"), std::string::npos);
    // A second sign that no font program was written: the file has little more than one rectangle
    // in it, while a font program would make it much larger.
    EXPECT_LT(shapes.size(), 4000u);
    std::string out;
    ASSERT_EQ(PdfTest::Run("pdffonts '" + PdfTest::WriteTemp("no-text.pdf", shapes) + "'", out), 0) << out;
    EXPECT_EQ(out.find("TrueType"), std::string::npos) << out;

    // Text on the second page only: that page alone names its one font, embedded once.
    AddPage()->Add(new CBulletTextObject(CRect(1440, 1440, 7200, 4320), "a", "Times New Roman", -240, 0));
    AddPage();
    const std::string text = Export(settings);
    ExpectQpdfClean(text, "text-on-page-two");
    EXPECT_EQ(CountOf(text, "/Type /Font\n"), 1);
    EXPECT_EQ(CountOf(text, "/FontFile2 "), 1);
    EXPECT_EQ(CountOf(text, "/Font << \n"), 1);

    // The marks' captions are text the writer adds itself: with them each page names their font.
    settings.includeMarksAndBleeds = 1;
    const std::string marks = Export(settings);
    ExpectQpdfClean(marks, "marks-font");
    EXPECT_EQ(CountOf(marks, "/Font << \n"), 3);
}

// Each case draws one shape twice, through the view and through the PDF rendered by poppler, and
// compares the two pictures. The view is the reference, so a change to the screen drawing can fail
// this test without any change in the writer.
TEST_F(PdfDocumentWriterTest, EachShapeAndFillMatchesTheViewsRendering)
{
    // The table holds factories instead of finished shapes, so a shape exists only while its own
    // case runs and can be deleted at the end of it.
    struct Case {
        const char* name;
        std::function<CTelvaObj*()> make;
    };
    const Case cases[] = {
        {"solid-rect", [] { return SolidRect(CRect(1440, 1440, 7200, 5760), RGB(200, 30, 40)); }},
        {"no-fill-thick-outline",
         [] {
             auto* r = new CDrawRectCurve(CRect(2880, 2880, 8640, 8640));
             r->m_fill.kind = FillRecord::kNone;
             r->m_outline.width = 200;
             r->m_outline.colour = RGB(0, 0, 255);
             return r;
         }},
        {"solid-ellipse",
         [] {
             auto* e = new CDrawEllipseCurve(CRect(1440, 2880, 10080, 8640));
             e->m_fill.kind = FillRecord::kSolid;
             e->m_fill.colour = RGB(0, 160, 0);
             e->SetCornersFromBounds();
             return e;
         }},
        {"rounded-dashed",
         [] {
             auto* r = SolidRect(CRect(1440, 1440, 8640, 7200), RGB(250, 200, 0));
             r->m_roundness = 0.3;
             r->m_outline.width = 60;
             r->m_outline.style = OutlineRecord::kGeometric | OutlineRecord::kDashUser;
             r->m_outline.dashPattern = 3;
             // The corner points are derived from the bounds, so they are set again once the
             // shape's properties are in place and before anything draws it.
             r->SetCornersFromBounds();
             return r;
         }},
        {"line-with-arrowheads",
         [] {
             auto* line = new CDrawLine(CRect(1440, 1440, 10080, 7200));
             line->m_points[0] = CPoint(1440, 1440);
             line->m_points[1] = CPoint(10080, 7200);
             line->m_outline.width = 60;
             line->m_outline.colour = RGB(200, 0, 0);
             line->m_beginArrow = 1;
             line->m_endArrow = 1;
             // Comes last, when the end points, the width and the arrowheads already have their
             // final values, so the bounds are not left over from the constructor's rectangle.
             line->RecalcBounds();
             return line;
         }},
        {"group",
         [] {
             // The list lives on this function's stack while the members are on the heap. The
             // group has to take the members over in its constructor, because the list is gone
             // once the group is returned.
             CObList members;
             members.AddTail(SolidRect(CRect(1440, 1440, 4320, 4320), RGB(255, 0, 0)));
             members.AddTail(SolidRect(CRect(5760, 5760, 8640, 8640), RGB(0, 0, 255)));
             return new CGroupObj(CRect(1440, 1440, 8640, 8640), &members);
         }},
    };
    for (const Case& c : cases) {
        CTelvaObj* obj = c.make();
        Doc().Add(obj);
        const std::string pdf = Export();
        ExpectQpdfClean(pdf, c.name);
        // Rendered while the shape is still in the document. The resulting size is then passed to
        // poppler, so that the two pictures can be compared pixel by pixel.
        const Picture view = RenderWithView(window.view, Doc(), obj);
        ASSERT_GT(view.width, 0) << c.name;
        // Two empty pages would agree on everything: the shape must be there to compare.
        EXPECT_GT(InkedShare(view), 0.001) << c.name;
        const Picture poppler = RenderWithPoppler(pdf, c.name, view.width, view.height);
        ASSERT_EQ(poppler.width, view.width) << c.name;
        // Edges differ by a pixel or so of antialiasing: at most 1% of the page.
        EXPECT_LT(CoverageDifference(view, poppler), 0.01) << c.name;
        // Colour gets a check beside the coverage: a picture with red and blue exchanged can cover
        // the same area as the right one.
        EXPECT_EQ(ChannelOrder(view), ChannelOrder(poppler)) << c.name;
        DumpIfAsked(view, std::string(c.name) + "-view");
        // Removed before it is deleted, so that the document does not keep a dangling pointer and
        // the next case's shape is alone on the page.
        Doc().Remove(obj);
        delete obj;
    }
}

TEST_F(PdfDocumentWriterTest, MarksAndBleedsBoxesFollowTheSettings)
{
    struct Case {
        LONG offset;
        RECT bleed;
        RECT media, trim;   // twips
    };
    // A Letter page; the mark length is 360.
    const Case cases[] = {
        {540, {180, 180, 180, 180}, {0, 0, 12240 + 1800, 15840 + 1800}, {900, 900, 900 + 12240, 900 + 15840}},
        {180, {180, 90, 360, 0}, {0, 0, 12240 + 540 + 720, 15840 + 90 + 720}, {540, 450, 540 + 12240, 450 + 15840}},
    };
    for (const Case& c : cases) {
        PdfExportSettings s;
        s.markMeasurements[1] = c.offset;
        s.bleed = c.bleed;
        CPoint origin;
        // The results come back in two places: the boxes are written into the settings, and the
        // shift of the page into origin. The origin is the trim corner negated, (-900, -900) in
        // the first row.
        CPdfDocumentWriter::ComputeMarksBoxes(s, CSize(12240, 15840), origin);
        EXPECT_EQ(CRect(s.mediaBox), CRect(c.media)) << c.offset;
        EXPECT_EQ(CRect(s.trimBox), CRect(c.trim)) << c.offset;
        EXPECT_EQ(origin, CPoint(-c.trim.left, -c.trim.top)) << c.offset;
    }

    // The square touches the page's top left corner, so the first point of its path shows directly
    // how far the marks have moved the page.
    Doc().Add(SolidRect(CRect(0, 0, 1440, 1440), RGB(0, 0, 0)));
    // Parentheses and the backslash have a meaning inside a PDF string. Each must be written with
    // a backslash before it, or the caption would end early or lose characters.
    Doc().SetTitle("Bad (title) \\ here");
    PdfExportSettings settings = PdfTest::PlainSettings();
    settings.includeMarksAndBleeds = 1;
    // With a 360 mark length the trim box starts at 180 + 360 = 540 twips, or 27 points. The media
    // box is then 612 + 54 = 666 by 792 + 54 = 846 points, and the bleed box starts 9 points
    // outside the trim, at 18.
    settings.markMeasurements[1] = 180;
    settings.bleed = {180, 180, 180, 180};
    const std::string pdf = Export(settings);
    ExpectQpdfClean(pdf, "marks");
    // Media 12240 + 1080 wide; trim from 540; bleed 180 beyond it.
    EXPECT_NE(pdf.find("/MediaBox [ 0 0 666 846 ]\n"), std::string::npos);
    EXPECT_NE(pdf.find("/BleedBox [ 18 18 648 828 ]\n"), std::string::npos);
    EXPECT_NE(pdf.find("/TrimBox [ 27 27 639 819 ]\n"), std::string::npos);
    EXPECT_NE(pdf.find("/ColorSpace << \n/CS0 "), std::string::npos);
    EXPECT_NE(pdf.find("/GS2 "), std::string::npos);
    const std::string content = PdfTest::StreamData(pdf, 0);
    EXPECT_NE(content.find("(Bad \\(title\\) \\\\ here.qmk) Tj\n"), std::string::npos);
    EXPECT_NE(content.find("(1) Tj\n"), std::string::npos);
    // The minute is printed without a leading zero. A literal can match only if the export gets a
    // fixed time in these tests and not that of the running clock.
    EXPECT_NE(content.find("(12/17/2026, 9:5) Tj\n"), std::string::npos);
    // The page's corner lands on the trim box: the black square starts 27 points in.
    EXPECT_NE(content.find("27.0000 819.0000 m\n"), std::string::npos);
    // Saved and restored graphics states, marked content and text objects have to come in pairs.
    // An opener left over by the marks would change how the rest of the page is read. The page has
    // no text shape, so BDC is the only opener counted against EMC.
    EXPECT_EQ(CountOf(content, "q\n") - CountOf(content, "Q\n"), 0);
    EXPECT_EQ(CountOf(content, "BDC\n"), CountOf(content, "EMC\n"));
    EXPECT_EQ(CountOf(content, "BT\n"), CountOf(content, "ET\n"));
}

TEST_F(PdfDocumentWriterTest, ExportLeavesAnOpenFilledCurveAsItWas)
{
    auto* curve = new CCurveCore(CRect(1440, 1440, 4320, 4320));
    CCurveSubpath* path = curve->AddSubpath(FALSE);
    CBezierSegment segment{};
    segment.kind = 1;
    // One segment whose end is not its start leaves the path open, although the curve carries a
    // solid fill.
    segment.start = {1440, 1440};
    segment.end = {4320, 4320};
    path->AddSegmentCopy(segment);
    curve->m_fill.kind = FillRecord::kSolid;
    // The arrowhead is the one part that should be filled, which gives the count of fill colours
    // below something to find.
    curve->endArrow = 1;
    Doc().Add(curve);
    const std::string pdf = Export();
    // The writer works on the document's own object, so leaving out the fill of an open path must
    // not change the record that the view and a later save use.
    EXPECT_EQ(curve->m_fill.kind, FillRecord::kSolid);
    const std::string content = PdfTest::StreamData(pdf, 0);
    // The first and the last match being at one position means that no second fill colour is set
    // anywhere in the stream.
    EXPECT_EQ(content.find(" k\n"), content.rfind(" k\n")) << "only the arrowhead is filled";
    EXPECT_NE(content.find("S\n"), std::string::npos);
    ExpectQpdfClean(pdf, "open-curve");
}

TEST_F(PdfDocumentWriterTest, WriteFileReplacesThePathOnlyWhenTheWholeFileIsWritten)
{
    CDC dc;
    // The writer is given the address of this device context, so the context is declared first and
    // outlives it. A null argument makes it compatible with the screen.
    dc.CreateCompatibleDC(nullptr);
    CPdfDocumentWriter writer(Doc(), window.view, &dc, PdfTest::PlainSettings());
    CString error;
    // The parent folder does not exist, so the file cannot be created. The call must return false
    // with a message, and the same writer must still be able to succeed afterwards.
    const std::string missing = ::testing::TempDir() + "no-such-folder/out.pdf";
    EXPECT_FALSE(writer.WriteFile(missing.c_str(), error));
    EXPECT_FALSE(error.IsEmpty());
    EXPECT_FALSE(std::ifstream(missing).good());

    const std::string folder = ::testing::TempDir() + "pdf-out";
    std::string out;
    // Emptied first, so that the listing below shows only what this run has written and an earlier
    // run's files cannot affect it.
    PdfTest::Run("rm -rf '" + folder + "' && mkdir -p '" + folder + "'", out);
    const std::string path = folder + "/x.pdf";
    ASSERT_TRUE(writer.WriteFile(path.c_str(), error)) << error.GetString();
    PdfTest::Run("ls '" + folder + "'", out);
    // The exact listing also shows that no temporary file is left beside the finished one.
    EXPECT_EQ(out, "x.pdf\n");
    PdfTest::Run("head -c 8 '" + path + "'", out);
    EXPECT_EQ(out, "%PDF-1.4");
}

// Checks the object layout of a smooth gradient and that a pattern is reused. The numbers are
// fixed by the order of writing: the pattern is 4, its shading 5, the stitching function 8 and the
// bounds 9.
TEST_F(PdfDocumentWriterTest, SmoothGradientsBecomeShadingPatternsWithTheirFunctions)
{
    struct Case {
        const char* name;
        FillRecord fill;
        int objects;             // pattern objects: 6 and one per colour interval
        const char* shading;     // the shading type line
        const char* bounds;      // the Bounds array's body
    };
    // Stops inside the ends need an extra stretch of plain colour on each side: 0-10, 10-40, 40-90
    // and 90-100 are four intervals, so 6 + 4 = 10 objects and three bounds. Stops at 0, 40 and
    // 100 give two intervals, 8 objects and the single bound 0.4.
    const double inside[3] = {10, 40, 90};
    const double ends[3] = {0, 40, 100};
    FillRecord centred = Gradient(FillRecord::kCenterLinear, RGB(255, 255, 0), RGB(0, 0, 255));
    // The peak lies at (1 - 40 / 100) / 2 = 0.3 of the run, which is the bound expected for this
    // case.
    centred.centerOffsetY = 40;
    // The horizontal offset does not move a centre linear gradient's peak.
    FillRecord across = Gradient(FillRecord::kCenterLinear, RGB(255, 255, 0), RGB(0, 0, 255));
    across.centerOffsetX = 40;
    Case cases[] = {
        {"linear", Gradient(FillRecord::kLinear, RGB(255, 255, 0), RGB(0, 0, 255)), 7, "/ShadingType 2\n", "\n"},
        {"centre-linear", centred, 8, "/ShadingType 2\n", "0.3000 \n"},
        {"centre-linear-across", across, 8, "/ShadingType 2\n", "0.5000 \n"},
        {"radial", Gradient(FillRecord::kRadial, RGB(255, 255, 255), RGB(255, 0, 0)), 7, "/ShadingType 3\n", "\n"},
        {"stops-inside", MultiColourFill(inside), 10, "/ShadingType 2\n", "0.1000 0.4000 0.9000 \n"},
        {"stops-at-ends", MultiColourFill(ends), 8, "/ShadingType 2\n", "0.4000 \n"},
    };
    for (Case& c : cases) {
        auto* rect = new CDrawRectCurve(CRect(1440, 1440, 10080, 7200));
        // The rectangle needs a stop block of its own, because the case's block is freed on the
        // next line, before the export reads the shape.
        CDrawUtils::CopyFill(rect->m_fill, c.fill);
        c.fill.FreeStopBlock();
        Doc().Add(rect);
        // A second object with the same gradient over the same axis shares the pattern.
        auto* twin = new CDrawRectCurve(CRect(1440, 1440, 10080, 7200));
        CDrawUtils::CopyFill(twin->m_fill, rect->m_fill);
        Doc().Add(twin);
        const std::string pdf = Export();
        ExpectQpdfClean(pdf, c.name);
        EXPECT_EQ(CountOf(pdf, "/Type /Pattern\n"), 1) << c.name;
        EXPECT_EQ(CountOf(pdf, "/P0 4 0 R\n"), 1) << c.name;
        // The page names no font: the pattern starts at 4, the contents follow it.
        EXPECT_NE(pdf.find("/Contents " + std::to_string(4 + c.objects) + " 0 R\n"), std::string::npos) << c.name;
        // A linear gradient has 7 objects, 4 to 10, which puts the contents at 11. Its bounds
        // array is still written but is empty, since a single interval has nothing to divide.
        EXPECT_NE(ObjectText(pdf, 5).find(c.shading), std::string::npos) << c.name;
        EXPECT_EQ(ObjectText(pdf, 9), "9 0 obj\n[\n" + std::string(c.bounds) + "]\nendobj\n") << c.name;
        // Selecting the pattern colour space and then the pattern must happen once per rectangle:
        // one written pattern, used twice.
        EXPECT_EQ(CountOf(PdfTest::StreamData(pdf, 0), "/Pattern cs\n/P0 scn\n"), 2) << c.name;
        const Picture page = RenderWithPoppler(pdf, c.name, 306, 396);
        ASSERT_GT(page.width, 0) << c.name;
        // At two points per pixel, (150, 100) is the point (300, 200), well inside the rectangle,
        // which covers 72 to 504 by 72 to 360 points.
        EXPECT_TRUE(IsInked(page.At(150, 100))) << c.name;
        Doc().Remove(rect);
        Doc().Remove(twin);
        delete rect;
        delete twin;
    }
}

namespace {

// A stop as a test writes it down. The position is a percentage that may lie outside 0 to 100 or
// out of order, since such lists are what the test feeds in.
struct StopAt {
    double position;
    COLORREF colour;
};

// A multicolour gradient of the stops as given, from white to black as its own two colours.
FillRecord StopListFill(const std::vector<StopAt>& stops)
{
    FillRecord fill = Gradient(FillRecord::kMultiColor, RGB(0, 0, 0), RGB(255, 255, 255));
    // The block is created even for an empty list and then has a count of zero. That differs from
    // a fill with no block at all, and it is what the case without stops needs. The caller frees
    // it.
    fill.stopBlock = new GradientStopBlock();
    fill.stopBlock->stopCount = static_cast<LONG>(stops.size());
    for (size_t i = 0; i < stops.size(); ++i) {
        GradientStop& stop = fill.stopBlock->stops[i];
        stop.position = stops[i].position;
        stop.midpoint = 50;
        stop.colourModel = 2;
        stop.colour[0] = GetRValue(stops[i].colour);
        stop.colour[1] = GetGValue(stops[i].colour);
        stop.colour[2] = GetBValue(stops[i].colour);
    }
    return fill;
}

// The numbers of an array object's body.
std::vector<double> NumbersOf(const std::string& object)
{
    std::vector<double> numbers;
    // Starting at the bracket keeps the object's own number out of the result. The body "0.1000
    // 0.4000" gives two values, and an empty body gives an empty vector.
    const size_t open = object.find('[');
    std::istringstream body(object.substr(open + 1, object.find(']') - open - 1));
    for (double v = 0; body >> v;)
        numbers.push_back(v);
    return numbers;
}

}  // namespace

TEST_F(PdfDocumentWriterTest, DegenerateStopListsReadFromAFileDrawAsTheirNormalisedList)
{
    const COLORREF red = RGB(255, 0, 0), green = RGB(0, 255, 0), blue = RGB(0, 0, 255);
    struct Case {
        const char* name;
        std::vector<StopAt> stored;
        std::vector<StopAt> normal;
    };
    // The normal lists show the rules: stops are sorted by position, positions are held to 0 to
    // 100, and a single stop colours the whole run. With no stops the fill's own two colours are
    // used, the second one, white, at the start. Stops sharing a position keep their order, which
    // makes a hard edge.
    const Case cases[] = {
        {"out-of-order", {{60, red}, {10, green}, {90, blue}}, {{10, green}, {60, red}, {90, blue}}},
        {"two-at-the-start", {{0, red}, {0, green}, {100, blue}}, {{0, red}, {0, green}, {100, blue}}},
        {"two-inside", {{20, red}, {50, green}, {50, blue}}, {{20, red}, {50, green}, {50, blue}}},
        {"beyond-the-ends", {{-30, red}, {50, green}, {150, blue}}, {{0, red}, {50, green}, {100, blue}}},
        {"one-stop", {{30, green}}, {{0, green}, {100, green}}},
        {"no-stop", {}, {{0, RGB(255, 255, 255)}, {100, RGB(0, 0, 0)}}},
    };
    const CRect area(1440, 1440, 10080, 7200);
    // Exports a page that holds just one rectangle with the given fill, then removes and deletes
    // it, so that both exports of a case start from the same document. The fill is copied, so its
    // stop block stays with the caller.
    auto exportFill = [&](const FillRecord& fill, bool throughFile) {
        auto* rect = new CDrawRectCurve(area);
        CDrawUtils::CopyFill(rect->m_fill, fill);
        if (throughFile) {
            // Stored and read back as a document file holds it.
            const Bytes bytes = StoreForDocument(Doc(), [&](CArchive& ar) { rect->Serialize(ar); });
            delete rect;
            // Loaded into a default rectangle, so that the fill can only come from the stored
            // bytes. The reference list skips this path and reaches the writer as it was built.
            rect = new CDrawRectCurve();
            LoadForDocument(Doc(), bytes, [&](CArchive& ar) { rect->Serialize(ar); });
        }
        Doc().Add(rect);
        const std::string pdf = Export();
        Doc().Remove(rect);
        delete rect;
        return pdf;
    };
    for (const Case& c : cases) {
        FillRecord stored = StopListFill(c.stored);
        FillRecord normal = StopListFill(c.normal);
        const std::string pdf = exportFill(stored, true);
        const std::string expected = exportFill(normal, false);
        stored.FreeStopBlock();
        normal.FreeStopBlock();
        ExpectQpdfClean(pdf, c.name);
        // The stitching function: one bound fewer than functions, never decreasing, inside 0 to 1.
        const std::vector<double> bounds = NumbersOf(ObjectText(pdf, 9));
        // Object 8 refers to one function per interval, so counting its references gives the
        // number of functions; three of them need two bounds.
        const int functions = CountOf(ObjectText(pdf, 8), " 0 R");
        EXPECT_EQ(static_cast<int>(bounds.size()), functions - 1) << c.name;
        for (size_t i = 0; i < bounds.size(); ++i) {
            // Equal neighbours are allowed, since two stops at one position may give the same
            // bound twice. The first bound has no neighbour and is compared with 0.
            EXPECT_GE(bounds[i], i == 0 ? 0.0 : bounds[i - 1]) << c.name << " " << i;
            EXPECT_LE(bounds[i], 1.0) << c.name << " " << i;
        }
        const Picture page = RenderWithPoppler(pdf, c.name, 306, 396);
        const Picture want = RenderWithPoppler(expected, std::string(c.name) + "-normal", 306, 396);
        ASSERT_EQ(page.width, want.width) << c.name;
        ASSERT_GT(page.width, 0) << c.name;
        int differing = 0;
        for (int y = 0; y < page.height; ++y)
            for (int x = 0; x < page.width; ++x) {
                const Rgb a = page.At(x, y), b = want.At(x, y);
                // A pixel differs when its worst channel is more than 24 of 255 apart. That leaves
                // room for rounding in the shading, but not for a stop that is missing or in the
                // wrong place.
                if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 24)
                    ++differing;
            }
        EXPECT_EQ(differing, 0) << c.name;
        // A gradient starting in white may be too light to count as ink at this pixel, so such a
        // case is excused. Reading front() needs a stop in the normal list; even the case without
        // stored stops has two.
        EXPECT_TRUE(IsInked(page.At(150, 100)) || c.normal.front().colour == RGB(255, 255, 255)) << c.name;
    }
}

namespace {

// Where along the gradient's run the darkest band lies, as a share of the rectangle: the run is
// the direction in which the darkness of the rectangle's rows or columns varies most.
double DarkestShare(const Picture& p, const CRect& box)
{
    // Darkness is added up per column and per row; a white pixel adds 0 and a black one 3 * 255 =
    // 765. The box must lie inside the picture and must not be empty, because its sizes are
    // divisors and the largest element is read.
    std::vector<double> columns(static_cast<size_t>(box.Width()), 0.0), rows(static_cast<size_t>(box.Height()), 0.0);
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const Rgb c = p.At(x, y);
            const double dark = 765 - c.r - c.g - c.b;
            columns[static_cast<size_t>(x - box.left)] += dark;
            rows[static_cast<size_t>(y - box.top)] += dark;
        }
    auto spread = [](const std::vector<double>& v) {
        return *std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end());
    };
    // A column sum covers as many pixels as the box is high and a row sum as many as it is wide.
    // Dividing by these makes the two spreads comparable in a box that is not square.
    const std::vector<double>& run = spread(columns) / box.Height() >= spread(rows) / box.Width() ? columns : rows;
    // The index of the darkest line over the number of lines: column 127 of 426 gives 0.298. Where
    // several are equally dark, the first one counts.
    return static_cast<double>(std::max_element(run.begin(), run.end()) - run.begin()) / run.size();
}

}  // namespace

TEST_F(PdfDocumentWriterTest, ACentreLinearPeakSitsWhereTheViewPutsIt)
{
    struct Case {
        double angle;
        short offsetX, offsetY;
        double peak;   // share of the run before the peak, by the screen painter's rule
    };
    // The screen puts the peak (1 - vertical offset / 100) / 2 along the run; the horizontal
    // offset does not move it.
    const Case cases[] = {{0, 0, 40, 0.30}, {0, 40, 0, 0.50}, {90, 0, -50, 0.75}, {90, 30, 30, 0.35}};
    const CRect rect(1440, 1440, 10080, 7200);
    for (const Case& c : cases) {
        auto* shape = new CDrawRectCurve(rect);
        shape->m_fill = Gradient(FillRecord::kCenterLinear, RGB(0, 0, 0), RGB(255, 255, 255));
        shape->m_fill.gradientAngle = c.angle;
        shape->m_fill.centerOffsetX = c.offsetX;
        shape->m_fill.centerOffsetY = c.offsetY;
        // Without this the outline would add dark lines at the edges, and these could be taken for
        // the peak.
        shape->m_outline.width = 0;
        shape->m_outline.style = OutlineRecord::kDashNone;
        shape->SetCornersFromBounds();
        Doc().Add(shape);
        // Angle and offsets are both in the name, so that the cases do not overwrite each other's
        // pictures.
        const std::string name = "centre-linear-" + std::to_string(static_cast<int>(c.angle)) + "-" +
                                 std::to_string(c.offsetX) + "-" + std::to_string(c.offsetY);
        const Picture poppler = RenderWithPoppler(Export(), name, 612, 792);
        ASSERT_EQ(poppler.width, 612) << name;
        // The rectangle in pixels of a point, a little inside its edges.
        CRect box(rect.left / 20, rect.top / 20, rect.right / 20, rect.bottom / 20);
        // At one pixel per point the rectangle is 432 by 288 pixels; three off each side leave 426
        // by 282, free of blended edge pixels. The shares shift only slightly, well within the
        // tolerance of 0.03.
        box.DeflateRect(3, 3);
        EXPECT_NEAR(DarkestShare(poppler, box), c.peak, 0.03) << name;
        DumpIfAsked(poppler, name + "-pdf");
        Doc().Remove(shape);
        delete shape;
    }
}

TEST_F(PdfDocumentWriterTest, HatchAndPictureFillsPaintInsideAClipAndStayBalanced)
{
    struct Case {
        LONG kind;
        LONG style;
        int lines;   // hatch strokes in the 6 x 4 inch bounds, 8 points apart
    };
    // 432 x 288 points: 36 horizontal and 54 vertical lines; the diagonals cross both.
    const Case cases[] = {
        {FillRecord::kHatch, 0, 36}, {FillRecord::kHatch, 1, 54},  {FillRecord::kHatch, 2, 90},
        {FillRecord::kHatch, 3, 90}, {FillRecord::kHatch, 4, 90},  {FillRecord::kHatch, 5, 180},
        {FillRecord::kPattern, 0, 0}, {FillRecord::kTexture, 0, 0},
    };
    for (const Case& c : cases) {
        auto* rect = new CDrawRectCurve(CRect(1440, 1440, 10080, 7200));
        rect->m_fill.kind = c.kind;
        rect->m_fill.subKind = c.style;
        rect->m_fill.colour = RGB(255, 255, 255);
        rect->m_fill.secondColour = RGB(0, 0, 255);
        Doc().Add(rect);
        const std::string pdf = Export();
        const std::string name = "fill-" + std::to_string(c.kind) + "-" + std::to_string(c.style);
        ExpectQpdfClean(pdf, name);
        const std::string content = PdfTest::StreamData(pdf, 0);
        EXPECT_EQ(CountOf(content, "q\n"), CountOf(content, "Q\n")) << name;
        EXPECT_EQ(CountOf(content, "W* n\n"), 1) << name;
        // Hatch lines are stroked with a capital S. The outline uses the small s, which closes the
        // path first, so it is not included in this count.
        EXPECT_EQ(CountOf(content, "\nS\n"), c.lines) << name;
        // The outline is stroked after the clip is left.
        const size_t clipEnd = content.rfind("Q\n", content.rfind("s\nQ\nEMC\n"));
        ASSERT_NE(clipEnd, std::string::npos) << name;
        EXPECT_GT(clipEnd, content.find("W* n\n")) << name;
        Doc().Remove(rect);
        delete rect;
    }
}

TEST_F(PdfDocumentWriterTest, ABulletItemIsPointTextInMarkedContentThatQpdfAndPopplerRead)
{
    // 720 twips is 36 point. The text position follows from the box: 1440 / 20 = 72 across, and
    // 792 - 72 - 36 = 684 up from the bottom of the page. The parentheses in the text make
    // escaping necessary.
    Doc().Add(new CBulletTextObject(CRect(1440, 1440, 7200, 4320), "(8)", "Nimbus Sans", -720, RGB(255, 0, 0)));
    PdfExportSettings settings = PdfTest::PlainSettings();
    settings.embedAllFonts = 1;
    const std::string pdf = Export(settings);
    ExpectQpdfClean(pdf, "bullet");
    // The content stream is plain text here.
    EXPECT_NE(pdf.find("/PointText << /Matrix [1 0 0 1 72.0000 684.0000] /Vertical false >> BDC\n/Pgf BMC\n"
                           "/PgfFormat << /Alignment 1 >> DP\n/TabFormat << /AutoDistance 36 /Count 0 /Stops [] >> DP\n"
                           "0.0000 1.0000 1.0000 0.0000 k\n0 i\nBT\n/TT0 1 Tf\n"
                           "36.0000 0.0000 -0.0000 36.0000 72.0000 684.0000 Tm\n(\\(8\\)) Tj\nET\nEMC\nEMC\n"),
              std::string::npos);

    std::string out;
    const std::string path = PdfTest::WriteTemp("bullet.pdf", pdf);
    // The dash sends the extracted text to standard output, where Run collects it.
    ASSERT_EQ(PdfTest::Run("pdftotext '" + path + "' -", out), 0) << out;
    EXPECT_NE(out.find("(8)"), std::string::npos) << "the parentheses are text, not syntax: " << out;
    ASSERT_EQ(PdfTest::Run("pdffonts '" + path + "'", out), 0) << out;
    EXPECT_NE(out.find("NimbusSans"), std::string::npos) << out;

    // The text is red ink at the top left of the page, a little below one inch down.
    const Picture page = RenderWithPoppler(pdf, "bullet", 612, 792);
    ASSERT_EQ(page.width, 612);
    int red = 0, elsewhere = 0;
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x) {
            const Rgb c = page.At(x, y);
            // The limits accept clearly red pixels and ignore pale, blended edges. The baseline at
            // 684 is 108 pixels from the top, so the window from 75 to 118 holds the characters.
            // Red outside the window means text in the wrong place or drawn twice.
            if (c.r > 180 && c.g < 110 && c.b < 110)
                (x >= 70 && x < 140 && y >= 75 && y < 118 ? red : elsewhere) += 1;
        }
    EXPECT_GT(red, 150);
    EXPECT_EQ(elsewhere, 0);
}

}  // namespace pdf_document_writer_tests
