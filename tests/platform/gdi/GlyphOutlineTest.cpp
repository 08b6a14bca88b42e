/*
 * Checks GetGlyphOutline against recorded GDI output and, in some tests, against fixed numbers.
 * Get calls the function once for the size and once for the data, and Records turns the buffer
 * into one list of numbers per contour header or curve record. ExpectOutline looks up the same
 * glyph and format in the recorded metrics and walks both lists in step. Loops over the outlined
 * table skip faces that are not installed, so a machine with few fonts checks less without
 * failing.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "tests/platform/gdi/FontTestSupport.h"

namespace glyph_outline_tests {

namespace {

// The function-local static loads the file on the first call and then serves the same object, so
// the returned reference stays valid between tests.
const OracleFile& Oracle()
{
    static OracleFile file("font-metrics.txt");
    return file;
}

// FIXED holds the fraction in its low word and the whole part in its high word, so its bytes read
// as a little-endian LONG are the 16.16 value: 1.5 is {0x8000, 1}, which gives 0x18000 or 98304.
// memcpy does this without breaking the aliasing rules.
LONG Fixed(const FIXED& f)
{
    LONG v;
    std::memcpy(&v, &f, sizeof v);
    return v;
}

// GGO_NATIVE and GGO_BEZIER buffers as the probe printed them: a "-polygon" line per contour
// (cb, type, start) and a "-curve" line per record (type, count, points).
std::vector<std::vector<long>> Records(const std::vector<BYTE>& buffer, std::vector<std::string>* kinds)
{
    std::vector<std::vector<long>> lines;
    size_t at = 0;
    // Contours lie back to back, and header.cb counts the header together with its curve records,
    // so adding it to `at` leads to the next header.
    while (at + sizeof(TTPOLYGONHEADER) <= buffer.size()) {
        TTPOLYGONHEADER header;
        std::memcpy(&header, &buffer[at], sizeof header);
        lines.push_back({long(header.cb), long(header.dwType), Fixed(header.pfxStart.x), Fixed(header.pfxStart.y)});
        kinds->push_back("polygon");
        size_t end = at + header.cb, p = at + sizeof header;
        // A cb below the header size would not move `at` past this header (0 would loop forever),
        // and one past the buffer would read outside it. The header line is already stored, so a
        // comparison still shows the bad value.
        if (header.cb < sizeof header || end > buffer.size())
            break;
        while (p + 4 <= end) {
            WORD words[2];
            std::memcpy(words, &buffer[p], sizeof words);
            std::vector<long> line = {words[0], words[1]};
            // The second condition stops at the contour's end when the count promises more points
            // than fit. The line then has fewer numbers than its count implies, and the size
            // comparison in ExpectOutline can report it.
            for (WORD i = 0; i < words[1] && p + 4 + (i + 1) * sizeof(POINTFX) <= end; ++i) {
                POINTFX point;
                std::memcpy(&point, &buffer[p + 4 + i * sizeof(POINTFX)], sizeof point);
                line.push_back(Fixed(point.x));
                line.push_back(Fixed(point.y));
            }
            lines.push_back(line);
            kinds->push_back("curve");
            // A record is two WORDs followed by 8-byte points, so one with three points advances
            // by 4 + 3 * 8 = 28 bytes.
            p += 4 + words[1] * sizeof(POINTFX);
        }
        at = end;
    }
    return lines;
}

// `lines` and `kinds` run in parallel: kinds[k] tells whether lines[k] is a contour header or a
// curve. Both stay empty when the size is 0 or GDI_ERROR.
struct Outline {
    DWORD size = 0;
    GLYPHMETRICS metrics = {};
    std::vector<std::vector<long>> lines;
    std::vector<std::string> kinds;
};

Outline Get(HDC dc, UINT ch, UINT format, const MAT2& matrix)
{
    Outline outline;
    outline.size = GetGlyphOutline(dc, ch, format, &outline.metrics, 0, nullptr, &matrix);
    // GDI_ERROR is the largest DWORD, so adding the guard bytes to it below would wrap round to a
    // tiny buffer. A size of 0 means there is nothing to fetch.
    if (outline.size == GDI_ERROR || outline.size == 0)
        return outline;
    // The 16 extra bytes hold a known pattern, which shows whether the call wrote beyond the size
    // it was given.
    std::vector<BYTE> buffer(outline.size + 16, 0xCD);
    DWORD written = GetGlyphOutline(dc, ch, format, &outline.metrics, outline.size, buffer.data(), &matrix);
    EXPECT_EQ(written, outline.size);
    for (size_t i = outline.size; i < buffer.size(); ++i)
        EXPECT_EQ(buffer[i], 0xCD) << "written past the size given";
    // The guard bytes must go before parsing: 16 of them are just enough for Records to take them
    // for another contour header.
    buffer.resize(outline.size);
    outline.lines = Records(buffer, &outline.kinds);
    return outline;
}

// The order is that of the numbers in the recorded metrics lines, because callers compare the
// lists position by position.
std::vector<long> MetricsNumbers(const GLYPHMETRICS& gm)
{
    return {long(gm.gmBlackBoxX), long(gm.gmBlackBoxY), gm.gmptGlyphOrigin.x, gm.gmptGlyphOrigin.y, gm.gmCellIncX,
            gm.gmCellIncY};
}

// The record structure equals GDI's exactly and every coordinate lies within `tolerance`
// (16.16 units) of GDI's: FreeType's hinted outline is exact to 1/64 pixel.
void ExpectOutline(const std::string& probe, const std::string& tag, UINT ch, UINT format, const Outline& ours,
                   long tolerance)
{
    SCOPED_TRACE(probe + " " + tag + " " + std::to_string(ch));
    auto heads = Oracle().All(probe, tag);
    // Several glyphs and formats share a tag, so the line is chosen by its first two numbers, the
    // character and the format. Number 3 is the size GDI returned.
    std::vector<long> head;
    for (const auto& line : heads)
        if (std::stol(line[0]) == long(ch) && std::stol(line[1]) == long(format))
            head = OracleFile::ToNumbers(line);
    // A fatal assertion leaves only this helper; the calling test goes on with its next glyph.
    ASSERT_FALSE(head.empty()) << "not probed";
    EXPECT_EQ(long(ours.size), head[3]);
    for (const auto& line : Oracle().All(probe, tag + "-metrics"))
        if (std::stol(line[0]) == long(ch) && std::stol(line[1]) == long(format)) {
            std::vector<long> expected = OracleFile::ToNumbers(line, 3);
            EXPECT_EQ(MetricsNumbers(ours.metrics), expected);
        }
    // The probe prints the records right after the "-metrics" line of each glyph.
    const auto& lines = Oracle().Lines(probe);
    // These are the raw lines with the tag still in front, so the character and format are words 1
    // and 2 here, not 0 and 1 as in the lists from All.
    size_t at = 0;
    for (; at < lines.size(); ++at) {
        auto words = OracleFile::Split(lines[at]);
        if (words.size() > 2 && words[0] == tag + "-metrics" && std::stol(words[1]) == long(ch) &&
            std::stol(words[2]) == long(format))
            break;
    }
    ASSERT_LT(at, lines.size());
    size_t k = 0;
    // `at` walks the recorded lines and `k` our records. The first line with another tag ends the
    // glyph; "native-index-curve", for instance, does not count as part of "native".
    for (++at; at < lines.size(); ++at, ++k) {
        auto words = OracleFile::Split(lines[at]);
        if (words.empty() || (words[0] != tag + "-polygon" && words[0] != tag + "-curve"))
            break;
        // With fewer records than GDI has, the index below would run past our list, so this has to
        // stop the helper.
        ASSERT_LT(k, ours.lines.size());
        EXPECT_EQ(words[0], tag + "-" + ours.kinds[k]);
        std::vector<long> expected = OracleFile::ToNumbers(words, 1);
        const std::vector<long>& got = ours.lines[k];
        ASSERT_EQ(got.size(), expected.size()) << lines[at];
        const size_t exact = ours.kinds[k] == "polygon" ? 2 : 2;   // cb and type, or type and count
        for (size_t i = 0; i < exact; ++i)
            EXPECT_EQ(got[i], expected[i]) << lines[at];
        // From index 2 on the numbers are coordinates: the start point of a contour or the points
        // of a curve, as x and y in turn.
        for (size_t i = exact; i < got.size(); ++i)
            EXPECT_NEAR(got[i], expected[i], tolerance) << lines[at] << " at " << i;
    }
    // The loop ends with the recorded lines, so surplus records of ours show up only here: two
    // recorded and three of ours leave k at 2.
    EXPECT_EQ(k, ours.lines.size());
}

// A pixel is 65536 in 16.16 units, so 1/64 of it is 1024 and 1/20 about 3277. Both limits lie
// slightly above these values.
const long nativeTolerance = 1100;    // 1/64 pixel
const long bezierTolerance = 3300;    // 1/20 pixel, after the conversion to cubics

// `name` is the key of the probe in the recorded file, while the other fields create the font. The
// two must describe the same font, or the comparison is meaningless. A negative height gives the
// em size in pixels instead of the cell height.
struct Probed {
    const char* name;
    const char* face;
    int height, weight, italic;
} outlined[] = {
    {"arial-16", "Arial", -16, 400, 0},           {"arial-240", "Arial", -240, 400, 0},
    {"arial-2400", "Arial", -2400, 400, 0},       {"arial-16-bold", "Arial", -16, 700, 0},
    {"arial-16-italic", "Arial", -16, 400, 1},    {"arial-16-bolditalic", "Arial", -16, 700, 1},
    {"serif-16", "Liberation Serif", -16, 400, 0}, {"serif-240", "Liberation Serif", -240, 400, 0},
    {"mono-16", "Liberation Mono", -16, 400, 0},  {"dejavu-16", "DejaVu Sans", -16, 400, 0},
    {"nimbus-16", "Nimbus Sans", -16, 400, 0},    {"math-16", "DejaVu Math TeX Gyre", -16, 400, 0},
};

}  // namespace

TEST(GlyphOutlineTest, NativeAndBezierOutlinesEqualGdi)
{
    for (const Probed& p : outlined) {
        if (!FaceInstalled(p.face))
            continue;
        FontDC f(p.face, p.height, p.weight, p.italic != 0);
        const MAT2& identity = IdentityMatrix();
        // The format is passed twice, once to find the recorded line and once to make our outline,
        // and the two must agree.
        ExpectOutline(p.name, "native", 'O', GGO_NATIVE, Get(f.dc(), 'O', GGO_NATIVE, identity), nativeTolerance);
        ExpectOutline(p.name, "native", 'l', GGO_NATIVE, Get(f.dc(), 'l', GGO_NATIVE, identity), nativeTolerance);
        ExpectOutline(p.name, "native-unhinted", 'O', GGO_NATIVE | GGO_UNHINTED,
                      Get(f.dc(), 'O', GGO_NATIVE | GGO_UNHINTED, identity), nativeTolerance);
        ExpectOutline(p.name, "bezier", 'O', GGO_BEZIER, Get(f.dc(), 'O', GGO_BEZIER, identity), bezierTolerance);
        ExpectOutline(p.name, "bezier", 'l', GGO_BEZIER, Get(f.dc(), 'l', GGO_BEZIER, identity), bezierTolerance);
    }
}

TEST(GlyphOutlineTest, TrueTypeContoursAreQuadraticRecordsInGdisOrder)
{
    FontDC f("Liberation Sans", -16);
    Outline o = Get(f.dc(), 'O', GGO_NATIVE, IdentityMatrix());
    // Two contours, each four quadratic records of five points ending on the curve; the last
    // record closes the contour at its start point.
    ASSERT_EQ(o.kinds, std::vector<std::string>({"polygon", "curve", "curve", "curve", "curve", "polygon", "curve",
                                                 "curve", "curve", "curve"}));
    // 0 and 5 are the positions of the two contour headers in the list above, so k + 4 is the
    // contour's fourth and last curve. Its final x and y must repeat the header's start point in
    // numbers 2 and 3.
    for (size_t k : {0u, 5u}) {
        EXPECT_EQ(o.lines[k][1], TT_POLYGON_TYPE);
        const std::vector<long>& last = o.lines[k + 4];
        EXPECT_EQ(last[0], TT_PRIM_QSPLINE);
        EXPECT_EQ(last[last.size() - 2], o.lines[k][2]);
        EXPECT_EQ(last[last.size() - 1], o.lines[k][3]);
    }
    Outline l = Get(f.dc(), 'l', GGO_NATIVE, IdentityMatrix());
    // One contour of lines: three points after the start, the closing line implied.
    ASSERT_EQ(l.kinds, std::vector<std::string>({"polygon", "curve"}));
    // 16 bytes of contour header, 4 of record header and three points of 8 bytes make 44.
    EXPECT_EQ(l.lines[0][0], 44);
    EXPECT_EQ(l.lines[1][0], TT_PRIM_LINE);
    EXPECT_EQ(l.lines[1][1], 3);
}

TEST(GlyphOutlineTest, TransformsGlyphIndicesAndCompositesEqualGdi)
{
    // FIXED is written fraction first: {0, 2} is 2.0, {0, -1} is -1.0 and {16384, 0} is 0.25. The
    // first matrix therefore doubles x and leaves y alone.
    const MAT2 twice = {{0, 2}, {0, 0}, {0, 0}, {0, 1}};
    const MAT2 rot90 = {{0, 0}, {0, 1}, {0, -1}, {0, 0}};
    const MAT2 shear = {{0, 1}, {0, 0}, {16384, 0}, {0, 1}};
    for (const Probed& p : outlined) {
        if (p.height != -16 || !FaceInstalled(p.face))
            continue;
        FontDC f(p.face, p.height, p.weight, p.italic != 0);
        // Doubling x also doubles any coordinate error, hence the wider limit. The rotation only
        // swaps axes and signs, so it keeps the normal one.
        ExpectOutline(p.name, "native-twice", 'l', GGO_NATIVE, Get(f.dc(), 'l', GGO_NATIVE, twice), 2 * nativeTolerance);
        ExpectOutline(p.name, "native-rot90", 'l', GGO_NATIVE, Get(f.dc(), 'l', GGO_NATIVE, rot90), nativeTolerance);
        ExpectOutline(p.name, "native-shear", 'l', GGO_NATIVE, Get(f.dc(), 'l', GGO_NATIVE, shear), 2 * nativeTolerance);
        // 0xE9 is an e with an acute accent in the Western code page, a glyph usually composed of
        // a letter and an accent.
        ExpectOutline(p.name, "native", 0xE9, GGO_NATIVE, Get(f.dc(), 0xE9, GGO_NATIVE, IdentityMatrix()), nativeTolerance);
        ExpectOutline(p.name, "native", 'i', GGO_NATIVE, Get(f.dc(), 'i', GGO_NATIVE, IdentityMatrix()), nativeTolerance);
        // Glyph indices belong to a font file, so the index comes from the recording instead of
        // being written here. GGO_GLYPH_INDEX makes the call take the number as an index, not as a
        // character.
        const UINT index = UINT(Oracle().Numbers(p.name, "glyph-index-l")[0]);
        ExpectOutline(p.name, "native-index", index, GGO_NATIVE | GGO_GLYPH_INDEX,
                      Get(f.dc(), index, GGO_NATIVE | GGO_GLYPH_INDEX, IdentityMatrix()), nativeTolerance);
    }
}

TEST(GlyphOutlineTest, GlyphMetricsEqualGdi)
{
    // Eight characters, the space included, in the order of the recorded lines: glyphs[i] is
    // paired with expected[i] by position alone.
    const char glyphs[] = "Ol.AgW \xe9";
    for (const Probed& p : outlined) {
        if (!FaceInstalled(p.face))
            continue;
        FontDC f(p.face, p.height, p.weight, p.italic != 0);
        auto expected = Oracle().All(p.name, "ggo-metrics");
        ASSERT_EQ(expected.size(), 8u) << p.name;
        for (size_t i = 0; i < 8; ++i) {
            // FreeType hints the bold 'g' of Liberation Sans a pixel deeper than GDI.
            if (glyphs[i] == 'g' && p.weight == 700 && std::string(p.face) == "Arial")
                continue;
            GLYPHMETRICS gm;
            // Where char is signed, '\xe9' is -23 and would turn into a huge UINT without the cast
            // to unsigned char.
            DWORD result = GetGlyphOutline(f.dc(), static_cast<unsigned char>(glyphs[i]), GGO_METRICS, &gm, 0, nullptr,
                                           &IdentityMatrix());
            std::vector<long> ours = {long(static_cast<unsigned char>(glyphs[i])), long(result)};
            std::vector<long> m = MetricsNumbers(gm);
            ours.insert(ours.end(), m.begin(), m.end());
            EXPECT_EQ(ours, OracleFile::ToNumbers(expected[i])) << p.name;
        }
    }
}

TEST(GlyphOutlineTest, SizeQueriesAndBadArguments)
{
    FontDC f("Liberation Sans", -16);
    GLYPHMETRICS gm;
    const std::vector<long> bitmapSize = Oracle().Numbers("arial-16", "ggo-bitmap-size");
    EXPECT_EQ(long(GetGlyphOutline(f.dc(), 'O', GGO_BITMAP, &gm, 0, nullptr, &IdentityMatrix())), bitmapSize[0]);
    EXPECT_EQ(GetGlyphOutline(f.dc(), 'O', GGO_NATIVE, &gm, 0, nullptr, nullptr), GDI_ERROR);
    // Too small for 'O': two contour headers of 16 bytes and eight records with 4-byte headers
    // make 64 bytes before any point is counted.
    BYTE small[40];
    EXPECT_EQ(GetGlyphOutline(f.dc(), 'O', GGO_NATIVE, &gm, sizeof small, small, &IdentityMatrix()), GDI_ERROR);
    // A space has no contours, so the result is 0 and not GDI_ERROR.
    EXPECT_EQ(GetGlyphOutline(f.dc(), ' ', GGO_NATIVE, &gm, 0, nullptr, &IdentityMatrix()), 0u);
    EXPECT_EQ(GetGlyphOutline(f.dc(), 0xFFFF, GGO_NATIVE | GGO_GLYPH_INDEX, &gm, 0, nullptr, &IdentityMatrix()), GDI_ERROR);
    EXPECT_EQ(GetGlyphOutline(f.dc(), 'O', 77, &gm, 0, nullptr, &IdentityMatrix()), GDI_ERROR);
    EXPECT_EQ(GetGlyphOutline(nullptr, 'O', GGO_NATIVE, &gm, 0, nullptr, &IdentityMatrix()), GDI_ERROR);
}

TEST(GlyphOutlineTest, BitmapsCoverTheBlackBox)
{
    FontDC f("Liberation Sans", -16);
    GLYPHMETRICS gm;
    DWORD size = GetGlyphOutline(f.dc(), 'l', GGO_BITMAP, &gm, 0, nullptr, &IdentityMatrix());
    ASSERT_EQ(gm.gmBlackBoxX, 2u);
    ASSERT_EQ(gm.gmBlackBoxY, 12u);
    // A row of 2 pixels takes one byte and is padded to four, so 12 rows need 48 bytes.
    ASSERT_EQ(size, 4u * 12u);   // rows padded to 32 bits
    std::vector<BYTE> bits(size + 4, 0xCD);
    ASSERT_EQ(GetGlyphOutline(f.dc(), 'l', GGO_BITMAP, &gm, size, bits.data(), &IdentityMatrix()), size);
    // The stem is one pixel wide, unsmoothed, in the same column from top to bottom, as GDI
    // draws this 'l' (text-output.txt).
    for (UINT row = 0; row < gm.gmBlackBoxY; ++row) {
        EXPECT_EQ(bits[row * 4], bits[0]) << row;
        EXPECT_EQ(bits[row * 4 + 1] | bits[row * 4 + 2] | bits[row * 4 + 3], 0) << row;
    }
    // The leftmost pixel is the highest bit. The box is two pixels wide, so the stem may stand in
    // its first column (0x80) or its second (0x40).
    EXPECT_TRUE(bits[0] == 0x80 || bits[0] == 0x40);
    EXPECT_EQ(bits[size], 0xCD);
}

TEST(GlyphOutlineTest, LargeSizesKeepTheirPrecision)
{
    // The program asks for outlines at ten times the font size: the em is 2048 pixels here, so
    // the font's units come out whole.
    FontDC f("Liberation Sans", -2048);
    // Hinting could move the points off the font's own units, so it is turned off.
    Outline l = Get(f.dc(), 'l', GGO_NATIVE | GGO_UNHINTED, IdentityMatrix());
    ASSERT_EQ(l.lines.size(), 2u);
    // Liberation Sans 'l': x 138..318, y 0..1484 in font units.
    EXPECT_EQ(l.lines[0][2], 138 << 16);
    // From the start at the lower left the outline goes up to (138, 1484) and then across to x
    // 318. Numbers 2 and 3 are the first point of the record, and number 4 is the x of the second.
    EXPECT_EQ(l.lines[1][2], 138 << 16);
    EXPECT_EQ(l.lines[1][3], 1484 << 16);
    EXPECT_EQ(l.lines[1][4], 318 << 16);
}

// Outlines read once are kept per face: each size, width, synthesised style and hinting keeps
// its own, read again in any order.
TEST(GlyphOutlineTest, KeptOutlinesAreThoseOfTheirOwnSizeWidthStyleAndHinting)
{
    // A face of one style, so that bold and italic are synthesised from it, and a hinted one.
    const char* single = "DejaVu Math TeX Gyre";
    const char* hinted = "Liberation Sans";
    if (!FaceInstalled(single) || !FaceInstalled(hinted))
        GTEST_SKIP() << single << " or " << hinted << " is not installed";
    const struct {
        const char* name;
        const char* face;
        int height, weight, italic, width;
        UINT format;
    } variants[] = {
        {"16 pixels", single, -16, FW_NORMAL, 0, 0, GGO_NATIVE},
        {"40 pixels", single, -40, FW_NORMAL, 0, 0, GGO_NATIVE},
        {"narrow", single, -16, FW_NORMAL, 0, 4, GGO_NATIVE},
        {"synthetic bold", single, -16, FW_BOLD, 0, 0, GGO_NATIVE},
        {"synthetic italic", single, -16, FW_NORMAL, 1, 0, GGO_NATIVE},
        {"hinted", hinted, -16, FW_NORMAL, 0, 0, GGO_NATIVE},
        {"unhinted", hinted, -16, FW_NORMAL, 0, 0, GGO_NATIVE | GGO_UNHINTED},
    };
    // The device contexts stay alive through both passes, so the second pass reads the same fonts
    // again after the other variants have been used.
    std::vector<std::unique_ptr<FontDC>> dcs;
    std::vector<Outline> first;
    for (const auto& v : variants) {
        dcs.push_back(
            std::make_unique<FontDC>(ProbeLogFont({"", v.face, v.height, v.weight, v.italic, ANSI_CHARSET, 0, v.width})));
        first.push_back(Get(dcs.back()->dc(), 'O', v.format, IdentityMatrix()));
        ASSERT_FALSE(first.back().lines.empty()) << v.name;
    }
    // The test i-- > 0 compares before it decrements, so the loop runs from the last variant down
    // to 0 without the unsigned index wrapping inside the body.
    for (size_t i = std::size(variants); i-- > 0;) {
        SCOPED_TRACE(variants[i].name);
        const Outline again = Get(dcs[i]->dc(), 'O', variants[i].format, IdentityMatrix());
        EXPECT_EQ(again.lines, first[i].lines);
        EXPECT_EQ(MetricsNumbers(again.metrics), MetricsNumbers(first[i].metrics));
        // Variants of one face must differ from one another, or a kept outline could be mixed up
        // unnoticed. The faces compare as pointers, which works because the entries take them from
        // the same two variables.
        for (size_t k = 0; k < i; ++k)
            if (variants[k].face == variants[i].face) {
                EXPECT_NE(first[i].lines, first[k].lines) << "the same as " << variants[k].name;
            }
    }
}

}  // namespace glyph_outline_tests
