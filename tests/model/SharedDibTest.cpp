// The shared bitmap's pictures: files read into packed DIBs, scaled copies, the fill pictures,
// captured bitmaps and the ways of painting them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <climits>
#include <cstring>

#include "core/FillRecord.h"
#include "model/SharedDib.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/Palette.h"
#include "platform/res/DialogIds.h"
#include "platform/ui/ModalLoop.h"
#include "platform/ui/Wnd.h"
#include "platform/win/GlobalMemory.h"
#include "tests/fills/FillTestSupport.h"

namespace shared_dib_tests {

using namespace fill_test;

namespace {

// Exercises CSharedDib from outside: pictures are made as files in a temporary folder or as packed
// DIBs in global memory, handed to the class by path or handle, and judged by handle, size, depth
// and the pixels they paint on a Surface. A null handle is the sign of "no picture" throughout.
// The later tests write one small palette picture with SaveFile and read it back under other
// names, to show when the extension decides and when the contents do. Handles passed to a
// CSharedDib constructor are not freed here, while those only lent to SaveFile are released with
// GlobalFree by the test.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Gives each test its own temporary folder, so the same file name can be used in several tests
// without clashing.
class SharedDibTest : public ::testing::Test {
protected:
    // Always writes PNG, whatever the name says. A failed save is recorded with EXPECT, so the
    // path is still returned and the test goes on.
    std::string Save(const QImage& image, const char* name)
    {
        const std::string path = folder.filePath(name).toStdString();
        EXPECT_TRUE(image.save(QString::fromStdString(path), "PNG"));
        return path;
    }
    // Red on the left half, blue on the right.
    std::string Halves(const char* name, int width, int height)
    {
        // The split is at width / 2: with width 6, columns 0 to 2 are red and 3 to 5 blue. All
        // rows are alike, so these pictures show left and right swapped but not top and bottom.
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, x < width / 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
        return Save(image, name);
    }
    // Leaves the DIB locked, because the returned reference points into its memory. The caller
    // unlocks and clears `locked` once done with the header, while the picture still exists.
    const BITMAPINFOHEADER& Header(const CSharedDib& picture)
    {
        locked = picture.GetDIBHandle();
        return *static_cast<const BITMAPINFOHEADER*>(GlobalLock(locked));
    }
    void TearDown() override
    {
        if (locked)
            GlobalUnlock(locked);
    }

    QTemporaryDir folder;
    // Holds one handle at a time: a second Header() call overwrites it, so the first lock has to
    // be released before that. Null means TearDown has nothing to unlock.
    HGLOBAL locked = nullptr;
};

}  // namespace

TEST_F(SharedDibTest, FilesBecomeTrueColourOrIndexedDibs)
{
    const CSharedDib colour(Halves("halves.png", 6, 3).c_str());
    ASSERT_NE(colour.GetDIBHandle(), nullptr);
    EXPECT_EQ(colour.GetDIBSize(), CSize(6, 3));
    EXPECT_EQ(colour.GetBitCount(), 24);
    EXPECT_EQ(colour.GetPalette(), nullptr);

    // Each pixel stores its column number, so all four table entries are in use and the picture
    // can stay at 8 bits.
    QImage indexed(4, 2, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(9, 9, 9)});
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            indexed.setPixel(x, y, static_cast<uint>(x));
    const CSharedDib table(Save(indexed, "indexed.png").c_str());
    ASSERT_NE(table.GetDIBHandle(), nullptr);
    EXPECT_EQ(table.GetBitCount(), 8);
    ASSERT_NE(table.GetPalette(), nullptr);
    PALETTEENTRY third = {};
    // Entry 2 is the third colour of the table, blue. Comparing it also catches red and blue being
    // exchanged on the way from the file's table to the palette.
    table.GetPalette()->GetPaletteEntries(2, 1, &third);
    EXPECT_EQ(RGB(third.peRed, third.peGreen, third.peBlue), kBlue);

    // Painted unscaled, rows keep their order and colours.
    Surface surface(10, 10);
    // Right and bottom edges are exclusive: the 6 x 3 picture lands on x 1 to 6 and y 1 to 3, so
    // (6, 3) is its last pixel and (7, 1) is still background.
    EXPECT_NE(colour.Paint(surface.dc(), CRect(1, 1, 7, 4), CRect(0, 0, 6, 3), CSharedDib::kPaintDIBitsToDevice,
                           nullptr),
              0);
    EXPECT_EQ(surface.Pixel(1, 1), kRed);
    EXPECT_EQ(surface.Pixel(6, 3), kBlue);
    EXPECT_EQ(surface.Pixel(7, 1), kBackground);
}

TEST_F(SharedDibTest, AnUnreadableFileHoldsNoPicture)
{
    const std::string missing = folder.filePath("qm-missing-picture.png").toStdString();
    const CSharedDib nothing(missing.c_str());
    EXPECT_EQ(nothing.GetDIBHandle(), nullptr);
    // Without a picture the size reads 1 x 1, not 0 x 0, so emptiness has to be tested through the
    // handle.
    EXPECT_EQ(nothing.GetDIBSize(), CSize(1, 1));
    EXPECT_EQ(nothing.GetBitCount(), 0);
    EXPECT_EQ(nothing.StretchTo(4, 4), nullptr);
    Surface surface(4, 4);
    EXPECT_EQ(nothing.Paint(surface.dc(), CRect(0, 0, 4, 4), CRect(0, 0, 1, 1), CSharedDib::kPaintBitBlt, nullptr), 0);
    EXPECT_EQ(nothing.PaintToDC(surface.dc(), CRect(0, 0, 4, 4), CRect(0, 0, 4, 4), nullptr), 0);

    // Here the file exists and has a picture's extension, but its contents are plain text, so it
    // is the decoding that has to fail.
    const std::string text = folder.filePath("not-a-picture.png").toStdString();
    FILE* file = fopen(text.c_str(), "w");
    fputs("no picture here", file);
    fclose(file);
    EXPECT_EQ(CSharedDib(text.c_str()).GetDIBHandle(), nullptr);
}

TEST_F(SharedDibTest, ScaledCopiesOfPalettePicturesComeBackInTrueColour)
{
    QImage indexed(4, 4, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            indexed.setPixel(x, y, x < 2 ? 0u : 1u);
    const CSharedDib source(Save(indexed, "two.png").c_str());
    // StretchTo returns a new DIB handle and leaves the source as it is; wrapping the handle in a
    // CSharedDib makes the copy's depth and pixels readable.
    const CSharedDib scaled(source.StretchTo(8, 12));
    ASSERT_NE(scaled.GetDIBHandle(), nullptr);
    EXPECT_EQ(scaled.GetDIBSize(), CSize(8, 12));
    EXPECT_EQ(scaled.GetBitCount(), 24);
    EXPECT_EQ(scaled.GetPalette(), nullptr);
    Surface surface(8, 12);
    scaled.Paint(surface.dc(), CRect(0, 0, 8, 12), CRect(0, 0, 8, 12), CSharedDib::kPaintDIBitsToDevice, nullptr);
    // Doubling the width turns the two red columns into 0 to 3 and the blue ones into 4 to 7, so x
    // = 3 and x = 4 lie on either side of the border.
    EXPECT_EQ(surface.Pixel(3, 11), kRed);
    EXPECT_EQ(surface.Pixel(4, 0), kBlue);

    const CSharedDib colour(Halves("colour.png", 4, 4).c_str());
    const CSharedDib wide(colour.StretchTo(2, 1));
    EXPECT_EQ(wide.GetBitCount(), 24);
    EXPECT_EQ(wide.GetDIBSize(), CSize(2, 1));
}

TEST_F(SharedDibTest, FittedPicturesStretchOnlyBeyondTwentyPixels)
{
    const CSharedDib picture(Halves("fit.png", 40, 40).c_str());
    struct Case {
        int width;
        COLORREF beyondPicture;   // at x = 45, past the picture's own 40 pixels
    };
    // The picture is 40 wide, so the rectangles exceed it by 10, 20 and 21 pixels. Exactly 20
    // still paints unscaled. At 61 the picture is stretched, and x = 45 shows source column 45 *
    // 40 / 61, about 29, in the blue half.
    const Case cases[] = {{50, kBackground}, {60, kBackground}, {61, kBlue}};
    for (const Case& c : cases) {
        Surface surface(70, 45);
        picture.PaintFitted(surface.dc(), CRect(0, 0, c.width, 40), CRect(0, 0, 0, 0), nullptr);
        // x = 45 lies inside all three rectangles, so background there means the picture was not
        // stretched, not that it was cut off.
        EXPECT_EQ(surface.Pixel(45, 5), c.beyondPicture) << c.width;
        EXPECT_EQ(surface.Pixel(2, 5), kRed) << c.width;
    }
}

TEST_F(SharedDibTest, TilesStartAtTheTopLeftAndOnlyThoseMeetingTheClipAreCopied)
{
    const CSharedDib tile(Halves("tile.png", 10, 10).c_str());
    Surface surface(50, 50);
    // Tiles start at x = 5, 15, 25 and 35. The clip ends at 18, so only the first two columns of
    // tiles are copied and x = 26 stays background.
    EXPECT_EQ(tile.PaintToDC(surface.dc(), CRect(5, 5, 40, 40), CRect(5, 5, 18, 40), nullptr), 1);
    EXPECT_EQ(surface.Pixel(5, 5), kRed);
    // Offset 7 within the first tile is in its blue half; y = 38 belongs to the fourth row of
    // tiles, which starts at 35.
    EXPECT_EQ(surface.Pixel(12, 38), kBlue);
    EXPECT_EQ(surface.Pixel(16, 20), kRed);    // the tile at x = 15 meets the clip
    EXPECT_EQ(surface.Pixel(26, 20), kBackground);
    EXPECT_EQ(surface.Pixel(4, 4), kBackground);
}

TEST_F(SharedDibTest, FillsAreRenderedIntoNewPictures)
{
    const FillRecord solid = Solid(kRed);
    const CSharedDib plain(CRect(0, 0, 20, 10), &solid);
    EXPECT_EQ(plain.GetDIBSize(), CSize(20, 10));
    EXPECT_EQ(plain.GetBitCount(), 24);
    const FillRecord hatch = Hatch(kBlue, kRed);
    const CSharedDib hatched(CRect(0, 0, 16, 16), &hatch);
    const CSharedDib white(CRect(0, 0, 3, 3), nullptr);
    // A rectangle without width gives no picture, even with a valid fill.
    EXPECT_EQ(CSharedDib(CRect(0, 0, 0, 5), &solid).GetDIBHandle(), nullptr);

    // The three pictures sit side by side, at x 0 to 19, 20 to 35 and 36 to 38, and each is
    // painted in a different mode.
    Surface surface(40, 16);
    plain.Paint(surface.dc(), CRect(0, 0, 20, 10), CRect(0, 0, 20, 10), CSharedDib::kPaintBitBlt, nullptr);
    hatched.Paint(surface.dc(), CRect(20, 0, 36, 16), CRect(0, 0, 16, 16), CSharedDib::kPaintStretchBlt, nullptr);
    white.Paint(surface.dc(), CRect(36, 0, 39, 3), CRect(0, 0, 3, 3), CSharedDib::kPaintStretchDIBits, nullptr);
    EXPECT_EQ(surface.Pixel(19, 9), kRed);
    EXPECT_EQ(surface.Pixel(37, 1), kWhite);
    // The hatch may hold two colours only: some pixels must differ from blue, and each of those
    // must be red.
    const std::vector<POINT> notBlue = surface.Differing(CRect(20, 0, 36, 16), kBlue);
    EXPECT_FALSE(notBlue.empty());
    for (const POINT& p : notBlue)
        EXPECT_EQ(surface.Pixel(p.x, p.y), kRed);
}

TEST_F(SharedDibTest, CapturedBitmapsCarryTheirRowsAtTheDepthAsked)
{
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(100, 50, 1, 32, nullptr));
    struct Case {
        WORD bits;
        DWORD image;
    };
    // Rows are padded to four bytes. At 24 bits a row of 100 pixels takes 300 bytes, times 50 is
    // 15000. At 4 bits it takes 50, padded to 52, giving 2600. Depth 0 keeps the bitmap's own 32
    // bits: 400 * 50 = 20000.
    for (const Case& c : {Case{24, 15000}, Case{4, 2600}, Case{0, 20000}}) {
        const CSharedDib captured(CSharedDib::CaptureBitmap(&bitmap, BI_RGB, c.bits, nullptr));
        ASSERT_NE(captured.GetDIBHandle(), nullptr) << c.bits;
        EXPECT_EQ(captured.GetDIBSize(), CSize(100, 50));
        EXPECT_EQ(Header(captured).biSizeImage, c.image) << c.bits;
        // Unlocked before `captured` goes out of scope at the end of the pass; clearing the field
        // keeps TearDown from unlocking the handle again.
        GlobalUnlock(locked);
        locked = nullptr;
    }
    EXPECT_EQ(CSharedDib::CaptureBitmap(nullptr, BI_RGB, 24, nullptr), nullptr);
}

TEST_F(SharedDibTest, PackedDibsThatPromiseMoreThanTheyHoldAreNoPicture)
{
    // A 4 x 2 picture at 8 bits: header, 256 entries, two rows of four bytes.
    const auto make = [](LONG width, LONG height, WORD bits, DWORD coloursUsed, size_t size) {
        // The block gets exactly `size` bytes whatever the header claims, and its table and rows
        // stay zero. The size must cover at least the header, which is written without a check.
        HGLOBAL hDib = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
        auto* header = static_cast<BITMAPINFOHEADER*>(GlobalLock(hDib));
        header->biSize = sizeof(BITMAPINFOHEADER);
        header->biWidth = width;
        header->biHeight = height;
        header->biPlanes = 1;
        header->biBitCount = bits;
        header->biCompression = BI_RGB;
        header->biClrUsed = coloursUsed;
        GlobalUnlock(hDib);
        return hDib;
    };
    // 40 + 1024 + 8 = 1072 bytes, the least that holds the valid picture, so one byte less must be
    // refused.
    const size_t whole = sizeof(BITMAPINFOHEADER) + 256 * 4 + 2 * 4;
    const struct {
        const char* what;
        HGLOBAL dib;
        bool valid;
    } cases[] = {
        {"whole", make(4, 2, 8, 0, whole), true},
        {"a byte short", make(4, 2, 8, 0, whole - 1), false},
        {"rows that wrap around", make(0x7FFFFFFF, 0x7FFFFFFF, 32, 0, whole), false},
        {"four billion colours", make(4, 2, 8, 0xFFFFFFFF, whole), true},   // at most 256 are read
        {"height INT_MIN", make(4, INT_MIN, 8, 0, whole), false},
        {"depth 7", make(4, 2, 7, 0, whole), false},
        // An empty picture is refused: tiling it would never advance.
        {"no width", make(0, 2, 8, 0, whole), false},
        {"no height", make(4, 0, 8, 0, whole), false},
    };
    Surface surface(8, 8);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CSharedDib picture(c.dib);
        EXPECT_EQ(picture.GetDIBHandle() != nullptr, c.valid);
        EXPECT_EQ(picture.PaintToDC(surface.dc(), CRect(0, 0, 8, 8), CRect(0, 0, 8, 8), nullptr), c.valid ? 1 : 0);
        if (c.valid) {
            // Both valid cases end at 256: a biClrUsed of 0 means the full table of an 8-bit
            // picture, and the huge count is cut down to it.
            EXPECT_EQ(CSharedDib::GetColorCount(GlobalLock(picture.GetDIBHandle())), 256u);
            GlobalUnlock(picture.GetDIBHandle());
        }
    }
}

TEST_F(SharedDibTest, BmpFilesWithRowsMissingAreNotRead)
{
    // 9 x 3,211,269 pixels at 4 bits claimed by a file of 158 bytes.
    QFile damaged(folder.filePath("short.bmp"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // A row of 9 pixels at 4 bits takes 36 bits, padded to 8 bytes, so the claimed height would
    // need 25,690,152 bytes of rows.
    QByteArray bytes(158, '\0');
    const char head[] = "BM\x9e\0\0\0\0\0\0\0\x76\0\0\0\x28\0\0\0\x09\0\0\0\x05\0\x31\0\x01\0\x04\0";
    // The - 1 leaves out the terminator the compiler adds to the literal; bytes after the header
    // stay zero.
    std::memcpy(bytes.data(), head, sizeof head - 1);
    damaged.write(bytes);
    // Closing flushes QFile's buffer, so the reader below finds all 158 bytes on disk.
    damaged.close();
    EXPECT_EQ(CSharedDib(damaged.fileName().toStdString().c_str()).GetDIBHandle(), nullptr);

    // The same picture whole is read.
    QImage image(9, 5, QImage::Format_RGB32);
    image.fill(qRgb(255, 0, 0));
    const std::string whole = folder.filePath("whole.bmp").toStdString();
    ASSERT_TRUE(image.save(QString::fromStdString(whole), "BMP"));
    const CSharedDib picture(whole.c_str());
    EXPECT_EQ(picture.GetDIBSize(), CSize(9, 5));
}

// ---- Codecs chosen by the extension -----------------------------------------------------------

namespace {

// An 8-bit picture of four colours, one per column.
HGLOBAL FourColumns()
{
    // The caller owns the returned handle. Four 8-bit pixels fill a row of exactly four bytes, so
    // y * 4 + x needs no padding, and since both rows are equal their bottom-up order does not
    // matter.
    HGLOBAL hDib = CSharedDib::CreateDIB(4, 2, nullptr, 8);
    BYTE* p = static_cast<BYTE*>(GlobalLock(hDib));
    RGBQUAD* table = reinterpret_cast<RGBQUAD*>(p + sizeof(BITMAPINFOHEADER));
    // RGBQUAD stores blue first, so entry 0 is red, entry 1 green and entry 2 blue.
    table[0] = {0, 0, 255, 0};
    table[1] = {0, 255, 0, 0};
    table[2] = {255, 0, 0, 0};
    table[3] = {7, 8, 9, 0};
    BYTE* rows = CSharedDib::FindDIBBits(p);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            rows[y * 4 + x] = static_cast<BYTE>(x);
    GlobalUnlock(hDib);
    return hDib;
}

}  // namespace

TEST_F(SharedDibTest, SavingChoosesTheCodecByExtensionAndReportsWhatHappened)
{
    // The JPEG codec asks for its quality.
    ModalLoop::SetTestHook([](CWnd* wnd) { wnd->SendMessage(WM_COMMAND, IDOK, 0); });
    HGLOBAL hDib = FourColumns();
    // Letter case is ignored, as "b.Gif" and "h.TIFF" show, but the extension has to match whole:
    // "bm" is not taken for "bmp".
    const struct {
        const char* name;
        CSharedDib::SaveResult result;
    } cases[] = {
        {"a.bmp", CSharedDib::kSaved},   {"b.Gif", CSharedDib::kSaved},          {"c.pcx", CSharedDib::kSaved},
        {"d.txt", CSharedDib::kUnknownFormat}, {"e.jpeg", CSharedDib::kSaved},        {"f", CSharedDib::kUnknownFormat},
        {"g.bm", CSharedDib::kUnknownFormat}, {"h.TIFF", CSharedDib::kSaved},
    };
    for (const auto& c : cases) {
        const CString path = folder.filePath(c.name).toStdString().c_str();
        EXPECT_EQ(CSharedDib::SaveFile(path, hDib, FALSE, 0), c.result) << c.name;
        // An unknown format must not leave an empty file behind.
        EXPECT_EQ(QFile::exists(QString(path)), c.result == CSharedDib::kSaved) << c.name;
    }
    // The extension is a known one here, so a null handle counts as a failed write and not as an
    // unknown format.
    EXPECT_EQ(CSharedDib::SaveFile(CString(folder.filePath("none.bmp").toStdString().c_str()), nullptr, FALSE, 0),
              CSharedDib::kWriteFailed);
    GlobalFree(hDib);
    // The hook is set through a static call and would outlive this test, so it is cleared for
    // those that follow.
    ModalLoop::SetTestHook({});
}

// A disk that fills up under a codec: every format answers kWriteFailed, none lets the file's
// exception out (GIF, BMP and PCX used to).
TEST_F(SharedDibTest, AWriteThatFailsUnderEveryCodecIsReportedNotThrown)
{
    // On Linux this device can be opened for writing, but each write fails as if the disk were
    // full.
    if (!QFile::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    ModalLoop::SetTestHook([](CWnd* wnd) { wnd->SendMessage(WM_COMMAND, IDOK, 0); });
    HGLOBAL hDib = FourColumns();
    for (const char* name : {"full.bmp", "full.gif", "full.pcx", "full.tga", "full.png", "full.jpg", "full.tif"}) {
        const QString link = folder.filePath(name);
        // The link's name carries the extension that picks the codec, while the bytes go to the
        // device.
        ASSERT_TRUE(QFile::link("/dev/full", link)) << name;
        EXPECT_EQ(CSharedDib::SaveFile(link.toStdString().c_str(), hDib, FALSE, 0), CSharedDib::kWriteFailed) << name;
    }
    GlobalFree(hDib);
    ModalLoop::SetTestHook({});
}

TEST_F(SharedDibTest, FilesWhoseNamesNameNoCodecAreReadByGuessing)
{
    HGLOBAL hDib = FourColumns();
    const std::string bmp = folder.filePath("columns.bmp").toStdString();
    ASSERT_EQ(CSharedDib::SaveFile(bmp.c_str(), hDib, FALSE, 0), CSharedDib::kSaved);
    GlobalFree(hDib);
    QDir(folder.path()).mkdir("in.folder");
    // None of these names ends in a known extension, so the contents must identify the BMP. In
    // "in.folder/columns" the only dot belongs to the directory and must not be read as the start
    // of an extension.
    for (const char* name : {"columns.dat", "columns", "in.folder/columns", "columns.bm", "columns.bmpx"}) {
        const QString copy = folder.filePath(name);
        ASSERT_TRUE(QFile::copy(QString::fromStdString(bmp), copy)) << name;
        const CSharedDib picture(copy.toStdString().c_str());
        ASSERT_NE(picture.GetDIBHandle(), nullptr) << name;
        EXPECT_EQ(picture.GetDIBSize(), CSize(4, 2)) << name;
        EXPECT_EQ(picture.GetBitCount(), 8) << name;
    }
}

TEST_F(SharedDibTest, GifPicturesAreWidenedAndTellTheirTransparencyOnlyWhenNamedGif)
{
    HGLOBAL hDib = FourColumns();
    const std::string gif = folder.filePath("columns.gif").toStdString();
    // The last two arguments turn transparency on and name colour index 2, the blue entry, which
    // is why RGB(0, 0, 255) is expected after reading.
    ASSERT_EQ(CSharedDib::SaveFile(gif.c_str(), hDib, TRUE, 2), CSharedDib::kSaved);
    GlobalFree(hDib);

    const CSharedDib named(gif.c_str());
    ASSERT_NE(named.GetDIBHandle(), nullptr);
    EXPECT_EQ(named.GetBitCount(), 24);
    EXPECT_TRUE(named.IsTransparent());
    EXPECT_EQ(named.GetTransparentColor(), RGB(0, 0, 255));

    const QString other = folder.filePath("columns.dat");
    ASSERT_TRUE(QFile::copy(QString::fromStdString(gif), other));
    const CSharedDib guessed(other.toStdString().c_str());
    ASSERT_NE(guessed.GetDIBHandle(), nullptr);
    EXPECT_EQ(guessed.GetBitCount(), 24);
    // The bytes are the same as in the .gif file: the picture is still recognised and widened to
    // 24 bits, but its transparent colour is not reported.
    EXPECT_FALSE(guessed.IsTransparent());
}

TEST_F(SharedDibTest, AnEmptyPathReadsNothing)
{
    CSharedDib picture("");
    EXPECT_EQ(picture.GetDIBHandle(), nullptr);
    EXPECT_FALSE(picture.Load(""));
    EXPECT_EQ(CSharedDib::LoadFile(""), nullptr);
}

TEST_F(SharedDibTest, DeviceBitmapsAndPalettesFollowTheDib)
{
    CSharedDib empty;
    // Initialising without a DIB must do nothing: no device bitmap appears and the size stays at
    // its 1 x 1 default.
    empty.InitDIBData(TRUE, TRUE);
    EXPECT_EQ(empty.GetDeviceBitmap(), nullptr);
    EXPECT_EQ(empty.GetDIBSize(), CSize(1, 1));

    CSharedDib colour(CSharedDib::CreateDIB(3, 2, nullptr, 24));
    colour.InitDIBData(TRUE, TRUE);
    EXPECT_EQ(colour.GetPalette(), nullptr);
    ASSERT_NE(colour.GetDeviceBitmap(), nullptr);
    BITMAP bm = {};
    colour.GetDeviceBitmap()->GetBitmap(&bm);
    EXPECT_EQ(bm.bmWidth, 3);

    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(10, 4, 1, 32, nullptr));
    const CSharedDib captured(CSharedDib::CreateFromBitmap(&bitmap, BI_RGB, 24, 300, 72, nullptr));
    // Dots per inch become pixels per metre by dividing by 0.0254, with the fraction dropped: 300
    // gives 11811.02 and so 11811, 72 gives 2834.6 and so 2834.
    EXPECT_EQ(captured.GetXPelsPerMeter(), 11811);
    EXPECT_EQ(captured.GetYPelsPerMeter(), 2834);
}

TEST_F(SharedDibTest, JpegAndTiffFilesAreReadOnlyWhenTheirNamesSaySoInEitherSpelling)
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(qRgb(200, 40, 40));
    const QString jpeg = folder.filePath("photo.jpg");
    ASSERT_TRUE(image.save(jpeg, "JPG"));
    HGLOBAL hDib = FourColumns();
    const std::string tiff = folder.filePath("scan.tif").toStdString();
    ASSERT_EQ(CSharedDib::SaveFile(tiff.c_str(), hDib, FALSE, 0), CSharedDib::kSaved);
    GlobalFree(hDib);

    // Unlike BMP and GIF, these two formats are not recognised by content: the same bytes are read
    // as "b.jpeg" or "g.tiff" but refused as "d.jpe", "e.jpeg2" or "h".
    const struct {
        QString source;
        const char* name;
        bool read;
    } cases[] = {
        {jpeg, "a.jpg", true},   {jpeg, "b.jpeg", true}, {jpeg, "c.JPEG", true},  {jpeg, "d.jpe", false},
        {jpeg, "e.jpeg2", false}, {QString::fromStdString(tiff), "f.TIF", true},
        {QString::fromStdString(tiff), "g.tiff", true}, {QString::fromStdString(tiff), "h", false},
    };
    for (const auto& c : cases) {
        const QString copy = folder.filePath(c.name);
        ASSERT_TRUE(QFile::copy(c.source, copy)) << c.name;
        const CSharedDib picture(copy.toStdString().c_str());
        EXPECT_EQ(picture.GetDIBHandle() != nullptr, c.read) << c.name;
        if (c.read) {
            // The sources differ in width, 6 for the JPEG and 4 for the TIFF, so the size shows
            // that the right picture was read. Colours are not compared, as JPEG does not keep
            // them exactly.
            EXPECT_EQ(picture.GetDIBSize().cx, c.source == jpeg ? 6 : 4) << c.name;
        }
    }
}

}  // namespace shared_dib_tests
