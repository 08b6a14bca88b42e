// Text exported as curves through the export's artistic glyph writer: one filled compound path
// per character in its colour, at 0.943 of its size (a script character at its reduced size),
// turned with its text, and nothing for a blank.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "core/CharFormat.h"
#include "model/TextBlockDefaults.h"
#include "platform/gdi/mfc/DC.h"
#include "tests/export/ExportCapture.h"
#include "tests/model/TestObjectView.h"
#include "text/artistic/ArtisticTextBlock.h"

namespace artistic_text_outline_export_tests {

namespace {

struct Extent {
    double left = 1e9, bottom = 1e9, right = -1e9, top = -1e9;
    double Width() const { return right - left; }
    double Height() const { return top - bottom; }
};

// The page points of every path operator's operands.
Extent ExtentOf(const std::string& out)
{
    Extent e;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::vector<std::string> tokens;
        for (std::string w; words >> w;)
            tokens.push_back(w);
        if (tokens.size() < 3 || std::string("mlLcCvVyY").find(tokens.back()) == std::string::npos)
            continue;
        for (size_t i = 0; i + 2 < tokens.size(); i += 2) {
            const double x = std::stod(tokens[i]), y = std::stod(tokens[i + 1]);
            e.left = std::min(e.left, x), e.right = std::max(e.right, x);
            e.bottom = std::min(e.bottom, y), e.top = std::max(e.top, y);
        }
    }
    return e;
}

size_t CountOf(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

class ArtisticOutlineExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        dc.CreateCompatibleDC(nullptr);
        writer.InitGlyphs(&view);
        format = CTextBlockDefaults::Get().GetDefaultCharFormat();
        format.colour = 0;
    }
    // The character at (1440, 7200) in the format, size in twips.
    std::string Write(UINT ch, LONG size, double angle = 0.0, DWORD effects = 0)
    {
        CharFormat run = format;
        run.size = -size;
        run.effects = effects;
        CExportContext::AttachScope attached(capture.Context(), &view);
        writer.WriteGlyphRunAI(&view, &dc, ch, 1440, 7200, &run, 1440, 7200, angle);
        return capture.Take();
    }

    CTestObjectView view;
    CExportCapture capture;
    CDC dc;
    CArtisticTextBlock writer{CRect(0, 0, 0, 0)};
    CharFormat format;
};

}  // namespace

TEST_F(ArtisticOutlineExport, ACharacterIsOneCompoundPathInItsColourAndABlankWritesNothing)
{
    EXPECT_EQ(Write(' ', 480), "");
    const std::string o = Write('o', 480);
    EXPECT_EQ(o.substr(0, o.find('\n')), "0 0 0 1 k") << "black is written as pure black";
    EXPECT_EQ(o.find("*u\n"), o.find('\n') + 1) << o;
    EXPECT_EQ(CountOf(o, "f\n"), 2u) << "the o's outer and inner contours, each filled in the group";
    EXPECT_EQ(o.substr(o.size() - 3), "*U\n");

    format.colour = RGB(255, 0, 0);
    const std::string red = Write('o', 480);
    EXPECT_EQ(red.substr(0, red.find('\n')), "0.0000 1.0000 1.0000 0.0000 k");
}

TEST_F(ArtisticOutlineExport, TheOutlineTakesTheSizeAndAScriptItsReducedSize)
{
    const Extent big = ExtentOf(Write('H', 1440));
    const Extent small = ExtentOf(Write('H', 720));
    const Extent raised = ExtentOf(Write('H', 1440, 0.0, CharFormat::kSuperscript));
    ASSERT_GT(big.Height(), 0.0);
    EXPECT_NEAR(big.Height(), 2 * small.Height(), 0.3);
    EXPECT_NEAR(raised.Height(), small.Height(), 0.3);
    // The capital stands on the baseline (1440, 7200 twips: 72 and 792 - 360 points), about 0.72
    // em high at 0.943 of the size over the font's em height.
    EXPECT_NEAR(big.bottom, 792 - 360, 0.5);
    EXPECT_NEAR(big.left, 72, 12);
    EXPECT_GT(big.Height(), 0.6 * 72);
    EXPECT_LT(big.Height(), 0.8 * 72);
}

TEST_F(ArtisticOutlineExport, ATurnedCharacterIsTurnedAboutTheCentreWithItsControls)
{
    const Extent upright = ExtentOf(Write('l', 1440));
    const Extent turned = ExtentOf(Write('l', 1440, 3.1415926 / 2));
    // A quarter turn about the baseline origin lays the stem along the baseline, its foot at
    // the origin and its top towards the left.
    EXPECT_NEAR(turned.Width(), upright.Height(), 0.5);
    EXPECT_NEAR(turned.Height(), upright.Width(), 0.5);
    EXPECT_NEAR(turned.right, 72, 0.5);
    EXPECT_NEAR(turned.bottom - (792 - 360), upright.left - 72, 0.5);
}

}  // namespace artistic_text_outline_export_tests
