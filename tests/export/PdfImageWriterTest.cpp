// Image XObjects of PDF export: linked pictures of every format and the raster fills, checked
// by qpdf, rendered by poppler against the view's own drawing, and their dictionaries and
// samples byte for byte.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "export/PdfImageWriter.h"
#include "export/ZlibStream.h"
#include "imaging/Image.h"
#include "imaging/codecs/JpegFile.h"
#include "model/GroupObj.h"
#include "model/Page.h"
#include "model/SharedDib.h"
#include "model/TelvaDoc.h"
#include "platform/win/GlobalMemory.h"
#include "shapes/DrawEllipseCurve.h"
#include "shapes/DrawRectCurve.h"
#include "tests/export/PdfTestSupport.h"
#include "tests/model/ViewTestSupport.h"

namespace pdf_image_writer_tests {

using namespace PdfTest;

namespace {

constexpr BYTE kRed[3] = {255, 0, 0};
constexpr BYTE kBlue[3] = {0, 0, 255};
constexpr BYTE kGreen[3] = {0, 160, 0};
constexpr BYTE kWhite[3] = {255, 255, 255};

// Rows top first, red, green, blue.
struct RgbPicture {
    int width = 0, height = 0;
    std::vector<BYTE> rgb;
    void Set(int x, int y, const BYTE c[3]) { std::copy(c, c + 3, &rgb[(static_cast<size_t>(y) * width + x) * 3]); }
};

// Red on the top left, blue on the top right, green on the bottom right, white on the bottom
// left: every turn and flip of the picture shows.
RgbPicture Quadrants(int width, int height)
{
    RgbPicture p{width, height, std::vector<BYTE>(static_cast<size_t>(width) * height * 3)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool right = x >= width / 2, bottom = y >= height / 2;
            p.Set(x, y, bottom ? (right ? kGreen : kWhite) : (right ? kBlue : kRed));
        }
    return p;
}

// The samples a PDF image holds for the picture: the bottom row first.
std::string BottomUp(const RgbPicture& p)
{
    std::string out;
    for (int y = p.height - 1; y >= 0; --y)
        out.append(reinterpret_cast<const char*>(&p.rgb[static_cast<size_t>(y) * p.width * 3]),
                   static_cast<size_t>(p.width) * 3);
    return out;
}

HGLOBAL MakeDib(const RgbPicture& p)
{
    HGLOBAL hDib = CSharedDib::CreateDIB(p.width, p.height, nullptr, 24);
    BYTE* pDib = static_cast<BYTE*>(GlobalLock(hDib));
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            BYTE* d = CSharedDib::GetPixelAddress(pDib, x, p.height - 1 - y);
            const BYTE* s = &p.rgb[(static_cast<size_t>(y) * p.width + x) * 3];
            d[0] = s[2], d[1] = s[1], d[2] = s[0];
        }
    GlobalUnlock(hDib);
    return hDib;
}

class PdfImageWriterTest : public ::testing::Test {
protected:
    void SetUp() override { window.doc->OnNewDocument(); }
    CTelvaDoc& Doc() { return *window.doc; }
    std::string Export(const PdfExportSettings& settings = PlainSettings())
    {
        return PdfTest::Export(Doc(), window.view, settings);
    }
    std::string Path(const std::string& name) const { return QDir(dir.path()).filePath(name.c_str()).toStdString(); }
    // The picture in any format, through ImageMagick, so that our own writers are not what
    // our readers are checked against.
    std::string WriteWithMagick(const RgbPicture& p, const std::string& name, const std::string& options = "")
    {
        const std::string ppm = Path(name + ".ppm");
        std::ofstream out(ppm, std::ios::binary);
        out << "P6\n" << p.width << " " << p.height << "\n255\n";
        out.write(reinterpret_cast<const char*>(p.rgb.data()), static_cast<std::streamsize>(p.rgb.size()));
        out.close();
        const std::string path = Path(name);
        std::string log;
        EXPECT_EQ(PdfTest::Run("convert '" + ppm + "' " + options + " '" + path + "'", log), 0) << log;
        return path;
    }
    std::string WriteOwn(const RgbPicture& p, const std::string& name)
    {
        const std::string path = Path(name);
        HGLOBAL hDib = MakeDib(p);
        EXPECT_EQ(CSharedDib::SaveFile(path.c_str(), hDib, FALSE, 0), CSharedDib::kSaved);
        GlobalFree(hDib);
        return path;
    }
    CImage* AddPicture(const std::string& path, const CRect& rect, CPage* page = nullptr)
    {
        auto* image = new CImage(rect, path.c_str(), &Doc());
        if (page)
            page->Add(image);
        else
            Doc().Add(image);
        return image;
    }
    void RemoveAll()
    {
        CPage* page = static_cast<CPage*>(Doc().m_pages[0]);
        while (!page->m_objects.IsEmpty()) {
            auto* obj = static_cast<CTelvaObj*>(page->m_objects.GetHead());
            Doc().Remove(obj);
            delete obj;
        }
    }

    QTemporaryDir dir;
    ViewWindow window;
};

int Distance(const Rgb& a, const BYTE b[3])
{
    return std::max({std::abs(a.r - b[0]), std::abs(a.g - b[1]), std::abs(a.b - b[2])});
}

// The pixel of a page picture at a document point (twips).
CPoint PixelOf(const Picture& page, const CRect& frame, double x, double y)
{
    return CPoint(static_cast<int>((x - frame.left) * page.width / frame.Width()),
                  static_cast<int>((y - frame.top) * page.height / frame.Height()));
}

// The poppler page against the view's drawing of the object: the same inked pixels within 1 %
// (antialiasing at the edges), and each probe (a document point) within `tolerance` of its
// colour in both.
struct Probe {
    double x, y;
    const BYTE* colour;
};

void ExpectRendersAlike(CTelvaView* view, CTelvaDoc& doc, CTelvaObj* drawn, const std::string& pdf,
                        const std::string& name, const std::vector<Probe>& probes, int tolerance)
{
    ExpectQpdfClean(pdf, name);
    const Picture ours = RenderWithView(view, doc, drawn);
    ASSERT_GT(ours.width, 0) << name;
    const Picture poppler = RenderWithPoppler(pdf, name, ours.width, ours.height);
    ASSERT_EQ(poppler.width, ours.width) << name;
    EXPECT_LT(CoverageDifference(ours, poppler), 0.01) << name;
    if (std::getenv("PDF_TEST_DUMP")) {
        std::ofstream dump(::testing::TempDir() + name + "-view.ppm", std::ios::binary);
        dump << "P6\n" << ours.width << " " << ours.height << "\n255\n";
        dump.write(reinterpret_cast<const char*>(ours.rgb.data()), static_cast<std::streamsize>(ours.rgb.size()));
    }
    for (const Probe& p : probes) {
        const CPoint at = PixelOf(ours, doc.GetLeftFrame(), p.x, p.y);
        EXPECT_LE(Distance(ours.At(at.x, at.y), p.colour), tolerance) << name << " view at " << p.x << "," << p.y;
        EXPECT_LE(Distance(poppler.At(at.x, at.y), p.colour), tolerance) << name << " pdf at " << p.x << "," << p.y;
    }
}

// The probes of a Quadrants picture placed upright on the rectangle.
std::vector<Probe> QuadrantProbes(const CRect& r)
{
    auto at = [&](double fx, double fy, const BYTE* colour) {
        return Probe{r.left + fx * r.Width(), r.top + fy * r.Height(), colour};
    };
    return {at(0.25, 0.25, kRed), at(0.75, 0.25, kBlue), at(0.75, 0.75, kGreen)};
}

}  // namespace

TEST_F(PdfImageWriterTest, PicturesOfEveryFormatRenderAsTheViewDrawsThem)
{
    const RgbPicture picture = Quadrants(24, 16);
    const CRect rect(1440, 1440, 1440 + 4320, 1440 + 2880);
    for (const char* ext : {"bmp", "gif", "jpg", "pcx", "png", "tga", "tif"}) {
        // ImageMagick stores Targa rows top first under a bottom-up header; our writer is used.
        const std::string file = std::string(ext) == "tga" ? WriteOwn(picture, "quadrants.tga")
                                                           : WriteWithMagick(picture, std::string("quadrants.") + ext);
        CImage* image = AddPicture(file, rect);
        ASSERT_TRUE(image->IsPictureLoaded()) << ext;
        for (LONG compression : {0, 1}) {
            PdfExportSettings settings = PlainSettings();
            settings.bitmapCompression = compression;
            settings.bitmapQuality = 90;
            const std::string pdf = Export(settings);
            const std::string name = std::string("picture-") + ext + (compression ? "-jpeg" : "-plain");
            EXPECT_NE(pdf.find(compression ? "/Filter /DCTDecode\n" : "/ColorSpace /DeviceRGB\n/Length "),
                      std::string::npos)
                << name;
            // A JPEG original is lossy already, and JPEG export adds its own loss.
            const int tolerance = (compression || std::string(ext) == "jpg") ? 48 : 8;
            ExpectRendersAlike(window.view, Doc(), image, pdf, name, QuadrantProbes(rect), tolerance);
        }
        RemoveAll();
    }
}

TEST_F(PdfImageWriterTest, ATurnedPictureFollowsItsCorners)
{
    const std::string file = WriteWithMagick(Quadrants(24, 16), "turned.png");
    CImage* image = AddPicture(file, CRect(2880, 2880, 2880 + 4320, 2880 + 2880));
    // A quarter turn about the centre: the bounds become 2880 wide and 4320 tall.
    image->SaveCoords(5040, 4320);
    image->RotateSaved(0, 1, 5040, 4320);
    image->FreeSavedCoords(window.view);
    const std::string pdf = Export();
    ExpectQpdfClean(pdf, "turned");
    const Picture ours = RenderWithView(window.view, Doc(), image);
    const Picture poppler = RenderWithPoppler(pdf, "turned", ours.width, ours.height);
    ASSERT_EQ(poppler.width, ours.width);
    EXPECT_LT(CoverageDifference(ours, poppler), 0.01);
    // Each quadrant of the turned bounds shows one of the four colours, the same in both, and
    // the red corner has left the top left.
    const CRect r(5040 - 1440, 4320 - 2160, 5040 + 1440, 4320 + 2160);
    std::vector<std::string> seen;
    for (double fy : {0.25, 0.75})
        for (double fx : {0.25, 0.75}) {
            const CPoint at = PixelOf(ours, Doc().GetLeftFrame(), r.left + fx * r.Width(), r.top + fy * r.Height());
            const Rgb v = ours.At(at.x, at.y), p = poppler.At(at.x, at.y);
            EXPECT_LE(std::max({std::abs(v.r - p.r), std::abs(v.g - p.g), std::abs(v.b - p.b)}), 8) << fx << "," << fy;
            seen.push_back(std::to_string(v.r / 64) + std::to_string(v.g / 64) + std::to_string(v.b / 64));
        }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end()) << "four different quadrants";
    const CPoint corner = PixelOf(ours, Doc().GetLeftFrame(), r.left + 0.1 * r.Width(), r.top + 0.1 * r.Height());
    EXPECT_GT(Distance(ours.At(corner.x, corner.y), kRed), 100);
}

TEST_F(PdfImageWriterTest, APlainPictureWritesItsObjectsAndPlacementByteForByte)
{
    const RgbPicture picture = Quadrants(3, 2);
    const std::string file = WriteOwn(picture, "tiny.bmp");
    AddPicture(file, CRect(1440, 1440, 1440 + 4320, 1440 + 2880));
    const std::string pdf = Export();
    // Page 3 names no font; the image's length object 4 comes before the image 5.
    EXPECT_NE(pdf.find("/XObject << \n/Im0 5 0 R\n>>\n"), std::string::npos);
    EXPECT_EQ(ObjectText(pdf, 4), "4 0 obj\n18\nendobj\n");
    EXPECT_EQ(ObjectText(pdf, 5), "5 0 obj\n<<\n/Type /XObject\n/Subtype /Image\n/Width 3\n/Height 2\n"
                                  "/BitsPerComponent 8\n/Intent /Perceptual\n/ColorSpace /DeviceRGB\n"
                                  "/Length 4 0 R\n>>\nstream\n" +
                                      BottomUp(picture) + "\nendstream\nendobj\n");
    EXPECT_NE(pdf.find("/Contents 6 0 R\n"), std::string::npos);
    // Upright, 216 x 144 points with its bottom-left corner 72 points in from the page's.
    const std::string content = StreamData(pdf, 0);
    EXPECT_NE(content.find("q\n1 0 0 1 72.0000 576.0000 cm\n1.0000 0.0000 0.0000 1.0000 0 0 cm\n"
                           "216.0000 0 0 -144.0000 0 144.0000 cm\n/Im0 Do\nQ\n"),
              std::string::npos)
        << content;
    ExpectQpdfClean(pdf, "tiny");
}

TEST_F(PdfImageWriterTest, SamplesAreExpandedFromAPaletteAndSharedAcrossPages)
{
    // Two palette entries: index 0 red, 1 blue; the left column red, the others blue.
    const BYTE table[6] = {255, 0, 0, 0, 0, 255};
    HGLOBAL hDib = CSharedDib::CreateDIB(3, 2, table, 8);
    BYTE* pDib = static_cast<BYTE*>(GlobalLock(hDib));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            *CSharedDib::GetPixelAddress(pDib, x, y) = x == 0 ? 0 : 1;
    GlobalUnlock(hDib);
    const std::string file = Path("indexed.bmp");
    ASSERT_EQ(CSharedDib::SaveFile(file.c_str(), hDib, FALSE, 0), CSharedDib::kSaved);
    GlobalFree(hDib);

    AddPicture(file, CRect(1440, 1440, 4320, 4320));
    const CRect r = static_cast<CPage*>(Doc().m_pages[0])->GetRect();
    auto* second = new CPage(r.left, r.top, r.right, r.bottom);
    Doc().m_pages.Add(second);
    AddPicture(file, CRect(2880, 2880, 5760, 5760), second);
    const std::string pdf = Export();

    const std::string row = std::string("\xFF\x00\x00\x00\x00\xFF\x00\x00\xFF", 9);
    EXPECT_NE(ObjectText(pdf, 5).find("stream\n" + row + row + "\nendstream"), std::string::npos);
    EXPECT_EQ(Doc().FindPicture(file.c_str())->GetBitCount(), 8) << "the cached picture stays as it was";
    EXPECT_EQ(CountOf(pdf, "/Subtype /Image\n"), 1);
    EXPECT_EQ(CountOf(pdf, "/Im0 5 0 R\n"), 2);
    EXPECT_EQ(CountOf(pdf, "/Im1"), 0);
    ExpectQpdfClean(pdf, "indexed-two-pages");
}

TEST_F(PdfImageWriterTest, CompressedSamplesAreTheEncodersStreamWithItsExactLength)
{
    const RgbPicture picture = Quadrants(16, 8);
    AddPicture(WriteOwn(picture, "squeezed.bmp"), CRect(1440, 1440, 4320, 2880));
    const std::string samples = BottomUp(picture);
    struct Case {
        LONG compression, quality, textCompression;
        int expectedQuality;   // 0: deflated
    };
    const Case cases[] = {
        {1, 30, 0, 30}, {1, 0, 0, 1}, {1, 500, 1, 100}, {0, 30, 1, 0},
    };
    for (const Case& c : cases) {
        PdfExportSettings settings = PlainSettings();
        settings.bitmapCompression = c.compression;
        settings.bitmapQuality = c.quality;
        settings.compressTextAndLineArt = c.textCompression;
        const std::string pdf = Export(settings);
        const std::string name = "squeezed-" + std::to_string(c.compression) + "-" + std::to_string(c.quality);
        const std::string object = ObjectText(pdf, 5);
        const size_t start = object.find("stream\n") + 7;
        const size_t end = object.rfind("\nendstream\n");
        ASSERT_NE(end, std::string::npos) << name;
        const std::string data = object.substr(start, end - start);
        EXPECT_EQ(ObjectText(pdf, 4), "4 0 obj\n" + std::to_string(data.size()) + "\nendobj\n") << name;
        if (c.expectedQuality > 0) {
            EXPECT_NE(object.find("/ColorSpace /DeviceRGB\n/Filter /DCTDecode\n/Length 4 0 R\n"), std::string::npos)
                << name;
            std::vector<BYTE> jpeg;
            ASSERT_TRUE(CJpegFile::EncodeRgb(reinterpret_cast<const BYTE*>(samples.data()), 16, 8,
                                             c.expectedQuality, jpeg));
            EXPECT_EQ(data, std::string(jpeg.begin(), jpeg.end())) << name;
        } else {
            EXPECT_NE(object.find("/Filter /FlateDecode\n"), std::string::npos) << name;
            std::string inflated;
            ASSERT_EQ(CZlibStream::InflateBuffer(data.data(), data.size(), inflated), 0) << name;
            EXPECT_EQ(inflated, samples) << name;
        }
        ExpectQpdfClean(pdf, name);
    }
}

// The fill's own picture, as the writer renders it, must show in poppler's page pixel for pixel
// over the object's bounds, the right way up, and only inside the shape.
TEST_F(PdfImageWriterTest, RasterFillsAndUnshadedGradientsShowTheirPictureInsideTheShape)
{
    const std::string picture = WriteWithMagick(Quadrants(24, 16), "fill.png");
    struct Case {
        const char* name;
        LONG kind, subKind;
        bool withPath;
    };
    const CRect rect(1440, 1440, 1440 + 4320, 1440 + 2880);
    const Case cases[] = {
        {"pattern", FillRecord::kPattern, 3, false},  {"texture", FillRecord::kTexture, 0, true},
        {"picture-fill", FillRecord::kPicture, 0, true}, {"conical", FillRecord::kGradient, FillRecord::kConical, false},
        {"square", FillRecord::kGradient, FillRecord::kSquare, false},
    };
    // At 96 dpi a page pixel is one pixel of the fill's picture.
    const CRect frame = Doc().GetLeftFrame();
    const int pageWidth = frame.Width() / 15, pageHeight = frame.Height() / 15;
    for (const Case& c : cases) {
        for (bool ellipse : {false, true}) {
            CDrawPenBrush* shape = ellipse ? static_cast<CDrawPenBrush*>(new CDrawEllipseCurve(rect))
                                           : static_cast<CDrawPenBrush*>(new CDrawRectCurve(rect));
            shape->m_fill.kind = c.kind;
            shape->m_fill.subKind = c.subKind;
            shape->m_fill.colour = RGB(255, 255, 0);
            shape->m_fill.secondColour = RGB(0, 0, 200);
            shape->m_fill.gradientSteps = 64;
            shape->m_outline.style = OutlineRecord::kDashNone;
            if (ellipse)
                static_cast<CDrawEllipseCurve*>(shape)->SetCornersFromBounds();
            else
                static_cast<CDrawRectCurve*>(shape)->SetCornersFromBounds();
            if (c.withPath)
                std::snprintf(shape->m_fill.picturePath, sizeof shape->m_fill.picturePath, "%s", picture.c_str());
            Doc().Add(shape);
            const std::string name = std::string("fill-") + c.name + (ellipse ? "-ellipse" : "-rect");
            const std::string pdf = Export();
            ExpectQpdfClean(pdf, name);
            EXPECT_EQ(CountOf(pdf, "/Subtype /Image\n"), 1) << name;
            EXPECT_EQ(CountOf(StreamData(pdf, 0), "/Im0 Do\n"), 1) << name;
            const Picture page = RenderWithPoppler(pdf, name, pageWidth, pageHeight);
            ASSERT_EQ(page.width, pageWidth) << name;
            auto fill = CPdfImageWriter::RenderFillBitmap(Doc(), PlainSettings(), shape->m_rcBounds, shape->m_fill);
            ASSERT_TRUE(fill && fill->GetDIBHandle()) << name;
            std::vector<BYTE> samples;
            int w = 0, h = 0;
            ASSERT_TRUE(CPdfImageWriter::ReadSamples(*fill, samples, w, h)) << name;
            // Samples run bottom row first. Blocks of 9 x 9 page pixels are compared by their mean
            // within 32 levels, so that a pattern's phase and poppler's smoothing of edges do not
            // count.
            auto pageMean = [&](int x, int y, int c) {
                int sum = 0;
                for (int dy = -4; dy <= 4; ++dy)
                    for (int dx = -4; dx <= 4; ++dx) {
                        const Rgb p = page.At(x + dx, y + dy);
                        sum += c == 0 ? p.r : (c == 1 ? p.g : p.b);
                    }
                return sum / 81;
            };
            // The fill's picture covers the bounds (a picture fill at its own size, stretched).
            const int boundsWidth = rect.Width() / 15, boundsHeight = rect.Height() / 15;
            const int rx = 4 * w / boundsWidth, ry = 4 * h / boundsHeight;
            auto fillMean = [&](int x, int y, int c) {
                int sum = 0, n = 0;
                for (int dy = -ry; dy <= ry; ++dy)
                    for (int dx = -rx; dx <= rx; ++dx, ++n)
                        sum += samples[(static_cast<size_t>(h - 1 - (y + dy)) * w + (x + dx)) * 3 + c];
                return sum / n;
            };
            int worst = 0;
            for (double fy : {0.3, 0.4, 0.6, 0.7})
                for (double fx : {0.3, 0.4, 0.6, 0.7}) {
                    const int sx = static_cast<int>(fx * w), sy = static_cast<int>(fy * h);
                    const int px = (rect.left - frame.left) / 15 + static_cast<int>((sx + 0.5) * boundsWidth / w);
                    const int py = (rect.top - frame.top) / 15 + static_cast<int>((sy + 0.5) * boundsHeight / h);
                    for (int ch = 0; ch < 3; ++ch)
                        worst = std::max(worst, std::abs(pageMean(px, py, ch) - fillMean(sx, sy, ch)));
                }
            EXPECT_LE(worst, 32) << name;
            // The corner of the bounds is outside the ellipse: the clip leaves it white.
            const Rgb corner = page.At((rect.left - frame.left) / 15 + 3, (rect.top - frame.top) / 15 + 3);
            EXPECT_EQ(IsInked(corner), !ellipse) << name;
            Doc().Remove(shape);
            delete shape;
        }
    }
}

TEST_F(PdfImageWriterTest, AnExportOfTheSameFillOnTwoSizesDrawsItOnceAtTheLarger)
{
    auto add = [&](const CRect& r) {
        auto* rect = new CDrawRectCurve(r);
        rect->m_fill.kind = FillRecord::kPattern;
        rect->m_fill.subKind = 2;
        rect->m_fill.colour = RGB(0, 0, 0);
        rect->m_fill.secondColour = RGB(255, 255, 255);
        Doc().Add(rect);
    };
    add(CRect(1440, 1440, 2880, 2880));
    add(CRect(1440, 4320, 4320, 7200));   // twice as wide and tall
    add(CRect(5760, 1440, 5760 + 4320, 1440 + 720));   // wider but not taller: no change
    const std::string pdf = Export();
    EXPECT_EQ(CountOf(pdf, "/Subtype /Image\n"), 1);
    EXPECT_NE(ObjectText(pdf, 5).find("/Width 192\n/Height 192\n"), std::string::npos) << ObjectText(pdf, 5);
    EXPECT_EQ(CountOf(StreamData(pdf, 0), "/Im0 Do\n"), 3);
    ExpectQpdfClean(pdf, "shared-fill");
}

TEST_F(PdfImageWriterTest, ATransparentPictureShowsWhatLiesBehindIt)
{
    // The white quadrant of the GIF is its transparent colour; a yellow square lies behind. The
    // two are grouped, so that the view draws both into one picture.
    const std::string file = WriteWithMagick(Quadrants(24, 16), "clear.gif", "-transparent white");
    const CRect rect(1440, 1440, 1440 + 4320, 1440 + 2880);
    auto* backdrop = new CDrawRectCurve(CRect(720, 720, 6480, 5040));
    backdrop->m_fill.kind = FillRecord::kSolid;
    backdrop->m_fill.colour = RGB(255, 255, 0);
    auto* image = new CImage(rect, file.c_str(), &Doc());
    ASSERT_TRUE(image->IsPictureLoaded());
    ASSERT_TRUE(Doc().FindPicture(file.c_str())->IsTransparent());
    CObList members;
    members.AddTail(backdrop);
    members.AddTail(image);
    auto* group = new CGroupObj(CRect(720, 720, 6480, 5040), &members);
    Doc().Add(group);
    const BYTE yellow[3] = {255, 255, 0};
    const Probe clear{rect.left + 0.25 * rect.Width(), rect.top + 0.75 * rect.Height(), yellow};
    const Probe red{rect.left + 0.25 * rect.Width(), rect.top + 0.25 * rect.Height(), kRed};
    for (LONG compression : {0, 1}) {
        PdfExportSettings settings = PlainSettings();
        settings.bitmapCompression = compression;
        const std::string pdf = Export(settings);
        // A colour key needs exact samples: never JPEG.
        const COLORREF key = Doc().FindPicture(file.c_str())->GetTransparentColor();
        char mask[64];
        std::snprintf(mask, sizeof mask, "/Mask [%d %d %d %d %d %d]\n", GetRValue(key), GetRValue(key),
                      GetGValue(key), GetGValue(key), GetBValue(key), GetBValue(key));
        EXPECT_NE(pdf.find(mask), std::string::npos);
        EXPECT_EQ(pdf.find("/DCTDecode"), std::string::npos);
                // Poppler's own CMYK conversion of the yellow square differs by a few levels.
        ExpectRendersAlike(window.view, Doc(), group, pdf, "clear-" + std::to_string(compression), {clear, red}, 24);
    }
    // Turned, the clear corner still shows the square behind it.
    image->SaveCoords(3600, 2880);
    image->RotateSaved(std::cos(0.3), std::sin(0.3), 3600, 2880);
    image->FreeSavedCoords(window.view);
    const CPoint* c = image->m_ptCorners;
    const Probe turned{c[0].x + 0.25 * (c[1].x - c[0].x) + 0.75 * (c[3].x - c[0].x),
                       c[0].y + 0.25 * (c[1].y - c[0].y) + 0.75 * (c[3].y - c[0].y), yellow};
    ExpectRendersAlike(window.view, Doc(), group, Export(), "clear-turned", {turned}, 24);
}

// Every pixel of a fill's picture is the fill's: neither colour here is white, so a white pixel
// is one the painting missed, where the page would show through in every vector export.
TEST_F(PdfImageWriterTest, AFillPictureLeavesNoPixelUnpainted)
{
    struct Case {
        const char* name;
        LONG kind, subKind;
        int steps;
    };
    const Case cases[] = {
        {"conical-64", FillRecord::kGradient, FillRecord::kConical, 64},
        {"conical-256", FillRecord::kGradient, FillRecord::kConical, 256},
        {"conical-20", FillRecord::kGradient, FillRecord::kConical, 20},
        {"pattern-3", FillRecord::kPattern, 3, 0},
        {"pattern-20", FillRecord::kPattern, 20, 0},
    };
    // Areas whose pixel sizes are not whole tiles of a pattern, at the web's and print's resolutions.
    const CRect areas[] = {CRect(0, 0, 4320, 2880), CRect(0, 0, 3000, 1930), CRect(0, 0, 1441, 7205)};
    for (const Case& c : cases)
        for (const CRect& area : areas)
            for (LONG target : {0, 1}) {
                FillRecord fill;
                fill.kind = c.kind;
                fill.subKind = c.subKind;
                fill.colour = RGB(255, 255, 0);
                fill.secondColour = RGB(0, 0, 200);
                fill.gradientSteps = c.steps;
                PdfExportSettings settings = PlainSettings();
                settings.target = target;
                auto picture = CPdfImageWriter::RenderFillBitmap(Doc(), settings, area, fill);
                ASSERT_TRUE(picture && picture->GetDIBHandle()) << c.name;
                std::vector<BYTE> samples;
                int w = 0, h = 0;
                ASSERT_TRUE(CPdfImageWriter::ReadSamples(*picture, samples, w, h)) << c.name;
                int white = 0, lowestWhiteRow = -1;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        const BYTE* p = &samples[(static_cast<size_t>(y) * w + x) * 3];
                        if (p[0] == 255 && p[1] == 255 && p[2] == 255) {
                            ++white;
                            lowestWhiteRow = std::max(lowestWhiteRow, h - 1 - y);
                        }
                    }
                EXPECT_EQ(white, 0) << c.name << " " << w << " x " << h << " target " << target
                                    << ", lowest white row " << lowestWhiteRow;
            }
}

}  // namespace pdf_image_writer_tests
