#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "model/PassiveEffects.h"
#include "model/PolygonRecord.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/Pen.h"
#include "core/SegmentGeometry.h"
#include "shapes/DrawRectCurve.h"
#include "tests/fills/FillTestSupport.h"
#include "tests/model/ModelTestSupport.h"

namespace draw_rect_curve_tests {

namespace {

using fill_test::Surface;
using fill_test::kBackground;

constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);

// A shape in pixels of a memory DC (MM_TEXT, no view): solid red fill, blue solid outline.
std::unique_ptr<CDrawRectCurve> MakeShape(const CRect& r, double roundness, LONG width = 1,
                                          LONG fill = FillRecord::kSolid)
{
    auto shape = std::make_unique<CDrawRectCurve>(r);
    shape->m_fill.kind = fill;
    shape->m_fill.colour = kRed;
    shape->m_outline = {OutlineRecord::kGeometric, width, kBlue, 0, 10};
    shape->m_roundness = roundness;
    shape->RecalcBounds();
    return shape;
}

// The bytes of the object head and the pen-and-brush record of a shape with a hidden outline
// and no fill, for a document version.
Bytes HeadBytes(const CRect& r, WORD version, LONG locked = 0, WORD wrap = 0)
{
    Bytes head = StoreBytes([&](CArchive& ar) { ar << r << wrap << locked; });
    if (version >= 200)
        head.insert(head.end(), {0, 0});
    const Bytes outline = version >= 200 ? MakeBytes("05 00 01 00") : MakeBytes("05 00");
    return Concat({head, outline, MakeBytes("01 00")});
}

Bytes RecordTail(const CPoint (&corners)[4], LONG roundness, WORD effects)
{
    return StoreBytes([&](CArchive& ar) {
        for (const CPoint& p : corners)
            ar << LONG(p.x) << LONG(p.y);
        ar << roundness << effects;
    });
}

Bytes Store(CDrawRectCurve& shape, WORD version)
{
    CTelvaDoc doc;
    doc.m_nFormatVersion = version;
    return StoreForDocument(doc, [&](CArchive& ar) { shape.Serialize(ar); });
}

void Load(CDrawRectCurve& shape, const Bytes& bytes, WORD version)
{
    CTelvaDoc doc;
    doc.m_nFormatVersion = version;
    LoadForDocument(doc, bytes, [&](CArchive& ar) { shape.Serialize(ar); });
    shape.m_pDocument = nullptr;
}

int LoadCause(const Bytes& bytes, WORD version)
{
    CTelvaDoc doc;
    doc.m_nFormatVersion = version;
    CDrawRectCurve shape;
    return LoadErrorCause(doc, bytes, [&](CArchive& ar) { shape.Serialize(ar); });
}

// Truncation step by step (the segment, then the turn by the design's 1.5707963) may lose up to
// two twips.
void ExpectNear(const POINT& p, int x, int y, int tolerance = 2)
{
    EXPECT_NEAR(p.x, x, tolerance) << "(" << p.x << ", " << p.y << ")";
    EXPECT_NEAR(p.y, y, tolerance) << "(" << p.x << ", " << p.y << ")";
}

}  // namespace

// ---- Record ----------------------------------------------------------------------------------

TEST(DrawRectCurveRecord, RoundTripsByteExactInEveryVersion)
{
    const CRect r(0, 0, 2000, 1000);
    const CPoint corners[4] = {{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}};
    for (WORD version : {WORD(150), WORD(151), WORD(200)}) {
        for (LONG thousandths : {0, 333, 1000}) {
            const Bytes expected = Concat({HeadBytes(r, version, 1, 3), RecordTail(corners, thousandths, 0)});
            CDrawRectCurve shape;
            Load(shape, expected, version);
            EXPECT_EQ(shape.m_corners[2], CPoint(2000, 1000));
            EXPECT_DOUBLE_EQ(shape.m_roundness, thousandths / 1000.0);
            EXPECT_EQ(shape.m_bLocked, 1);
            EXPECT_EQ(shape.m_nWrapMode, 3);
            EXPECT_EQ(Store(shape, version), expected) << "version " << version << " roundness " << thousandths;
        }
    }
}

TEST(DrawRectCurveRecord, NewRectangleStoresItsCornersAndRoundnessZero)
{
    auto shape = MakeShape(CRect(0, 0, 2000, 1000), 0.0, 1, FillRecord::kNone);
    shape->m_outline.style = OutlineRecord::kGeometric | OutlineRecord::kDashNone;
    const CPoint corners[4] = {{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(shape->m_corners[i], corners[i]);
    const Bytes stored = Store(*shape, 200);
    EXPECT_EQ(Bytes(stored.end() - 38, stored.end()), RecordTail(corners, 0, 0));
}

TEST(DrawRectCurveRecord, RoundnessIsStoredInTruncatedThousandths)
{
    auto shape = MakeShape(CRect(0, 0, 2000, 1000), 0.3333);
    const Bytes stored = Store(*shape, 200);
    CDrawRectCurve loaded;
    Load(loaded, stored, 200);
    EXPECT_DOUBLE_EQ(loaded.m_roundness, 0.333);
}

TEST(DrawRectCurveRecord, AnyNonZeroEffectsWordIsFollowedByTheContainer)
{
    const CRect r(0, 0, 2000, 1000);
    const CPoint corners[4] = {{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}};
    CPassiveEffects container;
    const Bytes object = StoreBytes([&](CArchive& ar) { ar << static_cast<const CObject*>(&container); });
    CDrawRectCurve shape;
    Load(shape, Concat({HeadBytes(r, 200), RecordTail(corners, 500, 2), object}), 200);
    ASSERT_NE(shape.m_pEffects, nullptr);
    EXPECT_TRUE(shape.HasPassiveEffects(0));
    // Written back with the word 1.
    EXPECT_EQ(Store(shape, 200), Concat({HeadBytes(r, 200), RecordTail(corners, 500, 1), object}));
}

TEST(DrawRectCurveRecord, DamagedRecordsRaiseTheArchiveError)
{
    const CRect r(0, 0, 2000, 1000);
    const CPoint corners[4] = {{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}};
    const Bytes whole = Concat({HeadBytes(r, 200), RecordTail(corners, 500, 0)});
    // Cut off inside the corners.
    EXPECT_EQ(LoadCause(Bytes(whole.begin(), whole.end() - 10), 200), CArchiveException::endOfFile);
    // A roundness outside 0 to 1000 is no record the program writes.
    EXPECT_EQ(LoadCause(Concat({HeadBytes(r, 200), RecordTail(corners, 5000, 0)}), 200), CArchiveException::generic);
    EXPECT_EQ(LoadCause(Concat({HeadBytes(r, 200), RecordTail(corners, -1, 0)}), 200), CArchiveException::generic);
    // The effects word promises a container that is not there.
    EXPECT_NE(LoadCause(Concat({HeadBytes(r, 200), RecordTail(corners, 500, 1)}), 200), -1);
    // A corner beyond the stored range: the rounded outline's arithmetic would leave 32 bits.
    const CPoint far[4] = {{0, 0}, {0x7FFFFFFF, 0}, {0x7FFFFFFF, 1000}, {0, 1000}};
    EXPECT_EQ(LoadCause(Concat({HeadBytes(r, 200), RecordTail(far, 500, 0)}), 200), CArchiveException::generic);
}

// ---- Outline geometry --------------------------------------------------------------------------

TEST(DrawRectCurveGeometry, RoundedOutlineFollowsTheCornersAndTheRadius)
{
    // Half the shorter side (1000) times 0.5: a radius of 250.
    auto shape = MakeShape(CRect(0, 0, 2000, 1000), 0.5);
    const std::vector<CBezierSegment> segments = shape->GetSegments();
    ASSERT_EQ(segments.size(), 8u);
    const WORD kinds[8] = {2, 16, 2, 16, 2, 16, 2, 16};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(segments[i].kind, kinds[i]) << i;
        // The outline is closed: each segment starts where the one before ends.
        EXPECT_EQ(CPoint(segments[i].start), CPoint(segments[(i + 7) % 8].end)) << i;
    }
    // The base side of an upright rectangle is the left side, running down from corner 0, so
    // segment 0 runs along the top and segment 7 is the arc at corner 0.
    ExpectNear(segments[0].start, 250, 0);
    ExpectNear(segments[0].end, 1750, 0);
    ExpectNear(segments[7].start, 0, 250);
    ExpectNear(segments[7].end, 250, 0);
    ExpectNear(segments[3].start, 2000, 750);
    ExpectNear(segments[4].start, 1750, 1000);
    ExpectNear(segments[4].end, 250, 1000);
    // The roundness handles sit where the arc at corner 0 meets its sides.
    EXPECT_EQ(shape->GetRadiusHandle(1), CPoint(segments[0].start));
    EXPECT_EQ(shape->GetRadiusHandle(2), CPoint(segments[7].start));
}

TEST(DrawRectCurveGeometry, PolygonPointListsAndFlattening)
{
    auto sharp = MakeShape(CRect(0, 0, 2000, 1000), 0.0);
    const std::vector<CPoint> six = sharp->GetPolygonPoints();
    ASSERT_EQ(six.size(), 6u);
    EXPECT_EQ(six.front(), CPoint(1000, 0));
    EXPECT_EQ(six.back(), CPoint(1000, 0));
    EXPECT_EQ(six[2], CPoint(2000, 1000));
    std::vector<CPoint> points;
    std::vector<int> flags;
    EXPECT_EQ(sharp->FlattenPath(points, flags, 10), 6);
    EXPECT_EQ(flags, (std::vector<int>{0, 1, 1, 1, 1, 0}));
    EXPECT_EQ(sharp->FlattenPathPoints(points, 10), 5);
    EXPECT_EQ(points.front(), CPoint(0, 0));

    auto rounded = MakeShape(CRect(0, 0, 2000, 1000), 0.5);
    const std::vector<CPoint> polygon = rounded->GetPolygonPoints();
    EXPECT_EQ(polygon.size(), 165u);
    EXPECT_EQ(rounded->GetPolygonPointCount(), 165);
    EXPECT_EQ(polygon.front(), polygon.back());
    // Flattening follows the step: a finer step gives more points on each arc.
    const int coarse = rounded->FlattenPathPoints(points, 100);
    const int fine = rounded->FlattenPathPoints(points, 10);
    EXPECT_GT(fine, coarse);
    EXPECT_EQ(points.front(), points.back());
}

TEST(DrawRectCurveGeometry, BoundsOfOutlineAndOfThickOutline)
{
    auto thin = MakeShape(CRect(100, 100, 2100, 1100), 0.5);
    ExpectNear(thin->m_rcBounds.TopLeft(), 100, 100);
    ExpectNear(thin->m_rcBounds.BottomRight(), 2100, 1100);
    // From 40 twips the stroke's body widens the bounds.
    auto thick = MakeShape(CRect(100, 100, 2100, 1100), 0.0, 100);
    EXPECT_LE(thick->m_rcBounds.left, 100 - 40);
    EXPECT_GE(thick->m_rcBounds.right, 2100 + 40);
    auto justThin = MakeShape(CRect(100, 100, 2100, 1100), 0.0, 39);
    EXPECT_EQ(justThin->m_rcBounds, CRect(100, 100, 2100, 1100));
}

TEST(DrawRectCurveGeometry, RoundnessHandleDragIsClampedToTheShape)
{
    auto shape = MakeShape(CRect(0, 0, 2000, 1000), 0.2);
    // Far beyond the middle of the shorter side: exactly 1.
    shape->DragHandle(1, 1900, 900, nullptr);
    EXPECT_DOUBLE_EQ(shape->m_roundness, 1.0);
    // Behind corner 0: 0.
    shape->DragHandle(1, -300, -300, nullptr);
    EXPECT_DOUBLE_EQ(shape->m_roundness, 0.0);
    // 250 along the top side from corner 0, a quarter of the shorter side: half the largest radius.
    shape->DragHandle(1, 250, 10, nullptr);
    EXPECT_NEAR(shape->m_roundness, 0.5, 1e-6);

    // A degenerate shape has no radius: the roundness stays, nothing divides by zero.
    auto flat = MakeShape(CRect(0, 0, 2000, 1000), 0.4);
    for (CPoint& p : flat->m_corners)
        p = CPoint(500, 500);
    flat->DragHandle(1, 900, 900, nullptr);
    EXPECT_DOUBLE_EQ(flat->m_roundness, 0.4);
    flat->RecalcBounds();
    EXPECT_EQ(flat->m_rcBounds, CRect(500, 500, 500, 500));
}

TEST(DrawRectCurveGeometry, RotatedShapeKeepsItsRadius)
{
    auto shape = MakeShape(CRect(0, 0, 2000, 1000), 0.5);
    const double angle = 30 * 3.1415926 / 180;
    shape->Rotate(std::cos(angle), std::sin(angle), 1000, 500);
    const std::vector<CBezierSegment> segments = shape->GetSegments();
    // Each straight side is the full side less two radii of 250.
    auto length = [](const CBezierSegment& s) {
        return std::hypot(double(s.end.x) - s.start.x, double(s.end.y) - s.start.y);
    };
    EXPECT_NEAR(length(segments[0]), 1500, 3);
    EXPECT_NEAR(length(segments[2]), 500, 3);
    // The handle stays on the side from corner 0 to corner 1, 250 from the corner.
    const CPoint h = shape->GetRadiusHandle(1);
    EXPECT_NEAR(std::hypot(double(h.x) - shape->m_corners[0].x, double(h.y) - shape->m_corners[0].y), 250, 2);
}

TEST(DrawRectCurveGeometry, SkewedShapeUsesThePerpendicularHeight)
{
    // A parallelogram whose base (left side) leans: the height between the long sides is 1000.
    CDrawRectCurve shape(CRect(0, 0, 2000, 1000));
    shape.m_corners[0] = CPoint(0, 0);
    shape.m_corners[1] = CPoint(2000, 0);
    shape.m_corners[2] = CPoint(2500, 1000);
    shape.m_corners[3] = CPoint(500, 1000);
    shape.m_roundness = 1.0;
    // The base is P0-P3 (1118 long); the height across it is 2000 cos(d) = 1789, not 2000:
    // the radius is half the base, and with roundness 1 the sides along the base vanish while
    // the others keep a height of 1789 - 1118 = 671, leaning with the shape: 671 / cos(d) = 750.
    const std::vector<CBezierSegment> segments = shape.GetSegments();
    ASSERT_EQ(segments.size(), 8u);
    auto length = [](const CBezierSegment& s) {
        return std::hypot(double(s.end.x) - s.start.x, double(s.end.y) - s.start.y);
    };
    EXPECT_NEAR(length(segments[2]), 0, 2);
    EXPECT_NEAR(length(segments[6]), 0, 2);
    EXPECT_NEAR(length(segments[0]), 750, 3);
    // The arcs follow the lean: every point stays inside the parallelogram's bounds.
    for (const CBezierSegment& s : segments)
        for (const POINT& p : {s.start, s.control1, s.control2, s.end}) {
            EXPECT_GE(p.x, -1);
            EXPECT_LE(p.x, 2501);
            EXPECT_GE(p.y, -1);
            EXPECT_LE(p.y, 1001);
        }
}

// ---- Hit tests ---------------------------------------------------------------------------------

TEST(DrawRectCurveHit, FilledShapesAreHitInsideUnfilledOnlyNearTheOutline)
{
    struct Case {
        LONG fill;
        CPoint point;
        BOOL hit;
    };
    const Case cases[] = {
        {FillRecord::kSolid, {1000, 500}, TRUE},
        {FillRecord::kNone, {1000, 500}, FALSE},
        {FillRecord::kNone, {1000, 2}, TRUE},
        {FillRecord::kNone, {1998, 500}, TRUE},
        // The corner cut away by a radius of 500.
        {FillRecord::kSolid, {30, 30}, FALSE},
        {FillRecord::kSolid, {3000, 500}, FALSE},
    };
    for (const Case& c : cases) {
        auto shape = MakeShape(CRect(0, 0, 2000, 1000), 1.0, 1, c.fill);
        EXPECT_EQ(shape->Intersects(CRect(c.point.x, c.point.y, c.point.x + 1, c.point.y + 1), nullptr, 0), c.hit)
            << "fill " << c.fill << " at " << c.point.x << ", " << c.point.y;
    }
}

TEST(DrawRectCurveHit, InsideTestExcludesRightAndBottomEdges)
{
    auto shape = MakeShape(CRect(0, 0, 2000, 1000), 0.0);
    shape->m_rcBounds = CRect(0, 0, 2000, 1000);
    EXPECT_EQ(shape->HitTest(0, 0, nullptr, FALSE, nullptr), 1);
    EXPECT_EQ(shape->HitTest(2000, 500, nullptr, FALSE, nullptr), 0);
    EXPECT_EQ(shape->HitTest(500, 1000, nullptr, FALSE, nullptr), 0);
}

TEST(DrawRectCurveHit, OutlineWiderThanTheToleranceWidensTheBand)
{
    auto thin = MakeShape(CRect(0, 0, 2000, 1000), 0.5, 1, FillRecord::kNone);
    auto wide = MakeShape(CRect(0, 0, 2000, 1000), 0.5, 30, FillRecord::kNone);
    // 20 below the top side: outside the 4-unit band, inside the 30-unit one.
    EXPECT_FALSE(thin->HitTestOutline(1000, 20, nullptr, nullptr));
    int segment = -1;
    EXPECT_TRUE(wide->HitTestOutline(1000, 20, &segment, nullptr));
    EXPECT_EQ(segment, 0);
    // On the arc at corner 2.
    const CPoint arc = GetSegmentPoint(wide->GetSegments()[3], 0.5);
    EXPECT_TRUE(thin->HitTestOutline(arc.x, arc.y, &segment, nullptr));
    EXPECT_EQ(segment, 3);
}

TEST(DrawRectCurveHit, SelectedShapeAnswersWithItsRoundnessHandles)
{
    auto shape = MakeShape(CRect(0, 0, 2000, 1000), 0.5);
    CPoint handle;
    const CPoint first = shape->GetRadiusHandle(1);
    EXPECT_EQ(shape->HitTest(first.x + 1, first.y + 1, nullptr, TRUE, &handle), 1);
    EXPECT_EQ(handle, first);
    const CPoint second = shape->GetRadiusHandle(2);
    EXPECT_EQ(shape->HitTest(second.x, second.y, nullptr, TRUE, &handle), 2);
    EXPECT_EQ(shape->HitTest(1000, 500, nullptr, TRUE, &handle), 0);
}

// ---- Transforms --------------------------------------------------------------------------------

TEST(DrawRectCurveTransform, EveryTransformMovesAllFourCorners)
{
    struct Case {
        const char* name;
        void (*apply)(CDrawRectCurve&);
        CPoint corners[4];
    };
    const Case cases[] = {
        {"offset", [](CDrawRectCurve& s) { s.Offset(10, -20); }, {{10, -20}, {2010, -20}, {2010, 980}, {10, 980}}},
        {"flip left", [](CDrawRectCurve& s) { s.Flip(0, 0, 1); }, {{0, 0}, {0, -2000}, {1000, -2000}, {1000, 0}}},
        {"flip right", [](CDrawRectCurve& s) { s.Flip(0, 0, 0); }, {{0, 0}, {0, 2000}, {-1000, 2000}, {-1000, 0}}},
        {"mirror horizontal", [](CDrawRectCurve& s) { s.Mirror(1000, 0, TRUE); },
         {{2000, 0}, {0, 0}, {0, 1000}, {2000, 1000}}},
        {"mirror vertical", [](CDrawRectCurve& s) { s.Mirror(0, 500, FALSE); },
         {{0, 1000}, {2000, 1000}, {2000, 0}, {0, 0}}},
        {"skew horizontal", [](CDrawRectCurve& s) { s.Skew(0, 0, 0.5, TRUE); },
         {{0, 0}, {2000, 0}, {1500, 1000}, {-500, 1000}}},
        {"skew vertical", [](CDrawRectCurve& s) { s.Skew(0, 0, 0.5, FALSE); },
         {{0, 0}, {2000, -1000}, {2000, 0}, {0, 1000}}},
        {"scale by the right handle", [](CDrawRectCurve& s) { s.ScaleToRect(0, 0, 1000, 0, 0, 0, 2000, 1000); },
         {{0, 0}, {3000, 0}, {3000, 1000}, {0, 1000}}},
        {"scale by the top-left handle",
         [](CDrawRectCurve& s) { s.ScaleToRect(2000, 1000, 1000, 500, 0, 0, 2000, 1000); },
         {{-1000, -500}, {2000, -500}, {2000, 1000}, {-1000, 1000}}},
        // A reference of no width scales nothing across: MulDiv would move every point by -1.
        {"scale by a flat reference", [](CDrawRectCurve& s) { s.ScaleToRect(0, 0, 500, 500, 0, 0, 0, 1000); },
         {{0, 0}, {2000, 0}, {2000, 1500}, {0, 1500}}},
    };
    for (const Case& c : cases) {
        auto shape = MakeShape(CRect(0, 0, 2000, 1000), 0.25);
        c.apply(*shape);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(shape->m_corners[i], c.corners[i]) << c.name << " corner " << i;
        EXPECT_DOUBLE_EQ(shape->m_roundness, 0.25) << c.name;
    }
}

TEST(DrawRectCurveTransform, InteractiveRotateAndSkewWorkFromTheSavedCorners)
{
    auto shape = MakeShape(CRect(0, 0, 2000, 1000), 0.0);
    shape->SaveCoords(1000, 500);
    ASSERT_NE(shape->m_pSavedCorners, nullptr);
    // A quarter turn anticlockwise (y up) about the centre, twice from the same saved corners.
    shape->RotateSaved(0.0, 1.0, 1000, 500);
    shape->RotateSaved(0.0, 1.0, 1000, 500);
    EXPECT_EQ(shape->m_corners[0], CPoint(500, 1500));
    EXPECT_EQ(shape->m_corners[2], CPoint(1500, -500));
    // A horizontal skew moves x alone, from the same saved offsets.
    shape->SkewSaved(1000, 500, 1.0, TRUE);
    EXPECT_EQ(shape->m_corners[0], CPoint(500, 1500));
    EXPECT_EQ(shape->m_corners[1], CPoint(2500, -500));
    shape->FreeSavedCoords(nullptr);
    EXPECT_EQ(shape->m_pSavedCorners, nullptr);
    EXPECT_EQ(shape->m_rcBounds, CRect(-500, -500, 2500, 1500));
}

// ---- Copies and curves -------------------------------------------------------------------------

TEST(DrawRectCurveCopy, CloneKeepsEverythingStoredAndCopiesTheEffects)
{
    auto shape = MakeShape(CRect(0, 0, 2000, 1000), 0.4);
    shape->m_bLocked = 1;
    shape->m_nWrapMode = 2;
    shape->Rotate(0.0, 1.0, 0, 0);
    shape->m_pEffects = new CPassiveEffects;
    std::unique_ptr<CDrawRectCurve> copy(static_cast<CDrawRectCurve*>(shape->Clone()));
    EXPECT_EQ(copy->m_bLocked, 1);
    EXPECT_EQ(copy->m_nWrapMode, 2);
    EXPECT_DOUBLE_EQ(copy->m_roundness, 0.4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(copy->m_corners[i], shape->m_corners[i]);
    EXPECT_EQ(copy->m_outline.colour, kBlue);
    ASSERT_NE(copy->m_pEffects, nullptr);
    EXPECT_NE(copy->m_pEffects, shape->m_pEffects);
    EXPECT_EQ(copy->m_pSavedCorners, nullptr);
}

TEST(DrawRectCurveEffects, EffectPathIsOneClosedPolygon)
{
    CPtrArray polygons;
    auto sharp = MakeShape(CRect(0, 0, 2000, 1000), 0.0);
    sharp->BuildEffectPath(polygons);
    auto rounded = MakeShape(CRect(0, 0, 2000, 1000), 0.5);
    rounded->ApplyEffectPath(polygons, 1);
    ASSERT_EQ(polygons.GetSize(), 2);
    const PolygonRecord* five = static_cast<PolygonRecord*>(polygons[0]);
    ASSERT_EQ(five->pointCount, 5);
    EXPECT_EQ(CPoint(five->points[2]), CPoint(2000, 1000));
    EXPECT_EQ(CPoint(five->points[4]), CPoint(0, 0));
    const PolygonRecord* ring = static_cast<PolygonRecord*>(polygons[1]);
    // Four straight steps, each arc cut by its control-polygon length over 72.
    int expected = 1 + 4;
    for (const CBezierSegment& s : rounded->GetSegments())
        if (s.IsCurve())
            expected += CTelvaObj::GetSegmentStepCount(s);
    EXPECT_EQ(ring->pointCount, expected);
    EXPECT_EQ(CPoint(ring->points[0]), CPoint(ring->points[ring->pointCount - 1]));
    EXPECT_EQ(ring->firstBuffer, nullptr);
    CTelvaObj::DeletePolygons(polygons);
}

TEST(DrawRectCurveEffects, MenuAnswersAndFlags)
{
    auto shape = MakeShape(CRect(0, 0, 2000, 1000), 0.0);
    for (int kind : {1, 2, 3, 4, 5, 7})
        EXPECT_TRUE(shape->CanApplyEffect(kind, 0)) << kind;
    for (int kind : {0, 6, 8})
        EXPECT_FALSE(shape->CanApplyEffect(kind, 0)) << kind;
    LONG flags[7] = {9, 9, 9, 9, 9, 9, 9};
    shape->GetEffectFlags(flags);
    for (LONG f : flags)
        EXPECT_EQ(f, 0);
    EXPECT_TRUE(shape->CanCombine());
    shape->m_pEffects = new CPassiveEffects;
    EXPECT_FALSE(shape->CanCombine());
    EXPECT_FALSE(shape->HasNoEffects());
}

// ---- Drawing through the GDI layer ------------------------------------------------------------

TEST(DrawRectCurveDrawing, FilledShapesShowTheirRoundedCorners)
{
    // A 200 x 100 shape: the largest radius is 50 pixels.
    struct Case {
        double roundness;
        CPoint corner;        // just inside the bounds at corner 0
        COLORREF expected;
    };
    const Case cases[] = {
        {0.0, {1, 1}, kRed},
        {0.2, {1, 1}, kBackground},     // radius 10: the corner pixel lies outside the arc
        {0.2, {6, 6}, kRed},
        {1.0, {12, 12}, kBackground},   // radius 50
        {1.0, {20, 20}, kRed},
    };
    for (const Case& c : cases) {
        Surface surface(220, 120);
        auto shape = MakeShape(CRect(0, 0, 200, 100), c.roundness, 1);
        shape->Offset(10, 10);
        shape->Draw(surface.dc(), nullptr);
        EXPECT_EQ(surface.Pixel(10 + c.corner.x, 10 + c.corner.y), c.expected) << "roundness " << c.roundness;
        EXPECT_EQ(surface.Pixel(110, 60), kRed) << "roundness " << c.roundness;
        // The outline runs along the top side.
        EXPECT_EQ(surface.Pixel(110, 10), kBlue) << "roundness " << c.roundness;
        EXPECT_EQ(surface.Pixel(215, 60), kBackground);
    }
}

TEST(DrawRectCurveDrawing, OutlinesThinThickAndHidden)
{
    {
        // No fill, a thick outline: the band is painted, the inside left alone.
        Surface surface(220, 120);
        auto shape = MakeShape(CRect(0, 0, 200, 100), 0.3, 40, FillRecord::kNone);
        shape->Offset(10, 10);
        shape->Draw(surface.dc(), nullptr);
        EXPECT_EQ(surface.Pixel(110, 10), kBlue);
        EXPECT_EQ(surface.Pixel(110, 25), kBlue);
        EXPECT_EQ(surface.Pixel(110, 60), kBackground);
    }
    {
        // A hidden outline on a filled shape: only the fill.
        Surface surface(220, 120);
        auto shape = MakeShape(CRect(0, 0, 200, 100), 0.0, 1);
        shape->m_outline.style = OutlineRecord::kGeometric | OutlineRecord::kDashNone;
        shape->Offset(10, 10);
        shape->Draw(surface.dc(), nullptr);
        EXPECT_EQ(surface.Pixel(110, 60), kRed);
        EXPECT_NE(surface.Pixel(110, 10), kBlue);
    }
    {
        // The drawing leaves the DC's own pen and brush selected.
        Surface surface(220, 120);
        CBrush brush(RGB(1, 2, 3));
        CBrush* old = surface.dc()->SelectObject(&brush);
        auto shape = MakeShape(CRect(0, 0, 200, 100), 0.5, 1, FillRecord::kSolid);
        shape->Draw(surface.dc(), nullptr);
        EXPECT_EQ(surface.dc()->SelectObject(old), &brush);
    }
}

TEST(DrawRectCurveDrawing, WireframeIsTheThinPolygon)
{
    Surface surface(220, 120);
    auto shape = MakeShape(CRect(0, 0, 200, 100), 0.5, 1);
    shape->Offset(10, 10);
    CPen pen(PS_SOLID, 0, kBlue);
    CPen* old = surface.dc()->SelectObject(&pen);
    shape->DrawWireframe(surface.dc(), nullptr);
    surface.dc()->SelectObject(old);
    EXPECT_EQ(surface.Pixel(110, 10), kBlue);
    EXPECT_EQ(surface.Pixel(110, 60), kBackground);
}

TEST(DrawRectCurveEffects, GradientExtentsForTheExportShadings)
{
    auto shape = MakeShape(CRect(0, 0, 2000, 1000), 0.0);
    FillRecord fill;
    fill.kind = FillRecord::kGradient;
    // Radial: the centre of the bounds and the half diagonal.
    fill.subKind = FillRecord::kRadial;
    LONG extent[4] = {};
    shape->GetGradientExtent(nullptr, extent, fill);
    EXPECT_EQ(std::vector<LONG>(extent, extent + 4), (std::vector<LONG>{1000, 500, 1118, 1118}));
    // Centre offsets in percent of the half sizes, y up.
    fill.centerOffsetX = 50;
    fill.centerOffsetY = 20;
    shape->GetGradientExtent(nullptr, extent, fill);
    EXPECT_EQ(std::vector<LONG>(extent, extent + 4), (std::vector<LONG>{1500, 400, 1118, 1118}));
    // A linear gradient of angle 0 runs along 270 degrees: top to bottom across the shape.
    fill.subKind = FillRecord::kLinear;
    fill.gradientAngle = 0;
    // (The design's 3.1415926 leaves sin 270 a hair above -1: the far end may lose a twip.)
    shape->GetGradientExtent(nullptr, extent, fill);
    ExpectNear(POINT{extent[0], extent[1]}, 1000, 0, 1);
    ExpectNear(POINT{extent[2], extent[3]}, 1000, 1000, 1);
}

}  // namespace draw_rect_curve_tests
