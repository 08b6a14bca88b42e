// Wide outlines are painted a whole path at a time: the pixels must be those of drawing each of
// the renderer's pieces with its own Polygon call, for every cap, join, dash, shape and zoom.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/OutlineRecord.h"
#include "core/OutlineRenderer.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/gdi/mfc/Rgn.h"
#include "tests/core/OutlineTestStyles.h"

namespace wide_outline_pixel_tests {

namespace {

using namespace outline_test_styles;

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr COLORREF kInk = RGB(20, 40, 200);

// Each piece drawn on its own, as the renderer drew wide outlines before it gathered them.
class PieceByPieceRenderer : public COutlineRenderer {
public:
    PieceByPieceRenderer(const OutlineRecord& outline, CDC* dc) : COutlineRenderer(outline, dc), m_pDC(dc) {}

protected:
    void FillPieces(const POINT* points, const INT* counts, int count) override
    {
        for (int i = 0; i < count; points += counts[i++])
            m_pDC->Polygon(points, counts[i]);
    }

private:
    CDC* m_pDC;
};

struct Path {
    const char* name;
    std::vector<POINT> points;
    std::vector<UINT> flags;
};

Path Rectangle(LONG left, LONG top, LONG right, LONG bottom)
{
    return {"rectangle", {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}}, {0, 1, 1, 1, 0}};
}

Path Ellipse(double cx, double cy, double rx, double ry, int steps, double turn)
{
    Path path{"ellipse", {}, {}};
    for (int i = 0; i <= steps; ++i) {
        const double a = 6.283185307179586 * i / steps;
        const double x = rx * std::cos(a), y = ry * std::sin(a);
        path.points.push_back({static_cast<LONG>(std::lround(cx + x * std::cos(turn) - y * std::sin(turn))),
                               static_cast<LONG>(std::lround(cy + x * std::sin(turn) + y * std::cos(turn)))});
        path.flags.push_back(0);
    }
    return path;
}

// An open zigzag whose corners turn from gently to folded nearly back (a miter that falls back
// to a bevel, with its seams), then a smooth open wave.
Path OpenCurve()
{
    Path path{"open curve", {{300, 2600}, {1300, 400}, {1700, 2500}, {1800, 500}, {2900, 2300}, {2950, 600}}, {}};
    for (int i = 1; i <= 40; ++i)
        path.points.push_back({2950 + i * 70, static_cast<LONG>(1500 + 900 * std::sin(i / 6.0))});
    path.flags.assign(path.points.size(), 0);
    for (size_t i = 1; i < 6; ++i)
        path.flags[i] = 1;
    return path;
}

std::vector<Path> Paths()
{
    return {Rectangle(600, 500, 4200, 3100),
            Ellipse(2800, 1800, 2100, 1300, 72, 0.0),
            Ellipse(1500, 2200, 700, 1100, 40, 0.6),
            {"turned square", {{2000, 300}, {3500, 1500}, {2300, 3000}, {800, 1800}, {2000, 300}}, {0, 1, 1, 1, 0}},
            OpenCurve()};
}

OutlineRecord Outline(DWORD style, LONG width, LONG dash = 0, LONG miterLimit = 10)
{
    return MakeOutline(style, width, dash, miterLimit, kInk);
}

std::vector<OutlineRecord> Outlines()
{
    std::vector<OutlineRecord> outlines;
    const LONG widths[] = {40, 70, 130, 200};
    const DWORD caps[] = {kCapRound, kCapSquare, kCapFlat};
    const DWORD joins[] = {kJoinRound, kJoinBevel, kJoinMiter, kJoinOther};
    for (size_t i = 0; i < 12; ++i)
        outlines.push_back(Outline(kSolid | caps[i % 3] | joins[i / 3], widths[i % 4], 0, i % 2 ? 10 : 2));
    for (LONG row = 1; row <= 7; ++row)
        outlines.push_back(Outline(kDashed | caps[row % 3] | joins[row % 4], widths[row % 4], row));
    return outlines;
}

// How the DC is set up around the renderer.
enum class DcSetup {
    hairlineOfTheInk,   // as the program draws wide outlines: a brush and a one-pixel pen of one colour
    noPen,
    clipped,            // the same under a clip of two rectangles
    xor_,               // XOR: the pieces' overlaps show, so they must still be drawn one by one
    otherPenColour,     // the pen's border over the fills in another colour: the order shows
};

const char* SetupName(DcSetup setup)
{
    switch (setup) {
    case DcSetup::hairlineOfTheInk: return "hairline pen of the ink";
    case DcSetup::noPen: return "no pen";
    case DcSetup::clipped: return "clipped";
    case DcSetup::xor_: return "XOR";
    default: return "pen of another colour";
    }
}

class Canvas {
public:
    Canvas()
    {
        EXPECT_TRUE(m_dc.CreateCompatibleDC(nullptr));
        EXPECT_TRUE(m_bitmap.CreateBitmap(kWidth, kHeight, 1, 32, nullptr));
        m_dc.SelectObject(&m_bitmap);
        EXPECT_TRUE(m_brush.CreateSolidBrush(kInk));
        EXPECT_TRUE(m_pen.CreatePen(PS_SOLID, 0, kInk));
        EXPECT_TRUE(m_otherPen.CreatePen(PS_SOLID, 0, RGB(250, 120, 0)));
    }

    // A grey background, so that XOR and missed pixels both show; the view at `zoom` percent.
    void Prepare(DcSetup setup, int zoom, POINT origin)
    {
        m_dc.SelectClipRgn(nullptr);
        m_dc.SetMapMode(MM_TEXT);
        m_dc.SetWindowOrg(0, 0);
        m_dc.SetROP2(R2_COPYPEN);
        m_dc.PatBlt(0, 0, kWidth, kHeight, WHITENESS);
        CBrush grey;
        grey.CreateSolidBrush(RGB(200, 200, 200));
        CRect band(0, kHeight / 3, kWidth, 2 * kHeight / 3);
        m_dc.FillRect(&band, &grey);
        if (setup == DcSetup::clipped) {
            CRgn clip, second;
            clip.CreateRectRgn(10, 10, 200, 150);
            second.CreateRectRgn(150, 100, 300, 230);
            clip.CombineRgn(&clip, &second, RGN_OR);
            m_dc.SelectClipRgn(&clip);
        }
        m_dc.SetMapMode(MM_ANISOTROPIC);
        m_dc.SetWindowExt(1440, 1440);
        m_dc.SetViewportExt(96 * zoom / 100, 96 * zoom / 100);
        m_dc.SetWindowOrg(origin.x, origin.y);
        m_dc.SelectObject(&m_brush);
        if (setup == DcSetup::noPen)
            m_dc.SelectStockObject(NULL_PEN);
        else
            m_dc.SelectObject(setup == DcSetup::otherPenColour ? &m_otherPen : &m_pen);
        if (setup == DcSetup::xor_)
            m_dc.SetROP2(R2_XORPEN);
    }

    std::vector<uint32_t> Pixels()
    {
        ::GdiFlush();
        std::vector<uint32_t> bits(size_t(kWidth) * kHeight);
        m_bitmap.GetBitmapBits(DWORD(bits.size() * 4), bits.data());
        return bits;
    }

    CDC& DC() { return m_dc; }

private:
    CBitmap m_bitmap;   // before the DC: the DC goes first and lets the bitmap go
    CBrush m_brush;
    CPen m_pen;
    CPen m_otherPen;
    CDC m_dc;
};

// The first pixel where the two pictures differ, or -1.
long FirstDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return long(i);
    return -1;
}

}  // namespace

TEST(WideOutlinePixelsTest, WholePathsPaintThePixelsOfTheirPiecesDrawnOneByOne)
{
    struct View {
        int zoom;
        POINT origin;
    };
    const View views[] = {{12, {0, 0}}, {25, {-200, -100}}, {50, {0, 0}}, {100, {300, 200}},
                          {133, {1000, 700}}, {400, {3600, 2600}}, {1200, {4000, 2900}}};
    const DcSetup setups[] = {DcSetup::hairlineOfTheInk, DcSetup::noPen, DcSetup::clipped, DcSetup::xor_,
                            DcSetup::otherPenColour};
    const std::vector<Path> paths = Paths();
    const std::vector<OutlineRecord> outlines = Outlines();
    Canvas together, oneByOne;
    int inked = 0, cases = 0;
    for (const DcSetup setup : setups)
        for (const View& view : views)
            for (size_t o = 0; o < outlines.size(); ++o) {
                // Every outline at every zoom with the program's set-up; the others less densely.
                if (setup != DcSetup::hairlineOfTheInk && (o + size_t(view.zoom)) % 3 != 0)
                    continue;
                for (const Path& path : paths) {
                    together.Prepare(setup, view.zoom, view.origin);
                    oneByOne.Prepare(setup, view.zoom, view.origin);
                    const std::vector<uint32_t> before = together.Pixels();
                    const int count = static_cast<int>(path.points.size());
                    COutlineRenderer renderer(outlines[o], &together.DC());
                    renderer.ResetDash();
                    renderer.StrokePath(path.points.data(), path.flags.data(), count);
                    PieceByPieceRenderer reference(outlines[o], &oneByOne.DC());
                    reference.ResetDash();
                    reference.StrokePath(path.points.data(), path.flags.data(), count);
                    const std::vector<uint32_t> pixels = together.Pixels();
                    const long at = FirstDifference(pixels, oneByOne.Pixels());
                    ASSERT_EQ(at, -1) << SetupName(setup) << ", zoom " << view.zoom << "%, " << path.name
                                      << ", outline " << o << " (width " << outlines[o].width << ", style 0x"
                                      << std::hex << outlines[o].style << std::dec << "), first at ("
                                      << at % kWidth << ", " << at / kWidth << ")";
                    inked += FirstDifference(pixels, before) >= 0 ? 1 : 0;
                    ++cases;
                }
            }
    // Most cases draw something in view: the comparison is not of empty pictures.
    EXPECT_GT(inked, cases * 2 / 3) << inked << " of " << cases;
}

}  // namespace wide_outline_pixel_tests
