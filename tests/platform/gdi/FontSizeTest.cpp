// The faces documents name most ("Arial", "Times New Roman", "Courier New") at 10, 12 and 24
// points, measured in twips (MM_TWIPS and the measuring DC's inch of 1440 units) and at pixel sizes, against what GDI reported for them with the
// Liberation faces standing in (tests/data/gdi/font-sizes.c).
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "tests/platform/gdi/FontTestSupport.h"

namespace font_size_tests {

namespace {

struct Face {
    const char* tag;
    const char* name;
    const char* twin;   // the metric-compatible face that stands in for it here
};

const Face faces[] = {{"arial", "Arial", "Liberation Sans"},
                      {"times", "Times New Roman", "Liberation Serif"},
                      {"courier", "Courier New", "Liberation Mono"}};

struct Size {
    const char* tag;
    int mapMode, height;   // MM_ANISOTROPIC: 1440 units to the 96 pixels of an inch
};

const Size sizes[] = {{"twips-200", MM_TWIPS, -200},      {"twips-240", MM_TWIPS, -240},
                      {"twips-480", MM_TWIPS, -480},      {"inch-200", MM_ANISOTROPIC, -200},
                      {"inch-240", MM_ANISOTROPIC, -240}, {"inch-480", MM_ANISOTROPIC, -480},
                      {"px-13", MM_TEXT, -13},            {"px-16", MM_TEXT, -16},
                      {"px-32", MM_TEXT, -32}};

struct Style {
    const char* tag;
    int weight, italic;
};

const Style styles[] = {{"regular", FW_NORMAL, 0}, {"bold", FW_BOLD, 0}, {"italic", FW_NORMAL, 1}};

// The probe's strings, in its order.
const char* const texts[] = {
    "The quick brown fox jumps over the lazy dog.", "AVATAR Wave", "1234567890", "iiiiiiiiii",
    "WWWWWWWWWW", "\x80 \x93quoted\x94 \xe9t\xe9 \xdf\xfc", "x",
};

const OracleFile& Oracle()
{
    static OracleFile file("font-sizes.txt");
    return file;
}

// A memory DC in the size's mapping mode with the face's font selected.
class SizedFontDC {
public:
    SizedFontDC(const Face& face, const Size& size, const Style& style) : m_dc(CreateCompatibleDC(nullptr))
    {
        SetMapMode(m_dc, size.mapMode);
        if (size.mapMode == MM_ANISOTROPIC) {
            SetWindowExtEx(m_dc, 1440, 1440, nullptr);
            SetViewportExtEx(m_dc, 96, 96, nullptr);
        }
        LOGFONT lf = ProbeLogFont({"", face.name, size.height, style.weight, style.italic, ANSI_CHARSET, 0, 0});
        m_font = CreateFontIndirect(&lf);
        m_old = SelectObject(m_dc, m_font);
    }
    ~SizedFontDC()
    {
        SelectObject(m_dc, m_old);
        DeleteObject(m_font);
        DeleteDC(m_dc);
    }
    SizedFontDC(const SizedFontDC&) = delete;
    SizedFontDC& operator=(const SizedFontDC&) = delete;
    HDC dc() const { return m_dc; }

private:
    HDC m_dc;
    HFONT m_font;
    HGDIOBJ m_old;
};

template <typename Check>
void ForEachCase(Check check)
{
    for (const Face& face : faces)
        for (const Size& size : sizes)
            for (const Style& style : styles) {
                const std::string name = std::string(face.tag) + "-" + size.tag + "-" + style.tag;
                SCOPED_TRACE(name);
                SizedFontDC f(face, size, style);
                check(face, name, f.dc());
            }
}

}  // namespace

TEST(FontSizeTest, OracleCoversEveryCase)
{
    ASSERT_TRUE(Oracle().Loaded());
    EXPECT_EQ(Oracle().Cases().size(), std::size(faces) * std::size(sizes) * std::size(styles));
    // The probe's device: 96 dpi, its millimetres rounded as this layer rounds them, so that
    // MM_TWIPS maps alike.
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(Oracle().Numbers("", "caps"),
              std::vector<long>({GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY), GetDeviceCaps(dc, HORZSIZE),
                                 GetDeviceCaps(dc, VERTSIZE), GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES)}));
    DeleteDC(dc);
}

TEST(FontSizeTest, FacesResolveToTheirMetricTwins)
{
    // GDI names the face actually selected; the probe's GDI had the twins installed under the
    // documents' names, so it answered those.
    ForEachCase([](const Face& face, const std::string& name, HDC dc) {
        char selected[LF_FACESIZE] = "";
        GetTextFace(dc, sizeof selected, selected);
        EXPECT_STREQ(selected, face.twin);
        EXPECT_EQ(Oracle().Text(name, "face"), face.name);
    });
}

TEST(FontSizeTest, TextMetricsEqualGdi)
{
    ForEachCase([](const Face&, const std::string& name, HDC dc) {
        TEXTMETRIC tm;
        ASSERT_TRUE(GetTextMetrics(dc, &tm));
        EXPECT_EQ(std::vector<long>({tm.tmHeight, tm.tmAscent, tm.tmDescent, tm.tmInternalLeading,
                                     tm.tmExternalLeading, tm.tmAveCharWidth, tm.tmMaxCharWidth, tm.tmWeight}),
                  Oracle().Numbers(name, "tm"));
    });
}

TEST(FontSizeTest, CharacterWidthsEqualGdi)
{
    ForEachCase([](const Face&, const std::string& name, HDC dc) {
        INT widths[224];
        ASSERT_TRUE(GetCharWidth32(dc, 32, 255, widths));
        EXPECT_EQ(std::vector<long>(widths, widths + 224), Oracle().Numbers(name, "widths"));
    });
}

TEST(FontSizeTest, TextExtentsEqualGdi)
{
    ForEachCase([](const Face&, const std::string& name, HDC dc) {
        auto expected = Oracle().All(name, "extent");
        ASSERT_EQ(expected.size(), std::size(texts));
        for (size_t i = 0; i < std::size(texts); ++i) {
            SCOPED_TRACE(texts[i]);
            SIZE size;
            ASSERT_TRUE(GetTextExtentPoint32(dc, texts[i], int(std::strlen(texts[i])), &size));
            EXPECT_EQ(std::vector<long>({long(i), size.cx, size.cy}), OracleFile::ToNumbers(expected[i]));
        }
    });
}

TEST(FontSizeTest, KerningPairsEqualGdi)
{
    // The probe lists them for the regular faces in the measuring DC's mapping and at 16 pixels:
    // the pairs in the table's order. GDI as probed gives the amounts in device pixels under a
    // mapping; here they are in the logical units the call documents, 15 twips to the pixel.
    int listed = 0;
    ForEachCase([&listed](const Face&, const std::string& name, HDC dc) {
        std::vector<long> expected = Oracle().Numbers(name, "kern");
        if (expected.empty())
            return;
        ++listed;
        const long perPixel = name.find("-inch-") != std::string::npos ? 1440 / 96 : 1;
        for (size_t i = 3; i < expected.size(); i += 3)
            expected[i] *= perPixel;
        ASSERT_EQ(long(GetKerningPairs(dc, 0, nullptr)), Oracle().Numbers(name, "kern-count")[0]);
        std::vector<KERNINGPAIR> pairs(size_t(expected[0]) + 1);
        const DWORD got = GetKerningPairs(dc, DWORD(expected[0]), pairs.data());
        std::vector<long> numbers = {long(got)};
        for (DWORD i = 0; i < got; ++i) {
            numbers.push_back(pairs[i].wFirst);
            numbers.push_back(pairs[i].wSecond);
            numbers.push_back(pairs[i].iKernAmount);
        }
        EXPECT_EQ(numbers, expected);
    });
    EXPECT_EQ(listed, 12);
}

}  // namespace font_size_tests
