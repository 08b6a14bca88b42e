// How a LOGFONT's face becomes an installed font: the faces documents name resolve to their
// metric-compatible twins, a missing face falls back as fontconfig says while the font keeps the
// name it was made with, and symbol fonts take their text as symbol bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/FontCatalog.h"
#include "platform/gdi/FontFace.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"
#include "tests/platform/gdi/FontTestSupport.h"

namespace font_match_tests {

namespace {

std::string TextFace(HDC dc)
{
    char face[LF_FACESIZE] = "";
    GetTextFace(dc, sizeof face, face);
    return face;
}

// The face name GDI gives the selected font's own style ("Carlito Bold").
std::string SelectedFullName(HDC dc)
{
    std::vector<BYTE> buffer(GetOutlineTextMetrics(dc, 0, nullptr));
    if (buffer.empty())
        return std::string();
    auto* otm = reinterpret_cast<OUTLINETEXTMETRIC*>(buffer.data());
    GetOutlineTextMetrics(dc, UINT(buffer.size()), otm);
    return reinterpret_cast<const char*>(buffer.data()) + otm->otmpFaceName;
}

// A DC with the symbol-bytes.ttf fixture selected as the font of a LOGFONT: a symbol font that
// fontconfig does not know, its glyph for byte b b pixels wide at an em of 250.
class FixtureFontDC {
public:
    explicit FixtureFontDC(BYTE charSet) : m_dc(CreateCompatibleDC(nullptr))
    {
        m_font = new GdiFont;
        m_font->logFont = ProbeLogFont({"", "Symbol Bytes Test", -250, FW_NORMAL, 0, charSet, 0, 0});
        m_font->face = FontCatalog::Instance().Face(std::string(QUILLOMARK_TEST_DATA) + "/gdi/symbol-bytes.ttf", 0);
        m_old = SelectObject(m_dc, m_font);
    }
    ~FixtureFontDC()
    {
        SelectObject(m_dc, m_old);
        DeleteObject(m_font);
        DeleteDC(m_dc);
    }
    FixtureFontDC(const FixtureFontDC&) = delete;
    FixtureFontDC& operator=(const FixtureFontDC&) = delete;
    HDC dc() const { return m_dc; }
    bool Loaded() const { return m_font->face != nullptr; }

private:
    HDC m_dc;
    GdiFont* m_font;
    HGDIOBJ m_old;
};

const int fixtureNotdefWidth = 125;

const OracleFile& SymbolOracle()
{
    static OracleFile file("symbol-bytes.txt");
    return file;
}

}  // namespace

TEST(FontMatchTest, DocumentFacesResolveToTheirMetricTwins)
{
    struct Case {
        const char* face;
        int weight;
        bool italic;
        const char* family;
        const char* fullName;
    } cases[] = {
        {"Arial", FW_NORMAL, false, "Liberation Sans", "Liberation Sans"},
        {"Arial", FW_BOLD, true, "Liberation Sans", "Liberation Sans Bold Italic"},
        {"arial", FW_NORMAL, false, "Liberation Sans", "Liberation Sans"},
        {"Times New Roman", FW_NORMAL, true, "Liberation Serif", "Liberation Serif Italic"},
        {"Courier New", FW_BOLD, false, "Liberation Mono", "Liberation Mono Bold"},
        {"Calibri", FW_NORMAL, false, "Carlito", "Carlito"},
        {"Calibri", FW_BOLD, false, "Carlito", "Carlito Bold"},
        {"Cambria", FW_NORMAL, true, "Caladea", "Caladea Italic"},
        {"Symbol", FW_NORMAL, false, "Standard Symbols PS", "Standard Symbols PS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.weight) + (c.italic ? " italic" : ""));
        if (!FaceInstalled(c.family)) {
            ADD_FAILURE() << c.family << " is not installed (tools/install-deps.sh installs it)";
            continue;
        }
        FontDC f(c.face, -16, c.weight, c.italic);
        EXPECT_EQ(TextFace(f.dc()), c.family);
        EXPECT_EQ(SelectedFullName(f.dc()), c.fullName);
    }
}

TEST(FontMatchTest, MissingFaceDrawsWithTheFallbackAndKeepsItsName)
{
    // A name as long as a LOGFONT holds, as a document may store it.
    const char* missing = "No Such Face Stored In A Docume";
    ASSERT_EQ(std::strlen(missing), size_t(LF_FACESIZE - 1));
    FontDC asked(missing, -16);
    ASSERT_NE(asked.font(), nullptr);
    LOGFONT kept = {};
    ASSERT_EQ(GetObject(asked.font(), sizeof kept, &kept), int(sizeof kept));
    EXPECT_STREQ(kept.lfFaceName, missing);

    // GetTextFace names the face actually selected, and that face measures and draws the text.
    const std::string fallback = TextFace(asked.dc());
    ASSERT_FALSE(fallback.empty());
    EXPECT_NE(fallback, missing);
    FontDC named(fallback.c_str(), -16);
    TEXTMETRIC a, b;
    ASSERT_TRUE(GetTextMetrics(asked.dc(), &a));
    ASSERT_TRUE(GetTextMetrics(named.dc(), &b));
    EXPECT_EQ(a.tmHeight, b.tmHeight);
    EXPECT_EQ(a.tmAveCharWidth, b.tmAveCharWidth);
    SIZE sa, sb;
    GetTextExtentPoint32(asked.dc(), "Missing faces", 13, &sa);
    GetTextExtentPoint32(named.dc(), "Missing faces", 13, &sb);
    EXPECT_EQ(sa.cx, sb.cx);

    // Selecting the font into another DC, or asking again, gives the same name back.
    FontDC again(missing, -24, FW_BOLD);
    LOGFONT keptAgain = {};
    GetObject(again.font(), sizeof keptAgain, &keptAgain);
    EXPECT_STREQ(keptAgain.lfFaceName, missing);
    EXPECT_EQ(keptAgain.lfHeight, -24);
}

TEST(FontMatchTest, MissingFaceFallsBackToTheKindItsFamilyBitsName)
{
    // GDI's mapper takes the pitch and family bits for a face it lacks; fontconfig is asked for
    // the name first and the generic family after it. A face that is there stays itself.
    struct Case {
        const char* face;
        BYTE pitchAndFamily;
        const char* pattern;
    } cases[] = {
        {"No Such Face Xyz", FF_ROMAN | VARIABLE_PITCH, "No Such Face Xyz,serif"},
        {"No Such Face Xyz", FF_SWISS, "No Such Face Xyz,sans-serif"},
        {"No Such Face Xyz", FF_MODERN | FIXED_PITCH, "No Such Face Xyz,monospace"},
        {"No Such Face Xyz", FIXED_PITCH, "No Such Face Xyz,monospace"},
        {"No Such Face Xyz", FF_DONTCARE, "No Such Face Xyz"},
        {"Arial", FF_ROMAN, "Arial"},
        {"Courier New", FF_SWISS, "Courier New"},
        {"Symbol", FF_SWISS | VARIABLE_PITCH, "Symbol"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.pitchAndFamily));
        LOGFONT lf = ProbeLogFont({"", c.face, -16, FW_NORMAL, 0, ANSI_CHARSET, 0, 0});
        lf.lfPitchAndFamily = c.pitchAndFamily;
        FontDC f(lf);
        EXPECT_EQ(TextFace(f.dc()), FontconfigMatch(c.pattern, "%{family[0]}"));
    }
    // The same face asked for with two kinds gives two fonts.
    LOGFONT roman = ProbeLogFont({"", "No Such Face Xyz", -16, FW_NORMAL, 0, ANSI_CHARSET, 0, 0});
    LOGFONT modern = roman;
    roman.lfPitchAndFamily = FF_ROMAN;
    modern.lfPitchAndFamily = FF_MODERN;
    FontDC a(roman), b(modern);
    EXPECT_NE(TextFace(a.dc()), TextFace(b.dc()));
}

TEST(FontMatchTest, SymbolCmapFontsTakeBytesAtTheirSymbolCodes)
{
    // Whatever character set the LOGFONT names, a font with a symbol map takes byte b at
    // U+F000 + b: bytes 0x80-0x9F stay themselves rather than becoming code page 1252's
    // quotes and dashes; bytes below its first code get .notdef. (GDI itself gives a LOGFONT
    // that names a symbol font with the ANSI character set another face; here the face a
    // document names is the face it gets.)
    for (BYTE charSet : {BYTE(SYMBOL_CHARSET), BYTE(ANSI_CHARSET)}) {
        SCOPED_TRACE(int(charSet));
        FixtureFontDC f(charSet);
        ASSERT_TRUE(f.Loaded());
        TEXTMETRIC tm;
        ASSERT_TRUE(GetTextMetrics(f.dc(), &tm));
        EXPECT_EQ(tm.tmCharSet, SYMBOL_CHARSET);
        for (UINT byte : {0x20u, 0x41u, 0x80u, 0x93u, 0x9Fu, 0xA5u, 0xFFu}) {
            SCOPED_TRACE(byte);
            INT width = 0;
            ASSERT_TRUE(GetCharWidth32(f.dc(), byte, byte, &width));
            EXPECT_EQ(width, int(byte));
            GLYPHMETRICS gm;
            ASSERT_EQ(GetGlyphOutline(f.dc(), byte, GGO_METRICS, &gm, 0, nullptr, &IdentityMatrix()), 1u);
            EXPECT_EQ(gm.gmCellIncX, SHORT(byte));
            EXPECT_EQ(gm.gmBlackBoxX, UINT((byte + 1) / 2));
        }
        INT below = 0;
        GetCharWidth32(f.dc(), 0x1F, 0x1F, &below);
        EXPECT_EQ(below, fixtureNotdefWidth);
        const char text[] = "\x41\x80\x93\xFF";
        SIZE size;
        ASSERT_TRUE(GetTextExtentPoint32(f.dc(), text, 4, &size));
        EXPECT_EQ(size.cx, 0x41 + 0x80 + 0x93 + 0xFF);
    }
}

TEST(FontMatchTest, SymbolFontMeasuresAsGdiMeasuresIt)
{
    // GDI with the fixture installed, asked for it with the symbol or the default character set.
    ASSERT_TRUE(SymbolOracle().Loaded());
    for (const char* which : {"symbol", "default"}) {
        SCOPED_TRACE(which);
        FixtureFontDC f(std::string(which) == "symbol" ? SYMBOL_CHARSET : DEFAULT_CHARSET);
        ASSERT_TRUE(f.Loaded());
        EXPECT_EQ(SymbolOracle().Text(which, "face"), TextFace(f.dc()));
        TEXTMETRIC tm;
        ASSERT_TRUE(GetTextMetrics(f.dc(), &tm));
        EXPECT_EQ(std::vector<long>({tm.tmHeight, tm.tmAscent, tm.tmDescent, tm.tmInternalLeading,
                                     tm.tmExternalLeading, tm.tmAveCharWidth, tm.tmMaxCharWidth, tm.tmWeight,
                                     tm.tmOverhang, tm.tmDigitizedAspectX, tm.tmDigitizedAspectY, tm.tmFirstChar,
                                     tm.tmLastChar, tm.tmDefaultChar, tm.tmBreakChar, tm.tmItalic, tm.tmUnderlined,
                                     tm.tmStruckOut, tm.tmPitchAndFamily, tm.tmCharSet}),
                  SymbolOracle().Numbers(which, "tm"));
        INT widths[256];
        ASSERT_TRUE(GetCharWidth32(f.dc(), 0, 255, widths));
        EXPECT_EQ(std::vector<long>(widths, widths + 256), SymbolOracle().Numbers(which, "widths"));
        SIZE size;
        ASSERT_TRUE(GetTextExtentPoint32(f.dc(), "\x41\x80\x93\xFF", 4, &size));
        EXPECT_EQ(std::vector<long>({size.cx, size.cy}), SymbolOracle().Numbers(which, "extent"));
        for (const auto& line : SymbolOracle().All(which, "ggo-metrics")) {
            std::vector<long> expected = OracleFile::ToNumbers(line);
            SCOPED_TRACE(expected[0]);
            GLYPHMETRICS gm;
            const DWORD result = GetGlyphOutline(f.dc(), UINT(expected[0]), GGO_METRICS, &gm, 0, nullptr, &IdentityMatrix());
            EXPECT_EQ(std::vector<long>({expected[0], long(result), long(gm.gmBlackBoxX), long(gm.gmBlackBoxY),
                                         gm.gmptGlyphOrigin.x, gm.gmptGlyphOrigin.y, gm.gmCellIncX, gm.gmCellIncY}),
                      expected);
        }
    }
}

TEST(FontMatchTest, SymbolTextDrawsTheGlyphsItMeasures)
{
    // Each glyph of the fixture is a bar half its advance wide from its origin: the ink of
    // TextOut shows which glyph each byte drew.
    FixtureFontDC f(SYMBOL_CHARSET);
    ASSERT_TRUE(f.Loaded());
    const int width = 0x80 + 0x94 + 8, height = 260;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(f.dc(), &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(bitmap, nullptr);
    HGDIOBJ old = SelectObject(f.dc(), bitmap);
    PatBlt(f.dc(), 0, 0, width, height, WHITENESS);
    SetBkMode(f.dc(), TRANSPARENT);
    ASSERT_TRUE(TextOut(f.dc(), 0, 0, "\x80\x94", 2));
    // The row through the middle of the bars: ink from 0 to 0x40, and from 0x80 to 0x80 + 0x4A.
    const DWORD* row = static_cast<const DWORD*>(bits) + size_t(100) * width;
    std::string inked;
    for (int x = 0; x < width; ++x)
        inked += (row[x] & 0xFFFFFF) == 0xFFFFFF ? '.' : '#';
    std::string expected = std::string(0x40, '#') + std::string(0x40, '.') + std::string(0x4A, '#');
    expected += std::string(size_t(width) - expected.size(), '.');
    EXPECT_EQ(inked, expected);
    SelectObject(f.dc(), old);
    DeleteObject(bitmap);
}

TEST(FontMatchTest, SymbolFaceNamesKeepBytesWhenTheFaceFallsBack)
{
    // "Wingdings" has no twin here: its bytes are looked up as they are in the fallback's own
    // map, never turned into code page 1252 characters, while the same fallback asked for by
    // its own name takes byte 0x80 as the euro sign.
    FontDC symbolic("Wingdings", -32);
    const std::string fallback = TextFace(symbolic.dc());
    if (fallback == "Wingdings")
        GTEST_SKIP() << "a real Wingdings is installed";
    FontDC plain(fallback.c_str(), -32);
    auto width = [](HDC dc, UINT ch) {
        INT w = 0;
        GetCharWidth32(dc, ch, ch, &w);
        return w;
    };
    EXPECT_EQ(width(symbolic.dc(), 'A'), width(plain.dc(), 'A'));
    GLYPHMETRICS asEuro, asByte;
    ASSERT_EQ(GetGlyphOutline(plain.dc(), 0x80, GGO_METRICS, &asEuro, 0, nullptr, &IdentityMatrix()), 1u);
    ASSERT_EQ(GetGlyphOutline(symbolic.dc(), 0x80, GGO_METRICS, &asByte, 0, nullptr, &IdentityMatrix()), 1u);
    // U+0080 is a control character the fallback has no glyph for: .notdef's box, not the euro's.
    GLYPHMETRICS notdef;
    ASSERT_EQ(GetGlyphOutline(plain.dc(), 0, GGO_METRICS | GGO_GLYPH_INDEX, &notdef, 0, nullptr, &IdentityMatrix()), 1u);
    EXPECT_EQ(asByte.gmCellIncX, notdef.gmCellIncX);
    EXPECT_EQ(asByte.gmBlackBoxX, notdef.gmBlackBoxX);
    EXPECT_NE(asEuro.gmBlackBoxX, notdef.gmBlackBoxX);
}

TEST(FontMatchTest, FontsApartInOneFieldMeasureApart)
{
    // Pairs of fonts of one font file that differ in one LOGFONT field or in the DC's mapping:
    // each measures as its own, however often either was selected before.
    struct Variant {
        const char* face;
        LONG height, width, weight;
        BYTE italic, underline, strikeOut, charSet;
        bool twips;
    };
    struct Case {
        const char* what;
        Variant a, b;
    } cases[] = {
        {"underline", {"Liberation Sans", -16, 0, 400, 0, 0, 0, 0, false}, {"Liberation Sans", -16, 0, 400, 0, 1, 0, 0, false}},
        {"strike-out", {"Liberation Sans", -16, 0, 400, 0, 0, 0, 0, false}, {"Liberation Sans", -16, 0, 400, 0, 0, 1, 0, false}},
        {"made bold", {"DejaVu Math TeX Gyre", -16, 0, 400, 0, 0, 0, 0, false},
         {"DejaVu Math TeX Gyre", -16, 0, 700, 0, 0, 0, 0, false}},
        {"made italic", {"DejaVu Math TeX Gyre", -16, 0, 400, 0, 0, 0, 0, false},
         {"DejaVu Math TeX Gyre", -16, 0, 400, 1, 0, 0, 0, false}},
        {"symbol character set", {"Liberation Sans", -16, 0, 400, 0, 0, 0, 0, false},
         {"Liberation Sans", -16, 0, 400, 0, 0, 0, SYMBOL_CHARSET, false}},
        {"symbol face name", {"No Such Face Xyz", -16, 0, 400, 0, 0, 0, 0, false}, {"Wingdings", -16, 0, 400, 0, 0, 0, 0, false}},
        {"narrowed", {"Liberation Sans", -16, 0, 400, 0, 0, 0, 0, false}, {"Liberation Sans", -16, 4, 400, 0, 0, 0, 0, false}},
        {"mapping", {"Liberation Sans", -240, 0, 400, 0, 0, 0, 0, false}, {"Liberation Sans", -240, 0, 400, 0, 0, 0, 0, true}},
    };
    struct Measured {
        std::vector<long> numbers;
        HFONT font;
    };
    auto measure = [](const Variant& v) {
        HDC dc = CreateCompatibleDC(nullptr);
        if (v.twips)
            SetMapMode(dc, MM_TWIPS);
        LOGFONT lf = ProbeLogFont({"", v.face, int(v.height), int(v.weight), v.italic, v.charSet, 0, int(v.width)});
        lf.lfUnderline = v.underline;
        lf.lfStrikeOut = v.strikeOut;
        HFONT font = CreateFontIndirect(&lf);
        HGDIOBJ old = SelectObject(dc, font);
        TEXTMETRIC tm = {};
        GetTextMetrics(dc, &tm);
        SIZE size = {};
        GetTextExtentPoint32(dc, "Text \x80\x93", 7, &size);
        GLYPHMETRICS gm = {};
        GetGlyphOutline(dc, 0x80, GGO_METRICS, &gm, 0, nullptr, &IdentityMatrix());
        Measured m = {{tm.tmHeight, tm.tmAveCharWidth, tm.tmWeight, tm.tmItalic, tm.tmUnderlined, tm.tmStruckOut,
                       tm.tmCharSet, size.cx, size.cy, long(gm.gmBlackBoxX), gm.gmCellIncX},
                      font};
        SelectObject(dc, old);
        DeleteDC(dc);
        return m;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Measured a = measure(c.a), b = measure(c.b), again = measure(c.a);
        EXPECT_EQ(a.font->face, b.font->face);   // one file: only the field tells them apart
        EXPECT_NE(a.numbers, b.numbers);
        EXPECT_EQ(again.numbers, a.numbers);
        for (HFONT font : {a.font, b.font, again.font})
            DeleteObject(font);
    }
}

TEST(FontMatchTest, MeasuringInManySizesKeepsEachSizesWidths)
{
    // More sizes than a face keeps tables of advances for, measured in turn and again in
    // reverse: each size measures as it did the first time.
    auto extents = [](int height) {
        FontDC f("Liberation Serif", -height);
        INT widths[96];
        GetCharWidth32(f.dc(), 32, 127, widths);
        SIZE size = {};
        GetTextExtentPoint32(f.dc(), "Sizes \x93measured\x94", 16, &size);
        std::vector<long> numbers(widths, widths + 96);
        numbers.push_back(size.cx);
        return numbers;
    };
    std::vector<std::vector<long>> first;
    for (int height = 1; height <= 80; ++height)
        first.push_back(extents(height));
    for (int height = 80; height >= 1; --height) {
        SCOPED_TRACE(height);
        ASSERT_EQ(extents(height), first[size_t(height - 1)]);
    }
    EXPECT_LT(first[9].back(), first[79].back());
}

}  // namespace font_match_tests
