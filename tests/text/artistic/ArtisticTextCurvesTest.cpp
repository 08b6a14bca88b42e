// Convert To Curve of artistic text: every drawn contour a closed subpath whose segments retrace
// the glyph exactly, straight runs point by point and quadratic pieces raised to cubics.
#include <gtest/gtest.h>

#include <memory>

#include "core/BezierSegment.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "tests/text/artistic/ArtisticGlyphFixture.h"

namespace artistic_text_curves_tests {

namespace {

using artistic_glyph_fixture::ContourSketch;
using artistic_glyph_fixture::FillText;
using artistic_glyph_fixture::MakeGlyph;
using artistic_glyph_fixture::Square;

// A segment's four points in path order. A line is stored as a cubic too, with its first control
// on its start and its second on its end.
struct Seg {
    WORD kind;
    POINT start, c1, c2, end;
};

void ExpectSegments(const CCurveSubpath& subpath, const std::vector<Seg>& expected, const char* name)
{
    // A wrong count ends this helper at once, because the loop below would otherwise ask the
    // subpath for segments it may not have. The caller carries on with its next case.
    ASSERT_EQ(subpath.GetSegmentCount(), static_cast<int>(expected.size())) << name;
    EXPECT_EQ(subpath.closed, 1) << name;
    for (size_t i = 0; i < expected.size(); ++i) {
        const CBezierSegment& s = *subpath.GetSegment(static_cast<INT_PTR>(i));
        const Seg& e = expected[i];
        EXPECT_EQ(s.kind, e.kind) << name << " " << i;
        // Only the first pair spells out its type; the list's element type is deduced from it.
        for (const auto& [got, want] : {std::pair{s.start, e.start}, {s.control1, e.c1}, {s.control2, e.c2},
                                        {s.end, e.end}})
            EXPECT_TRUE(got.x == want.x && got.y == want.y)
                << name << " " << i << ": (" << got.x << ", " << got.y << ") for (" << want.x << ", " << want.y
                << ")";
    }
}

}  // namespace

TEST(ArtisticTextCurves, ContoursBecomeTheSegmentsTheirPiecesMake)
{
    struct Case {
        const char* name;
        ContourSketch contour;
        std::vector<Seg> expected;
    };
    // A cubic's controls lie two thirds of the way from each end to the quadratic control: from
    // (0, 0) and (60, 0) towards (30, 60) that gives (20, 40) and (40, 40). In the second case the
    // implied point halfway between (0, 90) and (91, 90) is truncated from 45.5 to 45, and the
    // thirds drop their fractions too, so 45 + 46 * 2 / 3 becomes 75.
    const Case cases[] = {
        {"two controls: one cubic and the closing line",
         {{0, 0}, {{CGlyphCurve::kQSpline, {{30, 60}, {60, 0}}}}},
         {{SEG_CURVE_CUSP, {0, 0}, {20, 40}, {40, 40}, {60, 0}}, {SEG_LINE_CUSP, {60, 0}, {60, 0}, {0, 0}, {0, 0}}}},
        {"three controls: a smooth cubic to the implied point, then one to the end",
         {{0, 0}, {{CGlyphCurve::kQSpline, {{0, 90}, {91, 90}, {90, 0}}}}},
         {{SEG_CURVE_SMOOTH, {0, 0}, {0, 60}, {15, 90}, {45, 90}},
          {SEG_CURVE_CUSP, {45, 90}, {75, 90}, {90, 60}, {90, 0}},
          {SEG_LINE_CUSP, {90, 0}, {90, 0}, {0, 0}, {0, 0}}}},
        {"a straight run: one line per point",
         Square(0, 0, 10),
         {{SEG_LINE_CUSP, {0, 0}, {0, 0}, {10, 0}, {10, 0}},
          {SEG_LINE_CUSP, {10, 0}, {10, 0}, {10, 10}, {10, 10}},
          {SEG_LINE_CUSP, {10, 10}, {10, 10}, {0, 10}, {0, 10}},
          {SEG_LINE_CUSP, {0, 10}, {0, 10}, {0, 0}, {0, 0}}}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CGlyphOutline> glyph(MakeGlyph({0, 0}, 100, {c.contour}));
        EXPECT_EQ(CArtisticTextBlock::CountBezierSegments(glyph->m_pContours[0]), static_cast<int>(c.expected.size()))
            << c.name;
        std::unique_ptr<CCurveSubpath> subpath(CArtisticTextBlock::ContourToBezier(glyph->m_pContours[0]));
        ExpectSegments(*subpath, c.expected, c.name);
    }
}

TEST(ArtisticTextCurves, ConvertToCurveTakesTheDrawnContoursOnly)
{
    CArtisticTextBlock text(CRect(0, 0, 0, 0));
    FillText(text, "o \r",
             {MakeGlyph({10, 60}, 50, {Square(10, 10, 40), Square(20, 20, 20)}), MakeGlyph({60, 60}, 20, {}),
              MakeGlyph({80, 60}, 0, {Square(90, 10, 40)})});
    CCurveCore curve(CRect(0, 0, 0, 0));
    // A value other than 0, so that the check below shows the conversion resetting it.
    curve.currentNode = 3;
    text.ConvertToCurve(&curve);
    ASSERT_EQ(curve.GetSubpathCount(), 2) << "the o's two contours; the blank and the return give none";
    EXPECT_EQ(curve.GetSubpath(1)->GetFirstSegment()->start.x, 20);
    EXPECT_EQ(curve.currentNode, 0);
    // The outer square runs from 10 to 10 + 40. Had the return's contour at 90 been counted, the
    // right edge would be 130.
    EXPECT_EQ(curve.m_rcBounds, CRect(10, 10, 50, 50));
}

}  // namespace artistic_text_curves_tests
