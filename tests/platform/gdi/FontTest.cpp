/*
 * Measures fonts through the GDI layer and compares the results with values recorded from GDI,
 * read from text files by OracleFile. Most tests walk probedFonts, pass over rows whose face is
 * not installed, select the font into a FontDC and look up the recorded line by the row's name and
 * a key such as "tm" or "widths". Small helpers flatten the metric structures into vectors of
 * numbers, so the order of their fields has to match the order in the recorded lines. The
 * remaining tests need no such row: they check buffer bounds, bad arguments, saturation, changes
 * of mapping, raw font tables and enumeration.
 */
#include <climits>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/FontCatalog.h"
#include "platform/gdi/FontFace.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"
#include "tests/platform/gdi/FontTestSupport.h"

namespace font_tests {

namespace {

// The fonts of font-metrics.c whose face GDI (with the Liberation fonts) matched as we do. The
// probe's "Times New Roman", "Courier New", "Symbol" and unknown faces fell back to Liberation
// Sans there for want of the aliases fontconfig has; AliasesMeasureAsTheirLiberationFace covers
// the aliases instead.
const ProbeFont probedFonts[] = {
    {"arial-12", "Arial", -12, 400, 0, ANSI_CHARSET, 0, 0},
    {"arial-16", "Arial", -16, 400, 0, ANSI_CHARSET, 0, 0},
    {"arial+16", "Arial", 16, 400, 0, ANSI_CHARSET, 0, 0},
    {"arial+12", "Arial", 12, 400, 0, ANSI_CHARSET, 0, 0},
    {"arial-240", "Arial", -240, 400, 0, ANSI_CHARSET, 0, 0},
    {"arial0", "Arial", 0, 400, 0, ANSI_CHARSET, 0, 0},
    {"arial-16-bold", "Arial", -16, 700, 0, ANSI_CHARSET, 0, 0},
    {"arial-16-italic", "Arial", -16, 400, 1, ANSI_CHARSET, 0, 0},
    {"arial-16-bolditalic", "Arial", -16, 700, 1, ANSI_CHARSET, 0, 0},
    {"arial-16-semibold", "Arial", -16, 600, 0, ANSI_CHARSET, 0, 0},
    {"liberationsans-16", "Liberation Sans", -16, 400, 0, ANSI_CHARSET, 0, 0},
    {"dejavu-16", "DejaVu Sans", -16, 400, 0, ANSI_CHARSET, 0, 0},
    {"dejavu-16-italic", "DejaVu Sans", -16, 400, 1, ANSI_CHARSET, 0, 0},
    {"nimbus-16", "Nimbus Sans", -16, 400, 0, ANSI_CHARSET, 0, 0},
    {"arial-twips-240", "Arial", -240, 400, 0, ANSI_CHARSET, 1, 0},
    {"arial-twips-180", "Arial", -180, 400, 0, ANSI_CHARSET, 1, 0},
    {"serif-16", "Liberation Serif", -16, 400, 0, ANSI_CHARSET, 0, 0},
    {"serif-16-bold", "Liberation Serif", -16, 700, 0, ANSI_CHARSET, 0, 0},
    {"serif-16-italic", "Liberation Serif", -16, 400, 1, ANSI_CHARSET, 0, 0},
    {"serif-13", "Liberation Serif", -13, 400, 0, ANSI_CHARSET, 0, 0},
    {"serif-240", "Liberation Serif", -240, 400, 0, ANSI_CHARSET, 0, 0},
    {"mono-16", "Liberation Mono", -16, 400, 0, ANSI_CHARSET, 0, 0},
    {"mono-13", "Liberation Mono", -13, 400, 0, ANSI_CHARSET, 0, 0},
    {"mono-16-bold", "Liberation Mono", -16, 700, 0, ANSI_CHARSET, 0, 0},
    {"arial+9", "Arial", 9, 400, 0, ANSI_CHARSET, 0, 0},
    {"arial+11", "Arial", 11, 400, 0, ANSI_CHARSET, 0, 0},
    {"arial+13", "Arial", 13, 400, 0, ANSI_CHARSET, 0, 0},
    {"arial+15", "Arial", 15, 400, 0, ANSI_CHARSET, 0, 0},
    {"arial+17", "Arial", 17, 400, 0, ANSI_CHARSET, 0, 0},
    {"arial+20", "Arial", 20, 400, 0, ANSI_CHARSET, 0, 0},
    {"arial+25", "Arial", 25, 400, 0, ANSI_CHARSET, 0, 0},
    {"arial+37", "Arial", 37, 400, 0, ANSI_CHARSET, 0, 0},
    {"serif+15", "Liberation Serif", 15, 400, 0, ANSI_CHARSET, 0, 0},
    {"serif+23", "Liberation Serif", 23, 400, 0, ANSI_CHARSET, 0, 0},
    {"arial-9", "Arial", -9, 400, 0, ANSI_CHARSET, 0, 0},
    {"arial-11", "Arial", -11, 400, 0, ANSI_CHARSET, 0, 0},
    {"arial-13", "Arial", -13, 400, 0, ANSI_CHARSET, 0, 0},
    {"arial-2400", "Arial", -2400, 400, 0, ANSI_CHARSET, 0, 0},
    {"arial-twips-250", "Arial", -250, 400, 0, ANSI_CHARSET, 1, 0},
    {"arial-twips+250", "Arial", 250, 400, 0, ANSI_CHARSET, 1, 0},
    {"arial-twips0", "Arial", 0, 400, 0, ANSI_CHARSET, 1, 0},
    {"arial-w1000-166", "Arial", -166, 400, 0, ANSI_CHARSET, 2, 0},
    {"arial-wide-240", "Arial", -240, 400, 0, ANSI_CHARSET, 3, 0},
    {"arial-16-w4", "Arial", -16, 400, 0, ANSI_CHARSET, 0, 4},
    {"arial-16-w12", "Arial", -16, 400, 0, ANSI_CHARSET, 0, 12},
    {"math-16", "DejaVu Math TeX Gyre", -16, 400, 0, ANSI_CHARSET, 0, 0},
    {"math-16-bold", "DejaVu Math TeX Gyre", -16, 700, 0, ANSI_CHARSET, 0, 0},
    {"math-16-italic", "DejaVu Math TeX Gyre", -16, 400, 1, ANSI_CHARSET, 0, 0},
    {"stdsymbols-16-ansi", "Standard Symbols PS", -16, 400, 0, ANSI_CHARSET, 0, 0},
};

// Compares a row's name with a list of names by content; the rows are told apart by this string
// alone, so renaming one in probedFonts means renaming it in the calls here too.
bool Is(const ProbeFont& font, std::initializer_list<const char*> names)
{
    // strcmp and not ==, because equal string literals need not share one address.
    for (const char* name : names)
        if (std::strcmp(font.name, name) == 0)
            return true;
    return false;
}

// Where GDI's own font is wider or narrower than its design (lfWidth) or GDI makes bold and
// italic from a regular face, it computes boxes its own way; the metrics above still agree.
bool SynthesisedOrScaled(const ProbeFont& font)
{
    // The first two rows ask for a width of 4 and 12, the other two ask for bold and italic. A new
    // row that scales or synthesises its font has to be named here as well, or its ABC widths and
    // font box are compared.
    return Is(font, {"arial-16-w4", "arial-16-w12", "math-16-bold", "math-16-italic"});
}

const OracleFile& Oracle()
{
    // Built on the first call and shared by every later one, so the file is loaded once for the
    // tests that use it.
    static OracleFile file("font-metrics.txt");
    return file;
}

// Twenty values in the order of the recorded "tm" and "otm-tm" lines. The vectors are compared
// element by element, so a field moved or inserted here shifts everything after it.
std::vector<long> TmNumbers(const TEXTMETRIC& tm)
{
    return {tm.tmHeight,  tm.tmAscent,    tm.tmDescent,     tm.tmInternalLeading, tm.tmExternalLeading,
            tm.tmAveCharWidth, tm.tmMaxCharWidth, tm.tmWeight, tm.tmOverhang, tm.tmDigitizedAspectX,
            tm.tmDigitizedAspectY, tm.tmFirstChar, tm.tmLastChar, tm.tmDefaultChar, tm.tmBreakChar,
            tm.tmItalic, tm.tmUnderlined, tm.tmStruckOut, tm.tmPitchAndFamily, tm.tmCharSet};
}

// Callers reach into this list by position: 4 is the italic angle, 13 the right edge of the font
// box and 18 the smallest readable size. Adding a field before one of those means changing the
// indices in OutlineTextMetricsEqualGdi.
std::vector<long> OutlineNumbers(const OUTLINETEXTMETRIC& o)
{
    // The unsigned fields are cast because a braced list rejects a conversion that could narrow.
    return {long(o.otmfsSelection), long(o.otmfsType), o.otmsCharSlopeRise, o.otmsCharSlopeRun, o.otmItalicAngle,
            long(o.otmEMSquare), o.otmAscent, o.otmDescent, long(o.otmLineGap), long(o.otmsCapEmHeight),
            long(o.otmsXHeight), o.otmrcFontBox.left, o.otmrcFontBox.top, o.otmrcFontBox.right,
            o.otmrcFontBox.bottom, o.otmMacAscent, o.otmMacDescent, long(o.otmMacLineGap),
            long(o.otmusMinimumPPEM)};
}

// Gives room for the structure and the name strings that follow it, as whole structures so that
// the first one is correctly aligned. With 232 bytes to the structure, a size of 300 gives 300 /
// 232 + 2 = 3 elements, 696 bytes; a size of 0 still gives two, so element 0 exists.
std::vector<OUTLINETEXTMETRIC> Buffer(UINT size)
{
    return std::vector<OUTLINETEXTMETRIC>(size / sizeof(OUTLINETEXTMETRIC) + 2);
}

}  // namespace

TEST(FontMetricsTest, OracleFileIsThere)
{
    // A test of its own, so that a missing data file shows up as such and not just as many failed
    // comparisons.
    ASSERT_TRUE(Oracle().Loaded());
}

TEST(FontMetricsTest, TextMetricsAndFaceEqualGdi)
{
    for (const ProbeFont& probe : probedFonts) {
        // A face that is not installed would be replaced by another one, whose numbers have
        // nothing to do with the recorded line.
        if (!FaceInstalled(probe.face))
            continue;
        SCOPED_TRACE(probe.name);
        FontDC f(probe);
        // Asserted, since measuring without the font would compare the wrong one.
        ASSERT_NE(f.font(), nullptr);
        TEXTMETRIC tm;
        ASSERT_TRUE(GetTextMetrics(f.dc(), &tm));
        EXPECT_EQ(TmNumbers(tm), Oracle().Numbers(probe.name, "tm"));
        char face[64];
        int n = GetTextFace(f.dc(), sizeof face, face);
        // The recorded text holds the returned count and the name together, so both are checked by
        // one string.
        EXPECT_EQ(std::to_string(n) + " " + face, Oracle().Text(probe.name, "face"));
    }
}

TEST(FontMetricsTest, CharacterWidthsEqualGdi)
{
    for (const ProbeFont& probe : probedFonts) {
        if (!FaceInstalled(probe.face))
            continue;
        SCOPED_TRACE(probe.name);
        FontDC f(probe);
        // The range is inclusive at both ends: 255 - 32 + 1 = 224 characters.
        INT widths[224];
        ASSERT_TRUE(GetCharWidth32(f.dc(), 32, 255, widths));
        EXPECT_EQ(std::vector<long>(widths, widths + 224), Oracle().Numbers(probe.name, "widths"));
        // The plain widths above are compared for these fonts too; what is left out is the split
        // into bearings and box.
        if (SynthesisedOrScaled(probe))
            continue;
        ABC abc[224];
        ASSERT_TRUE(GetCharABCWidths(f.dc(), 32, 255, abc));
        // Flattened to three numbers a character, 672 in all, in the order A, B, C. A and C are
        // signed, as a glyph may reach outside its advance; B is unsigned and needs the cast.
        std::vector<long> ours;
        for (const ABC& a : abc) {
            ours.push_back(a.abcA);
            ours.push_back(long(a.abcB));
            ours.push_back(a.abcC);
        }
        EXPECT_EQ(ours, Oracle().Numbers(probe.name, "abc"));
    }
}

TEST(FontMetricsTest, TextExtentsEqualGdi)
{
    for (const ProbeFont& probe : probedFonts) {
        if (!FaceInstalled(probe.face))
            continue;
        SCOPED_TRACE(probe.name);
        FontDC f(probe);
        // Each recorded line arrives split into words: width, height, then the text. The words
        // from the third on are joined again with single spaces, so the words 70, 18, "Hello,",
        // "World" measure "Hello, World" against 70 by 18. A line of two words stands for the
        // empty string.
        for (const auto& line : Oracle().All(probe.name, "extent")) {
            std::string text = line.size() > 2 ? line[2] : "";
            for (size_t i = 3; i < line.size(); ++i)
                text += " " + line[i];
            SIZE size;
            ASSERT_TRUE(GetTextExtentPoint32(f.dc(), text.c_str(), int(text.size()), &size));
            EXPECT_EQ(size.cx, std::stol(line[0])) << text;
            EXPECT_EQ(size.cy, std::stol(line[1])) << text;
        }
        SIZE size;
        SetTextCharacterExtra(f.dc(), 3);
        GetTextExtentPoint32(f.dc(), "Hello", 5, &size);
        // Set back before the next measurement on this DC, which was recorded without any extra.
        SetTextCharacterExtra(f.dc(), 0);
        std::vector<long> extra = Oracle().Numbers(probe.name, "extent-extra3");
        EXPECT_EQ(std::vector<long>({size.cx, size.cy}), std::vector<long>(extra.begin(), extra.begin() + 2));

        // Partial extents are filled for the characters that fit only.
        std::vector<long> expected = Oracle().Numbers(probe.name, "extentex");
        // The first recorded number is the width limit: it is passed to the call and repeated at
        // the head of our list so that the two line up. The array starts at zero and all twelve
        // entries are compared, so an entry written for a character that does not fit is noticed.
        INT fit = -1, dx[12] = {};
        ASSERT_TRUE(GetTextExtentExPoint(f.dc(), "Hello, World", 12, int(expected[0]), &fit, dx, &size));
        std::vector<long> ours = {expected[0], size.cx, size.cy, fit};
        ours.insert(ours.end(), dx, dx + 12);
        EXPECT_EQ(ours, expected);
    }
}

TEST(FontMetricsTest, OutlineTextMetricsEqualGdi)
{
    for (const ProbeFont& probe : probedFonts) {
        if (!FaceInstalled(probe.face))
            continue;
        SCOPED_TRACE(probe.name);
        FontDC f(probe);
        // Without a buffer the call answers the size needed, which covers the four name strings as
        // well as the structure.
        UINT size = GetOutlineTextMetrics(f.dc(), 0, nullptr);
        EXPECT_EQ(std::vector<long>({long(size), long(sizeof(OUTLINETEXTMETRIC))}), Oracle().Numbers(probe.name, "otm-size"));
        std::vector<OUTLINETEXTMETRIC> buffer = Buffer(size);
        OUTLINETEXTMETRIC& otm = buffer[0];
        ASSERT_EQ(GetOutlineTextMetrics(f.dc(), size, &otm), size);
        EXPECT_EQ(otm.otmSize, size);
        EXPECT_EQ(TmNumbers(otm.otmTextMetrics), Oracle().Numbers(probe.name, "otm-tm"));
        const PANOSE& p = otm.otmPanoseNumber;
        EXPECT_EQ(std::vector<long>({p.bFamilyType, p.bSerifStyle, p.bWeight, p.bProportion, p.bContrast,
                                     p.bStrokeVariation, p.bArmStyle, p.bLetterform, p.bMidline, p.bXHeight}),
                  Oracle().Numbers(probe.name, "otm-panose"));

        // GDI (as probed) leaves the italic angle and the smallest readable size at zero; we
        // report the post and head tables' values, checked in OutlineMetricsReportFontTables.
        std::vector<long> ours = OutlineNumbers(otm), expected = Oracle().Numbers(probe.name, "otm");
        // Cleared on both sides, which takes one value out of the comparison and leaves the others
        // at their positions.
        ours[4] = expected[4] = 0;
        ours[18] = expected[18] = 0;
        if (SynthesisedOrScaled(probe))
            ours[13] = expected[13] = 0;   // the box's right edge of a font made wider
        EXPECT_EQ(ours, expected);
        EXPECT_EQ(std::vector<long>({otm.otmptSubscriptSize.x, otm.otmptSubscriptSize.y, otm.otmptSubscriptOffset.x,
                                     otm.otmptSubscriptOffset.y, otm.otmptSuperscriptSize.x, otm.otmptSuperscriptSize.y,
                                     otm.otmptSuperscriptOffset.x, otm.otmptSuperscriptOffset.y}),
                  Oracle().Numbers(probe.name, "otm-script"));
        EXPECT_EQ(std::vector<long>({long(otm.otmsStrikeoutSize), otm.otmsStrikeoutPosition, otm.otmsUnderscoreSize,
                                     otm.otmsUnderscorePosition}),
                  Oracle().Numbers(probe.name, "otm-lines"));
        // These members are declared as pointers but hold byte offsets from the start of the
        // structure, hence the casts to numbers here and the additions to base below.
        EXPECT_EQ(std::vector<long>({long(otm.otmpFamilyName), long(otm.otmpFaceName), long(otm.otmpStyleName),
                                     long(otm.otmpFullName)}),
                  Oracle().Numbers(probe.name, "otm-offsets"));
        const char* base = reinterpret_cast<const char*>(&otm);
        EXPECT_EQ(std::string(base + otm.otmpFamilyName) + "|" + (base + otm.otmpFaceName) + "|" +
                      (base + otm.otmpStyleName) + "|" + (base + otm.otmpFullName),
                  Oracle().Text(probe.name, "otm-names"));
    }
}

TEST(FontMetricsTest, OutlineMetricsIntoShortBuffersKeepTheirBounds)
{
    // The lines recorded for "arial-16" apply because Arial resolves to Liberation Sans, as
    // FontsOfOneFaceShareIt checks.
    FontDC f("Liberation Sans", -16);
    const UINT size = GetOutlineTextMetrics(f.dc(), 0, nullptr);
    for (const auto& line : Oracle().All("arial-16", "otm-partial")) {
        std::vector<long> expected = OracleFile::ToNumbers(line);
        const UINT asked = UINT(expected[0]);
        SCOPED_TRACE(asked);
        // Filled with a known byte, and sixteen bytes longer than the full answer, so that a
        // request for the full size still leaves a tail in which an overrun would show.
        std::vector<BYTE> buffer(size + 16, 0xAB);
        UINT got = GetOutlineTextMetrics(f.dc(), asked, reinterpret_cast<LPOUTLINETEXTMETRIC>(buffer.data()));
        EXPECT_EQ(long(got), expected[1]);
        // Nothing beyond the size given is written.
        EXPECT_TRUE(std::all_of(buffer.begin() + asked, buffer.end(), [](BYTE b) { return b == 0xAB; }));
        // Copied out because a byte buffer promises no alignment for the structure. After a
        // request shorter than the structure, the end of this copy is still the fill, so the
        // offsets are compared from the full structure size upwards.
        OUTLINETEXTMETRIC otm;
        std::memcpy(&otm, buffer.data(), sizeof otm);
        EXPECT_EQ(long(otm.otmSize), expected[2]);
        if (asked >= sizeof(OUTLINETEXTMETRIC)) {
            // A recorded line holds the size asked, the size returned and otmSize at positions 0
            // to 2, and the four name offsets from position 5.
            EXPECT_EQ(std::vector<long>({long(otm.otmpFamilyName), long(otm.otmpFaceName), long(otm.otmpStyleName),
                                         long(otm.otmpFullName)}),
                      std::vector<long>(expected.begin() + 5, expected.end()));
        }
    }
    std::vector<OUTLINETEXTMETRIC> buffer = Buffer(size);
    // One byte short of the full answer: the call reports the size it was given, both as its
    // result and in otmSize, and not the size it would have needed.
    EXPECT_EQ(GetOutlineTextMetrics(f.dc(), size - 1, &buffer[0]), size - 1);
    EXPECT_EQ(buffer[0].otmSize, size - 1);
}

TEST(FontMetricsTest, OutlineMetricsReportFontTables)
{
    // Liberation Sans Italic: post.italicAngle -12 degrees, head.lowestRecPPEM 8.
    FontDC f("Liberation Sans", -16, FW_NORMAL, true);
    std::vector<OUTLINETEXTMETRIC> buffer = Buffer(GetOutlineTextMetrics(f.dc(), 0, nullptr));
    ASSERT_NE(GetOutlineTextMetrics(f.dc(), UINT(buffer.size() * sizeof(OUTLINETEXTMETRIC)), &buffer[0]), 0u);
    // The angle is given in tenths of a degree, so -12 degrees become -120.
    EXPECT_EQ(buffer[0].otmItalicAngle, -120);
    EXPECT_EQ(buffer[0].otmusMinimumPPEM, 8u);
    EXPECT_EQ(buffer[0].otmEMSquare, 2048u);
    // Four of the members are pointers, so the size depends on the pointer width; buffer sizes and
    // name offsets rest on it.
    EXPECT_EQ(sizeof(OUTLINETEXTMETRIC), 232u);
}

// A positive height asks for a cell that high, ascent and descent together, while a negative one
// names the em itself. For the first kind the em has to be worked out from the font, and a
// rounding that differs from GDI's shows in these four values.
TEST(FontMetricsTest, CellHeightsChooseTheEmAsGdiDoes)
{
    OracleFile heights("font-heights.txt");
    ASSERT_TRUE(heights.Loaded());
    for (const auto& line : heights.All("", "height")) {
        // "height Liberation Sans 13 ..." : the face is two words.
        std::string face = line[0] + " " + line[1];
        // Reading starts after the two words of the face, so expected[0] is the height to ask for,
        // 13 in the line above, and the next four are the metrics to compare.
        std::vector<long> expected = OracleFile::ToNumbers(line, 2);
        SCOPED_TRACE(face + " " + line[2]);
        FontDC f(face.c_str(), int(expected[0]));
        TEXTMETRIC tm;
        ASSERT_TRUE(GetTextMetrics(f.dc(), &tm));
        EXPECT_EQ(std::vector<long>({tm.tmHeight, tm.tmAscent, tm.tmDescent, tm.tmInternalLeading}),
                  std::vector<long>(expected.begin() + 1, expected.begin() + 5));
    }
}

TEST(FontMetricsTest, AliasesMeasureAsTheirLiberationFace)
{
    // Each row pairs a name that documents use with the probedFonts name under which the
    // Liberation face was recorded.
    struct Alias {
        const char* face;
        int height, weight;
        const char* probe;
    } aliases[] = {{"Times New Roman", -16, 400, "serif-16"}, {"Times New Roman", -16, 700, "serif-16-bold"},
                   {"Courier New", -16, 400, "mono-16"},     {"Courier New", -13, 400, "mono-13"},
                   {"Arial", -16, 700, "arial-16-bold"}};
    // There is no FaceInstalled check here, so this test needs the Liberation faces to be present.
    for (const Alias& alias : aliases) {
        SCOPED_TRACE(alias.probe);
        FontDC f(alias.face, alias.height, alias.weight);
        TEXTMETRIC tm;
        ASSERT_TRUE(GetTextMetrics(f.dc(), &tm));
        EXPECT_EQ(TmNumbers(tm), Oracle().Numbers(alias.probe, "tm"));
        INT widths[224];
        GetCharWidth32(f.dc(), 32, 255, widths);
        EXPECT_EQ(std::vector<long>(widths, widths + 224), Oracle().Numbers(alias.probe, "widths"));
    }
    // Weight and italics pick the face's own styles.
    FontDC boldItalic("Times New Roman", -16, FW_BOLD, true);
    std::vector<OUTLINETEXTMETRIC> buffer = Buffer(GetOutlineTextMetrics(boldItalic.dc(), 0, nullptr));
    GetOutlineTextMetrics(boldItalic.dc(), UINT(buffer.size() * sizeof(OUTLINETEXTMETRIC)), &buffer[0]);
    const char* base = reinterpret_cast<const char*>(&buffer[0]);
    // otmpFaceName leads to the full name with its style, so it shows that the real bold italic
    // was picked and not a regular face made to look like one.
    EXPECT_STREQ(base + buffer[0].otmpFaceName, "Liberation Serif Bold Italic");
}

TEST(FontMetricsTest, UnknownFaceFallsBackToFontconfigsChoice)
{
    FontDC f("No Such Face Xyz", -16);
    ASSERT_NE(f.font(), nullptr);
    char face[64] = "";
    EXPECT_GT(GetTextFace(f.dc(), sizeof face, face), 0);
    // The expected family is asked of fontconfig at run time, as it depends on the fonts of the
    // machine.
    EXPECT_EQ(std::string(face), FontconfigMatch("No Such Face Xyz", "%{family[0]}"));
    TEXTMETRIC tm;
    ASSERT_TRUE(GetTextMetrics(f.dc(), &tm));
    // A height of -16 sets the em to 16 pixels; the cell also holds the internal leading and is
    // expected to come out higher.
    EXPECT_GT(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
}

// Two names and two sizes of one typeface must lead to the same face object, while each font keeps
// the LOGFONT it was made from: the second still answers -90.
TEST(FontMetricsTest, FontsOfOneFaceShareIt)
{
    LOGFONT a = ProbeLogFont({"", "Arial", -12, 400, 0, ANSI_CHARSET, 0, 0});
    LOGFONT b = ProbeLogFont({"", "Liberation Sans", -90, 400, 0, ANSI_CHARSET, 0, 0});
    HFONT fa = CreateFontIndirect(&a), fb = CreateFontIndirect(&b);
    ASSERT_TRUE(fa && fb);
    EXPECT_EQ(fa->face, fb->face);
    LOGFONT back = {};
    EXPECT_EQ(GetObject(fb, sizeof back, &back), int(sizeof(LOGFONT)));
    EXPECT_EQ(back.lfHeight, -90);
    DeleteObject(fa);
    DeleteObject(fb);
}

TEST(FontMetricsTest, UnreadableFontsAreRefused)
{
    EXPECT_EQ(CreateFontIndirect(nullptr), nullptr);
    EXPECT_EQ(FontFace::Open("/nonexistent/font.ttf", 0), nullptr);
    std::string junk = std::string(::testing::TempDir()) + "/not-a-font.ttf";
    // The unnamed stream is closed at the end of this statement, so the text is in the file before
    // the catalog tries to open it.
    std::ofstream(junk) << "this is not a font";
    EXPECT_EQ(FontCatalog::Instance().Face(junk, 0), nullptr);
    std::remove(junk.c_str());
}

TEST(FontMetricsTest, TextFaceAnswersSizeQueriesAndShortBuffers)
{
    OracleFile text("text-output.txt");
    FontDC f("Liberation Sans", -16);
    // A null buffer asks for the length.
    EXPECT_EQ(GetTextFace(f.dc(), 0, nullptr), text.Numbers("", "textface-null")[0]);
    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(GetTextFace(f.dc(), 5, buffer), text.Numbers("", "textface-5")[0]);
    // Five bytes hold four characters and the terminating null; the 'x' at index 5 shows that
    // nothing was written past them.
    EXPECT_STREQ(buffer, "Libe");
    EXPECT_EQ(buffer[5], 'x');
}

TEST(FontMetricsTest, ExtentsOfNothingAndOfBadArguments)
{
    FontDC f("Liberation Sans", -16);
    // Preset to 7 so that the zeros below must have been written by the call. The empty string has
    // no height either, whatever the font.
    SIZE size = {7, 7};
    EXPECT_TRUE(GetTextExtentPoint32(f.dc(), "", 0, &size));
    EXPECT_EQ(size.cx, 0);
    EXPECT_EQ(size.cy, 0);
    // Refused in turn: a null text with a count, a negative count and a null DC; then, for the
    // widths, a range whose first character lies after its last and a null result array.
    EXPECT_FALSE(GetTextExtentPoint32(f.dc(), nullptr, 3, &size));
    EXPECT_FALSE(GetTextExtentPoint32(f.dc(), "abc", -1, &size));
    EXPECT_FALSE(GetTextExtentPoint32(nullptr, "abc", 3, &size));
    INT widths[2];
    EXPECT_FALSE(GetCharWidth32(f.dc(), 66, 65, widths));
    EXPECT_FALSE(GetCharWidth32(f.dc(), 65, 66, nullptr));
}

// A damaged document can set a character extra near the int range: extents saturate instead of
// wrapping round to a small or negative width that would put every later character wrong.
TEST(FontMetricsTest, HugeCharacterExtraSaturatesExtents)
{
    FontDC f("Liberation Sans", -16);
    SetTextCharacterExtra(f.dc(), 1000000000);
    SIZE size = {};
    ASSERT_TRUE(GetTextExtentPoint32(f.dc(), "Hello", 5, &size));
    // Five characters with an extra of 1000000000 each come to more than 5000000000, past INT_MAX
    // at 2147483647.
    EXPECT_EQ(size.cx, INT_MAX);
    INT fit = -1, dx[5] = {};
    ASSERT_TRUE(GetTextExtentExPoint(f.dc(), "Hello", 5, INT_MAX, &fit, dx, &size));
    // A saturated extent equals the limit of INT_MAX and does not exceed it, so all five
    // characters still fit.
    EXPECT_EQ(fit, 5);
    // The first two running extents, a little over 1000000000 and 2000000000, are still below the
    // limit and must grow; the third is the first to saturate.
    EXPECT_GT(dx[1], dx[0]);
    EXPECT_EQ(dx[4], INT_MAX);
    EXPECT_EQ(size.cx, INT_MAX);
    SetTextCharacterExtra(f.dc(), 0);
}

// A text extent is the last running extent GetTextExtentExPoint gives, whatever fonts, sizes
// and mappings were measured before it: measuring keeps per-thread advance tables and the font
// and mapping it realized last, and none of them may answer for another.
TEST(FontMetricsTest, ExtentsFollowEveryChangeOfFontSizeAndMapping)
{
    const char text[] = "Quick wafting zephyrs vex bold Jim";
    // The terminating null is left out of the count.
    const int length = int(sizeof text - 1);
    auto expectAgree = [&](HDC dc, const char* trace) {
        SCOPED_TRACE(trace);
        SIZE extent = {}, exSize = {};
        INT dx[sizeof text] = {};
        ASSERT_TRUE(GetTextExtentPoint32(dc, text, length, &extent));
        // With a null fit pointer the limit of 0 does not apply, so every running extent is filled
        // and the last one can be compared with the whole.
        ASSERT_TRUE(GetTextExtentExPoint(dc, text, length, 0, nullptr, dx, &exSize));
        EXPECT_EQ(extent.cx, dx[length - 1]);
        EXPECT_EQ(extent.cx, exSize.cx);
        EXPECT_EQ(extent.cy, exSize.cy);
    };
    // More sizes than the tables kept, each measured again after all the others.
    std::vector<std::unique_ptr<FontDC>> sizes;
    // Twelve heights, -9 to -31 in steps of 2. All the DCs stay alive through both rounds, and the
    // second round returns to each one after the others have been measured.
    for (int height = -9; height >= -31; height -= 2)
        sizes.push_back(std::make_unique<FontDC>("Liberation Sans", height, height % 4 ? FW_NORMAL : FW_BOLD));
    for (int round = 0; round < 2; ++round)
        for (const auto& f : sizes)
            expectAgree(f->dc(), "alternating sizes");

    // One DC, one font, its mapping changed between extents.
    FontDC f("Liberation Sans", -160);
    SIZE before = {}, scaled = {};
    ASSERT_TRUE(GetTextExtentPoint32(f.dc(), text, length, &before));
    // The mapping mode comes first, since the window and viewport extents cannot be set in
    // MM_TEXT.
    SetMapMode(f.dc(), MM_ANISOTROPIC);
    // Three logical units to a pixel: the height of 160 units becomes about 53 pixels.
    SetWindowExtEx(f.dc(), 3, 3, nullptr);
    SetViewportExtEx(f.dc(), 1, 1, nullptr);
    expectAgree(f.dc(), "scaled by a third");
    ASSERT_TRUE(GetTextExtentPoint32(f.dc(), text, length, &scaled));
    // Both widths are in logical units and lie close together; they differ because the advances
    // are rounded at the smaller pixel size. Equal widths would point to values kept from the
    // former mapping.
    EXPECT_NE(scaled.cx, before.cx);
    SetMapMode(f.dc(), MM_TEXT);
    SIZE after = {};
    ASSERT_TRUE(GetTextExtentPoint32(f.dc(), text, length, &after));
    // Back in MM_TEXT the first result must return exactly, so nothing from the scaled mapping may
    // linger.
    EXPECT_EQ(after.cx, before.cx);
    EXPECT_EQ(after.cy, before.cy);
}

TEST(FontMetricsTest, ADeletedDCMeasuresNothing)
{
    HDC dc = CreateCompatibleDC(nullptr);
    SIZE size = {};
    ASSERT_TRUE(GetTextExtentPoint32(dc, "abc", 3, &size));   // the DC measured last
    DeleteDC(dc);
    // The handle is the one just measured, so a state remembered for the last DC must not answer
    // for it once it is deleted.
    EXPECT_FALSE(GetTextExtentPoint32(dc, "abc", 3, &size));
    EXPECT_FALSE(SelectObject(dc, GetStockObject(SYSTEM_FONT)));
}

TEST(FontMetricsTest, KerningPairsEqualGdi)
{
    // The pairs of the kern table in its order, each glyph named by its character in code page
    // 1252 (Greek letters by their Latin best fit), amounts at the device size.
    for (const ProbeFont& probe : probedFonts) {
        // Rows under a mapping are left out because their amounts are in other units, which
        // KerningAmountsAreInLogicalUnits deals with.
        if (probe.mapping != 0 || probe.width != 0 || Is(probe, {"dejavu-16", "dejavu-16-italic"}) ||
            !FaceInstalled(probe.face))
            continue;
        SCOPED_TRACE(probe.name);
        FontDC f(probe);
        DWORD count = GetKerningPairs(f.dc(), 0, nullptr);
        EXPECT_EQ(long(count), Oracle().Numbers(probe.name, "kern-count")[0]);
        if (!count)
            continue;
        // One entry more than the count, filled with marks; the 77 in the last one must survive
        // the call.
        std::vector<KERNINGPAIR> pairs(count + 1, KERNINGPAIR{0xEEEE, 0xEEEE, 77});
        ASSERT_EQ(GetKerningPairs(f.dc(), count, pairs.data()), count);
        // The recorded line starts with the count and goes on with first character, second
        // character and amount for each pair.
        std::vector<long> ours = {long(count)};
        for (DWORD i = 0; i < count; ++i) {
            ours.push_back(pairs[i].wFirst);
            ours.push_back(pairs[i].wSecond);
            ours.push_back(pairs[i].iKernAmount);
        }
        EXPECT_EQ(ours, Oracle().Numbers(probe.name, "kern"));
        EXPECT_EQ(pairs[count].iKernAmount, 77);
        // Room for fewer pairs than the font has: the call fills the three and returns 3, not the
        // full count.
        EXPECT_EQ(GetKerningPairs(f.dc(), 3, pairs.data()), 3u);
    }
}

TEST(FontMetricsTest, KerningAmountsAreInLogicalUnits)
{
    // GDI as probed gives device pixels under a mapping; the amounts here follow the logical
    // units the call documents: twips at 96 dpi are 15 per pixel.
    FontDC f(probedFonts[14]);
    // The font above is taken by its position in probedFonts, so a row inserted before it would
    // pick another one; this check catches that.
    ASSERT_STREQ(probedFonts[14].name, "arial-twips-240");
    DWORD count = GetKerningPairs(f.dc(), 0, nullptr);
    std::vector<KERNINGPAIR> pairs(count);
    GetKerningPairs(f.dc(), count, pairs.data());
    std::vector<long> expected = Oracle().Numbers("arial-twips-240", "kern");
    ASSERT_EQ(long(count), expected[0]);
    // After the count come groups of three, so the amount of pair 0 is at index 3, that of pair 1
    // at 6.
    for (DWORD i = 0; i < count; ++i)
        EXPECT_EQ(pairs[i].iKernAmount, 15 * expected[3 + 3 * i]);
    // 'A','V' is a pair of Liberation Sans, -152 font units.
    auto av = std::find_if(pairs.begin(), pairs.end(), [](const KERNINGPAIR& k) { return k.wFirst == 'A' && k.wSecond == 'V'; });
    ASSERT_NE(av, pairs.end());
    // At 240 twips the em is 16 pixels: 152 * 16 / 2048 is about 1.19, which rounds to one pixel,
    // or 15 twips.
    EXPECT_EQ(av->iKernAmount, -15);
}

TEST(FontMetricsTest, FontDataAnswersSizesAndBounds)
{
    for (const ProbeFont& probe : probedFonts) {
        if (!FaceInstalled(probe.face))
            continue;
        SCOPED_TRACE(probe.name);
        FontDC f(probe);
        std::vector<long> expected = Oracle().Numbers(probe.name, "fontdata");
        const DWORD name = 0x656D616E;   // 'name' as GDI takes it
        // A table tag of 0 stands for the whole font file, and a null buffer asks for the size.
        EXPECT_EQ(long(GetFontData(f.dc(), 0, 0, nullptr, 0)), expected[0]);
        EXPECT_EQ(long(GetFontData(f.dc(), name, 0, nullptr, 0)), expected[1]);
        // Through LONG a result of GDI_ERROR, 0xFFFFFFFF, becomes -1; widened directly to a 64-bit
        // long it would be 4294967295.
        EXPECT_EQ(long(LONG(GetFontData(f.dc(), 0x78787878, 0, nullptr, 0))), expected[2]);
        EXPECT_EQ(long(GetFontData(f.dc(), name, DWORD(expected[1]) + 1, nullptr, 0)), expected[3]);
    }
    // With a buffer, what lies beyond the table is neither read nor written.
    FontDC f("Liberation Sans", -16);
    const DWORD size = GetFontData(f.dc(), 0x656D616E, 0, nullptr, 0);
    BYTE tail[8];
    std::memset(tail, 0xAB, sizeof tail);
    // Starting four bytes before the end of the table with room for eight, the call returns 4 and
    // leaves tail[4] as it was. An offset past the end is an error instead of an empty read.
    EXPECT_EQ(GetFontData(f.dc(), 0x656D616E, size - 4, tail, sizeof tail), 4u);
    EXPECT_EQ(tail[4], 0xAB);
    EXPECT_EQ(GetFontData(f.dc(), 0x656D616E, size + 1, tail, sizeof tail), GDI_ERROR);
}

TEST(FontMetricsTest, FontDataIsTheTableInTheFile)
{
    const std::string path = FontconfigMatch("Liberation Sans", "%{file}");
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    // The extra parentheses keep this from being read as the declaration of a function.
    std::vector<BYTE> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Numbers in a font file are big-endian, so they are put together byte by byte, whatever the
    // machine's own order.
    auto u16 = [&file](size_t at) { return unsigned(file[at] << 8 | file[at + 1]); };
    auto u32 = [&](size_t at) { return (unsigned long)u16(at) << 16 | u16(at + 2); };
    size_t offset = 0, length = 0;
    // The number of tables is at byte 4 and the directory starts at byte 12 with 16 bytes an
    // entry: the tag, then the checksum, the offset at 8 and the length at 12. Entry 2 is at 12 +
    // 32 = 44, with its offset at 52 and its length at 56.
    for (unsigned i = 0; i < u16(4); ++i) {
        size_t entry = 12 + 16 * size_t(i);
        if (std::memcmp(&file[entry], "name", 4) == 0) {
            offset = u32(entry + 8);
            length = u32(entry + 12);
        }
    }
    // Also fails if the table was not found; with a length of 0 the comparison below would hold
    // for nothing.
    ASSERT_GT(length, 0u);

    FontDC f("Liberation Sans", -16);
    std::vector<BYTE> table(length);
    ASSERT_EQ(GetFontData(f.dc(), 0x656D616E, 0, table.data(), DWORD(length)), DWORD(length));
    EXPECT_TRUE(std::equal(table.begin(), table.end(), file.begin() + long(offset)));
    std::vector<BYTE> whole(file.size());
    ASSERT_EQ(GetFontData(f.dc(), 0, 0, whole.data(), DWORD(whole.size())), DWORD(file.size()));
    EXPECT_EQ(whole, file);
}

TEST(FontMetricsTest, EnumerationFindsTheLiberationFamilies)
{
    OracleFile oracle("font-enum.txt");
    ASSERT_TRUE(oracle.Loaded());
    // Collects one text line for each callback. Record is static so that it can serve as a plain
    // callback, and the collecting object travels through the LPARAM.
    struct Seen {
        std::vector<std::string> lines;
        static int Record(const LOGFONT* lf, const TEXTMETRIC* tm, DWORD type, LPARAM data)
        {
            auto* seen = reinterpret_cast<Seen*>(data);
            // The callback is declared with the short structures, but enumeration passes longer
            // ones that begin with the same fields; the full name, the style and the ntm values
            // come from the longer forms.
            const auto* elf = reinterpret_cast<const ENUMLOGFONT*>(lf);
            const auto* ntm = reinterpret_cast<const NEWTEXTMETRIC*>(tm);
            char line[1024];
            // The format repeats that of the recorded file to the letter, as whole lines are
            // compared.
            std::snprintf(line, sizeof line,
                          "%s|%s|%s| lf %d %d %d %d %d %d %d %d %d %d %d %d %d tm %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d ntm %x %u %u %u type %u",
                          lf->lfFaceName, elf->elfFullName, elf->elfStyle, lf->lfHeight, lf->lfWidth, lf->lfEscapement,
                          lf->lfOrientation, lf->lfWeight, lf->lfItalic, lf->lfUnderline, lf->lfStrikeOut, lf->lfCharSet,
                          lf->lfOutPrecision, lf->lfClipPrecision, lf->lfQuality, lf->lfPitchAndFamily, tm->tmHeight,
                          tm->tmAscent, tm->tmDescent, tm->tmInternalLeading, tm->tmExternalLeading, tm->tmAveCharWidth,
                          tm->tmMaxCharWidth, tm->tmWeight, tm->tmOverhang, tm->tmDigitizedAspectX, tm->tmDigitizedAspectY,
                          tm->tmFirstChar, tm->tmLastChar, tm->tmDefaultChar, tm->tmBreakChar, tm->tmItalic, tm->tmUnderlined,
                          tm->tmStruckOut, tm->tmPitchAndFamily, tm->tmCharSet, unsigned(ntm->ntmFlags), ntm->ntmSizeEM,
                          ntm->ntmCellHeight, ntm->ntmAvgWidth, unsigned(type));
            seen->lines.push_back(line);
            return 1;
        }
    };
    // GDI calls once per character set; our fonts have code page 1252 only.
    auto ansiLines = [&oracle](const std::string& key) {
        std::vector<std::string> lines;
        // The key is matched together with the space after it, and both are cut off the line that
        // is kept.
        for (const std::string& line : oracle.Lines(""))
            if (line.compare(0, key.size() + 1, key + " ") == 0 && line.find(" lf ") != std::string::npos) {
                // Face names contain spaces, so counting starts at " lf ": word 0 is "lf", word 1
                // the height and word 9 the character set, where 0 is ANSI_CHARSET.
                std::vector<std::string> words = OracleFile::Split(line.substr(line.find(" lf ")));
                if (words[9] == "0")
                    lines.push_back(line.substr(key.size() + 1));
            }
        return lines;
    };

    HDC dc = CreateCompatibleDC(nullptr);
    Seen families;
    EXPECT_EQ(EnumFontFamilies(dc, nullptr, &Seen::Record, LPARAM(&families)), 1);
    std::vector<std::string> liberation;
    for (const std::string& line : families.lines)
        if (line.compare(0, 10, "Liberation") == 0)
            liberation.push_back(line);
    std::vector<std::string> expectedFamilies = ansiLines("family");
    // The order of the families depends on the machine, so both lists are sorted; families other
    // than Liberation have been filtered out above.
    std::sort(expectedFamilies.begin(), expectedFamilies.end());
    std::sort(liberation.begin(), liberation.end());
    EXPECT_EQ(liberation, expectedFamilies);

    Seen styles;
    EXPECT_EQ(EnumFontFamilies(dc, "Liberation Sans", &Seen::Record, LPARAM(&styles)), 1);
    std::vector<std::string> expected = ansiLines("style");
    expected.resize(4);   // the Liberation Sans styles come first in the probe's output
    // Not sorted: the styles of one family must come in the recorded order.
    EXPECT_EQ(styles.lines, expected);

    Seen none;
    // Without a match there is no callback, and the result is still 1.
    EXPECT_EQ(EnumFontFamilies(dc, "No Such Family", &Seen::Record, LPARAM(&none)), 1);
    EXPECT_TRUE(none.lines.empty());

    LOGFONT lf = {};
    std::strcpy(lf.lfFaceName, "Liberation Serif");
    Seen ex;
    EXPECT_EQ(EnumFontFamiliesEx(dc, &lf, &Seen::Record, LPARAM(&ex), 0), 1);
    EXPECT_EQ(ex.lines, ansiLines("ex-style"));

    struct Counter {
        static int StopAfterTwo(const LOGFONT*, const TEXTMETRIC*, DWORD, LPARAM data)
        {
            // Returns 1 on the first call and 0 on the second. The 0 ends the enumeration and
            // becomes its result, so exactly two calls are expected.
            return ++*reinterpret_cast<int*>(data) < 2;
        }
    };
    int calls = 0;
    EXPECT_EQ(EnumFontFamilies(dc, nullptr, &Counter::StopAfterTwo, LPARAM(&calls)), 0);
    EXPECT_EQ(calls, 2);
    DeleteDC(dc);
}

TEST(FontMetricsTest, SymbolFontsMapBytesThroughTheirOwnEncoding)
{
    LOGFONT lf = ProbeLogFont({"", "Symbol", -16, 400, 0, SYMBOL_CHARSET, 0, 0});
    FontDC f(lf);
    char face[64];
    GetTextFace(f.dc(), sizeof face, face);
    // The font that answers for "Symbol" depends on the machine; with any other face the checks
    // below would say nothing about this encoding.
    if (std::string(face) != "Standard Symbols PS")
        GTEST_SKIP() << "no symbol font installed";
    TEXTMETRIC tm;
    GetTextMetrics(f.dc(), &tm);
    EXPECT_EQ(tm.tmCharSet, SYMBOL_CHARSET);
    GLYPHMETRICS alpha;
    ASSERT_EQ(GetGlyphOutline(f.dc(), 'a', GGO_METRICS, &alpha, 0, nullptr, &IdentityMatrix()), 1u);
    // A box wider than one pixel shows that the byte 'a' reached a glyph with a shape.
    EXPECT_GT(alpha.gmBlackBoxX, 1u);
}

}  // namespace font_tests
