// File > Export to pictures and text and File > Import, through a real view: the files are read
// back by ImageMagick and by the program's own codecs.
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/TelvaApp.h"
#include "app/tools/PictureTool.h"
#include "commands/TelvaView.h"
#include "core/FillRecord.h"
#include "dialogs/TransparentColorDlg.h"
#include "imaging/Image.h"
#include "model/Page.h"
#include "model/SharedDib.h"
#include "model/TelvaDoc.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FilePrompt.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowSystem.h"
#include "platform/win/GlobalMemory.h"
#include "shapes/DrawRectCurve.h"
#include "tests/model/ViewTestSupport.h"
#include "text/frame/Story.h"

namespace telva_view_import_export_tests {

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);

std::string Shell(const std::string& command)
{
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe))
            output += buffer;
        ::pclose(pipe);
    }
    return output;
}

// A picture file of two colours, left half red and right half blue, written by the program's
// codecs, with the resolution in its header when it is given.
void WriteTwoColourPicture(const CString& path, int width, int height, LONG pelsPerMetre)
{
    HGLOBAL hDib = CSharedDib::CreateDIBWithResolution(width, height, nullptr, 24, pelsPerMetre, pelsPerMetre);
    BYTE* pDib = static_cast<BYTE*>(GlobalLock(hDib));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            BYTE* p = CSharedDib::GetPixelAddress(pDib, x, y);
            const COLORREF c = x < width / 2 ? kRed : kBlue;
            p[0] = GetBValue(c);
            p[1] = GetGValue(c);
            p[2] = GetRValue(c);
        }
    GlobalUnlock(hDib);
    ASSERT_EQ(CSharedDib::SaveFile(path, hDib, FALSE, 0), CSharedDib::kSaved);
    GlobalFree(hDib);
}

// The colour of a pixel of a picture, counted from the top row.
COLORREF PixelAt(const CSharedDib& picture, int x, int yFromTop)
{
    HGLOBAL hDib = picture.GetDIBHandle();
    BYTE* pDib = static_cast<BYTE*>(GlobalLock(hDib));
    const int height = CSharedDib::DIBHeight(pDib);
    const WORD bits = CSharedDib::DIBBitCount(pDib);
    const BYTE* p = CSharedDib::GetPixelAddress(pDib, x, height - 1 - yFromTop);
    COLORREF colour;
    if (bits == 8) {
        const auto* table = reinterpret_cast<const RGBQUAD*>(pDib + sizeof(BITMAPINFOHEADER));
        colour = RGB(table[*p].rgbRed, table[*p].rgbGreen, table[*p].rgbBlue);
    } else {
        colour = RGB(p[2], p[1], p[0]);
    }
    GlobalUnlock(hDib);
    return colour;
}

class ImportExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetMessageBoxAnswer([this](LPCSTR text, LPCSTR, UINT) {
            messages.push_back(text);
            return IDOK;
        });
        window.Resize(600, 400);
        view = window.view;
        doc = window.doc;
        doc->OnNewDocument();
        origin = doc->GetCurrentPageFrame().TopLeft();
    }
    // A rectangle measured from the page's top-left corner.
    CRect OnPage(int l, int t, int r, int b) const { return CRect(l, t, r, b) + origin; }
    void TearDown() override
    {
        ModalLoop::SetTestHook({});
        SetMessageBoxAnswer({});
        SetFilePromptAnswer({});
    }
    CString PathOf(const char* name) const { return CString(dir.filePath(name).toUtf8().constData()); }
    // The files of the folder, temporary ones included.
    QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files); }

    // A red rectangle of 1280 x 560 twips, so that with the 80-twip pad the page area is 1440 x 720.
    CDrawRectCurve* AddRectangle(const CRect& bounds, COLORREF colour)
    {
        auto* rect = new CDrawRectCurve(bounds);
        rect->SetCornersFromBounds();
        rect->m_fill.kind = FillRecord::kSolid;
        rect->m_fill.colour = colour;
        rect->m_outline.style = OutlineRecord::kDashNone;
        rect->RecalcBounds();
        doc->Add(rect);
        return rect;
    }

    CRasterExportParams PageParams(int dpi, int colourMode)
    {
        CRasterExportParams params;
        const CRect area = view->GetExportPageArea();
        params.rcExport = area;
        params.nResolutionX = params.nResolutionY = dpi;
        params.nPixelWidth = area.Width() * dpi / 1440;
        params.nPixelHeight = area.Height() * dpi / 1440;
        params.nColorMode = colourMode;
        params.nBitCount = colourMode == CRasterExportParams::kRgbColor ? 24 : 8;
        return params;
    }

    ViewWindow window;
    CTelvaView* view = nullptr;
    CTelvaDoc* doc = nullptr;
    CPoint origin;
    QTemporaryDir dir;
    std::vector<std::string> messages;
};

}  // namespace

TEST_F(ImportExport, EveryPictureFormatAtEveryResolutionHasTheComputedSizeAndThePagePixels)
{
    // The rectangle fills the exported area but for the pad, which stays paper white; a picture
    // of two colours lies on it.
    AddRectangle(OnPage(2000, 2000, 3280, 2560), kRed);
    const CString picturePath = PathOf("two.bmp");
    WriteTwoColourPicture(picturePath, 40, 20, 0);
    doc->Add(new CImage(OnPage(2240, 2100, 3040, 2460), picturePath, doc));
    doc->SetModifiedFlag(FALSE);
    const size_t undoCount = doc->GetUndoStack().GetUndoCount();
    const CRect pageArea = view->GetExportPageArea();
    ASSERT_EQ(pageArea, OnPage(1920, 1920, 3360, 2640))
        << pageArea.left << " " << pageArea.top << " " << pageArea.right << " " << pageArea.bottom << " origin "
        << origin.x << " " << origin.y;

    struct Resolution {
        int dpi;
        int width, height;
        long pelsPerMetre;
    };
    const Resolution resolutions[] = {{96, 96, 48, 3779}, {300, 300, 150, 11811}, {600, 600, 300, 23622}};
    const char* const formats[] = {"bmp", "png", "jpg", "tif", "tga", "pcx", "gif"};
    // The JPEG writer asks for its quality: the default.
    ModalLoop::SetTestHook([](CWnd* wnd) { wnd->SendMessage(WM_COMMAND, IDOK, 0); });
    for (const Resolution& r : resolutions) {
        // The view's own rendering of the area at this resolution, which every file must hold.
        CRasterExportParams reference = PageParams(r.dpi, CRasterExportParams::kRgbColor);
        std::unique_ptr<CSharedDib> rendered(view->RenderExportPicture(reference, kWhite));
        ASSERT_TRUE(rendered);
        for (const char* format : formats) {
            const std::string name = format;
            const BOOL gif = name == "gif";
            CRasterExportParams params =
                PageParams(r.dpi, gif ? CRasterExportParams::kPaletted : CRasterExportParams::kRgbColor);
            ASSERT_EQ(params.nPixelWidth, r.width);
            const CString path = PathOf((std::to_string(r.dpi) + "." + name).c_str());
            ASSERT_TRUE(view->WritePictureFile(path, params, FALSE)) << format << " " << r.dpi;
            const std::string file = "'" + std::string(path) + "'";
            const std::string size = Shell("identify -format '%w %h' " + file + " 2>/dev/null");
            EXPECT_EQ(size, std::to_string(r.width) + " " + std::to_string(r.height)) << format << " " << r.dpi;
            if (name == "png" || name == "bmp" || name == "tif" || name == "jpg") {
                // Pixels per centimetre, as ImageMagick reports them.
                const std::string density = Shell("identify -units PixelsPerCentimeter -format '%x' " + file);
                EXPECT_NEAR(std::stod(density), r.pelsPerMetre / 100.0, 0.01) << format << " " << r.dpi;
            }
            // Read back by the program and compared with the rendering: every pixel the same in
            // the lossless formats (GIF too, the page has fewer than 256 colours); JPEG within 25
            // levels on average (the largest channel difference of each pixel) and within 40 in
            // the middle of the paper, the rectangle and each half of the picture.
            CSharedDib picture(path);
            ASSERT_NE(picture.GetDIBHandle(), nullptr) << format;
            ASSERT_EQ(picture.GetDIBSize(), CSize(r.width, r.height)) << format;
            auto difference = [&](int x, int y) {
                const COLORREF a = PixelAt(picture, x, y), b = PixelAt(*rendered, x, y);
                return std::max({std::abs(GetRValue(a) - GetRValue(b)), std::abs(GetGValue(a) - GetGValue(b)),
                                 std::abs(GetBValue(a) - GetBValue(b))});
            };
            long total = 0;
            int differing = 0;
            for (int y = 0; y < r.height; ++y)
                for (int x = 0; x < r.width; ++x) {
                    const int d = difference(x, y);
                    total += d;
                    differing += d != 0;
                }
            if (name == "jpg") {
                EXPECT_LE(total / (r.width * r.height), 25) << r.dpi;
                const CPoint probes[] = {{r.width / 2, 1},
                                         {r.width * 180 / 1440, r.height / 2},
                                         {r.width * 520 / 1440, r.height / 2},
                                         {r.width * 920 / 1440, r.height / 2}};
                for (const CPoint& p : probes)
                    EXPECT_LE(difference(p.x, p.y), 40) << r.dpi << " at " << p.x << "," << p.y;
            } else {
                EXPECT_EQ(differing, 0) << format << " " << r.dpi;
            }
            // The rendering itself: paper in the pad, the rectangle and both halves of the picture.
            const int pad = r.dpi * 80 / 1440;
            EXPECT_EQ(PixelAt(*rendered, 0, 0), kWhite);
            EXPECT_EQ(PixelAt(*rendered, pad + 2, pad + 2), kRed);
            EXPECT_EQ(PixelAt(*rendered, r.width * 600 / 1440, r.height / 2), kRed);
            EXPECT_EQ(PixelAt(*rendered, r.width * 1000 / 1440, r.height / 2), kBlue);
            EXPECT_EQ(PixelAt(*rendered, r.width - 1, r.height - 1), kWhite);
        }
    }
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(static_cast<size_t>(doc->GetUndoStack().GetUndoCount()), undoCount);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Files().size(), 22);
}

TEST_F(ImportExport, TheExportAt96DpiIsWhatTheViewPaintsAt100Percent)
{
    const CString picturePath = PathOf("two.bmp");
    WriteTwoColourPicture(picturePath, 40, 20, 0);
    AddRectangle(OnPage(1000, 1000, 4000, 3000), RGB(0, 128, 0));
    doc->Add(new CImage(OnPage(1200, 1100, 2160, 1580), picturePath, doc));
    auto* turned = new CImage(OnPage(2400, 1800, 3600, 2400), picturePath, doc);
    turned->Rotate(std::cos(0.5), std::sin(0.5), 3000 + origin.x, 2100 + origin.y);
    doc->Add(turned);
    CRasterExportParams params = PageParams(96, CRasterExportParams::kRgbColor);
    const CString path = PathOf("page.png");
    ASSERT_TRUE(view->WritePictureFile(path, params, FALSE));
    CSharedDib written(path);
    ASSERT_EQ(written.GetDIBSize(), CSize(params.nPixelWidth, params.nPixelHeight));

    // The view at 100% on this 96 dpi screen, scrolled so that the whole area shows.
    window.Resize(800, 600);
    CPoint scroll = CRect(params.rcExport).TopLeft() - CSize(300, 300);
    view->DocToClient(scroll);
    view->ScrollToDocPosition(scroll);
    view->Invalidate(FALSE);
    view->UpdateWindow();
    CPoint at = CRect(params.rcExport).TopLeft();
    view->DocToClient(at);
    ASSERT_GE(at.x, 0);
    ASSERT_LE(at.x + params.nPixelWidth, 800);
    ASSERT_LE(at.y + params.nPixelHeight, 600);
    CClientDC screen(view);
    // Tolerance: every exported pixel has its colour on the screen at the same place or one
    // pixel beside it (the two mappings may round an edge differently), and no more than 4% of
    // them differ from the screen's pixel at the very same place.
    int moved = 0, lost = 0;
    for (int y = 0; y < params.nPixelHeight; ++y)
        for (int x = 0; x < params.nPixelWidth; ++x) {
            const COLORREF exported = PixelAt(written, x, y);
            if (screen.GetPixel(at.x + x, at.y + y) == exported)
                continue;
            ++moved;
            BOOL found = FALSE;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx)
                    found = screen.GetPixel(at.x + x + dx, at.y + y + dy) == exported;
            lost += !found;
        }
    EXPECT_EQ(lost, 0);
    EXPECT_LE(moved, params.nPixelWidth * params.nPixelHeight / 25);
    // Both pictures show: red and blue are on the page.
    EXPECT_EQ(PixelAt(written, (1300 + origin.x - params.rcExport.left) / 15, (1340 + origin.y - params.rcExport.top) / 15),
              kRed);
    EXPECT_EQ(PixelAt(written, (3000 + origin.x - params.rcExport.left) / 15 + 10,
                      (2100 + origin.y - params.rcExport.top) / 15 - 5),
              kBlue);
}

TEST_F(ImportExport, ExportedPixelsMatchTheViewsOwnRenderingOfAPictureAndShapes)
{
    const CString picturePath = PathOf("two.bmp");
    WriteTwoColourPicture(picturePath, 40, 20, 0);
    AddRectangle(OnPage(1000, 1000, 2440, 1720), RGB(0, 128, 0));
    auto* image = new CImage(OnPage(1200, 1100, 2160, 1580), picturePath, doc);
    doc->Add(image);
    // The view's rendering of the page at 96 dpi: every object drawn into a bitmap of the area.
    const CRect area = view->GetExportPageArea();
    CRasterExportParams params = PageParams(96, CRasterExportParams::kRgbColor);
    std::unique_ptr<CSharedDib> rendered(view->RenderExportPicture(params, kWhite));
    ASSERT_TRUE(rendered);
    const CString path = PathOf("page.png");
    ASSERT_TRUE(view->WritePictureFile(path, params, FALSE));
    CSharedDib written(path);
    ASSERT_NE(written.GetDIBHandle(), nullptr);
    ASSERT_EQ(written.GetDIBSize(), rendered->GetDIBSize());
    int differing = 0;
    for (int y = 0; y < params.nPixelHeight; ++y)
        for (int x = 0; x < params.nPixelWidth; ++x)
            differing += PixelAt(written, x, y) != PixelAt(*rendered, x, y);
    EXPECT_EQ(differing, 0);
    // The picture lands where its corners say: red on its left, blue on its right, the green
    // rectangle around it.
    auto pixelOf = [&](int twipsX, int twipsY) {
        return PixelAt(written, (twipsX + origin.x - area.left) * 96 / 1440, (twipsY + origin.y - area.top) * 96 / 1440);
    };
    EXPECT_EQ(pixelOf(1300, 1340), kRed);
    EXPECT_EQ(pixelOf(2060, 1340), kBlue);
    EXPECT_EQ(pixelOf(1100, 1340), RGB(0, 128, 0));

    // Turned a quarter anticlockwise about its centre, its left half lies at the bottom.
    image->Rotate(0.0, 1.0, 1680 + origin.x, 1340 + origin.y);
    ASSERT_TRUE(view->WritePictureFile(path, params, FALSE));
    CSharedDib turned(path);
    auto turnedAt = [&](int twipsX, int twipsY) {
        return PixelAt(turned, (twipsX + origin.x - area.left) * 96 / 1440, (twipsY + origin.y - area.top) * 96 / 1440);
    };
    EXPECT_EQ(turnedAt(1680, 1340 + 300), kRed);
    EXPECT_EQ(turnedAt(1680, 1340 - 300), kBlue);
    // Outside the turned picture the rectangle shows again.
    EXPECT_EQ(turnedAt(1300, 1340), RGB(0, 128, 0));
}

TEST_F(ImportExport, AGifWithATransparentBackgroundIsTransparentOnlyOutsideTheShapes)
{
    AddRectangle(OnPage(2000, 2000, 3280, 2560), kRed);
    CRasterExportParams params = PageParams(96, CRasterExportParams::kPaletted);
    params.bTransparentBackground = TRUE;
    const CString path = PathOf("clear.gif");
    ASSERT_TRUE(view->WritePictureFile(path, params, FALSE)) << (messages.empty() ? "" : messages[0]);
    const std::string file = "'" + std::string(path) + "'";
    EXPECT_EQ(Shell("convert " + file + " -format '%[fx:p{0,0}.a]' info:"), "0");
    EXPECT_EQ(Shell("convert " + file + " -format '%[fx:p{48,24}.a]' info:"), "1");
    EXPECT_EQ(Shell("convert " + file + " -format '%[fx:p{48,24}.r] %[fx:p{48,24}.g]' info:"), "1 0");
}

TEST_F(ImportExport, AFailedOrCancelledExportLeavesNothingAndTheOldFileAsItWas)
{
    AddRectangle(OnPage(2000, 2000, 3280, 2560), kRed);
    doc->SetModifiedFlag(FALSE);
    // An extension no codec writes: reported, nothing left, not even the temporary file.
    CRasterExportParams params = PageParams(96, CRasterExportParams::kRgbColor);
    EXPECT_FALSE(view->WritePictureFile(PathOf("page.xyz"), params, FALSE));
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_TRUE(Files().isEmpty());
    // A folder that does not exist.
    EXPECT_FALSE(view->WritePictureFile(PathOf("gone/page.png"), params, FALSE));
    EXPECT_FALSE(view->WriteTextFile(PathOf("gone/text.txt"), FALSE));
    EXPECT_EQ(messages.size(), 3u);

    // Cancelling the Bitmap Export or the Text Export dialog keeps the file that was there.
    const CString existing = PathOf("keep.png");
    std::ofstream(static_cast<LPCSTR>(existing)) << "old";
    const CString existingText = PathOf("keep.txt");
    std::ofstream(static_cast<LPCSTR>(existingText)) << "old text";
    ModalLoop::SetTestHook([](CWnd* wnd) { wnd->SendMessage(WM_COMMAND, IDCANCEL, 0); });
    const size_t undoCount = doc->GetUndoStack().GetUndoCount();
    EXPECT_FALSE(view->ExportToFile(existing));
    EXPECT_FALSE(view->ExportToFile(existingText));
    EXPECT_EQ(Shell("cat '" + std::string(existing) + "'"), "old");
    EXPECT_EQ(Shell("cat '" + std::string(existingText) + "'"), "old text");
    EXPECT_EQ(Files().size(), 2);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(static_cast<size_t>(doc->GetUndoStack().GetUndoCount()), undoCount);

    // OK through the Bitmap Export dialog replaces it with the picture.
    ModalLoop::SetTestHook([](CWnd* wnd) { wnd->SendMessage(WM_COMMAND, IDOK, 0); });
    EXPECT_TRUE(view->ExportToFile(existing));
    EXPECT_EQ(Shell("identify -format '%m' '" + std::string(existing) + "'"), "PNG");
    EXPECT_EQ(Files().size(), 2);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(ImportExport, TextExportWritesTheStoriesWithLineFeedsAfterTheirCarriageReturns)
{
    auto* first = new CStory(1);
    first->text = "One\rTwo\r";
    doc->AddStory(first);
    auto* second = new CStory(2);
    second->text = "Three\r";
    doc->AddStory(second);
    const CString path = PathOf("story.txt");
    ModalLoop::SetTestHook([](CWnd* wnd) { wnd->SendMessage(WM_COMMAND, IDOK, 0); });
    ASSERT_TRUE(view->ExportToFile(path));
    EXPECT_EQ(Shell("cat '" + std::string(path) + "'"), "One\r\nTwo\r\nThree\r\n");
    EXPECT_EQ(Files().size(), 1);
}

TEST_F(ImportExport, ImportedTextBecomesCarriageReturnParagraphs)
{
    struct Case {
        std::vector<BYTE> bytes;
        std::string text;
    };
    const Case cases[] = {
        {{'a', '\r', '\n', 'b', '\r', '\n'}, "a\rb\r"},
        {{'a', '\n', 'b'}, "ab\r"},
        {{}, "\r"},
        // UTF-16 little-endian and its big-endian twin; no final carriage return is added.
        {{0xFF, 0xFE, 'H', 0, 0xE9, 0, '\r', 0, '\n', 0, 'x', 0}, "H\xE9\rx"},
        {{0xFE, 0xFF, 0, 'H', 0, 0xE9, 0, '\r', 0, '\n', 0, 'x'}, "H\xE9\rx"},
        // The euro sign has a byte of its own; a Greek letter and a character beyond the
        // Basic Multilingual Plane (a surrogate pair) have none.
        {{0xFF, 0xFE, 0xAC, 0x20, 0xB1, 0x03, 0x3D, 0xD8, 0x00, 0xDE, '!', 0}, "\x80?" "?!"},
        {{0xFF, 0xFE}, "\r"},
    };
    for (const Case& c : cases) {
        const CString text = CTelvaView::DecodeImportedText(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(std::string(text.GetString(), text.GetLength()), c.text);
    }
}

TEST_F(ImportExport, AnImportedPictureWaitsAtItsNaturalSizeAndTheClickPlacesIt)
{
    const CString path = PathOf("dpi300.png");
    WriteTwoColourPicture(path, 300, 150, 11811);
    SetFilePromptAnswer([&](CString& name, BOOL bOpen) {
        EXPECT_TRUE(bOpen);
        name = path;
        return TRUE;
    });
    view->OnFileImport();
    ASSERT_NE(view->GetPendingObject(), nullptr);
    EXPECT_TRUE(view->GetPendingObject()->IsImage());
    EXPECT_EQ(view->GetPendingObject()->m_rcBounds.Size(), CSize(1440, 720));
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kPictureTool);
    EXPECT_EQ(CTelvaView::ImportFolder(), CString(dir.path().toUtf8().constData()));
    EXPECT_TRUE(doc->IsModified());

    // A second import replaces the waiting picture.
    view->ImportFile(path);
    auto* image = static_cast<CImage*>(view->GetPendingObject());
    const size_t before = doc->GetCurrentPage()->m_objects.GetCount();
    // The tool of the tool list: a tool object of its own would join the list and leave it
    // naming a destroyed tool.
    CViewTool* tool = CViewTool::FindTool(CPictureTool::kToolId);
    CPoint client(100, 80);
    tool->OnLButtonDown(view, 0, client);
    EXPECT_EQ(view->GetPendingObject(), nullptr);
    EXPECT_EQ(static_cast<size_t>(doc->GetCurrentPage()->m_objects.GetCount()), before + 1);
    EXPECT_EQ(image->m_rcBounds.Size(), CSize(1440, 720));
    // Upright: corner 0 top-left, corner 1 top-right, so the angle is 0.
    EXPECT_EQ(image->m_ptCorners[0], image->m_rcBounds.TopLeft());
    EXPECT_EQ(image->m_ptCorners[1], CPoint(image->m_rcBounds.right, image->m_rcBounds.top));
    EXPECT_DOUBLE_EQ(image->GetAngle(), 0.0);
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kSelectTool);
}

TEST_F(ImportExport, UnreadableAndUnsupportedFilesPlaceNothing)
{
    const CString broken = PathOf("broken.png");
    std::ofstream(static_cast<LPCSTR>(broken)) << "not a picture";
    EXPECT_FALSE(view->ImportFile(broken));
    EXPECT_EQ(view->GetPendingObject(), nullptr);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("broken.png"), std::string::npos);

    // TIFF is not an extension of the list, TIF is.
    const CString good = PathOf("good.tif");
    WriteTwoColourPicture(good, 8, 8, 0);
    const CString renamed = PathOf("good.tiff");
    std::rename(good, renamed);
    EXPECT_FALSE(view->ImportFile(renamed));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], "File type is not supported");
    EXPECT_EQ(view->GetPendingObject(), nullptr);
    std::rename(renamed, good);
    EXPECT_TRUE(view->ImportFile(good));
    EXPECT_NE(view->GetPendingObject(), nullptr);
}

TEST_F(ImportExport, OnAFacingSpreadThePageShowsWhatLiesOnItWhicheverListHoldsItAndNothingIsReassigned)
{
    doc->m_bFacingPages = TRUE;
    doc->m_pages.Add(new CPage);
    doc->m_pages.Add(new CPage);
    doc->m_nCurrentPage = 2;   // the right page of the spread of pages 1 and 2
    const CRect right = doc->GetCurrentPageFrame();
    ASSERT_EQ(right.left, doc->GetPageSize().cx);
    CPage* leftPage = doc->GetPage(1);
    CPage* rightPage = doc->GetPage(2);
    // Drawn while the left page was current, then moved onto the right page: still in the left
    // page's list. Another one in the right page's list lies on the left page.
    auto* moved = AddRectangle(CRect(0, 0, 1280, 560), kBlue);
    doc->Remove(moved);
    moved->Offset(right.left + 2000, 2000);
    leftPage->Add(moved);
    auto* across = AddRectangle(CRect(0, 0, 1280, 560), kRed);
    doc->Remove(across);
    across->Offset(1000, 1000);
    rightPage->Add(across);
    doc->SetModifiedFlag(FALSE);
    const size_t undoCount = doc->GetUndoStack().GetUndoCount();

    const CRect area = view->GetExportPageArea();
    EXPECT_EQ(area, CRect(right.left + 1920, 1920, right.left + 3360, 2640));
    CRasterExportParams params = PageParams(96, CRasterExportParams::kRgbColor);
    const CString path = PathOf("right.png");
    ASSERT_TRUE(view->WritePictureFile(path, params, FALSE));
    CSharedDib written(path);
    EXPECT_EQ(written.GetDIBSize(), CSize(96, 48));
    EXPECT_EQ(PixelAt(written, 48, 24), kBlue);
    EXPECT_EQ(leftPage->m_objects.GetCount(), 1);
    EXPECT_EQ(rightPage->m_objects.GetCount(), 1);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(static_cast<size_t>(doc->GetUndoStack().GetUndoCount()), undoCount);
}

TEST_F(ImportExport, AnImportedPictureTakesItsNaturalSizeAtAnyZoomWithinThePage)
{
    struct Case {
        const char* extension;
        int width, height;
        LONG pelsPerMetre;
        int zoom;
        CSize twips;
    };
    // Without a resolution a pixel is a screen pixel at 100% (15 twips at 96 dpi) whatever the
    // zoom; a picture larger than the page's longer side (15840 twips) is scaled down to it.
    const Case cases[] = {
        {"png", 300, 150, 11811, 1, CSize(1440, 720)},
        {"tif", 300, 150, 11811, 4, CSize(1440, 720)},
        {"bmp", 40, 20, 0, 2, CSize(600, 300)},
        {"png", 2000, 1000, 0, 1, CSize(15840, 7920)},
    };
    int n = 0;
    for (const Case& c : cases) {
        const CString path = PathOf(("natural" + std::to_string(n++) + "." + c.extension).c_str());
        WriteTwoColourPicture(path, c.width, c.height, c.pelsPerMetre);
        view->SetZoomRatio(c.zoom, view->GetZoomDen());
        ASSERT_TRUE(view->ImportFile(path));
        ASSERT_NE(view->GetPendingObject(), nullptr);
        EXPECT_EQ(view->GetPendingObject()->m_rcBounds.Size(), c.twips) << c.extension << " zoom " << c.zoom;
    }
    view->SetZoomRatio(1, view->GetZoomDen());
}

TEST_F(ImportExport, TheRememberedFoldersAreWholeAndTheCurrentFolderStays)
{
    AddRectangle(OnPage(2000, 2000, 3280, 2560), kRed);
    // A folder whose path is longer than 256 characters.
    QString deep = dir.path();
    while (deep.size() <= 300)
        deep += "/a-rather-long-folder-name";
    ASSERT_TRUE(QDir().mkpath(deep));
    const CString folder(deep.toUtf8().constData());
    const QString before = QDir::currentPath();
    CString asked;
    SetFilePromptAnswer([&](CString& name, BOOL) {
        name = asked;
        return TRUE;
    });
    ModalLoop::SetTestHook([](CWnd* wnd) { wnd->SendMessage(WM_COMMAND, IDCANCEL, 0); });
    asked = folder + "/page.png";
    view->OnFileExport();
    EXPECT_EQ(CTelvaView::ExportFolder(), folder);
    const CString picture = folder + "/dot.bmp";
    WriteTwoColourPicture(picture, 4, 4, 0);
    asked = picture;
    view->OnFileImport();
    EXPECT_EQ(CTelvaView::ImportFolder(), folder);
    EXPECT_EQ(QDir::currentPath(), before);
    // The two are kept apart.
    asked = PathOf("other.png");
    view->OnFileExport();
    EXPECT_EQ(CTelvaView::ExportFolder(), CString(dir.path().toUtf8().constData()));
    EXPECT_EQ(CTelvaView::ImportFolder(), folder);
}

TEST_F(ImportExport, AGifWithAPickedColourMakesThatColourTransparentAndCancelWritesNothing)
{
    AddRectangle(OnPage(2000, 2000, 3280, 2560), kRed);
    CRasterExportParams params = PageParams(96, CRasterExportParams::kPaletted);
    params.bPickTransparentColor = TRUE;
    const CString path = PathOf("picked.gif");
    ModalLoop::SetTestHook([](CWnd* wnd) { wnd->SendMessage(WM_COMMAND, IDCANCEL, 0); });
    EXPECT_FALSE(view->WritePictureFile(path, params, TRUE));
    EXPECT_TRUE(Files().isEmpty());
    EXPECT_TRUE(messages.empty());

    ModalLoop::SetTestHook([](CWnd* wnd) {
        auto* dialog = static_cast<CTransparentColorDlg*>(wnd);
        for (int cell = 0; cell < 256; ++cell)
            if (dialog->GetColor(cell) == kRed) {
                dialog->SelectCell(cell);
                break;
            }
        dialog->SendMessage(WM_COMMAND, IDOK, 0);
    });
    ASSERT_TRUE(view->WritePictureFile(path, params, TRUE));
    const std::string file = "'" + std::string(path) + "'";
    EXPECT_EQ(Shell("convert " + file + " -format '%[fx:p{48,24}.a]' info:"), "0");
    EXPECT_EQ(Shell("convert " + file + " -format '%[fx:p{0,0}.a]' info:"), "1");

    // Remove Transparency writes the picture opaque.
    ModalLoop::SetTestHook([](CWnd* wnd) {
        static_cast<CDialog*>(wnd)->SendMessage(WM_COMMAND, CTransparentColorDlg::kRemoveTransparency, 0);
    });
    ASSERT_TRUE(view->WritePictureFile(path, params, TRUE));
    EXPECT_EQ(Shell("convert " + file + " -format '%[fx:p{48,24}.a] %[fx:p{0,0}.a]' info:"), "1 1");
}

// A picture export draws the whole page whatever the window's size: fills painted through the
// fill renderers (gradients here) used to stop at the window's client size, leaving the rest of
// the picture with outlines only.
TEST_F(ImportExport, FillsReachEveryCornerOfAPictureLargerThanTheWindow)
{
    CTelvaApp app;   // the fill renderers paint through the application
    window.Resize(400, 300);
    struct Case {
        LONG subKind;
        int dpi;
    };
    for (const Case c : {Case{FillRecord::kLinear, 150}, Case{FillRecord::kRadial, 300}}) {
        SCOPED_TRACE(c.dpi);
        doc->OnNewDocument();
        origin = doc->GetCurrentPageFrame().TopLeft();
        const CRect page = doc->GetCurrentPageFrame();
        CDrawRectCurve* rect = AddRectangle(CRect(0, 0, page.Width(), page.Height()) + origin, kRed);
        rect->m_fill.kind = FillRecord::kGradient;
        rect->m_fill.subKind = c.subKind;
        rect->m_fill.colour = RGB(0, 0, 200);
        rect->m_fill.secondColour = RGB(200, 0, 0);
        CRasterExportParams params = PageParams(c.dpi, CRasterExportParams::kRgbColor);
        ASSERT_GT(params.nPixelWidth, 3 * 400);
        ASSERT_GT(params.nPixelHeight, 3 * 300);
        const CString path = PathOf("gradient.png");
        ASSERT_TRUE(view->WritePictureFile(path, params, FALSE));
        CSharedDib written(path);
        ASSERT_EQ(written.GetDIBSize(), CSize(params.nPixelWidth, params.nPixelHeight));
        // Inside the page, well away from its edge, in every quarter of the picture.
        const int w = params.nPixelWidth, h = params.nPixelHeight;
        for (const CPoint at : {CPoint(w / 4, h / 4), CPoint(3 * w / 4, h / 4), CPoint(w / 4, 3 * h / 4),
                                CPoint(3 * w / 4, 3 * h / 4), CPoint(w - w / 10, h - h / 10)}) {
            SCOPED_TRACE(testing::Message() << at.x << "," << at.y);
            EXPECT_NE(PixelAt(written, at.x, at.y), kWhite);
        }
    }
}

// A read-only file is refused by name and left as it was; a file that is replaced keeps its mode;
// a name the dialog accepts with a long extension is written with its codec.
TEST_F(ImportExport, ReplacingAFileRespectsItsPermissionsAndEveryFailureSaysWhy)
{
    ModalLoop::SetTestHook([](CWnd* wnd) { wnd->SendMessage(WM_COMMAND, IDOK, 0); });
    AddRectangle(OnPage(1000, 1000, 2000, 2000), kRed);
    for (const char* name : {"page.png", "page.gif", "page.bmp", "page.pcx", "page.jpeg", "page.tiff", "page.txt"}) {
        SCOPED_TRACE(name);
        const CString path = PathOf(name);
        const std::string native = path.GetString();
        const bool text = std::string(name).find(".txt") != std::string::npos;
        const bool gif = std::string(name).find(".gif") != std::string::npos;
        auto exportTo = [&] {
            CRasterExportParams params =
                PageParams(96, gif ? CRasterExportParams::kPaletted : CRasterExportParams::kRgbColor);
            return text ? view->WriteTextFile(path, FALSE) : view->WritePictureFile(path, params, FALSE);
        };
        std::ofstream(native) << "old";
        ::chmod(native.c_str(), 0444);
        messages.clear();
        EXPECT_FALSE(exportTo());
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find(native + " is read-only"), std::string::npos) << messages[0];
        std::ifstream kept(native);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "old");
        EXPECT_EQ(Files().size(), 1) << "no temporary file is left";

        ::chmod(native.c_str(), 0600);
        messages.clear();
        EXPECT_TRUE(exportTo());
        EXPECT_TRUE(messages.empty());
        struct stat st {};
        ::stat(native.c_str(), &st);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        if (!text) {
            EXPECT_EQ(CSharedDib(path).GetDIBSize().cx, PageParams(96, CRasterExportParams::kRgbColor).nPixelWidth);
        }
        QFile::remove(QString::fromStdString(native));
    }
    // A folder that does not exist is named as the cause.
    messages.clear();
    CRasterExportParams params = PageParams(96, CRasterExportParams::kRgbColor);
    EXPECT_FALSE(view->WritePictureFile(PathOf("missing/page.png"), params, FALSE));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("No such file or directory"), std::string::npos) << messages[0];
}

// The master shows behind every page of a facing document, right-hand pages included, where the
// screen shows it: a single-page master moves over to the right page's place.
TEST_F(ImportExport, APictureOfARightHandPageShowsItsMaster)
{
    doc->m_bFacingPages = TRUE;
    doc->m_pages.Add(new CPage);
    doc->m_pages.Add(new CPage);
    auto* master = new CPage;
    master->m_bMaster = 1;
    master->m_nKind = 1;
    master->m_strName = "Q-Export";
    doc->m_masters.Add(master);
    auto* mark = new CDrawRectCurve(CRect(1000, 1000, 2280, 1560));
    mark->SetCornersFromBounds();
    mark->m_fill.kind = FillRecord::kSolid;
    mark->m_fill.colour = kBlue;
    mark->m_outline.style = OutlineRecord::kDashNone;
    mark->RecalcBounds();
    master->Add(mark);
    for (int index : {0, 1, 2}) {
        SCOPED_TRACE(index);
        doc->GetPage(index)->m_strMasterName = "Q-Export";
        doc->m_nCurrentPage = index;
        const CRect frame = doc->GetCurrentPageFrame();
        const CRect area = view->GetExportPageArea();
        EXPECT_EQ(area.TopLeft(), frame.TopLeft() + CSize(920, 920));
        CRasterExportParams params = PageParams(96, CRasterExportParams::kRgbColor);
        const CString path = PathOf("master.png");
        ASSERT_TRUE(view->WritePictureFile(path, params, FALSE));
        CSharedDib written(path);
        EXPECT_EQ(PixelAt(written, 48, 24), kBlue);
        EXPECT_EQ(mark->m_rcBounds.left, 1000) << "the master stays where it lives";
    }
}

}  // namespace telva_view_import_export_tests
