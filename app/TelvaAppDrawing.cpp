// The colour tables, the default and current fill and outline, dash patterns, arrowheads and the
// shape and effect defaults.
#include "app/TelvaApp.h"

#include <cstring>
#include <vector>

#include "core/DrawUtils.h"
#include "model/DrawingDefaults.h"
#include "core/FillRecord.h"
#include "core/OutlineRecord.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/WindowApi.h"
#include "shapes/DrawRect.h"
#include "curves/LineArrow.h"

namespace {

// The six cube levels are multiples of 51, which lets the picker loops compute them as 51 * r.
const BYTE kLevels6[6] = {0, 51, 102, 153, 204, 255};
const BYTE kLevels2[2] = {0, 128};
const BYTE kLevels3[3] = {0, 85, 170};
const BYTE kGreys[3] = {216, 229, 242};

// A COLORREF is 0x00BBGGRR, so 0xFF9966 means red 0x66, green 0x99 and blue 0xFF.
const COLORREF kNamedColors[CTelvaApp::kNamedColorCount] = {
    0x000000, 0x666666, 0x999999, 0xCCCCCC, 0xE5E5E5, 0xFFFFFF, 0x800000, 0xFF0099, 0xFF0000,
    0xFF9966, 0xFFCC00, 0xFFCCCC, 0x800080, 0xCC0099, 0xCC66CC, 0xFF66CC, 0xFF00FF, 0xFFCCFF,
    0x000080, 0x3366CC, 0x3399CC, 0x0099FF, 0x00CCFF, 0x99CCFF, 0x0000FF, 0x9933FF, 0x0066FF,
    0x9999FF, 0x9999CC, 0xCCCCFF, 0xAAAA55, 0x009933, 0x66CC33, 0x00FF00, 0xCCFF66, 0xCCFFCC,
    0x00AAAA, 0x33CCCC, 0x00FFFF, 0xCCFFFF, 0xFFFFCC, 0xFFFF00,
};

struct DashRow {
    // How many of the six lengths are in use; the rest of the row is zero and is never copied.
    LONG count;
    LONG lengths[6];
};

// Rows 3 and 4 are the same pattern.
const DashRow kDashRows[CTelvaApp::kDashPatternCount] = {
    {1, {10}},          {2, {1, 2}},          {2, {1, 3}},          {2, {3, 2}},
    {2, {3, 2}},        {4, {4, 2, 2, 2}},    {4, {8, 2, 2, 2}},    {6, {8, 2, 2, 2, 2, 2}},
};

const ArrowStyle kArrowStyles[CTelvaApp::kArrowStyleCount] = {
    {0.34906584444444444, 1.2217304555555555, 1}, {0.31415926, 1.2217304555555555, 5},
    {0.31415926, 1.5707963, 5},                   {0.31415926, 2.0943950666666664, 5},
    {0.5235987666666666, 2.2689279888888887, 5},  {0.78539815, 2.35619445, 5},
    {0.31415926, 1.2217304555555555, 5},          {0.31415926, 1.2217304555555555, 5},
};

// The colours after the 6x6x6 cube, shared by the palette and the picker order: the 0/128 and
// 0/85/170 levels without black, then the three greys.
template <typename Sink>
void ForEachExtraColour(Sink sink)
{
    // The extras number 7 + 26 + 3 = 36, which with the cube's 216 makes 252. Black is left out
    // because the cube already has it. The last component changes fastest, so the first colour is
    // (0, 0, 128).
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < 2; ++k)
                if (i + j + k > 0)
                    sink(kLevels2[i], kLevels2[j], kLevels2[k]);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                if (i + j + k > 0)
                    sink(kLevels3[i], kLevels3[j], kLevels3[k]);
    for (BYTE grey : kGreys)
        sink(grey, grey, grey);
}

void SetEntry(PALETTEENTRY& entry, BYTE r, BYTE g, BYTE b)
{
    entry.peRed = r;
    entry.peGreen = g;
    entry.peBlue = b;
    entry.peFlags = 0;
}

}  // namespace

FillRecord& CTelvaApp::CurrentFill() { return DrawingDefaults::CurrentFill(); }
OutlineRecord& CTelvaApp::CurrentOutline() { return DrawingDefaults::CurrentOutline(); }
FillRecord& CTelvaApp::DefaultFill() { return DrawingDefaults::DefaultFill(); }
OutlineRecord& CTelvaApp::DefaultOutline() { return DrawingDefaults::DefaultOutline(); }

void CTelvaApp::InitDrawingDefaults()
{
    FillRecord& fill = DefaultFill();
    // The old stop block is freed first, since overwriting the record would lose the only pointer
    // to it.
    fill.FreeStopBlock();
    fill = FillRecord();
    fill.kind = FillRecord::kNone;
    fill.colour = 0xFFFFFF;
    fill.gradientSteps = 100;
    OutlineRecord& outline = DefaultOutline();
    outline = OutlineRecord();
    outline.style = OutlineRecord::kGeometric;   // solid, round ends and joins
    outline.width = 2;
    outline.miterLimit = 10;
    CurrentOutline() = outline;
    // The outline above is plainly assigned, but a fill can hold a stop block that is freed for
    // each record, so it goes through CopyFill.
    CDrawUtils::CopyFill(CurrentFill(), fill);
    m_currentBeginArrow = 0;
    m_currentEndArrow = 0;
    m_textFrameOutlineColor = 0xCCCCCC;
    InitDashPatterns();
    InitShapeDefaults();
}

void CTelvaApp::InitDashPatterns()
{
    // Frees any earlier rows, so the method can be called again without leaking them.
    FreeDashPatterns();
    for (int row = 0; row < kDashPatternCount; ++row) {
        const LONG count = kDashRows[row].count;
        LONG* lengths = new LONG[count];
        // Only the used lengths are copied: the row {4, 2, 2, 2} has count 4 and gets an array of
        // four.
        std::memcpy(lengths, kDashRows[row].lengths, sizeof(LONG) * static_cast<size_t>(count));
        m_dashPatterns[row] = {count, lengths};
    }
    // Handed over last, when every row is filled.
    COutlineRenderer::SetDashTable(m_dashPatterns, kDashPatternCount);
}

void CTelvaApp::FreeDashPatterns()
{
    // InitDashPatterns fills all the rows, so a non-null first row shows that the renderer was
    // given the table. It is withdrawn before the arrays are deleted.
    if (m_dashPatterns[0].lengths != nullptr)
        COutlineRenderer::SetDashTable(nullptr, 0);
    for (COutlineRenderer::DashPattern& row : m_dashPatterns) {
        delete[] row.lengths;
        // Clearing the row makes a repeated call harmless.
        row = {0, nullptr};
    }
}

void CTelvaApp::InitShapeDefaults()
{
    m_rectangleRoundness = {320, 320};
    for (int i = 0; i < kArrowStyleCount; ++i)
        m_arrowStyles[i] = kArrowStyles[i];
    // The rectangle and arrow classes are given the same defaults as the members here, so a change
    // to one has to reach the other.
    CDrawRect::DefaultRoundness() = CPoint(m_rectangleRoundness);
    CLineArrow::SetStyleTable(m_arrowStyles, kArrowStyleCount);
    m_hitTolerance = 40;
    m_contourDefaults = ContourDefaults();
    const LONG blend[5] = {10, 0, 0, 1, 1};
    std::memcpy(m_blendDefaults, blend, sizeof(blend));
}

// The logical palette must be complete before InitColorTables and InitRgbPalette run: the first
// searches it for indexes and the second copies from it.
void CTelvaApp::InitPalettes()
{
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            for (int k = 0; k < 6; ++k)
                SetEntry(m_logicalPalette[36 * i + 6 * j + k], kLevels6[i], kLevels6[j], kLevels6[k]);
    int next = 216;
    ForEachExtraColour([this, &next](BYTE r, BYTE g, BYTE b) { SetEntry(m_logicalPalette[next++], r, g, b); });
    // The extras end at 251, leaving 252 to 255 as black filler.
    for (; next < 256; ++next)
        SetEntry(m_logicalPalette[next], 0, 0, 0);
    InitColorTables();
    InitRgbPalette();
    InitGreyRamp();
}

void CTelvaApp::InitColorTables()
{
    for (int i = 0; i < kNamedColorCount; ++i)
        m_namedColors[i] = {kNamedColors[i], FindPaletteIndex(kNamedColors[i])};
    int next = 0;
    // The picker runs from white down to black, the reverse of the palette's cube: swatch 0 is
    // palette entry 215 and swatch 215 is entry 0. The extras keep the palette's order, so from
    // 216 on both indexes agree.
    for (int r = 5; r >= 0; --r)
        for (int g = 5; g >= 0; --g)
            for (int b = 5; b >= 0; --b) {
                const COLORREF colour = RGB(51 * r, 51 * g, 51 * b);
                m_paletteColors[next++] = {colour, FindPaletteIndex(colour)};
            }
    ForEachExtraColour([this, &next](BYTE r, BYTE g, BYTE b) {
        m_paletteColors[next++] = {RGB(r, g, b), FindPaletteIndexRgb(r, g, b)};
    });
}

COLORREF CTelvaApp::GetStandardPaletteColor(int index)
{
    return index >= 0 && index < kNamedColorCount ? kNamedColors[index] : 0;
}

COLORREF CTelvaApp::GetStandardSwatchColor(int index)
{
    // Built on the first call and kept. It repeats the order of m_paletteColors but needs no
    // application object, so the two loops must stay in step.
    static const std::vector<COLORREF> table = [] {
        std::vector<COLORREF> colours;
        for (int r = 5; r >= 0; --r)
            for (int g = 5; g >= 0; --g)
                for (int b = 5; b >= 0; --b)
                    colours.push_back(RGB(51 * r, 51 * g, 51 * b));
        ForEachExtraColour([&colours](BYTE r, BYTE g, BYTE b) { colours.push_back(RGB(r, g, b)); });
        return colours;
    }();
    return index >= 0 && index < static_cast<int>(table.size()) ? table[static_cast<size_t>(index)] : 0;
}

void CTelvaApp::InitRgbPalette()
{
    // These four colours take the places 252 to 255, where the logical palette has only black. The
    // two tables therefore differ in their last four entries.
    static const BYTE kTail[4][3] = {{128, 128, 255}, {128, 255, 128}, {255, 128, 128}, {255, 255, 128}};
    for (int i = 0; i < 252; ++i) {
        m_rgbPalette[i][0] = m_logicalPalette[i].peRed;
        m_rgbPalette[i][1] = m_logicalPalette[i].peGreen;
        m_rgbPalette[i][2] = m_logicalPalette[i].peBlue;
    }
    std::memcpy(m_rgbPalette[252], kTail, sizeof(kTail));
}

void CTelvaApp::InitGreyRamp()
{
    for (int i = 0; i < 256; ++i)
        m_greyRamp[i] = RGB(i, i, i);
}

int CTelvaApp::FindPaletteIndex(COLORREF c) const
{
    return FindPaletteIndexRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

// Looks for an exact match, not the nearest colour, and the first hit wins, so black gives 0 and
// not one of the fillers at the end. A colour that is not in the palette also gives 0, so callers
// cannot tell it from black.
int CTelvaApp::FindPaletteIndexRgb(BYTE r, BYTE g, BYTE b) const
{
    for (int i = 0; i < 256; ++i) {
        const PALETTEENTRY& entry = m_logicalPalette[i];
        if (entry.peRed == r && entry.peGreen == g && entry.peBlue == b)
            return i;
    }
    return 0;
}

BYTE* CTelvaApp::CopyDefaultPalette(BYTE* buffer) const
{
    // The buffer must hold 768 bytes, 256 entries of red, green and blue. A null buffer is
    // returned untouched.
    if (buffer != nullptr)
        std::memcpy(buffer, m_rgbPalette, sizeof(m_rgbPalette));
    return buffer;
}

BOOL CTelvaApp::IsPaletteDevice()
{
    // The application's stored answer comes first; without it the screen is asked directly, with
    // the same limit of 8 bits.
    if (CTelvaApp* pApp = GetProgramApp())
        return pApp->m_paletteDevice != 0;
    HDC screen = ::GetDC(nullptr);
    int bits = ::GetDeviceCaps(screen, BITSPIXEL);
    ::ReleaseDC(nullptr, screen);
    return bits <= 8;
}

const PALETTEENTRY* CTelvaApp::GetAppLogicalPalette()
{
    // A static black table stands in when there is no application object, so the result is never
    // null and always has 256 entries.
    static const PALETTEENTRY none[256] = {};
    CTelvaApp* pApp = GetProgramApp();
    return pApp != nullptr ? pApp->m_logicalPalette : none;
}
