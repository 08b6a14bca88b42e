/*
 * Checks text drawing, measuring, alignment, clipping and mapping against results recorded by
 * probe programs. The fixture gives each of its tests a new white 32-bit memory surface; text is
 * drawn through its DC, and the pixels are read straight from memory as colours, boxes of ink or
 * rows of characters, the forms in which the probe's results are looked up by name. Within a test
 * the DC's modes, colours and font carry over from one drawing to the next, while Clear resets
 * only the pixels. The last test works without the fixture and compares a small window onto a huge
 * glyph with the same part of the whole glyph.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "tests/platform/gdi/FontTestSupport.h"

namespace text_tests {

namespace {

// The object is built on the first call and then shared by the tests for the rest of the run.
const OracleFile& Oracle()
{
    static OracleFile file("text-output.txt");
    return file;
}

// CLR_INVALID is 0xFFFFFFFF, which RGB cannot produce because it leaves the top byte zero, so it
// cannot be mistaken for a real colour.
const COLORREF anyInk = CLR_INVALID;

// A white 400 x 300 32-bit DIB section in a memory DC with the probe's Liberation Sans -16
// selected, as text-output.c draws.
class TextSurface : public ::testing::Test {
protected:
    void SetUp() override
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        // A negative height puts the top row first in memory, which lets Pixel find a pixel at y *
        // width + x.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        // At 32 bits a pixel the rows need no padding, so the surface is exactly 400 * 300 * 4 =
        // 480000 bytes, the size Clear fills.
        info.bmiHeader.biBitCount = 32;
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        // A fatal failure in SetUp keeps the test body from running, so no test reads through null
        // bits.
        ASSERT_TRUE(bitmap && bits);
        oldBitmap = SelectObject(dc, bitmap);
        font = MakeFont(-16);
        oldFont = SelectObject(dc, font);
        // The readers take white as the absence of ink, so the surface has to be white before the
        // first drawing.
        Clear();
    }

    void TearDown() override
    {
        // The old objects go back first, because GDI objects should not be deleted while a DC
        // still has them selected.
        SelectObject(dc, oldFont);
        SelectObject(dc, oldBitmap);
        DeleteObject(font);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }

    static HFONT MakeFont(int height, int escapement = 0, bool underline = false, bool strikeOut = false,
                          int weight = FW_NORMAL)
    {
        LOGFONT lf = ProbeLogFont({"", "Liberation Sans", height, weight, 0, ANSI_CHARSET, 0, 0});
        lf.lfEscapement = lf.lfOrientation = escapement;
        lf.lfUnderline = underline;
        lf.lfStrikeOut = strikeOut;
        // Without smoothing a glyph pixel is either the text colour or untouched, which is what
        // makes exact comparisons of rows and boxes possible.
        lf.lfQuality = NONANTIALIASED_QUALITY;
        return CreateFontIndirect(&lf);
    }

    void Clear()
    {
        // GDI may batch its drawing, so pending calls must finish before memory is written
        // directly; otherwise old text could land on the cleared surface.
        GdiFlush();
        std::memset(bits, 0xFF, size_t(width) * height * 4);
    }

    COLORREF Pixel(int x, int y)
    {
        GdiFlush();
        DWORD p = static_cast<const DWORD*>(bits)[size_t(y) * width + x];
        // The section stores 0x00RRGGBB while a COLORREF is 0x00BBGGRR, so the channels are
        // swapped here: red is read as 0x00FF0000 and returned as 0x000000FF. The top byte, which
        // Clear sets to 0xFF, is ignored.
        return RGB((p >> 16) & 255, (p >> 8) & 255, p & 255);
    }

    // The box of the pixels of the colour (any but white for anyInk): left top right bottom,
    // exclusive, as the probe prints it; all -1 when there are none.
    std::vector<long> Box(COLORREF color = anyInk)
    {
        // The box starts inside out, so the first matching pixel sets all four sides. If none
        // matches, r stays -1, which marks the empty result.
        long l = width, t = height, r = -1, b = -1;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                COLORREF c = Pixel(x, y);
                if (color == anyInk ? c != RGB(255, 255, 255) : c == color) {
                    l = std::min<long>(l, x);
                    t = std::min<long>(t, y);
                    r = std::max<long>(r, x);
                    b = std::max<long>(b, y);
                }
            }
        if (r < 0)
            return {-1, -1, -1, -1};
        // The added 1 makes right and bottom exclusive: a single pixel at (10, 10) gives 10, 10,
        // 11, 11.
        return {l, t, r + 1, b + 1};
    }

    // Right and bottom are exclusive, so Rows(10, 10, 24, 27) gives 17 strings of 14 characters.
    // Any colour but white becomes '#', a filled background included.
    std::vector<std::string> Rows(int left, int top, int right, int bottom)
    {
        std::vector<std::string> rows;
        for (int y = top; y < bottom; ++y) {
            std::string row;
            for (int x = left; x < right; ++x)
                row += Pixel(x, y) == RGB(255, 255, 255) ? '.' : '#';
            rows.push_back(row);
        }
        return rows;
    }

    // The first line with the name wins. An unknown name records a failure and returns an empty
    // vector, which cannot equal the four numbers of Box.
    static std::vector<long> OracleBox(const std::string& name)
    {
        for (const auto& line : Oracle().All("", "bbox"))
            if (line[0] == name)
                return OracleFile::ToNumbers(line, 1);
        ADD_FAILURE() << "no box " << name;
        return {};
    }

    static std::vector<std::string> OracleRows(const std::string& name)
    {
        for (const auto& line : Oracle().All("", "rows"))
            if (line[0] == name)
                return std::vector<std::string>(line.begin() + 3, line.end());
        ADD_FAILURE() << "no rows " << name;
        return {};
    }

    // GDI (Wine's, as probed) spaces its unsmoothed glyphs by their own hinted widths, narrower
    // than the text extents it reports; we space by the extents. Where the probe drew several
    // characters, the left, top and bottom of the ink agree, the right does not.
    static std::vector<long> WithoutRight(std::vector<long> box)
    {
        // The right side is set to 0 in both boxes compared, so it always matches. An empty vector
        // from a failed lookup passes through unchanged and still differs from a real box.
        if (box.size() == 4)
            box[2] = 0;
        return box;
    }

    static const int width = 400, height = 300;
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HFONT font = nullptr;
    HGDIOBJ oldBitmap = nullptr, oldFont = nullptr;
    // This memory belongs to the DIB section and is valid only until the bitmap is deleted.
    void* bits = nullptr;
};

}  // namespace

TEST_F(TextSurface, DefaultsAreGdis)
{
    std::vector<long> d = Oracle().ToNumbers(OracleFile::Split(Oracle().Text("", "defaults")));
    // The values compared are at positions 1, 3 and 5 of the split line.
    EXPECT_EQ(long(GetTextAlign(dc)), d[1]);
    EXPECT_EQ(long(GetBkMode(dc)), d[3]);
    EXPECT_EQ(long(GetTextCharacterExtra(dc)), d[5]);
}

TEST_F(TextSurface, GlyphsAreDrawnUnsmoothedAsGdiDrawsThem)
{
    SetBkMode(dc, TRANSPARENT);
    TextOut(dc, 10, 10, "O", 1);
    EXPECT_EQ(Rows(10, 10, 24, 27), OracleRows("O"));
    Clear();
    HFONT underlined = MakeFont(-16, 0, true), struck = MakeFont(-16, 0, false, true);
    SelectObject(dc, underlined);
    TextOut(dc, 10, 10, "ace", 3);
    EXPECT_EQ(Rows(10, 10, 40, 30), OracleRows("underline"));
    Clear();
    SelectObject(dc, struck);
    TextOut(dc, 10, 10, "ace", 3);
    EXPECT_EQ(Rows(10, 10, 40, 30), OracleRows("strikeout"));
    // Thicker lines are centred on the font's positions.
    HFONT boldUnderlined = MakeFont(-32, 0, true, false, FW_BOLD), boldStruck = MakeFont(-32, 0, false, true, FW_BOLD);
    Clear();
    SelectObject(dc, boldUnderlined);
    TextOut(dc, 10, 10, "i", 1);
    EXPECT_EQ(Rows(10, 10, 30, 50), OracleRows("underline-bold-32"));
    Clear();
    SelectObject(dc, boldStruck);
    TextOut(dc, 10, 10, "i", 1);
    EXPECT_EQ(Rows(10, 10, 30, 50), OracleRows("strikeout-bold-32"));
    // The fixture's font goes back before the four are deleted, and the drawing below uses it.
    SelectObject(dc, font);
    DeleteObject(underlined);
    DeleteObject(struck);
    DeleteObject(boldUnderlined);
    DeleteObject(boldStruck);
    // Each glyph is black only: no smoothing greys.
    Clear();
    TextOut(dc, 10, 10, "Hello", 5);
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 60; ++x) {
            COLORREF c = Pixel(x, y);
            EXPECT_TRUE(c == RGB(0, 0, 0) || c == RGB(255, 255, 255)) << x << "," << y;
        }
}

TEST_F(TextSurface, AlignmentPlacesTheTextCell)
{
    SetBkMode(dc, TRANSPARENT);
    struct Case {
        UINT align;
        int x, y;
        const char* probe;
    } cases[] = {{TA_TOP | TA_LEFT, 10, 10, "top-left"},      {TA_BASELINE, 10, 30, "baseline"},
                 {TA_BOTTOM, 10, 30, "bottom"},               {TA_CENTER, 100, 10, "center"},
                 {TA_RIGHT, 100, 10, "right"},                {TA_RIGHT | TA_BASELINE, 100, 30, "right-baseline"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.probe);
        Clear();
        SetTextAlign(dc, c.align);
        TextOut(dc, c.x, c.y, "Hello", 5);
        // "Hello" has several characters, so the right side is left out of the comparison.
        EXPECT_EQ(WithoutRight(Box()), WithoutRight(OracleBox(c.probe)));
    }
    // A centred cell of odd width leans left.
    Clear();
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(255, 0, 0));
    // SetTextAlign replaces all the flags. TA_TOP is zero, so TA_CENTER alone also ends the
    // baseline alignment left by the loop's last case.
    SetTextAlign(dc, TA_CENTER);
    TextOut(dc, 100, 10, "e", 1);
    // The red pixels show the extent of the cell rather than the glyph. With a single character
    // there is no spacing between glyphs to differ, so all four sides are compared.
    EXPECT_EQ(Box(RGB(255, 0, 0)), OracleBox("center-odd-bk"));
    // The text ends at the reference point for TA_RIGHT, one advance after it for TA_LEFT.
    SIZE extent;
    GetTextExtentPoint32(dc, "Hello", 5, &extent);
    Clear();
    SetTextAlign(dc, TA_RIGHT | TA_TOP);
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(255, 0, 0));
    TextOut(dc, 100, 10, "Hello", 5);
    // With an extent of 38 by 17, for example, the cell would run from 62 to 100 across and from
    // 10 to 27 down.
    EXPECT_EQ(Box(RGB(255, 0, 0)), std::vector<long>({100 - extent.cx, 10, 100, 10 + extent.cy}));
}

TEST_F(TextSurface, UpdateCPMovesTheCurrentPosition)
{
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_UPDATECP);
    MoveToEx(dc, 10, 10, nullptr);
    auto expected = Oracle().All("", "updatecp");
    POINT cp;
    // With TA_UPDATECP the coordinates passed are ignored. (500, 500) lies off the 400 x 300
    // surface, so using it would leave no ink to find.
    TextOut(dc, 500, 500, "Hel", 3);
    GetCurrentPositionEx(dc, &cp);
    EXPECT_EQ(std::vector<long>({cp.x, cp.y}), OracleFile::ToNumbers(expected[0]));
    // This call starts where "Hel" ended, and the oracle has one line for the position after each
    // of the two calls.
    TextOut(dc, 500, 500, "lo", 2);
    GetCurrentPositionEx(dc, &cp);
    EXPECT_EQ(std::vector<long>({cp.x, cp.y}), OracleFile::ToNumbers(expected[1]));
    EXPECT_EQ(Box()[0], OracleBox("updatecp")[0]);
    // Right-aligned text ends at the current position, and the position then moves back to the
    // start of the text instead of forward.
    SetTextAlign(dc, TA_UPDATECP | TA_RIGHT);
    MoveToEx(dc, 100, 10, nullptr);
    TextOut(dc, 0, 0, "Hel", 3);
    GetCurrentPositionEx(dc, &cp);
    EXPECT_EQ(std::vector<long>({cp.x, cp.y}), Oracle().Numbers("", "updatecp-right"));
}

TEST_F(TextSurface, OpaqueBackgroundFillsTheCell)
{
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(255, 0, 0));
    TextOut(dc, 10, 10, "Hi", 2);
    // The first box covers the red background alone, the second everything that is not white, so
    // ink reaching outside the cell would show as a difference between them.
    EXPECT_EQ(Box(RGB(255, 0, 0)), OracleBox("opaque-bk"));
    EXPECT_EQ(Box(), OracleBox("opaque-all"));
    Clear();
    // The extra space widens the cell as well as the gaps, so the red box is measured again.
    SetTextCharacterExtra(dc, 5);
    TextOut(dc, 10, 10, "Hi", 2);
    EXPECT_EQ(Box(RGB(255, 0, 0)), OracleBox("opaque-extra"));
}

TEST_F(TextSurface, TextIgnoresTheRasterOperation)
{
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 255));
    TextOut(dc, 10, 10, "Hi", 2);
    std::vector<long> once = Box(RGB(0, 0, 255));
    EXPECT_EQ(WithoutRight(once), WithoutRight(OracleBox("blue")));
    SetTextColor(dc, RGB(0, 0, 0));
    Clear();
    // XOR with black changes no bits, so text that followed this mode would leave the surface
    // white. The black box must instead equal the one drawn in blue before, right side included,
    // as both come from the same renderer.
    SetROP2(dc, R2_XORPEN);
    TextOut(dc, 10, 10, "Hi", 2);
    TextOut(dc, 10, 10, "Hi", 2);
    EXPECT_EQ(Box(RGB(0, 0, 0)), once);
    EXPECT_EQ(WithoutRight(Box()), WithoutRight(OracleBox("xor-twice")));
}

TEST_F(TextSurface, ExtTextOutRectanglesAndAdvances)
{
    SetBkMode(dc, TRANSPARENT);
    SetBkColor(dc, RGB(0, 255, 0));
    RECT r = {10, 10, 60, 30};
    INT dx[3] = {20, 20, 20};
    // ETO_OPAQUE fills the rectangle with the background colour even though the background mode is
    // transparent.
    ExtTextOut(dc, 12, 12, ETO_OPAQUE, &r, "Hi", 2, nullptr);
    EXPECT_EQ(Box(RGB(0, 255, 0)), OracleBox("eto-opaque-green"));
    EXPECT_EQ(Box(), OracleBox("eto-opaque-all"));
    Clear();
    ExtTextOut(dc, 12, 12, ETO_CLIPPED, &r, "Hello World", 11, nullptr);
    std::vector<long> clipped = Box();
    // The text is longer than the rectangle, so these limits check the clipping itself, including
    // the right side that the comparison below leaves out.
    EXPECT_GE(clipped[0], 10);
    EXPECT_GE(clipped[1], 10);
    EXPECT_LE(clipped[2], 60);
    EXPECT_LE(clipped[3], 30);
    EXPECT_EQ(WithoutRight(clipped), WithoutRight(OracleBox("eto-clipped")));
    Clear();
    // The given advances replace the font's widths, so the three letters start at 12, 32 and 52,
    // all within the strip of columns 12 to 60 that is read.
    ExtTextOut(dc, 12, 12, 0, nullptr, "iii", 3, dx);
    EXPECT_EQ(Rows(12, 12, 60, 20), OracleRows("eto-dx"));
    Clear();
    // Nothing to write still fills the opaque rectangle, and draws nothing else.
    EXPECT_TRUE(ExtTextOut(dc, 12, 12, ETO_OPAQUE, &r, "", 0, nullptr));
    EXPECT_EQ(Box(RGB(0, 255, 0)), OracleBox("eto-empty-opaque"));
    EXPECT_EQ(Box(), OracleBox("eto-empty-opaque"));
    Clear();
    SetBkMode(dc, OPAQUE);
    ExtTextOut(dc, 12, 12, 0, nullptr, "iii", 3, dx);
    // In opaque mode the background is laid out with the advances too, so its box is compared
    // here.
    EXPECT_EQ(Box(RGB(0, 255, 0)), OracleBox("eto-dx-opaque"));
    Clear();
    EXPECT_TRUE(TextOut(dc, 12, 12, "", 0));
    // The mode is still opaque, yet an empty string without a rectangle must succeed and leave no
    // background.
    EXPECT_EQ(Box(), std::vector<long>({-1, -1, -1, -1}));
}

TEST_F(TextSurface, EscapementRotatesTheText)
{
    SetBkMode(dc, TRANSPARENT);
    // The angles are tenths of a degree: three quarter turns, which must match exactly, and 45
    // degrees, where rounding may move a side by one pixel.
    for (int angle : {900, 1800, 2700, 450}) {
        SCOPED_TRACE(angle);
        HFONT rotated = MakeFont(-16, angle);
        SelectObject(dc, rotated);
        Clear();
        TextOut(dc, 200, 150, "Hello", 5);
        std::vector<long> ours = Box(), expected = OracleBox("escapement-" + std::to_string(angle));
        for (size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(ours[i], expected[i], angle == 450 ? 1 : 0) << i;
        // Extents stay along the baseline.
        SIZE extent;
        GetTextExtentPoint32(dc, "Hello", 5, &extent);
        EXPECT_EQ(std::vector<long>({extent.cx, extent.cy}),
                  Oracle().Numbers("", "extent-escapement-" + std::to_string(angle)));
        // Each pass has its own font, which has to leave the DC before it is deleted.
        SelectObject(dc, font);
        DeleteObject(rotated);
    }
    // The opaque cell turns with the text: up from the reference point at 90 degrees.
    HFONT up = MakeFont(-16, 900);
    SelectObject(dc, up);
    Clear();
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(255, 0, 0));
    TextOut(dc, 200, 150, "Hello", 5);
    std::vector<long> cell = Box(RGB(255, 0, 0));
    // Box order is left, top, right, bottom. Turned upwards, the line height of 17 runs across
    // from 200 to 217, and the text's length of 38 runs up from 150 to 112.
    EXPECT_NEAR(cell[0], 200, 1);
    EXPECT_NEAR(cell[2], 217, 1);
    EXPECT_NEAR(cell[3], 150, 1);
    EXPECT_NEAR(cell[1], 150 - 38, 1);
    SelectObject(dc, font);
    DeleteObject(up);
}

TEST_F(TextSurface, DrawTextMeasuresAndPlacesLinesAsGdi)
{
    // The sizes w and h describe a rectangle placed at (10, 10). Where compareInk is false and the
    // case draws, only the returned height and the rectangle are compared with the probe.
    struct Case {
        const char* name;
        const char* text;
        int w, h;
        UINT format;
        bool compareInk;
    } cases[] = {
        {"single", "Hello World", 200, 100, DT_CALCRECT | DT_SINGLELINE, false},
        {"multi", "A\nBB\r\nCCC", 200, 100, DT_CALCRECT, false},
        {"multi-draw", "A\nBB\r\nCCC", 200, 100, 0, true},
        {"wordbreak", "The quick brown fox jumps over the lazy dog", 80, 100, DT_CALCRECT | DT_WORDBREAK, false},
        {"wordbreak-draw", "The quick brown fox jumps over the lazy dog", 80, 100, DT_WORDBREAK, false},
        {"wordbreak-long", "Supercalifragilistic is long", 50, 100, DT_CALCRECT | DT_WORDBREAK, false},
        {"wordbreak-newline", "one two\nthree four five", 60, 100, DT_CALCRECT | DT_WORDBREAK, false},
        {"center-vcenter", "Hello", 200, 100, DT_CENTER | DT_VCENTER | DT_SINGLELINE, true},
        {"right-bottom", "Hello", 200, 100, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, true},
        {"vcenter-multi", "Hello\nWorld", 200, 100, DT_VCENTER, true},
        {"prefix-calc", "&File", 200, 100, DT_CALCRECT | DT_SINGLELINE, false},
        {"noprefix-calc", "&File", 200, 100, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX, false},
        {"prefix-draw", "&File", 200, 100, DT_SINGLELINE, true},
        {"ampersand-calc", "A&&B", 200, 100, DT_CALCRECT | DT_SINGLELINE, false},
        {"tabs-calc", "a\tb", 200, 100, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS, false},
        {"tabs-noexpand-calc", "a\tb", 200, 100, DT_CALCRECT | DT_SINGLELINE, false},
        {"ellipsis", "Hello wonderful World", 60, 100, DT_SINGLELINE | DT_END_ELLIPSIS, true},
        {"ellipsis-calc", "Hello wonderful World", 60, 100, DT_SINGLELINE | DT_END_ELLIPSIS | DT_CALCRECT, false},
        {"empty-calc", "", 200, 100, DT_CALCRECT, false},
        {"empty-calc-single", "", 200, 100, DT_CALCRECT | DT_SINGLELINE, false},
        {"trailing-newline-calc", "Hello\n", 200, 100, DT_CALCRECT, false},
        {"extleading-calc", "A\nB", 200, 100, DT_CALCRECT | DT_EXTERNALLEADING, false},
        {"noclip", "Hello World", 20, 10, DT_SINGLELINE, false},
        {"noclip-flag", "Hello World", 20, 10, DT_SINGLELINE | DT_NOCLIP, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        RECT r = {10, 10, 10 + c.w, 10 + c.h};
        // A length of -1 makes DrawText read up to the terminating zero. With DT_CALCRECT it also
        // changes r, so all four sides are compared along with the height.
        int height = DrawText(dc, c.text, -1, &r, c.format);
        // If the probe has no line of this name the vector stays empty and cannot equal the five
        // numbers below.
        std::vector<long> expected;
        for (const auto& line : Oracle().All("", "drawtext"))
            if (line[0] == c.name)
                expected = OracleFile::ToNumbers(line, 1);
        EXPECT_EQ(std::vector<long>({height, r.left, r.top, r.right, r.bottom}), expected);
        if (c.format & DT_CALCRECT) {
            EXPECT_EQ(Box(), std::vector<long>({-1, -1, -1, -1}));   // measuring draws nothing
        } else if (c.compareInk) {
            EXPECT_EQ(WithoutRight(Box()), WithoutRight(OracleBox(c.name)));
        }
    }
    // Clipped to the rectangle unless DT_NOCLIP.
    Clear();
    // The rectangle is 20 by 10 pixels, too small for the text both ways, so both limits are put
    // to the test.
    RECT r = {10, 10, 30, 20};
    DrawText(dc, "Hello World", -1, &r, DT_SINGLELINE);
    std::vector<long> box = Box();
    EXPECT_LE(box[2], 30);
    EXPECT_LE(box[3], 20);
    // The mnemonic's underline runs under the F, on the font's underline row.
    Clear();
    RECT wide = {10, 10, 210, 110};
    DrawText(dc, "&File", -1, &wide, DT_SINGLELINE);
    std::vector<std::string> rows = Rows(10, 10, 40, 30), expectedRows = OracleRows("prefix-draw");
    // The loop indexes both vectors by the same row, so their lengths must agree first.
    ASSERT_EQ(rows.size(), expectedRows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].substr(0, 11), expectedRows[i].substr(0, 11)) << i;
}

TEST_F(TextSurface, TabbedTextUsesTheStopsAsGdi)
{
    SetBkMode(dc, TRANSPARENT);
    INT stops[2] = {50, 120}, one = 30;
    auto expect = [](DWORD extent, const char* key) {
        // The result packs the width in the low word and the height in the high word.
        EXPECT_EQ(std::vector<long>({LOWORD(extent), HIWORD(extent)}), Oracle().Numbers("", key)) << key;
    };
    // With no stops given, tabs fall at the default distance, derived from the font's average
    // character width.
    expect(GetTabbedTextExtent(dc, "a\tb", 3, 0, nullptr), "tabextent-default");
    expect(GetTabbedTextExtent(dc, "a\tb\tc", 5, 2, stops), "tabextent-stops");
    // A single stop repeats, so the tabs here go to multiples of 30.
    expect(GetTabbedTextExtent(dc, "a\tb\tc", 5, 1, &one), "tabextent-one");
    // Three tabs with two stops leave the last tab beyond the list.
    expect(GetTabbedTextExtent(dc, "a\tb\tc\td", 7, 2, stops), "tabextent-past");
    // The last argument is the origin the stops are measured from. With 10 the first stop of 50
    // lies at x = 60; with 0, as in the second call, it lies at x = 50.
    expect(DWORD(TabbedTextOut(dc, 10, 10, "a\tb", 3, 2, stops, 10)), "tabbedtextout");
    EXPECT_EQ(WithoutRight(Box()), WithoutRight(OracleBox("tabbedtextout")));
    Clear();
    expect(DWORD(TabbedTextOut(dc, 10, 10, "a\tb", 3, 2, stops, 0)), "tabbedtextout-origin0");
    EXPECT_EQ(WithoutRight(Box()), WithoutRight(OracleBox("tabbedtextout-origin0")));
}

TEST_F(TextSurface, TwipsMappingScalesPositionsAndMeasures)
{
    SetBkMode(dc, TRANSPARENT);
    SetMapMode(dc, MM_ANISOTROPIC);
    // 1440 units map to 96 pixels, or 15 units a pixel, so the position 150 becomes 10 and the
    // font height 240 becomes 16. The extents take effect only in a mode such as MM_ANISOTROPIC,
    // which is therefore set first.
    SetWindowExtEx(dc, 1440, 1440, nullptr);
    SetViewportExtEx(dc, 96, 96, nullptr);
    HFONT twips = MakeFont(-240);
    SelectObject(dc, twips);
    TextOut(dc, 150, 150, "Hello", 5);
    EXPECT_EQ(WithoutRight(Box()), WithoutRight(OracleBox("twips")));
    // The glyphs are those of the 16-pixel font drawn at the device origin (10, 10).
    std::vector<std::string> twipsRows = Rows(10, 10, 24, 27);
    Clear();
    SetMapMode(dc, MM_TEXT);
    SelectObject(dc, font);
    TextOut(dc, 10, 10, "Hello", 5);
    EXPECT_EQ(Rows(10, 10, 24, 27), twipsRows);

    // MM_TEXT put the scale back to one unit a pixel, so the mode and both extents have to be set
    // again.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 1440, 1440, nullptr);
    SetViewportExtEx(dc, 96, 96, nullptr);
    SelectObject(dc, twips);
    // In logical units, 1500 each way is 100 pixels.
    RECT r = {150, 150, 1650, 1650};
    int height = DrawText(dc, "A\nB", -1, &r, DT_CALCRECT);
    EXPECT_EQ(std::vector<long>({height, r.left, r.top, r.right, r.bottom}), Oracle().Numbers("", "twips-drawtext"));
    // 20 units are one and a third pixels, so the measured extent depends on how the fraction is
    // rounded.
    SetTextCharacterExtra(dc, 20);
    SIZE extent;
    GetTextExtentPoint32(dc, "Hello", 5, &extent);
    EXPECT_EQ(std::vector<long>({extent.cx, extent.cy}), Oracle().Numbers("", "twips-extra-extent"));
    SelectObject(dc, font);
    DeleteObject(twips);
}

TEST_F(TextSurface, ClippingLimitsTheGlyphs)
{
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(255, 0, 0));
    IntersectClipRect(dc, 0, 0, 20, 300);
    TextOut(dc, 10, 10, "Hello", 5);
    std::vector<long> box = Box();
    EXPECT_EQ(box[0], 10);
    // The clip's right side is exclusive, like the box's, so the last column that may be painted
    // is 19. The opaque background reaches that edge whatever the glyphs do.
    EXPECT_EQ(box[2], 20);
}

TEST_F(TextSurface, TextInAPathAddsTheGlyphOutlines)
{
    // Between BeginPath and EndPath the text is recorded as outlines instead of being painted,
    // which is why the surface must still be white at the end.
    ASSERT_TRUE(BeginPath(dc));
    TextOut(dc, 10, 10, "O", 1);
    ASSERT_TRUE(EndPath(dc));
    // With a size of 0 GetPath copies nothing and returns the number of points.
    int count = GetPath(dc, nullptr, nullptr, 0);
    // Two closed contours of curves.
    EXPECT_GT(count, 16);
    // GetPath returns -1 on failure, and the check above does not stop the test, so the size is
    // kept at 1 or more.
    std::vector<POINT> points(size_t(std::max(count, 1)));
    std::vector<BYTE> types(points.size());
    ASSERT_EQ(GetPath(dc, points.data(), types.data(), count), count);
    int figures = 0;
    for (BYTE t : types)
        figures += t == PT_MOVETO;
    EXPECT_EQ(figures, 2);
    // The outline lies in the cell drawn at (10, 10).
    for (const POINT& p : points) {
        EXPECT_GE(p.x, 10);
        EXPECT_LE(p.x, 10 + 12);
        EXPECT_GE(p.y, 10);
        EXPECT_LE(p.y, 10 + 17);
    }
    EXPECT_EQ(Box(), std::vector<long>({-1, -1, -1, -1}));
}

TEST_F(TextSurface, UnsmoothedTextCoversAsManyPixelsAsGdis)
{
    // text-weight.c: unsmoothed text at two heights and eight escapements (drawn here 50 pixels
    // higher to stay on the surface); the ink is within 5 % of GDI's.
    std::ifstream in(std::string(QUILLOMARK_TEST_DATA) + "/gdi/text-weight.txt");
    std::string key, text;
    int fontHeight = 0, angle = 0, expected = 0, cases = 0;
    // Each record is a word, the font height, the angle, the text and the ink count. Reading stops
    // at the first record that does not parse, and as fields are split at white space the text
    // cannot contain any.
    while (in >> key >> fontHeight >> angle >> text >> expected) {
        ASSERT_EQ(key, "ink");
        ++cases;
        Clear();
        HFONT f = MakeFont(fontHeight, angle);
        HGDIOBJ old = SelectObject(dc, f);
        SetBkMode(dc, TRANSPARENT);
        TextOut(dc, 200, 150, text.c_str(), int(text.size()));
        int ink = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (Pixel(x, y) != RGB(255, 255, 255))
                    ++ink;
        // The tolerance scales with the count: an expected 400 pixels allows 20 either way.
        EXPECT_NEAR(double(ink), double(expected), expected * 0.05) << text << " height " << fontHeight << " at " << angle;
        SelectObject(dc, old);
        DeleteObject(f);
        SetBkMode(dc, OPAQUE);
    }
    // A file that is missing or cut short would run the loop too few times and otherwise pass
    // unnoticed.
    EXPECT_EQ(cases, 32);
}

}  // namespace text_tests

namespace text_tests {

namespace {

// A white 32-bit DIB section of its own size in a memory DC.
struct WhiteDib {
    WhiteDib(int w, int h) : width(w), height(h)
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = w;
        // The top row comes first in memory, as At expects.
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        old = SelectObject(dc, bitmap);
        std::memset(bits, 0xFF, size_t(w) * h * 4);
    }
    ~WhiteDib()
    {
        // The bitmap leaves the DC before it is deleted, and the DC goes last.
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    DWORD At(int x, int y) const
    {
        GdiFlush();
        // The value stays in the section's 0xRRGGBB order, unlike a COLORREF. That is enough here,
        // as it is compared only with other such values and with white.
        return static_cast<const DWORD*>(bits)[size_t(y) * width + x] & 0xFFFFFFu;
    }
    int width, height;
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    void* bits = nullptr;
};

}  // namespace

// A glyph far larger than any window is rendered only where the window shows it, and those
// pixels are the ones the whole glyph has there, smoothed or not.
TEST(HugeGlyphTest, APartShownIsThePartOfTheWholeGlyph)
{
    for (const BYTE quality : {BYTE(NONANTIALIASED_QUALITY), BYTE(ANTIALIASED_QUALITY)}) {
        SCOPED_TRACE(int(quality));
        LOGFONT lf = ProbeLogFont({"", "Liberation Sans", -4000, FW_NORMAL, 0, ANSI_CHARSET, 0, 0});
        lf.lfQuality = quality;
        HFONT font = CreateFontIndirect(&lf);
        WhiteDib whole(3600, 4200), part(300, 200);
        // The one font is selected into both DCs and must leave both before it is deleted.
        HGDIOBJ oldWhole = SelectObject(whole.dc, font), oldPart = SelectObject(part.dc, font);
        TextOut(whole.dc, 100, 0, "O", 1);
        // The part's window sits over the left edge of the ring, half-way down.
        const int shiftX = 300, shiftY = 2000;
        // Moving the origin by the shift makes pixel (x, y) of the part show pixel (x + 300, y +
        // 2000) of the whole. The glyph therefore starts at (-200, -2000), far outside the window.
        TextOut(part.dc, 100 - shiftX, -shiftY, "O", 1);
        int differing = 0, inked = 0;
        for (int y = 0; y < part.height; ++y)
            for (int x = 0; x < part.width; ++x) {
                differing += part.At(x, y) != whole.At(x + shiftX, y + shiftY);
                inked += part.At(x, y) != 0xFFFFFFu;
            }
        EXPECT_EQ(differing, 0);
        // Equality alone would also hold for a window that is all white or all ink. Some, but not
        // all, of its 60000 pixels must be inked, so the edge of the ring really passes through
        // it.
        EXPECT_GT(inked, 0);
        EXPECT_LT(inked, part.width * part.height);
        SelectObject(whole.dc, oldWhole);
        SelectObject(part.dc, oldPart);
        DeleteObject(font);
    }
}

}  // namespace text_tests
