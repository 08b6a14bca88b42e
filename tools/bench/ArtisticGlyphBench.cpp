// Building the glyph outlines of 1,000 characters of artistic text, beside FreeType's own
// FT_Load_Glyph and FT_Outline_Decompose over the same characters at the same size (the font
// the GDI layer matches for Arial, 240 twips at 96 dpi, built at ten times that), with the ratio
// printed at the end (target: at most 1.5).
//   each: every character built anew as typing builds it, its outline fetched through the GDI
//         layer (whose faces keep the outlines they have read, as GDI keeps a realised font's
//         glyphs) and fitted to its size;
//   text: the whole text regenerated as a format change does, a character met before in the
//         run copied from its glyph.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <QGuiApplication>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "core/CharFormat.h"
#include "platform/gdi/mfc/DC.h"
#include "tests/text/artistic/ArtisticTextView.h"
#include "text/artistic/ArtRunFont.h"
#include "text/artistic/ArtisticTextBlock.h"
#include "text/artistic/GlyphOutline.h"
#include "tools/bench/BenchRatioReporter.h"

namespace {

constexpr int kCharacters = 1000;
constexpr LONG kSize = -240;
// The em of the font the glyphs are taken from: ten times 240 twips at 96 pixels an inch.
constexpr int kEmPixels = 2400 * 96 / 1440;

// 1,000 characters of prose with every printable character of the code page among them.
const std::string& BenchText()
{
    static const std::string text = [] {
        const std::string prose = "The quick brown fox jumps over the lazy dog; Sphinx of black quartz, judge my vow! ";
        std::string made;
        for (int ch = 33; ch < 127 && static_cast<int>(made.size()) < kCharacters / 2; ++ch)
            made += static_cast<char>(ch);
        while (static_cast<int>(made.size()) < kCharacters - 1)
            made += prose[made.size() % prose.size()];
        made += '\r';
        return made;
    }();
    return text;
}

CharFormat BenchFormat()
{
    CharFormat format;
    format.size = kSize;
    std::snprintf(format.faceName, sizeof(format.faceName), "Arial");
    return format;
}

// A prepared client DC of a view mapped as the program's view maps it at 100%.
std::unique_ptr<CDC> PreparedDC(CArtisticTextView& view)
{
    std::unique_ptr<CDC> pDC(view.CreateClientDC());
    view.PrepareDC(pDC.get());
    return pDC;
}

void BM_OursEach(benchmark::State& state)
{
    CArtisticTextView view;
    const std::unique_ptr<CDC> pDC = PreparedDC(view);
    CArtisticTextBlock text(CRect(0, 0, 0, 0));
    text.SetUprightFrameAt(CPoint(0, 0));
    const CharFormat format = BenchFormat();
    const std::string& chars = BenchText();
    long contours = 0;
    {
        const CArtRunFont font(pDC.get(), format, CArtisticTextBlock::kGlyphScale);
        const CSize dpi = CArtisticTextBlock::GetGlyphDpi(&view, pDC.get());
        for (auto _ : state) {
            for (char ch : chars) {
                CGlyphOutline glyph;
                text.BuildGlyphWithMatrix(&view, pDC.get(), static_cast<BYTE>(ch), &glyph, 1000, 2000, dpi,
                                          CArtRunFont::GetTargetPair(), CArtRunFont::GetIdentityMatrix(),
                                          font.GetMetrics());
                text.PlaceGlyph(format.size, &glyph, 0.0, 0.0);
                contours += glyph.m_nContourCount;
            }
        }
    }
    benchmark::DoNotOptimize(contours);
}

void BM_OursText(benchmark::State& state)
{
    CArtisticTextView view;
    const std::unique_ptr<CDC> pDC = PreparedDC(view);
    CArtisticTextBlock text(CRect(0, 0, 0, 0));
    text.SetUprightFrameAt(CPoint(0, 0));
    text.m_strText = BenchText().c_str();
    auto* pRun = static_cast<CharFormat*>(text.m_styleRuns[0]);
    *pRun = BenchFormat();
    pRun->length = text.m_strText.GetLength();
    for (auto _ : state)
        text.BuildAllGlyphsAt(&view, pDC.get(), POINT{1000, 2000}, TRUE);
    benchmark::DoNotOptimize(text.m_glyphs.GetSize());
}

// The font file fontconfig matches for Arial, as the GDI layer matches it.
std::string MatchedFontFile()
{
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Arial"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
        file = reinterpret_cast<const char*>(path);
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

int CountMove(const FT_Vector* /*to*/, void* user)
{
    ++*static_cast<long*>(user);
    return 0;
}

int CountLine(const FT_Vector* /*to*/, void* user)
{
    ++*static_cast<long*>(user);
    return 0;
}

int CountConic(const FT_Vector* /*control*/, const FT_Vector* /*to*/, void* user)
{
    ++*static_cast<long*>(user);
    return 0;
}

int CountCubic(const FT_Vector* /*c1*/, const FT_Vector* /*c2*/, const FT_Vector* /*to*/, void* user)
{
    ++*static_cast<long*>(user);
    return 0;
}

void RunFreeType(benchmark::State& state, const std::string& chars)
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    const std::string file = MatchedFontFile();
    if (FT_Init_FreeType(&library) != 0 || file.empty() || FT_New_Face(library, file.c_str(), 0, &face) != 0) {
        state.SkipWithError("no font");
        return;
    }
    FT_Set_Pixel_Sizes(face, 0, kEmPixels);
    FT_Outline_Funcs funcs = {};
    funcs.move_to = CountMove;
    funcs.line_to = CountLine;
    funcs.conic_to = CountConic;
    funcs.cubic_to = CountCubic;
    long pieces = 0;
    for (auto _ : state)
        for (char ch : chars) {
            const FT_UInt index = FT_Get_Char_Index(face, static_cast<unsigned char>(ch));
            if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP) == 0)
                FT_Outline_Decompose(&face->glyph->outline, &funcs, &pieces);
        }
    benchmark::DoNotOptimize(pieces);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

void BM_FreeTypeEach(benchmark::State& state)
{
    RunFreeType(state, BenchText());
}

void BM_FreeTypeText(benchmark::State& state)
{
    RunFreeType(state, BenchText());
}

const char* const kParts[] = {"each", "text"};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    BenchText();
    benchmark::RegisterBenchmark("Ours/each", BM_OursEach)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FreeType/each", BM_FreeTypeEach)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Ours/text", BM_OursText)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FreeType/text", BM_FreeTypeText)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchRatioReporter reporter({std::begin(kParts), std::end(kParts)}, "FreeType", "FT CPU ms", 6);
    reporter.SetNote("each", "   (target: at most 1.5)");
    reporter.SetNote("text", "   (target: at most 1.5)");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
