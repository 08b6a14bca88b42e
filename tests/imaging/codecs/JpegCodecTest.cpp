/*
 * Drives CJpegCodec in both directions through a scratch folder: DIBs holding a smooth gradient
 * are written and read back, and files made by libjpeg or ImageMagick are read. Writing passes
 * through the modal quality dialog, so a test installs a ModalLoop hook before calling Write, and
 * the hook plays the user. The fixture answers message boxes and collects their text, which is how
 * refusals are checked. The hooks and the quality pointer refer to the fixture itself, so TearDown
 * clears them before it goes away.
 */
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "imaging/codecs/JpegCodec.h"
#include "imaging/codecs/JpegQualityDlg.h"
#include "imaging/codecs/PackedDib.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalLoop.h"
#include "platform/win/GlobalMemory.h"
#include "tests/imaging/codecs/PictureFileFixtures.h"

// Within the fixtures' namespace, so that its names come before the codec support's of the
// same names that a unity build also sees.
namespace picture_fixtures::jpeg_codec_tests {

namespace {

// RGBQUAD lists blue first, so blue is (x + y) * 2, green y * 4 and red x * 4. Slow gradients lose
// little in JPEG compression. A value past 255 would wrap and put a hard edge in the picture; the
// largest size used here, 64 by 48, peaks at 63 * 4 = 252.
RGBQUAD Smooth(LONG x, LONG y)
{
    return RGBQUAD{static_cast<BYTE>((x + y) * 2), static_cast<BYTE>(y * 4), static_cast<BYTE>(x * 4), 0};
}

// The callback writes 3 bytes per pixel in the blue, green, red order of a 24-bit DIB and leaves
// row padding alone: at width 5 it fills bytes 0 to 14 of a 16-byte row.
HGLOBAL MakeSmoothDib(LONG w, LONG h)
{
    return MakeDib(w, h, 24, 0, nullptr, [w](BYTE* row, LONG y) {
        for (LONG x = 0; x < w; ++x) {
            const RGBQUAD c = Smooth(x, y);
            row[3 * x] = c.rgbBlue;
            row[3 * x + 1] = c.rgbGreen;
            row[3 * x + 2] = c.rgbRed;
        }
    });
}

// Averages the absolute error over all colour components, so a few poor pixels at block edges do
// not fail a test while swapped channels or flipped rows do. The bytes are promoted to int before
// subtraction, so negative differences are handled. The picture must not be empty, as its size is
// the divisor.
double MeanDifferenceFromSmooth(HGLOBAL hDIB)
{
    const DibFacts facts = FactsOf(hDIB);
    double total = 0;
    for (LONG y = 0; y < facts.height; ++y)
        for (LONG x = 0; x < facts.width; ++x) {
            const RGBQUAD a = PixelOf(hDIB, x, y);
            const RGBQUAD b = Smooth(x, y);
            total += std::abs(a.rgbRed - b.rgbRed) + std::abs(a.rgbGreen - b.rgbGreen) + std::abs(a.rgbBlue - b.rgbBlue);
        }
    return total / (3.0 * facts.width * facts.height);
}

// Keeps the error manager beside the compressor because cinfo.err points at it; both have to live
// until jpeg_destroy_compress, and a copied struct would still point into the first one.
struct RawEncoder {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
};

// The library's own writer: `components` interleaved samples per pixel, all from `sample`.
bool WriteWithLibrary(const std::string& path, int width, int height, int components, J_COLOR_SPACE space,
                      int (*sample)(int x, int y, int c))
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    RawEncoder e;
    // The error manager has to be in place before jpeg_create_compress, which already reports
    // through it. The standard handler ends the process on a fatal error, so false is returned
    // only when the file cannot be opened.
    e.cinfo.err = jpeg_std_error(&e.errors);
    jpeg_create_compress(&e.cinfo);
    jpeg_stdio_dest(&e.cinfo, file);
    e.cinfo.image_width = width;
    e.cinfo.image_height = height;
    e.cinfo.input_components = components;
    e.cinfo.in_color_space = space;
    // The defaults are derived from in_color_space, so that field comes first, and they include
    // quality tables, so jpeg_set_quality comes after. With JCS_UNKNOWN the components are stored
    // unconverted, which is what makes a two-channel file possible.
    jpeg_set_defaults(&e.cinfo);
    jpeg_set_quality(&e.cinfo, 95, TRUE);
    jpeg_start_compress(&e.cinfo, TRUE);
    std::vector<JSAMPLE> row(static_cast<size_t>(width) * components);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < components; ++c)
                row[static_cast<size_t>(x) * components + c] = static_cast<JSAMPLE>(sample(x, y, c));
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&e.cinfo, rows, 1);
    }
    // Finishing writes out the last buffered data and the end marker, so it must come before the
    // file is closed.
    jpeg_finish_compress(&e.cinfo);
    jpeg_destroy_compress(&e.cinfo);
    std::fclose(file);
    return true;
}

class JpegCodecTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The codec is given the address of the member, not its value, so a test can see what an
        // accepted dialog stored by looking at `quality`.
        CJpegCodec::SetQualitySetting(&quality);
        SetMessageBoxAnswer([this](LPCSTR text, LPCSTR, UINT) {
            messages.push_back(text);
            return IDOK;
        });
    }
    void TearDown() override
    {
        // The message box callback captures `this`, and dialog hooks may capture locals of a
        // finished test, so none of them may stay installed. The DIBs are freed here as well, even
        // after a failed ASSERT has left the test early.
        ModalLoop::SetTestHook(nullptr);
        SetMessageBoxAnswer(nullptr);
        CJpegCodec::SetQualitySetting(nullptr);
        for (HGLOBAL h : owned)
            GlobalFree(h);
    }
    // Takes over a handle for TearDown to free and passes it on. A null is handed back but not
    // stored, so failed reads can go through here too. A handle given here must not be freed
    // elsewhere or kept twice.
    HGLOBAL Keep(HGLOBAL h)
    {
        if (h)
            owned.push_back(h);
        return h;
    }
    HGLOBAL Read(const std::string& path)
    {
        CJpegCodec codec;
        return Keep(codec.ReadFile(path.c_str()));
    }
    // The dialog answered with OK at whatever it shows, or at `typed` when given.
    void AnswerOk(const char* typed = nullptr)
    {
        // Only the pointer `typed` is captured, so the text must outlive the hook; callers pass
        // literals. The hook stays installed after a write and answers later dialogs the same way.
        ModalLoop::SetTestHook([typed](CWnd* pWnd) {
            CDialog* dlg = static_cast<CDialog*>(pWnd);
            if (typed)
                dlg->SetDlgItemText(CJpegQualityDlg::kQualityEdit, typed);
            dlg->SendMessage(WM_COMMAND, IDOK, 0);
        });
    }
    BOOL Write(const std::string& path, HGLOBAL dib)
    {
        CJpegCodec codec;
        return codec.WriteFile(path.c_str(), dib);
    }

    int quality = 90;
    std::vector<std::string> messages;
    ScratchFolder folder;
    std::vector<HGLOBAL> owned;
};

}  // namespace

TEST_F(JpegCodecTest, RoundTripThroughTheQualityDialog)
{
    HGLOBAL dib = Keep(MakeSmoothDib(40, 24));
    const std::string path = folder.Path("round.jpg");
    // The hook has to be set before Write, because WriteFile runs the dialog before it returns.
    AnswerOk();
    ASSERT_TRUE(Write(path, dib));
    HGLOBAL back = Read(path);
    ASSERT_NE(nullptr, back);
    const DibFacts facts = FactsOf(back);
    EXPECT_EQ(40, facts.width);
    EXPECT_EQ(24, facts.height);
    EXPECT_EQ(24, facts.bits);
    EXPECT_EQ(0, facts.colors);
    // JPEG is lossy, so the pixels are compared by mean error and not for equality. The size and
    // depth above must match exactly.
    EXPECT_LT(MeanDifferenceFromSmooth(back), 2.5);
    EXPECT_TRUE(messages.empty());
}

TEST_F(JpegCodecTest, QualityDialogOpensOnTheSettingAndKeepsTheAnswer)
{
    std::string caption;
    std::string shown;
    int lower = 0, upper = 0, position = 0;
    // The values are gathered inside the hook, while the dialog exists, and checked after Write
    // has returned. The locals are captured by reference and outlive that call.
    ModalLoop::SetTestHook([&](CWnd* pWnd) {
        CDialog* dlg = static_cast<CDialog*>(pWnd);
        CString text;
        dlg->GetWindowText(text);
        caption = text.GetString();
        dlg->GetDlgItemText(CJpegQualityDlg::kQualityEdit, text);
        shown = text.GetString();
        const LRESULT range = dlg->SendDlgItemMessage(CJpegQualityDlg::kQualitySpin, UDM_GETRANGE, 0, 0);
        // UDM_GETRANGE packs the maximum in the low word and the minimum in the high word.
        // UDM_GETPOS has the position in its low word and an error flag in its high word, hence
        // the LOWORD.
        lower = HIWORD(range);
        upper = LOWORD(range);
        position = LOWORD(dlg->SendDlgItemMessage(CJpegQualityDlg::kQualitySpin, UDM_GETPOS, 0, 0));
        dlg->SetDlgItemText(CJpegQualityDlg::kQualityEdit, "55");
        dlg->SendMessage(WM_COMMAND, IDOK, 0);
    });
    HGLOBAL dib = Keep(MakeSmoothDib(8, 8));
    ASSERT_TRUE(Write(folder.Path("asked.jpg"), dib));
    EXPECT_EQ("JPEG Quality", caption);
    EXPECT_EQ("90", shown);
    EXPECT_EQ(1, lower);
    EXPECT_EQ(100, upper);
    EXPECT_EQ(90, position);
    EXPECT_EQ(55, quality);
}

TEST_F(JpegCodecTest, CancelledDialogWritesNothing)
{
    ModalLoop::SetTestHook([](CWnd* pWnd) {
        CDialog* dlg = static_cast<CDialog*>(pWnd);
        // A new value is typed before cancelling, to show that Cancel drops it: the setting must
        // still be 90, not 12.
        dlg->SetDlgItemText(CJpegQualityDlg::kQualityEdit, "12");
        dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    HGLOBAL dib = Keep(MakeSmoothDib(8, 8));
    const std::string path = folder.Path("cancelled.jpg");
    EXPECT_FALSE(Write(path, dib));
    EXPECT_TRUE(ReadBytes(path).empty());
    EXPECT_EQ(90, quality);
}

TEST_F(JpegCodecTest, QualitiesOutsideTheRangeKeepTheDialogOpen)
{
    // These are the nearest values outside the accepted range of 1 to 100.
    for (const char* typed : {"0", "101"}) {
        SCOPED_TRACE(typed);
        messages.clear();
        bool stillOpen = false;
        ModalLoop::SetTestHook([&](CWnd* pWnd) {
            CDialog* dlg = static_cast<CDialog*>(pWnd);
            dlg->SetDlgItemText(CJpegQualityDlg::kQualityEdit, typed);
            dlg->SendMessage(WM_COMMAND, IDOK, 0);
            // Read between the two commands: a refused OK must leave the window up. The Cancel
            // that follows is what ends the dialog and makes Write return FALSE.
            stillOpen = dlg->m_hWnd != nullptr && dlg->IsWindowVisible();
            dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        HGLOBAL dib = Keep(MakeSmoothDib(8, 8));
        EXPECT_FALSE(Write(folder.Path("range.jpg"), dib));
        EXPECT_TRUE(stillOpen);
        ASSERT_EQ(1u, messages.size());
        EXPECT_NE(std::string::npos, messages[0].find("1"));
        EXPECT_NE(std::string::npos, messages[0].find("100"));
        EXPECT_EQ(90, quality);
    }
}

TEST_F(JpegCodecTest, RowsArePaddedToFourBytes)
{
    HGLOBAL dib = Keep(MakeSmoothDib(5, 3));
    const std::string path = folder.Path("five.jpg");
    AnswerOk();
    ASSERT_TRUE(Write(path, dib));
    HGLOBAL back = Read(path);
    ASSERT_NE(nullptr, back);
    // Five pixels of 3 bytes make 15, rounded up to 16 per row. With a 40-byte header and three
    // rows the block is 88 bytes, and the one padding byte, index 15, must be zero.
    EXPECT_EQ(40u + 16u * 3u, GlobalSize(back));
    CPackedDib d(back);
    EXPECT_EQ(16, d.RowBytes());
    EXPECT_EQ(0, d.Row(0)[15]);
}

TEST_F(JpegCodecTest, GreyPicturesAreWrittenGreyAndReadWithEqualComponents)
{
    RGBQUAD grey[256];
    // Entry i is grey level i, so a pixel's index is also its brightness. The largest index used
    // is 15 * 8 + 15 * 4 = 180.
    for (int i = 0; i < 256; ++i)
        grey[i] = RGBQUAD{BYTE(i), BYTE(i), BYTE(i), 0};
    HGLOBAL dib = Keep(MakeDib(16, 16, 8, 256, grey, [](BYTE* row, LONG y) {
        for (int x = 0; x < 16; ++x)
            row[x] = static_cast<BYTE>(x * 8 + y * 4);
    }));
    const std::string path = folder.Path("grey.jpg");
    AnswerOk();
    ASSERT_TRUE(Write(path, dib));
    if (HaveMagick()) {
        EXPECT_EQ("Gray", CommandOutput(MagickProgram("identify") + " -format '%[colorspace]' '" + path + "'"));
    }
    HGLOBAL back = Read(path);
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(24, FactsOf(back).bits);
    for (LONG y = 0; y < 16; ++y)
        for (LONG x = 0; x < 16; ++x) {
            const RGBQUAD c = PixelOf(back, x, y);
            // The three components must be exactly equal, since any tint would mean colour was
            // involved; only the brightness gets a tolerance for compression loss.
            ASSERT_EQ(c.rgbRed, c.rgbGreen);
            ASSERT_EQ(c.rgbGreen, c.rgbBlue);
            ASSERT_NEAR(x * 8 + y * 4, c.rgbRed, 6);
        }
}

TEST_F(JpegCodecTest, ReadsWhatTheLibraryWritesAndRefusesTwoChannels)
{
    const std::string rgb = folder.Path("library.jpg");
    ASSERT_TRUE(WriteWithLibrary(rgb, 32, 20, 3, JCS_RGB, [](int x, int y, int c) {
        const RGBQUAD s = Smooth(x, y);
        // The library takes samples in red, green, blue order while a DIB stores blue first, so a
        // reader that failed to swap them would show up in the mean difference.
        return int(c == 0 ? s.rgbRed : c == 1 ? s.rgbGreen : s.rgbBlue);
    }));
    HGLOBAL h = Read(rgb);
    ASSERT_NE(nullptr, h);
    EXPECT_LT(MeanDifferenceFromSmooth(h), 2.5);

    const std::string two = folder.Path("two.jpg");
    ASSERT_TRUE(WriteWithLibrary(two, 8, 8, 2, JCS_UNKNOWN, [](int x, int, int c) { return x * 10 + c; }));
    EXPECT_EQ(nullptr, Read(two));
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ("Error opening JPEG file", messages[0]);
}

TEST_F(JpegCodecTest, ReadsWhatImageMagickWrites)
{
    SKIP_WITHOUT_MAGICK();
    const std::string ppm = folder.Path("pattern.ppm");
    WritePatternPpm(ppm, 48, 32);
    struct Case {
        const char* name;
        const char* options;
        int tolerance;
    };
    const Case cases[] = {
        {"baseline", "-quality 90", 1},
        {"progressive", "-quality 90 -interlace JPEG", 1},
        {"greyscale", "-colorspace Gray", 1},
        {"4:4:4 sampling", "-sampling-factor 1x1", 1},
        {"CMYK", "-colorspace CMYK", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string jpg = folder.Path("magick.jpg");
        ASSERT_EQ(0, RunCommand(MagickProgram("convert") + " '" + ppm + "' " + c.options + " '" + jpg + "'"));
        HGLOBAL h = Read(jpg);
        ASSERT_NE(nullptr, h);
        EXPECT_EQ(24, FactsOf(h).bits);
        // The reference is ImageMagick's decoding of the same JPEG, not the original PPM.
        // Compression loss is therefore in both pictures, and the tolerance covers only the
        // difference between two decoders.
        EXPECT_LE(MaxDifferenceFromMagick(h, jpg), c.tolerance);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(JpegCodecTest, ImageMagickReadsWhatWeWrite)
{
    SKIP_WITHOUT_MAGICK();
    HGLOBAL dib = Keep(MakeSmoothDib(40, 30));
    const std::string path = folder.Path("ours.jpg");
    AnswerOk("100");
    ASSERT_TRUE(Write(path, dib));
    EXPECT_EQ("40x30 JPEG", CommandOutput(MagickProgram("identify") + " -format '%wx%h %m' '" + path + "'"));
    EXPECT_LE(MaxDifferenceFromMagick(Read(path), path), 1);
}

TEST_F(JpegCodecTest, DamagedFilesAreRefusedWithTheMessage)
{
    HGLOBAL dib = Keep(MakeSmoothDib(64, 48));
    const std::string path = folder.Path("good.jpg");
    AnswerOk();
    ASSERT_TRUE(Write(path, dib));
    const std::string good = ReadBytes(path);
    struct Case {
        const char* name;
        std::string bytes;
    };
    // libjpeg itself only warns about data that ends early and fills in the rest, so the cut files
    // check that the codec turns such a warning into a refusal.
    const Case cases[] = {
        {"empty", ""},
        {"not a JPEG", "\x89PNG\r\n\x1a\n more"},
        {"header only", good.substr(0, 200)},
        {"cut in half", good.substr(0, good.size() / 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        const std::string bad = folder.Path("bad.jpg");
        WriteBytes(bad, c.bytes);
        EXPECT_EQ(nullptr, Read(bad));
        ASSERT_EQ(1u, messages.size());
        EXPECT_EQ("Error opening JPEG file", messages[0]);
    }
    messages.clear();
    EXPECT_EQ(nullptr, Read(folder.Path("absent.jpg")));
    EXPECT_EQ(1u, messages.size());
}

TEST_F(JpegCodecTest, PixelConversions)
{
    struct Case {
        BYTE in[4];
        BYTE out[4];
    };
    // The conversion also swaps the first and third bytes. In the last case alpha 51 is a fifth of
    // 255, so 10, 20, 30 become 2, 4, 6 and are stored as 6, 4, 2; alpha itself is unchanged.
    const Case cases[] = {
        {{200, 100, 50, 255}, {50, 100, 200, 255}},   // full alpha keeps every colour byte
        {{200, 100, 50, 0}, {0, 0, 0, 0}},
        {{255, 255, 255, 128}, {128, 128, 128, 128}},
        {{10, 20, 30, 51}, {6, 4, 2, 51}},
    };
    for (const Case& c : cases) {
        BYTE pixel[4] = {c.in[0], c.in[1], c.in[2], c.in[3]};
        CJpegCodec::PremultiplyAlpha(pixel, 1, -1);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(c.out[i], pixel[i]) << int(c.in[3]) << " byte " << i;
        }
    }

    // Width 5, three channels: rows of 16 bytes whose padding is left alone.
    std::vector<BYTE> rows(32);
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = static_cast<BYTE>(i);
    // Each byte starts as its own index, so a result tells where it came from. Byte 16 becoming 18
    // shows that the second row starts at 16; with unpadded rows of 15 bytes it would stay 16.
    CJpegCodec::SwapRedBlue(rows.data(), 5, 2, 3);
    EXPECT_EQ(2, rows[0]);
    EXPECT_EQ(0, rows[2]);
    EXPECT_EQ(14, rows[12]);
    EXPECT_EQ(15, rows[15]);
    EXPECT_EQ(18, rows[16]);

    HGLOBAL dib = Keep(MakeDib(1, 3, 24, 0, nullptr, [](BYTE* row, LONG y) { row[0] = static_cast<BYTE>(y + 1); }));
    // Source and result are both kept for freeing, so FlipRows must return a block of its own. The
    // rows hold 1, 2, 3 and have to come back as 3, 2, 1.
    HGLOBAL flipped = Keep(CJpegCodec::FlipRows(dib, GlobalSize(dib)));
    ASSERT_NE(nullptr, flipped);
    for (LONG y = 0; y < 3; ++y) {
        EXPECT_EQ(3 - y, PixelOf(flipped, 0, y).rgbBlue);
    }
    // A length greater than the block is refused instead of reading past its end.
    EXPECT_EQ(nullptr, CJpegCodec::FlipRows(dib, GlobalSize(dib) + 100));
}

}  // namespace picture_fixtures::jpeg_codec_tests
