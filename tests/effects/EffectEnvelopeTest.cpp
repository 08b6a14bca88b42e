/*
 * Checks how an envelope's outline is built and dragged, how it bends a path under the mapping
 * modes, and which stored records are refused. An outline starts as a CEnvelopeShape, is adjusted
 * there with ConstrainedMove and is then handed to a CEffectEnvelope through SetFromShape, so
 * drags on the shape have to come before that step. A test fills a Path and passes its subpath
 * pointers to ApplyToPath, which changes the segments in place; the results are read back from the
 * curve. Y grows downwards, so a negative y lies above the box.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/EnvelopeRecord.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "effects/EffectEnvelope.h"
#include "effects/EnvelopeShape.h"
#include "tests/curves/CurveTestSupport.h"
#include "tests/effects/EffectTestSupport.h"

namespace effect_envelope_tests {

using namespace curve_test;
using namespace effect_test;

namespace {

// The halves and thirds of the sides come out whole: 600 and 200 along x, 300 and 100 along y. The
// centre is (600, 300).
const CRect kBox(0, 0, 1200, 600);

std::unique_ptr<CEffectEnvelope> EnvelopeOf(const CEnvelopeShape& shape)
{
    auto envelope = std::make_unique<CEffectEnvelope>();
    envelope->SetFromShape(shape);
    return envelope;
}

std::unique_ptr<CEffectEnvelope> EnvelopeOf(const CRect& box, WORD edit, WORD mapping, WORD keepLines)
{
    // The shape's constructor takes the edit mode, the mapping mode and the keep-lines flag in
    // this order; the bare triples in the tests below follow it too.
    const WORD settings[3] = {edit, mapping, keepLines};
    return EnvelopeOf(CEnvelopeShape(box.left, box.top, box.right, box.bottom, settings));
}

// The Single Arc envelope of kBox, Putty, Keep Line, with the top side lifted to 300 twips above it.
std::unique_ptr<CEffectEnvelope> ArchedEnvelope()
{
    const WORD arc[3] = {CEnvelopeShape::kSingleArc, CEffectEnvelope::kPutty, 1};
    CEnvelopeShape shape(kBox.left, kBox.top, kBox.right, kBox.bottom, arc);
    // Handle 2 is the middle of the top side. The drag comes before EnvelopeOf, so the envelope is
    // built from the arched outline.
    shape.ConstrainedMove(2, 600, -300);
    return EnvelopeOf(shape);
}

// The curve holds the segments, while paths holds pointers to its subpaths in the order they were
// added. ApplyToPath works through those pointers, so Segment sees the mapped result without any
// copying back. A subpath added straight to the curve would be missing from paths and stay
// unmapped.
struct Path {
    CCurveCore curve;
    CPtrArray paths;
    void Add(BOOL closed, std::initializer_list<CBezierSegment> segments)
    {
        paths.Add(AddPath(curve, closed, segments));
    }
    const CBezierSegment& Segment(int subpath, int index) const
    {
        return *curve.GetSubpath(subpath)->GetSegment(index);
    }
};

// The text in what is printed with a failure, since the line number alone would not tell which
// caller's segment differed.
void ExpectSegment(const CBezierSegment& s, WORD kind, CPoint a, CPoint c1, CPoint c2, CPoint b, const char* what)
{
    EXPECT_EQ(s.kind, kind) << what;
    EXPECT_EQ(CPoint(s.start), a) << what;
    EXPECT_EQ(CPoint(s.control1), c1) << what;
    EXPECT_EQ(CPoint(s.control2), c2) << what;
    EXPECT_EQ(CPoint(s.end), b) << what;
}

}  // namespace

TEST(EnvelopeShape, DefaultOutlinesFollowTheBoxSides)
{
    const WORD straight[3] = {CEnvelopeShape::kStraightLine, 2, 1};
    CEnvelopeShape lines(0, 0, 1200, 600, straight);
    // A side is two segments that meet at its middle, counted clockwise on screen from the top
    // left corner: 0 and 1 run along the top, 2 and 3 down the right, 4 and 5 back along the
    // bottom, 6 and 7 up the left.
    ASSERT_EQ(lines.GetSegmentCount(), 8);
    EXPECT_EQ(lines.GetCenter(), CPoint(600, 300));
    // A straight segment keeps control1 on its start and control2 on its end.
    ExpectSegment(*lines.GetSegment(0), 1, {0, 0}, {0, 0}, {600, 0}, {600, 0}, "straight 0");
    ExpectSegment(*lines.GetSegment(3), 1, {1200, 300}, {1200, 300}, {1200, 600}, {1200, 600}, "straight 3");
    ExpectSegment(*lines.GetSegment(7), 1, {0, 300}, {0, 300}, {0, 0}, {0, 0}, "straight 7");

    const WORD arc[3] = {CEnvelopeShape::kSingleArc, 2, 1};
    CEnvelopeShape curves(0, 0, 1200, 600, arc);
    // An undragged arc is just as flat, but its controls lie at one and two thirds of the segment:
    // 200 and 400 on a half side of 600, 100 and 200 on one of 300.
    ExpectSegment(*curves.GetSegment(0), 32, {0, 0}, {200, 0}, {400, 0}, {600, 0}, "arc 0");
    ExpectSegment(*curves.GetSegment(1), 4, {600, 0}, {800, 0}, {1000, 0}, {1200, 0}, "arc 1");
    ExpectSegment(*curves.GetSegment(2), 32, {1200, 0}, {1200, 100}, {1200, 200}, {1200, 300}, "arc 2");
    ExpectSegment(*curves.GetSegment(4), 32, {1200, 600}, {1000, 600}, {800, 600}, {600, 600}, "arc 4");
}

TEST(EnvelopeShape, DraggingTheTopMidpointRebuildsTheTopSide)
{
    const WORD arc[3] = {CEnvelopeShape::kSingleArc, 2, 1};
    CEnvelopeShape single(0, 0, 1200, 600, arc);
    single.ConstrainedMove(2, 600, -300);
    // The control next to the corner takes three quarters of the lift, 225 of 300, and the one
    // next to the midpoint takes all of it, so the two halves meet with a level tangent. The x
    // values stay at thirds.
    ExpectSegment(*single.GetSegment(0), 32, {0, 0}, {200, -225}, {400, -300}, {600, -300}, "single arc 0");
    ExpectSegment(*single.GetSegment(1), 4, {600, -300}, {800, -300}, {1000, -225}, {1200, 0}, "single arc 1");

    const WORD two[3] = {CEnvelopeShape::kTwoCurves, 2, 1};
    CEnvelopeShape curves(0, 0, 1200, 600, two);
    curves.ConstrainedMove(2, 650, -300);   // only the distance along the side's normal counts
    // Here the control next to the corner takes none of the lift, so the side leaves the corner
    // level and each half is an S. The drag's x of 650 is dropped and the midpoint stays at 600.
    ExpectSegment(*curves.GetSegment(0), 32, {0, 0}, {200, 0}, {400, -300}, {600, -300}, "two curves 0");
    ExpectSegment(*curves.GetSegment(1), 4, {600, -300}, {800, -300}, {1000, 0}, {1200, 0}, "two curves 1");

    // The right side's midpoint moves along x only; corner nodes do not move.
    CEnvelopeShape right(0, 0, 1200, 600, arc);
    // Handles count clockwise from 1 at the top left corner, so odd numbers are corners and even
    // ones midpoints. Handle 4 is where segment 2 ends, and handle 3 is where it starts.
    right.ConstrainedMove(4, 1500, 100);
    EXPECT_EQ(CPoint(right.GetSegment(2)->end), CPoint(1500, 300));
    EXPECT_EQ(CPoint(right.GetSegment(2)->start), CPoint(1200, 0));
    right.ConstrainedMove(3, 2000, 2000);
    EXPECT_EQ(CPoint(right.GetSegment(2)->start), CPoint(1200, 0));

    const WORD straight[3] = {CEnvelopeShape::kStraightLine, 2, 1};
    CEnvelopeShape lines(0, 0, 1200, 600, straight);
    // A straight-line midpoint is not held to the side's normal: both coordinates follow the drag,
    // from (600, 600) to (500, 900). The joint is stored in both segments, and control1 of segment
    // 5 has to move along with its start.
    lines.ConstrainedMove(6, 500, 900);
    EXPECT_EQ(CPoint(lines.GetSegment(4)->end), CPoint(500, 900));
    EXPECT_EQ(CPoint(lines.GetSegment(5)->control1), CPoint(500, 900));
}

TEST(EffectEnvelope, NewEnvelopeLeavesShapesUnchangedInEveryMapping)
{
    for (WORD mapping : {CEffectEnvelope::kHorizontal, CEffectEnvelope::kVertical, CEffectEnvelope::kPutty}) {
        Path path;
        path.Add(TRUE, {Line({0, 0}, {1200, 0}), Line({1200, 0}, {1200, 600}), Line({1200, 600}, {0, 600}),
                        Line({0, 600}, {0, 0})});
        path.Add(TRUE, {Curve({600, 0}, {931, 0}, {1200, 134}, {1200, 300}), Curve({1200, 300}, {1200, 466}, {931, 600}, {600, 600}),
                        Curve({600, 600}, {269, 600}, {0, 466}, {0, 300}), Curve({0, 300}, {0, 134}, {269, 0}, {600, 0})});
        // The undragged outline lies on the box, so the points must come back exactly; a rounding
        // error of one unit in the mapping would fail here.
        auto envelope = EnvelopeOf(kBox, CEnvelopeShape::kSingleArc, mapping, 1);
        envelope->ApplyToPath(&path.paths, CEffectBase::kCurvePath);
        ExpectSegment(path.Segment(0, 1), 1, {1200, 0}, {1200, 0}, {1200, 600}, {1200, 600}, "rectangle");
        ExpectSegment(path.Segment(1, 0), 4, {600, 0}, {931, 0}, {1200, 134}, {1200, 300}, "ellipse");
        ExpectSegment(path.Segment(1, 2), 4, {600, 600}, {269, 600}, {0, 466}, {0, 300}, "ellipse 2");
    }
}

TEST(EffectEnvelope, KeepLineDecidesWhetherStraightSegmentsBend)
{
    Path kept;
    kept.Add(FALSE, {Line({0, 300}, {1200, 300})});
    auto arched = ArchedEnvelope();
    CEffectEnvelope& envelope = *arched;
    envelope.ApplyToPath(&kept.paths, CEffectBase::kCurvePath);
    EXPECT_EQ(kept.Segment(0, 0).kind, SEG_LINE_CUSP);

    Path bent;
    bent.Add(FALSE, {Line({0, 300}, {1200, 300}, SEG_LINE_CUSP), Line({1200, 300}, {1200, 600}, SEG_LINE_SMOOTH)});
    envelope.m_keepLines = 0;
    // Turning lines into curves is a step apart from the mapping, so a mode that maps nothing
    // shows it alone.
    envelope.m_mapMode = 7;   // no mapping: only the straight parts become curves
    envelope.ApplyToPath(&bent.paths, CEffectBase::kCurvePath);
    // The new controls lie at thirds of the line: x 400 and 800 here, and y 300 + 300 / 3 = 400 on
    // the second line. A cusp stays a cusp and a smooth node stays smooth.
    ExpectSegment(bent.Segment(0, 0), SEG_CURVE_CUSP, {0, 300}, {400, 300}, {800, 300}, {1200, 300}, "line 0");
    EXPECT_EQ(bent.Segment(0, 1).kind, SEG_CURVE_SMOOTH);
    EXPECT_EQ(CPoint(bent.Segment(0, 1).control1), CPoint(1200, 400));
}

TEST(EffectEnvelope, ArcOnTheTopLiftsTheMiddleOfTheObject)
{
    Path path;
    path.Add(FALSE, {Line({600, 0}, {600, 600}), Line({0, 0}, {0, 600})});
    auto arched = ArchedEnvelope();
    CEffectEnvelope& envelope = *arched;
    envelope.ApplyToPath(&path.paths, CEffectBase::kCurvePath);
    EXPECT_EQ(CPoint(path.Segment(0, 0).start), CPoint(600, -300));   // the arc's top
    EXPECT_EQ(CPoint(path.Segment(0, 0).end), CPoint(600, 600));
    EXPECT_EQ(CPoint(path.Segment(0, 1).start), CPoint(0, 0));       // the corners stay

    // "Horizontal": a point above the box keeps its x; only the vertical linear map moves it.
    Path above;
    // The expected -600 agrees with stretching the box's height of 0 to 600 onto the arched
    // outline's -300 to 600: the factor is 900 / 600 = 1.5, and -300 + 1.5 * -200 = -600.
    above.Add(FALSE, {Line({300, -200}, {300, -100})});
    envelope.m_mapMode = CEffectEnvelope::kHorizontal;
    envelope.ApplyToPath(&above.paths, CEffectBase::kCurvePath);
    EXPECT_EQ(above.Segment(0, 0).start.x, 300);
    EXPECT_EQ(above.Segment(0, 0).start.y, -600);   // y 500 above the centre becomes 900
}

TEST(EffectEnvelope, BoxesWithoutWidthOrHeightLeaveThePathAlone)
{
    // No width, no height, and neither: a position across such a box has no ratio, as its size
    // would be a zero divisor.
    for (const CRect& box : {CRect(600, 0, 600, 600), CRect(0, 300, 1200, 300), CRect(7, 7, 7, 7)}) {
        Path path;
        path.Add(FALSE, {Line({100, 100}, {500, 400})});
        auto envelope = EnvelopeOf(box, CEnvelopeShape::kSingleArc, CEffectEnvelope::kPutty, 1);
        // The same path goes through the modes without a reset, so a shift made by one would also
        // show in the checks after it.
        for (WORD mapping : {CEffectEnvelope::kHorizontal, CEffectEnvelope::kVertical, CEffectEnvelope::kPutty}) {
            envelope->m_mapMode = mapping;
            envelope->ApplyToPath(&path.paths, CEffectBase::kCurvePath);
            EXPECT_EQ(CPoint(path.Segment(0, 0).end), CPoint(500, 400));
        }
    }
}

TEST(EffectEnvelope, RotatedEnvelopeMapsLikeTheUprightOne)
{
    auto upright = EnvelopeOf(kBox, CEnvelopeShape::kStraightLine, CEffectEnvelope::kPutty, 1);
    // The top midpoint is stored in both segments and has to be set in both, or the outline would
    // come apart there. This precedes Clone, so the turned copy has the same lift.
    upright->m_segments[0].end = upright->m_segments[1].start = {600, -300};
    auto turned = std::unique_ptr<CEffectEnvelope>(static_cast<CEffectEnvelope*>(upright->Clone()));
    const double c = std::cos(0.5235987756), s = std::sin(0.5235987756);
    turned->Rotate(c, s, 600, 300);
    Path a;
    a.Add(FALSE, {Line({600, 0}, {900, 300})});
    Path b;
    b.Add(FALSE, {Line({600, 0}, {900, 300})});
    b.curve.Rotate(c, s, 600, 300);
    upright->ApplyToPath(&a.paths, CEffectBase::kCurvePath);
    turned->ApplyToPath(&b.paths, CEffectBase::kCurvePath);
    // Path a is mapped and then turned, path b turned and then mapped. The two routes round at
    // different stages, hence the tolerance of 3.
    a.curve.Rotate(c, s, 600, 300);
    EXPECT_NEAR(a.Segment(0, 0).start.x, b.Segment(0, 0).start.x, 3);
    EXPECT_NEAR(a.Segment(0, 0).start.y, b.Segment(0, 0).start.y, 3);
    EXPECT_NEAR(a.Segment(0, 0).end.x, b.Segment(0, 0).end.x, 3);
    EXPECT_NEAR(a.Segment(0, 0).end.y, b.Segment(0, 0).end.y, 3);
}

TEST(EffectEnvelope, StoredEnvelopeReadsBackAndDamagedRecordsAreRefused)
{
    auto envelope = EnvelopeOf(kBox, CEnvelopeShape::kTwoCurves, CEffectEnvelope::kVertical, 0);
    const Bytes stored = StoreBytes([&](CArchive& ar) { ar << static_cast<const CObject*>(envelope.get()); });
    std::unique_ptr<CObject> loaded;
    LoadBytes(stored, [&](CArchive& ar) { loaded.reset(ar.ReadObject(RUNTIME_CLASS(CEffectEnvelope))); });
    auto* pCopy = static_cast<CEffectEnvelope*>(loaded.get());
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->m_segmentCount, 8);
    EXPECT_EQ(pCopy->m_editMode, CEnvelopeShape::kTwoCurves);
    EXPECT_EQ(pCopy->m_mapMode, CEffectEnvelope::kVertical);
    EXPECT_EQ(CPoint(pCopy->m_corners[2]), CPoint(1200, 600));
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { ar << static_cast<const CObject*>(pCopy); }), stored);

    CEffectEnvelope empty;
    empty.m_segmentCount = 0;
    // Calling Serialize directly writes no class information, unlike the << above. Without
    // segments the record ends after these four bytes; no outline, corners or settings follow.
    const Bytes emptyBytes = StoreBytes([&](CArchive& ar) { empty.Serialize(ar); });
    EXPECT_EQ(emptyBytes, MakeBytes("02 00 00 00"));

    auto failure = [](const Bytes& bytes) {
        // The delete matters when a damaged record is accepted after all: the object is freed and
        // the test fails without a leak.
        return FailureOf(bytes, [](CArchive& ar) { delete ar.ReadObject(RUNTIME_CLASS(CEffectEnvelope)); }).cause;
    };
    Bytes badMode = stored;
    badMode[stored.size() - 4] = 9;   // the mapping mode
    EXPECT_EQ(failure(badMode), CArchiveException::generic);
    Bytes badKind = stored;
    // Offsets count back from the end, so the class information in front does not matter. The tail
    // is 8 segments of 34 bytes, 32 bytes of corners and 6 bytes of settings.
    badKind[stored.size() - 6 - 32 - 8 * 34] = 99;   // the first segment's kind
    EXPECT_EQ(failure(badKind), CArchiveException::generic);
    // Ten bytes less removes the settings and part of the last corner, so the read runs out of
    // data instead of meeting a bad value.
    Bytes shortRecord(stored.begin(), stored.end() - 10);
    EXPECT_EQ(failure(shortRecord), CArchiveException::endOfFile);
}

}  // namespace effect_envelope_tests
