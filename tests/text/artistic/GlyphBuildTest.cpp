// Glyphs built from the installed fonts through the GDI layer's outline call: their contours,
// their cells and where they land.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "core/BezierSegment.h"
#include "core/CharFormat.h"
#include "platform/gdi/mfc/DC.h"
#include "tests/text/artistic/ArtisticTextFixture.h"
#include "model/TextBlockDefaults.h"
#include "tests/text/artistic/ArtisticTextView.h"
#include "text/artistic/ArtRunFont.h"
#include "text/artistic/NativeOutlineReader.h"

namespace glyph_build_tests {

using namespace artistic_text_fixture;

namespace {

// A face name longer than the buffer is cut and still terminated, since snprintf gets the buffer's
// size. Sizes are in twips, so 240 is a 12-point character.
CharFormat MakeFormat(const char* face, LONG size)
{
    CharFormat format;
    format.size = size;
    std::snprintf(format.faceName, sizeof(format.faceName), "%s", face);
    return format;
}

// Each test gets its own view, DC and text block. The DC is created and prepared in SetUp before
// any glyph is built, because both the outline call and the resolution are read through it.
class GlyphBuilding : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pDC.reset(m_view.CreateClientDC());
        m_view.PrepareDC(m_pDC.get());
    }

    // Builds one character with its origin at (x, y) and hands the glyph to the caller. The
    // default origin (1000, 2000) is what the tests compare with, so 2000 is the baseline in their
    // checks. BuildGlyph's result is not looked at; the tests judge the glyph itself.
    std::unique_ptr<CGlyphOutline> Build(UINT ch, const CharFormat& format, int x = 1000, int y = 2000)
    {
        auto pGlyph = std::make_unique<CGlyphOutline>();
        m_text.BuildGlyph(&m_view, m_pDC.get(), ch, pGlyph.get(), x, y, format);
        return pGlyph;
    }

    CArtisticTextView m_view;
    // Declared after the view that creates it, so it is destroyed first, while the view still
    // exists.
    std::unique_ptr<CDC> m_pDC;
    CArtisticTextBlock m_text;
};

// Counts over all contours of the glyph. A glyph with no contours gives 0 without touching
// m_pContours, which is null for a space.
int CountCurvesOfKind(const CGlyphOutline& glyph, WORD kind)
{
    int count = 0;
    for (LONG c = 0; c < glyph.m_nContourCount; ++c)
        for (LONG k = 0; k < glyph.m_pContours[c].m_nCurveCount; ++k)
            count += glyph.m_pContours[c].m_pCurves[k].m_nKind == kind ? 1 : 0;
    return count;
}

}  // namespace

TEST_F(GlyphBuilding, LetterHasContoursInsideItsCellAboveTheBaseline)
{
    const CharFormat format = MakeFormat("Arial", 240);
    const auto pGlyph = Build('O', format);
    // The two rings of an O, of splines.
    EXPECT_EQ(pGlyph->m_nContourCount, 2);
    EXPECT_GT(CountCurvesOfKind(*pGlyph, CGlyphCurve::kQSpline), 0);
    // The points describe the character's cell, with y growing downward. Point 0 is the origin on
    // the baseline, 1 the top left corner (repeated as 7 and 9), 2 and 3 lie on the right edge, 4
    // and 5 coincide below the baseline, and 6 marks the top of the ascent. Point 1 lies above
    // point 6 by the gap between lines.
    const POINT* p = pGlyph->m_points;
    EXPECT_EQ(CPoint(p[0]), CPoint(1000, 2000));
    EXPECT_EQ(p[1].x, 1000);
    EXPECT_LT(p[1].y, p[6].y);
    EXPECT_EQ(CPoint(p[1]), CPoint(p[7]));
    EXPECT_EQ(CPoint(p[1]), CPoint(p[9]));
    EXPECT_EQ(CPoint(p[4]), CPoint(p[5]));
    EXPECT_GT(p[4].y, 2000);
    EXPECT_GT(p[2].x, 1000);
    EXPECT_EQ(p[2].x, p[3].x);
    // Ten times the size: the ascent and descent of a 2,400-twip cell, and the outline lies
    // between the baseline and the ascent, within the cell.
    const LONG em = p[5].y - p[6].y;
    EXPECT_GT(em, 1800);
    EXPECT_LE(em, 2400);
    for (LONG c = 0; c < pGlyph->m_nContourCount; ++c) {
        const POINT start = pGlyph->m_pContours[c].m_ptStart;
        EXPECT_GE(start.x, 1000);
        EXPECT_LE(start.x, p[2].x);
        // Round letters dip slightly below the baseline, so a contour may start up to 30 units
        // under it.
        EXPECT_LE(start.y, 2000 + 30);
        EXPECT_GE(start.y, p[6].y);
    }
}

TEST_F(GlyphBuilding, SpaceAndReturnHaveCellsAndASpaceNoContour)
{
    const CharFormat format = MakeFormat("Arial", 240);
    const auto pSpace = Build(' ', format);
    EXPECT_EQ(pSpace->m_nContourCount, 0);
    EXPECT_EQ(pSpace->m_pContours, nullptr);
    // The cell's width, right edge minus left edge. A space must keep one although it draws
    // nothing, or the characters after it would close up.
    EXPECT_GT(pSpace->m_points[3].x - pSpace->m_points[4].x, 0);
    // For the return, the top of the cell may coincide with the top of the ascent: on whole
    // numbers, less than y + 1 also accepts equality, as in a font that reports no gap.
    const auto pReturn = Build('\r', format);
    // The full height of the font: ascent and gap above the baseline, descent below it.
    EXPECT_LT(pReturn->m_points[9].y, pReturn->m_points[6].y + 1);
    EXPECT_GT(pReturn->m_points[4].y, 2000);
}

TEST_F(GlyphBuilding, PostScriptOutlinesArriveAsQuadraticSplines)
{
    const CharFormat format = MakeFormat("Nimbus Sans", 240);
    const auto pGlyph = Build('S', format);
    // Stops here when there is no contour, because the loops below would then pass without
    // checking a curve.
    ASSERT_GT(pGlyph->m_nContourCount, 0);
    EXPECT_GT(CountCurvesOfKind(*pGlyph, CGlyphCurve::kQSpline), 0);
    for (LONG c = 0; c < pGlyph->m_nContourCount; ++c)
        for (LONG k = 0; k < pGlyph->m_pContours[c].m_nCurveCount; ++k) {
            // Lines and quadratic splines are the two kinds expected in a converted glyph; the
            // native reader refuses cubic curves, as the NativeOutline test checks.
            const WORD kind = pGlyph->m_pContours[c].m_pCurves[k].m_nKind;
            EXPECT_TRUE(kind == CGlyphCurve::kLine || kind == CGlyphCurve::kQSpline);
        }
}

// A run builds its font once and uses it for many characters, while the one-character build takes
// just the format. Both ways must agree to the last unit, or a text would shift depending on how
// it was rebuilt.
TEST_F(GlyphBuilding, BuildWithTheRunsFontGivesTheSameGlyphAsTheOneCharacterBuild)
{
    const CharFormat format = MakeFormat("Arial", 300);
    const auto pSingle = Build('g', format, 500, 700);
    CGlyphOutline fromRun;
    {
        // The font lives only inside these braces, so the comparisons below also show that the
        // finished glyph needs nothing from it. It must be made at kGlyphScale to match the size
        // the single build works at.
        const CArtRunFont font(m_pDC.get(), format, CArtisticTextBlock::kGlyphScale);
        ASSERT_TRUE(font.HasMetrics());
        ASSERT_EQ(m_text.BuildGlyphWithMatrix(&m_view, m_pDC.get(), 'g', &fromRun, 500, 700,
                                              CArtisticTextBlock::GetGlyphDpi(&m_view, m_pDC.get()),
                                              CArtRunFont::GetTargetPair(), CArtRunFont::GetIdentityMatrix(),
                                              font.GetMetrics()),
                  1);
    }
    ASSERT_TRUE(fromRun.HasSameShape(*pSingle));
    // A bytewise comparison is exact here because a POINT is two LONGs with no padding between
    // them.
    EXPECT_EQ(0, std::memcmp(fromRun.m_points, pSingle->m_points, sizeof fromRun.m_points));
    EXPECT_EQ(CPoint(fromRun.m_pContours[0].m_ptStart), CPoint(pSingle->m_pContours[0].m_ptStart));
}

TEST_F(GlyphBuilding, ZoomedScreenConvertsByTheZoomedResolution)
{
    // Reports a zoom of 2:1. The DC passed below is the unzoomed view's, so the doubled result can
    // come only from the view's zoom: at 96 dpi, 192 is expected.
    class ZoomedView : public CArtisticTextView {
    public:
        int GetZoomNum() const override { return 2; }
        int GetZoomDen() const override { return 1; }
    } zoomed;
    // The horizontal resolution stands for both axes in the expected sizes, so the device has to
    // report the same value vertically.
    const int dpi = m_pDC->GetDeviceCaps(LOGPIXELSX);
    EXPECT_EQ(CArtisticTextBlock::GetGlyphDpi(&zoomed, m_pDC.get()), CSize(2 * dpi, 2 * dpi));
    EXPECT_EQ(CArtisticTextBlock::GetGlyphDpi(&m_view, m_pDC.get()), CSize(dpi, dpi));
}

TEST(GlyphPoints, FixedValuesBecomeTwipsTruncatedTowardZero)
{
    // A FIXED is value plus fract / 65536, and the fraction always adds upward. So -1.5 is stored
    // as -2 and 32768. It converts to -22.5 twips, and truncation gives -22 where rounding down
    // would give -23.
    struct Case {
        SHORT value;
        WORD fract;
        LONG dpi;
        LONG twips;
    };
    const Case cases[] = {
        {1, 32768, 96, 22},     // 1.5 x 1440 / 96 = 22.5
        {-2, 32768, 96, -22},   // -1.5
        {10, 0, 192, 75},
        {3, 0, 0, 3},           // a DC that reports no resolution keeps the units
    };
    for (const Case& c : cases)
        EXPECT_EQ(CNativeOutlineReader::ConvertFixed(FIXED{c.fract, c.value}, c.dpi, 1440), c.twips)
            << c.value << " " << c.fract;
}

// Font coordinates have y growing upward from the baseline, the page has it growing downward. The
// flip therefore adds the origin's x and subtracts y from the origin's y: (0, 200) becomes (1000,
// 3000 - 200).
TEST(GlyphPoints, FlipMovesFontCoordinatesToTheBaselineOrigin)
{
    std::unique_ptr<CGlyphOutline> pGlyph(MakeFixtureGlyph('a', 0, 0));
    pGlyph->m_points[1] = {0, 200};
    CArtisticTextBlock::FlipGlyphToOrigin(pGlyph.get(), 1000, 3000);
    EXPECT_EQ(CPoint(pGlyph->m_points[0]), CPoint(1000, 3000));
    EXPECT_EQ(CPoint(pGlyph->m_points[1]), CPoint(1000, 2800));
    EXPECT_EQ(CPoint(pGlyph->m_pContours[0].m_ptStart), CPoint(1010, 3000));
    // The curve points have to move along with the cell and the contour starts. This one comes
    // from (190, -180), below the baseline, and so ends with a y larger than 3000.
    EXPECT_EQ(CPoint(pGlyph->m_pContours[0].m_pCurves[1].m_pPoints[0]), CPoint(1190, 3180));
}

namespace {

// Writes bytes in the layout GetGlyphOutline returns for GGO_NATIVE: a polygon header, then its
// curve records. Further calls of Contour append the next contour directly behind the last.
struct NativeBuffer {
    std::vector<BYTE> bytes;

    void Put(const void* data, size_t size)
    {
        const auto* p = static_cast<const BYTE*>(data);
        bytes.insert(bytes.end(), p, p + size);
    }
    // One contour with curves of the given types and point counts.
    void Contour(std::initializer_list<std::pair<WORD, WORD>> curves)
    {
        TTPOLYGONHEADER header = {};
        header.dwType = 24;
        // The start point's x is 1 and the curve points continue with 2, 3 and so on, so each
        // converted coordinate tells which point it came from.
        header.pfxStart.x.value = 1;
        // The header's cb covers the whole contour: 16 bytes of header, then 4 per curve for type
        // and count and 8 per point. Curves of 2 and 3 points give 16 + 20 + 28 = 64.
        size_t cb = sizeof header;
        for (const auto& curve : curves)
            cb += 4 + sizeof(POINTFX) * curve.second;
        header.cb = static_cast<DWORD>(cb);
        Put(&header, sizeof header);
        for (const auto& curve : curves) {
            // Type and count are written as two WORDs instead of a whole TTPOLYCURVE, whose
            // declared array would already bring one point along.
            const WORD head[2] = {curve.first, curve.second};
            Put(head, sizeof head);
            for (WORD i = 0; i < curve.second; ++i) {
                POINTFX point = {};
                point.x.value = static_cast<SHORT>(i + 2);
                Put(&point, sizeof point);
            }
        }
    }
};

}  // namespace

// Reading takes two passes: CountCurves checks the structure and fills the counts, then Convert
// relies on them. Malformed bytes must therefore be refused in the first pass.
TEST(NativeOutline, CountsCurvesPerContourAndRefusesWhatRunsPastItsBytes)
{
    NativeBuffer good;
    good.Contour({{TT_PRIM_LINE, 2}, {TT_PRIM_QSPLINE, 3}});
    good.Contour({{TT_PRIM_QSPLINE, 2}});
    std::vector<int> counts;
    ASSERT_TRUE(CNativeOutlineReader(good.bytes.data(), good.bytes.size()).CountCurves(counts));
    EXPECT_EQ(counts, (std::vector<int>{2, 1}));
    CGlyphOutline glyph;
    CNativeOutlineReader(good.bytes.data(), good.bytes.size()).Convert(glyph, counts, {96, 96}, {1440, 1440});
    ASSERT_EQ(glyph.m_nContourCount, 2);
    // At 96 dpi one unit is 1440 / 96 = 15 twips. The start at 1 becomes 15, and the third spline
    // point at 4 becomes 60.
    EXPECT_EQ(glyph.m_pContours[0].m_ptStart.x, 15);
    EXPECT_EQ(glyph.m_pContours[0].m_pCurves[1].m_nKind, CGlyphCurve::kQSpline);
    EXPECT_EQ(glyph.m_pContours[0].m_pCurves[1].m_pPoints[2].x, 60);

    struct Case {
        const char* name;
        std::vector<BYTE> bytes;
    };
    // The cubic curve has its full three points, so it is refused for its type. A quadratic spline
    // needs at least a control point and an end point, so one point is too few.
    NativeBuffer cubic, lonelySpline, noPoints;
    cubic.Contour({{TT_PRIM_CSPLINE, 3}});
    lonelySpline.Contour({{TT_PRIM_QSPLINE, 1}});
    noPoints.Contour({{TT_PRIM_LINE, 0}});
    std::vector<BYTE> shortContour = good.bytes;
    // Byte 0 is the low byte of the first contour's cb, which goes from 64 to 60.
    shortContour[0] = static_cast<BYTE>(shortContour[0] - 4);   // the contour ends inside its last curve
    std::vector<BYTE> longContour = good.bytes;
    // The second byte of cb counts 256s, so the contour claims 4096 + 64 bytes in a buffer of 100.
    longContour[1] = 0x10;                                      // past the end of the buffer
    const Case cases[] = {
        {"cut inside a header", std::vector<BYTE>(good.bytes.begin(), good.bytes.begin() + 10)},
        {"cut inside a curve", std::vector<BYTE>(good.bytes.begin(), good.bytes.end() - 2)},
        {"contour ending inside a curve", shortContour},
        {"contour past the buffer", longContour},
        {"cubic curve", cubic.bytes},
        {"spline of one point", lonelySpline.bytes},
        {"line without points", noPoints.bytes},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(CNativeOutlineReader(c.bytes.data(), c.bytes.size()).CountCurves(counts)) << c.name;
}

// The empty rectangle stands for the click: its corner becomes the origin of the first glyph, a
// lone return that gives the new text its height before anything is typed.
TEST(ArtisticTextFirstGlyph, InitGlyphsBuildsTheReturnAtTheClickedPointAndTheFrameAroundIt)
{
    CArtisticTextView view;
    CArtisticTextBlock text(CRect(3000, 4000, 3000, 4000));
    text.InitGlyphs(&view);
    ASSERT_EQ(text.m_glyphs.GetSize(), 1);
    const CGlyphOutline& glyph = TextGlyph(text, 0);
    EXPECT_EQ(CPoint(glyph.m_points[0]), CPoint(3000, 4000));
    const CPoint topLeft = glyph.m_points[CGlyphOutline::kTopLeft];
    EXPECT_NEAR(topLeft.x, 3000, 1);
    EXPECT_LT(topLeft.y, 4000);
    // The frame starts as an upright square of 1440 twips, one inch, hung from the glyph's top
    // left corner. Its size does not depend on the character size.
    EXPECT_EQ(text.m_framePoints[1], topLeft);
    EXPECT_EQ(text.m_framePoints[4], topLeft);
    EXPECT_EQ(text.m_framePoints[0], topLeft + CSize(0, 1440));
    EXPECT_EQ(text.m_framePoints[5], topLeft + CSize(1440, 1440));
    // Fitted to the default size: the em height is the character size, not ten times it.
    const LONG em = glyph.m_points[5].y - glyph.m_points[6].y;
    // The size may be negative, as GDI heights are, so its magnitude is compared, with 2 twips
    // left for rounding.
    EXPECT_NEAR(em, std::labs(CTextBlockDefaults::Get().GetDefaultCharFormat().size), 2);
    ASSERT_EQ(text.m_lineMetrics.GetLineCount(), 1);
    EXPECT_EQ(text.m_lineMetrics.m_charCounts[0], 1u);
    // The return counts as a character of the line but adds nothing to its width.
    EXPECT_EQ(text.m_lineMetrics.m_widths[0], 0u);
    EXPECT_EQ(static_cast<LONG>(text.m_lineMetrics.m_heights[0]), glyph.m_points[4].y - glyph.m_points[9].y);
    EXPECT_EQ(static_cast<LONG>(text.m_lineMetrics.m_ascents[0]), 4000 - topLeft.y);
}

}  // namespace glyph_build_tests

namespace glyph_build_tests {

TEST(GlyphPathOffset, OffsetAlongThePathDirection)
{
    CPtrArray segments;
    CBezierSegment segment = {};
    segment.control2 = {1000, 1100};
    // CPtrArray keeps just the address and deletes nothing, so the segment on the stack must
    // outlive the calls.
    segments.Add(&segment);
    struct Case {
        CPoint p1, p0, p2;
        double c;
        double offset;
    };
    // In the last case p1 equals p0, so the direction has to come from control2. That point lies
    // at a right angle to the way from p0 to p2, and c comes back whole.
    const Case cases[] = {
        {{1100, 1000}, {1000, 1000}, {1100, 1000}, 30.0, 100.0},   // along the direction: |v| whatever c is
        {{1000, 1100}, {1000, 1000}, {1100, 1000}, 0.0, 0.0},      // square to it: nothing
        {{1000, 1000}, {1000, 1000}, {1100, 1000}, 40.0, 40.0},    // no direction: the control point's
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CArtisticTextBlock::GetPathOffset(c.p1, c.p0, c.p2, c.c, 0, segments), c.offset, 1e-6)
            << c.p1.x << "," << c.p1.y << " c " << c.c;
    // Index 4 is past the single segment, so there is no control point to fall back on and the
    // offset is 0.
    EXPECT_EQ(CArtisticTextBlock::GetPathOffset(CPoint(5, 5), CPoint(5, 5), CPoint(9, 5), 3.0, 4, segments), 0.0);
}

}  // namespace glyph_build_tests
