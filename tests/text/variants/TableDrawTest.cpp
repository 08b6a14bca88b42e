// Painting a table: the grid at the cells' inner edges and the outer border, the shades by the
// fill flag, nothing without cells, and the cell texts inside their cells.
#include <gtest/gtest.h>

#include "platform/gdi/mfc/DC.h"
#include "tests/fills/DarkPixels.h"
#include "tests/fills/FillTestSupport.h"
#include "tests/text/compose/MeasuringView.h"
#include "tests/text/variants/TableTestSupport.h"

namespace table_draw_tests {

namespace {

using fill_test::IsDark;
using fill_test::Surface;
using table_test_support::MakeTable;
using table_test_support::SetCellText;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kShade = RGB(200, 220, 255);
// Twips to the pixel of the surface.
constexpr int kScale = 15;

// A 3 x 4 table of 1500 x 1000 twip cells at (1500, 1500), drawn on white at 15 twips to the pixel.
class TableDraw : public ::testing::Test {
protected:
    static constexpr int kPixels = 600;
    TableDraw() : surface(kPixels, kPixels, kWhite), table(MakeTable(CRect(1500, 1500, 7500, 4500), 3, 4))
    {
        CDC* dc = surface.dc();
        dc->SetMapMode(MM_ANISOTROPIC);
        dc->SetWindowExt(1440, 1440);
        dc->SetViewportExt(96, 96);
        view.SetMeasureDC(1);
        table->m_settings.m_nGridWidth = 30;
    }
    void Draw()
    {
        Clear();
        table->Draw(surface.dc(), &view);
    }
    // The DC is mapped in twips: the whole surface is 15 times its pixels.
    void Clear() { surface.dc()->FillSolidRect(0, 0, kPixels * kScale, kPixels * kScale, kWhite); }
    COLORREF At(int x, int y) const { return surface.Pixel(x / kScale, y / kScale); }
    // Dark pixels within a pixel of the document point.
    bool DarkNear(int x, int y) const
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (IsDark(surface.Pixel(x / kScale + dx, y / kScale + dy)))
                    return true;
        return false;
    }
    int DarkCount() const
    {
        int count = 0;
        for (int y = 0; y < kPixels; ++y)
            for (int x = 0; x < kPixels; ++x)
                count += IsDark(surface.Pixel(x, y)) ? 1 : 0;
        return count;
    }

    Surface surface;
    CMeasuringView view;
    std::unique_ptr<CTable> table;
};

// A view whose window DC draws into a picture of its own, mapped as the surface is, so that an
// immediate repaint can be read back.
class RepaintView : public CMeasuringView {
public:
    static constexpr int kPixels = 600;
    RepaintView()
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = kPixels;
        info.bmiHeader.biHeight = -kPixels;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        m_section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        m_bits = static_cast<DWORD*>(bits);
        for (int i = 0; i < kPixels * kPixels; ++i)
            m_bits[i] = 0xFFFFFF;
    }
    ~RepaintView() override { DeleteObject(m_section); }
    CDC* CreateClientDC() override
    {
        auto* pDC = new CDC;
        pDC->CreateCompatibleDC(nullptr);
        SelectObject(*pDC, m_section);
        return pDC;
    }
    void PrepareDC(CDC* pDC) override
    {
        pDC->SetMapMode(MM_ANISOTROPIC);
        pDC->SetWindowExt(1440, 1440);
        pDC->SetViewportExt(96, 96);
    }
    COLORREF At(int x, int y) const
    {
        const DWORD p = m_bits[static_cast<size_t>(y / kScale) * kPixels + x / kScale];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }

private:
    HBITMAP m_section = nullptr;
    DWORD* m_bits = nullptr;
};

}  // namespace

TEST_F(TableDraw, TheGridRunsAlongTheInnerEdgesAndRoundTheBounds)
{
    Draw();
    // Inner column lines at 3000, 4500 and 6000; row lines at 2500 and 3500.
    for (int x : {3000, 4500, 6000})
        for (int y : {2000, 3000, 4000})
            EXPECT_TRUE(DarkNear(x, y)) << x << "," << y;
    for (int y : {2500, 3500})
        for (int x : {2250, 3750, 6750})
            EXPECT_TRUE(DarkNear(x, y)) << x << "," << y;
    // The border.
    for (int x : {1500, 7500})
        EXPECT_TRUE(DarkNear(x, 3000)) << x;
    for (int y : {1500, 4500})
        EXPECT_TRUE(DarkNear(4000, y)) << y;
    // Cell middles and the page outside stay white.
    for (int x : {2250, 3750, 5250, 6750})
        for (int y : {2000, 3000, 4000})
            EXPECT_EQ(At(x, y), kWhite) << x << "," << y;
    EXPECT_EQ(At(1000, 1000), kWhite);
    EXPECT_EQ(At(8000, 5000), kWhite);
}

// A new table's hairline grid is narrower than a pixel and still shows, a pixel wide.
TEST_F(TableDraw, AHairlineGridShows)
{
    table->m_settings.m_nGridWidth = CTableSettings::kHairline;
    Draw();
    for (int x : {3000, 4500, 6000})
        EXPECT_TRUE(DarkNear(x, 3000)) << x;
    EXPECT_TRUE(DarkNear(4000, 2500));
    EXPECT_TRUE(DarkNear(1500, 3000));
    EXPECT_EQ(At(2250, 2000), kWhite);
}

TEST_F(TableDraw, ShadesFollowTheFillFlagAndGridLinesTheGridFlag)
{
    for (int i = 0; i < table->GetCellCount(); ++i)
        table->GetCell(i)->m_crBack = kShade;
    Draw();
    EXPECT_EQ(At(2250, 2000), kShade);
    EXPECT_EQ(At(6750, 4000), kShade);
    EXPECT_EQ(At(1000, 1000), kWhite);

    // One shade, no fill: only the border and the grid.
    table->m_settings.m_bFill = 0;
    Draw();
    EXPECT_EQ(At(2250, 2000), kWhite);
    EXPECT_TRUE(DarkNear(3000, 2000));

    // Mixed shades, no fill: still no shade in normal painting.
    table->GetCell(5)->m_crBack = RGB(255, 200, 200);
    Draw();
    EXPECT_EQ(At(3750, 3000), kWhite);
    EXPECT_EQ(At(2250, 2000), kWhite);
    table->m_settings.m_bFill = 1;
    Draw();
    EXPECT_EQ(At(3750, 3000), RGB(255, 200, 200));
    EXPECT_EQ(At(2250, 2000), kShade);

    // No grid shown, or a width of 0: no lines at all.
    table->m_settings.m_bFill = 0;
    table->m_settings.m_bShowGrid = 0;
    Draw();
    EXPECT_EQ(DarkCount(), 0);
    table->m_settings.m_bShowGrid = 1;
    table->m_settings.m_nGridWidth = 0;
    Draw();
    EXPECT_EQ(DarkCount(), 0);
}

TEST_F(TableDraw, ATableWithoutCellsDrawsNothing)
{
    CTable empty(CRect(1500, 1500, 7500, 4500), 0, 4);
    empty.CreateCells(&view);
    Clear();
    empty.Draw(surface.dc(), &view);
    EXPECT_EQ(DarkCount(), 0);
}

TEST_F(TableDraw, CellTextsAreDrawnInsideTheirCells)
{
    table->m_settings.m_bShowGrid = 0;
    SetCellText(*table->GetCell(5), "Words");
    Draw();
    int inside = 0;
    int outside = 0;
    const CRect cell = table->GetCell(5)->m_rcBounds;
    for (int y = 0; y < kPixels; ++y)
        for (int x = 0; x < kPixels; ++x)
            if (IsDark(surface.Pixel(x, y)))
                ++(cell.PtInRect(CPoint(x * kScale, y * kScale)) ? inside : outside);
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
}

// The immediate repaint paints mixed shades and the grid whatever the two flags say, with inner
// lines over the full height and width.
TEST_F(TableDraw, TheImmediateRepaintShowsShadesAndGridWithoutTheFlags)
{
    RepaintView window;
    window.SetMeasureDC(1);
    table->m_settings.m_bFill = 0;
    table->m_settings.m_bShowGrid = 0;
    table->GetCell(5)->m_crBack = kShade;
    table->RedrawInView(&window);
    EXPECT_EQ(window.At(3750, 3000), kShade);
    EXPECT_EQ(window.At(2250, 2000), kWhite);
    EXPECT_TRUE(IsDark(window.At(3000, 2000)));
    EXPECT_TRUE(IsDark(window.At(4000, 2500)));
    EXPECT_TRUE(IsDark(window.At(1500, 3000)));
    // One shade without fill: the bounds are painted white inside the grid.
    table->GetCell(5)->m_crBack = kWhite;
    table->RedrawInView(&window);
    EXPECT_EQ(window.At(3750, 3000), kWhite);
    EXPECT_TRUE(IsDark(window.At(3000, 2000)));
}

}  // namespace table_draw_tests
