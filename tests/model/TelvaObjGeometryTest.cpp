/*
 * Checks the static geometry helpers of CTelvaObj with small inputs whose results can be worked
 * out by hand: angles, rotation, curve points and splits, step counts, outlines, bounds and
 * Illustrator path text. No document or view is needed, since data goes in as points or segments
 * and comes back as values. Many expected numbers pin down exact rounding or shortened constants,
 * so replacing a formula by a more precise one can break them. The last test covers ownership
 * instead, with a cloned text context that must outlive its source.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "core/DrawUtils.h"
#include "core/BezierSegment.h"
#include "model/TelvaObj.h"
#include "model/TextLayoutContext.h"
#include "platform/mfc/MemFile.h"

namespace telva_obj_geometry_tests {

namespace {

// The points are given in drawing order: start, first control, second control, end. Straight
// segments in these tests often repeat an end point as a control point.
CBezierSegment Segment(WORD kind, POINT p0, POINT p1, POINT p2, POINT p3)
{
    CBezierSegment s;
    s.kind = kind;
    s.start = p0;
    s.control1 = p1;
    s.control2 = p2;
    s.end = p3;
    return s;
}

// Runs one of the two path writers on a memory file and returns its text. With 14400 and zeros as
// arguments, a point (x, y) comes out as (x / 20, (14400 - y) / 20), so (40, 20) is written as
// 2.0000 719.0000.
std::string WrittenPath(const CPtrArray& segments, bool smoothOnly)
{
    CMemFile file;
    CDrawUtils utils;
    if (smoothOnly)
        WriteBezierPathAI(&file, 14400, 0, 0, 0, segments, utils);
    else
        CTelvaObj::WriteAIPath(&file, 14400, 0, 0, 0, segments, utils);
    // The memory file is not terminated by a zero, so the length has to be passed along with the
    // pointer.
    return std::string(reinterpret_cast<const char*>(file.GetData()), static_cast<size_t>(file.GetLength()));
}

}  // namespace

TEST(ObjectGeometry, LineAnglesUseTheShortenedConstants)
{
    // EXPECT_DOUBLE_EQ allows a difference of just a few units in the last place, so
    // full-precision multiples of pi would fail here. Two equal points have no direction and still
    // give a fixed angle, 4.7123889.
    EXPECT_DOUBLE_EQ(CTelvaObj::GetLineAngle(0, 0, 0, 0), 4.7123889);
    EXPECT_DOUBLE_EQ(CTelvaObj::GetLineAngle(0, 10, 0, 0), 1.5707963);
    EXPECT_DOUBLE_EQ(CTelvaObj::GetLineAngle(-10, 0, 0, 0), 3.1415926);
    EXPECT_DOUBLE_EQ(CTelvaObj::GetLineAngleFlip(0, 10, 0, 0, TRUE), 4.7123889);
}

TEST(ObjectGeometry, RotatedOffsetsRoundTrip)
{
    const double c = std::cos(0.5), s = std::sin(0.5);
    const DoublePoint offset = CTelvaObj::ToRotatedOffset(1300, -700, c, s, 100, 200);
    const CPoint back = CTelvaObj::FromRotatedOffset(offset.x, offset.y, c, s, 100, 200);
    // The way back ends in whole units, so each coordinate may be off by one.
    EXPECT_NEAR(back.x, 1300, 1);
    EXPECT_NEAR(back.y, -700, 1);
    // The result is -99 and not -100 because 1.5707963 is slightly less than a quarter turn: its
    // sine times 100 falls just short of 100, and the fraction is cut off.
    EXPECT_EQ(CTelvaObj::RotatePoint(100, 0, 1.5707963, 0, 0), CPoint(0, -99));   // counter-clockwise on screen
}

TEST(ObjectGeometry, SegmentPointsRoundHalvesTowardZero)
{
    // The midpoints are 2.5 and -2.5. Both lose their half toward zero, giving 2 and -2, so a
    // shape and its mirror image stay symmetrical.
    const CBezierSegment line = Segment(1, {0, 0}, {0, 0}, {5, 0}, {5, 0});
    EXPECT_EQ(CTelvaObj::GetSegmentPoint(line, 0.5), CPoint(2, 0));
    const CBezierSegment back = Segment(1, {0, 0}, {0, 0}, {-5, 0}, {-5, 0});
    EXPECT_EQ(CTelvaObj::GetSegmentPoint(back, 0.5), CPoint(-2, 0));
    const CBezierSegment curve = Segment(4, {0, 0}, {0, 100}, {100, 100}, {100, 0});
    // At 0.5 the four points weigh 1, 3, 3 and 1 eighths: x is (300 + 100) / 8 = 50 and y is (300
    // + 300) / 8 = 75.
    EXPECT_EQ(CTelvaObj::GetSegmentPoint(curve, 0.5), CPoint(50, 75));

    CBezierSegment first, second;
    // TRUE gives the part before the parameter, FALSE the part after it. Both must meet at (50,
    // 75), or splitting would open a gap; the outer control points are halfway along the old
    // control arms, at (0, 50) and (100, 50).
    CTelvaObj::SplitSegment(first, curve, 0.5, TRUE);
    CTelvaObj::SplitSegment(second, curve, 0.5, FALSE);
    EXPECT_EQ(CPoint(first.control1), CPoint(0, 50));
    EXPECT_EQ(CPoint(first.end), CPoint(50, 75));
    EXPECT_EQ(CPoint(second.start), CPoint(50, 75));
    EXPECT_EQ(CPoint(second.control2), CPoint(100, 50));

    double t = -1;
    // This is the inverse of GetSegmentPoint: it finds the parameter for a point on the segment.
    // The straight case below gives 30 / 120 = 0.25.
    CTelvaObj::FindSegmentParam(50, 75, curve, t);
    EXPECT_DOUBLE_EQ(t, 0.5);
    CTelvaObj::FindSegmentParam(0, 30, Segment(2, {0, 0}, {0, 0}, {0, 120}, {0, 120}), t);
    EXPECT_DOUBLE_EQ(t, 0.25);
}

TEST(ObjectGeometry, StepCountsAndNodeTypes)
{
    // The count goes up when the length reaches 144: 143 gives 1 and 144 gives 2. A segment of no
    // length still has one step, so the count can be used as a divisor.
    EXPECT_EQ(CTelvaObj::GetSegmentStepCount(Segment(4, {0, 0}, {143, 0}, {143, 0}, {143, 0})), 1);
    EXPECT_EQ(CTelvaObj::GetSegmentStepCount(Segment(1, {0, 0}, {144, 0}, {144, 0}, {144, 0})), 2);
    EXPECT_EQ(CTelvaObj::GetSegmentStepCount(Segment(1, {0, 0}, {0, 0}, {0, 0}, {0, 0})), 1);
    // The two arrays are read in parallel: kinds 1 and 4 share type 2, kinds 2 and 16 share type
    // 4, and kind 32 gives type 16.
    const WORD kinds[] = {1, 2, 4, 16, 32};
    const int types[] = {2, 4, 2, 4, 16};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(CTelvaObj::GetNodeType(Segment(kinds[i], {0, 0}, {0, 0}, {0, 0}, {0, 0})), types[i]);
    // The start and end coincide in both cases, so the first control point decides: an offset of 9
    // is below the limit of 10, while an offset of exactly 10 is not.
    EXPECT_TRUE(CTelvaObj::IsSegmentSmall(Segment(4, {0, 0}, {9, 9}, {0, 0}, {0, 0}), 10));
    EXPECT_FALSE(CTelvaObj::IsSegmentSmall(Segment(4, {0, 0}, {10, 0}, {0, 0}, {0, 0}), 10));
}

TEST(ObjectGeometry, WordsAreCountedWhenANonLetterFollows)
{
    EXPECT_EQ(CTelvaObj::CountWords("two words\r"), 2);
    // The "b" ends the string with nothing after it, so it is not counted. Text that ends in a
    // paragraph mark, as in the line above, has its last word counted.
    EXPECT_EQ(CTelvaObj::CountWords("a b"), 1);
    EXPECT_EQ(CTelvaObj::CountWords("  lead\r"), 1);
    EXPECT_EQ(CTelvaObj::CountWords(""), 0);
}

TEST(ObjectGeometry, ClosedOutlineRestartsAtItsLongestEdge)
{
    // The four edges are equally long, so this also fixes the tie: the first edge wins. The
    // outline then starts and ends at that edge's midpoint, (50, 0), which takes one point more
    // than the input had, six instead of five.
    const POINT square[5] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
    const BYTE flags[5] = {0, 2, 2, 2, 2};
    POINT out[6];
    BYTE outFlags[6];
    CTelvaObj::StartAtLongestEdge(out, outFlags, 6, square, flags, 5);
    const POINT expected[6] = {{50, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}, {50, 0}};
    // The old closing point (0, 0) is now inside the run and gets flag 1, while both copies of the
    // new midpoint get 0.
    const BYTE expectedFlags[6] = {0, 2, 2, 2, 1, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(CPoint(out[i]), CPoint(expected[i])) << i;
        EXPECT_EQ(outFlags[i], expectedFlags[i]) << i;
    }
}

TEST(ObjectGeometry, IllustratorPathsChooseOperatorsByKindAndControlPoints)
{
    CBezierSegment segments[] = {
        Segment(1, {0, 0}, {0, 0}, {20, 0}, {20, 0}),
        Segment(4, {20, 0}, {20, 0}, {40, 20}, {40, 40}),    // first control on the start: V
        Segment(16, {40, 40}, {60, 40}, {80, 80}, {80, 80}),  // second control on the end: y
        Segment(32, {80, 80}, {90, 80}, {100, 60}, {100, 40}),
        Segment(2, {100, 40}, {0, 0}, {0, 0}, {120, 40}),
        Segment(9, {120, 40}, {0, 0}, {0, 0}, {0, 0}),       // unknown kinds write nothing
    };
    CPtrArray array;
    // The loop variable must be a reference: the array stores addresses, and a copy would be gone
    // after its turn.
    for (CBezierSegment& s : segments)
        array.Add(&s);
    EXPECT_EQ(WrittenPath(array, false), "0.0000 720.0000 m\n"
                                         "1.0000 720.0000 L\n"
                                         "2.0000 719.0000 2.0000 718.0000 V\n"
                                         "3.0000 718.0000 4.0000 716.0000 y\n"
                                         "4.5000 716.0000 5.0000 717.0000 5.0000 718.0000 c\n"
                                         "6.0000 718.0000 l\n");
    // This writer uses the lower-case operators l and v where the other one wrote L and V for the
    // same segments.
    const std::string smooth = WrittenPath(array, true);
    EXPECT_NE(smooth.find("1.0000 720.0000 l\n"), std::string::npos);
    EXPECT_NE(smooth.find("2.0000 719.0000 2.0000 718.0000 v\n"), std::string::npos);
}

TEST(ObjectGeometry, BoundsAndFrameSizes)
{
    const POINT points[3] = {{50, -5}, {-20, 40}, {10, 10}};
    EXPECT_EQ(CTelvaObj::GetPointsBounds(points, 3), CRect(-20, -5, 50, 40));
    // The width is the distance between the first two corners, the root of 300 squared plus 400
    // squared, or 500. A turned frame thus reports the lengths of its sides and not those of its
    // bounding box.
    const POINT frame[4] = {{0, 0}, {300, 400}, {0, 0}, {0, 70}};
    EXPECT_EQ(CTelvaObj::GetFrameSize(frame), CSize(500, 70));
    EXPECT_TRUE(CTelvaObj::IsWhite(RGB(255, 255, 255)));
    EXPECT_FALSE(CTelvaObj::IsWhite(RGB(255, 255, 254)));
}

TEST(ObjectGeometry, TextContextClonesOwnTheirKerningPairs)
{
    CTextLayoutContext* context = new CTextLayoutContext;
    context->kerningPairCount = 2;
    // The context takes over this array; the test never frees it itself.
    context->kerningPairs = new KerningPairEntry[2]{{'A', 'V', -40}, {'T', 'o', -20}};
    CTextLayoutContext* copy = CTelvaObj::CloneTextContext(context);
    ASSERT_NE(copy->kerningPairs, context->kerningPairs);
    EXPECT_EQ(copy->kerningPairs[1].amount, -20);
    // The source goes first on purpose: if the copy shared its array, the read on the next line
    // would touch freed memory and the second delete would free it twice.
    CTelvaObj::DeleteTextContext(context);
    EXPECT_EQ(copy->kerningPairs[0].second, 'V');
    CTelvaObj::DeleteTextContext(copy);
}

}  // namespace telva_obj_geometry_tests
