/*
 * Exercises an object that keeps several closed polygons as one run of points plus a count of
 * points for each polygon. The counts must add up to the number of points, and both the archive
 * loader and SetPolygons have to refuse input that breaks this. The record tests assemble their
 * bytes with HeadBytes and PolygonBytes, so loading and storing are compared with a layout written
 * out by hand. The other tests start from MakePolygons and check hit testing, transforms, copying
 * and drawing, including polygons too short to enclose anything.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "shapes/PolyPolygon.h"
#include "tests/fills/FillTestSupport.h"
#include "tests/model/ModelTestSupport.h"

namespace poly_polygon_tests {

namespace {

using fill_test::Surface;
using fill_test::kBackground;

constexpr COLORREF kGreen = RGB(0, 160, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);

// Two closed polygons of 5 and 4 points: a square and a triangle, as the effects store them.
const std::vector<POINT> kPoints = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0},
                                    {200, 0}, {300, 0}, {250, 80}, {200, 0}};
// The counts cut kPoints in order: indices 0 to 4 are the square and 5 to 8 the triangle, 9 points
// together.
const std::vector<INT> kCounts = {5, 4};

std::unique_ptr<CPolyPolygon> MakePolygons(const std::vector<POINT>& points = kPoints,
                                           const std::vector<INT>& counts = kCounts)
{
    // The 10 by 10 bounds are just a starting value; the tests expect bounds that follow the
    // points once SetPolygons has run.
    auto obj = std::make_unique<CPolyPolygon>(CRect(0, 0, 10, 10));
    obj->m_fill.kind = FillRecord::kSolid;
    obj->m_fill.colour = kGreen;
    obj->m_outline = {OutlineRecord::kGeometric, 1, kBlue, 0, 10};
    // This has to be EXPECT and not ASSERT, because a fatal assertion returns without a value and
    // does not compile in a function that returns one.
    EXPECT_TRUE(obj->SetPolygons(points.data(), static_cast<int>(points.size()), counts.data(),
                                 static_cast<int>(counts.size())));
    return obj;
}

// Builds the part of the record before the points. The rectangle, a WORD and a LONG take 22 bytes;
// version 200 adds two zero bytes and a second outline word. The whole head is therefore 30 bytes
// in version 200 and 26 in the older ones. The rectangle equals the bounds of kPoints, which the
// round trip needs to store identical bytes again.
Bytes HeadBytes(WORD version)
{
    Bytes head = StoreBytes([&](CArchive& ar) { ar << CRect(0, 0, 300, 100) << WORD(0) << LONG(0); });
    if (version >= 200)
        head.insert(head.end(), {0, 0});
    const Bytes outline = version >= 200 ? MakeBytes("05 00 01 00") : MakeBytes("05 00");
    return Concat({head, outline, MakeBytes("01 00")});
}

// The two counts are passed apart from the vectors so that a record can claim more or fewer
// entries than it holds. Coordinates and counts are 32-bit: the 9 points and 2 polygons take 4 +
// 72 + 4 + 8 = 88 bytes.
Bytes PolygonBytes(LONG nPoints, const std::vector<POINT>& points, LONG nPolygons, const std::vector<INT>& counts)
{
    return StoreBytes([&](CArchive& ar) {
        ar << nPoints;
        for (const POINT& p : points)
            ar << LONG(p.x) << LONG(p.y);
        ar << nPolygons;
        for (INT c : counts)
            ar << LONG(c);
    });
}

// Returns the cause of the archive exception raised by the load, or -1 when the record loads
// without one.
int LoadCause(const Bytes& bytes, WORD version = 200)
{
    CTelvaDoc doc;
    doc.m_nFormatVersion = version;
    CPolyPolygon obj;
    return LoadErrorCause(doc, bytes, [&](CArchive& ar) { obj.Serialize(ar); });
}

}  // namespace

TEST(PolyPolygonRecord, RoundTripsByteExactInEveryVersion)
{
    for (WORD version : {WORD(150), WORD(151), WORD(200)}) {
        const Bytes expected = Concat({HeadBytes(version), PolygonBytes(9, kPoints, 2, kCounts)});
        CTelvaDoc doc;
        doc.m_nFormatVersion = version;
        CPolyPolygon obj;
        LoadForDocument(doc, expected, [&](CArchive& ar) { obj.Serialize(ar); });
        // These are ASSERTs because the checks after them index the two arrays.
        ASSERT_EQ(obj.m_nPoints, 9);
        ASSERT_EQ(obj.m_nPolygons, 2);
        EXPECT_EQ(obj.m_pCounts[1], 4);
        // Index 7 is the third point of the second polygon: 5 points of the square come before it,
        // then two of the triangle.
        EXPECT_EQ(CPoint(obj.m_pPoints[7]), CPoint(250, 80));
        // The bounds come from the points.
        EXPECT_EQ(obj.m_rcBounds, CRect(0, 0, 300, 100));
        EXPECT_EQ(StoreForDocument(doc, [&](CArchive& ar) { obj.Serialize(ar); }), expected) << version;
    }
}

TEST(PolyPolygonRecord, CountsThatDisagreeOrExceedTheBytesRaiseTheArchiveError)
{
    struct Case {
        const char* name;
        Bytes tail;
        int cause;
    };
    // The cause tells the two failures apart: generic for counts that contradict each other,
    // endOfFile for counts the remaining bytes cannot hold. The pair 10 and -1 adds up to 9, so
    // checking the sum alone would let it through. At 8 bytes each, 0x7FFFFFFF points would need
    // about 17 GB, a size that no longer fits in 32 bits.
    const Case cases[] = {
        {"counts add up to more than the points", PolygonBytes(9, kPoints, 2, {5, 5}), CArchiveException::generic},
        {"counts add up to fewer", PolygonBytes(9, kPoints, 2, {5, 3}), CArchiveException::generic},
        {"a negative count", PolygonBytes(9, kPoints, 2, {10, -1}), CArchiveException::generic},
        {"points without polygons", PolygonBytes(9, kPoints, 0, {}), CArchiveException::generic},
        {"a negative point count", PolygonBytes(-1, {}, 0, {}), CArchiveException::generic},
        // Huge counts are refused before anything is allocated for them.
        {"more points than bytes", PolygonBytes(0x7FFFFFFF, kPoints, 2, kCounts), CArchiveException::endOfFile},
        {"more polygons than bytes", PolygonBytes(9, kPoints, 0x10000000, kCounts), CArchiveException::endOfFile},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadCause(Concat({HeadBytes(200), c.tail})), c.cause) << c.name;
    // An empty record is legal.
    EXPECT_EQ(LoadCause(Concat({HeadBytes(200), PolygonBytes(0, {}, 0, {})})), -1);
}

TEST(PolyPolygonRecord, SetPolygonsRefusesCountsThatDisagree)
{
    auto obj = MakePolygons();
    // 5 + 5 is 10, one more than the 9 points. The refused call must leave the earlier polygons in
    // place, so the point total and the second count are read again afterwards.
    const INT wrong[2] = {5, 5};
    EXPECT_FALSE(obj->SetPolygons(kPoints.data(), 9, wrong, 2));
    EXPECT_EQ(obj->m_nPoints, 9);
    EXPECT_EQ(obj->m_pCounts[1], 4);
}

TEST(PolyPolygonHit, InsideByTheAlternateRuleAndTheBoundsRightAndBottomExclusive)
{
    // Two overlapping squares: their common part is outside.
    const std::vector<POINT> overlapping = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0},
                                            {50, 50}, {150, 50}, {150, 150}, {50, 150}, {50, 50}};
    auto obj = MakePolygons(overlapping, {5, 5});
    struct Case {
        CPoint point;
        BOOL inside;
    };
    const Case cases[] = {
        {{20, 20}, TRUE},
        {{75, 75}, FALSE},      // inside both
        {{120, 120}, TRUE},
        {{0, 0}, TRUE},
        {{150, 100}, FALSE},    // on the bounds' right edge
        {{100, 150}, FALSE},    // on the bounds' bottom edge
        {{200, 20}, FALSE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(obj->PtInPolygon(c.point.x, c.point.y, 0), c.inside) << c.point.x << ", " << c.point.y;
        // For this filled object HitTest has to agree with PtInPolygon, answering 1 or 0.
        EXPECT_EQ(obj->HitTest(c.point.x, c.point.y, nullptr, TRUE, nullptr), c.inside ? 1 : 0);
    }
    // A rectangle tests its top-left corner once it overlaps the bounds.
    EXPECT_TRUE(obj->Intersects(CRect(30, 30, 500, 500), nullptr, 0));
    // (75, 75) lies in the common part of the squares, so the answer is no even though the
    // rectangle covers much of the second square.
    EXPECT_FALSE(obj->Intersects(CRect(75, 75, 500, 500), nullptr, 0));
    EXPECT_FALSE(obj->Intersects(CRect(400, 400, 500, 500), nullptr, 0));
    // The same rectangle that Intersects accepts above is not a hit here; the two calls are not
    // interchangeable.
    EXPECT_FALSE(obj->HitTestShape(CRect(30, 30, 500, 500), nullptr, 0));
}

TEST(PolyPolygonTransform, PointsAndBoundsFollowEveryTransform)
{
    struct Case {
        const char* name;
        void (*apply)(CPolyPolygon&);
        CPoint first;      // the square's corner (100, 0) afterwards
        CRect bounds;
    };
    // Mirroring about x = 150 maps x to 300 - x, so 100 becomes 200. Flip with 1 and Rotate with
    // cosine 0 and sine 1 both turn (x, y) into (y, -x). A skew of 1.0 maps x to x - y, which
    // takes (0, 100) to (-100, 100). ScaleToRect adds its third and fourth arguments to the size
    // of the reference rectangle: (300 + 300) / 300 doubles x. A reference of zero width leaves x
    // alone instead of dividing by zero.
    const Case cases[] = {
        {"offset", [](CPolyPolygon& o) { o.Offset(10, 20); }, {110, 20}, {10, 20, 310, 120}},
        {"mirror", [](CPolyPolygon& o) { o.Mirror(150, 0, TRUE); }, {200, 0}, {0, 0, 300, 100}},
        {"flip", [](CPolyPolygon& o) { o.Flip(0, 0, 1); }, {0, -100}, {0, -300, 100, 0}},
        // Skewing works from the current points when nothing was saved.
        {"skew", [](CPolyPolygon& o) { o.Skew(0, 0, 1.0, TRUE); }, {100, 0}, {-100, 0, 300, 100}},
        {"rotate", [](CPolyPolygon& o) { o.Rotate(0.0, 1.0, 0, 0); }, {0, -100}, {0, -300, 100, 0}},
        {"scale", [](CPolyPolygon& o) { o.ScaleToRect(0, 0, 300, 0, 0, 0, 300, 100); }, {200, 0}, {0, 0, 600, 100}},
        {"scale by a flat reference", [](CPolyPolygon& o) { o.ScaleToRect(0, 0, 300, 100, 0, 0, 0, 100); },
         {100, 0}, {0, 0, 300, 200}},
    };
    for (const Case& c : cases) {
        auto obj = MakePolygons();
        c.apply(*obj);
        EXPECT_EQ(CPoint(obj->m_pPoints[1]), c.first) << c.name;
        CRect bounds = obj->m_rcBounds;
        // A copy is normalized first, so the table holds whether or not a transform leaves the
        // sides swapped.
        bounds.NormalizeRect();
        EXPECT_EQ(bounds, c.bounds) << c.name;
    }
    auto obj = MakePolygons();
    obj->SaveCoords(0, 0);
    obj->RotateSaved(0.0, 1.0, 0, 0);
    // Each RotateSaved starts again from the saved points, so calling it twice still gives one
    // quarter turn. If the turns added up, the corner would be at (-100, 0).
    obj->RotateSaved(0.0, 1.0, 0, 0);
    EXPECT_EQ(CPoint(obj->m_pPoints[1]), CPoint(0, -100));
    obj->FreeSavedCoords(nullptr);
    EXPECT_EQ(obj->m_pSavedPoints, nullptr);
}

TEST(PolyPolygonCopy, CloneKeepsLockWrapAndOwnsItsPoints)
{
    auto obj = MakePolygons();
    obj->m_bLocked = 1;
    obj->m_nWrapMode = 2;
    std::unique_ptr<CPolyPolygon> copy(static_cast<CPolyPolygon*>(obj->Clone()));
    EXPECT_EQ(copy->m_bLocked, 1);
    EXPECT_EQ(copy->m_nWrapMode, 2);
    ASSERT_EQ(copy->m_nPoints, 9);
    EXPECT_NE(copy->m_pPoints, obj->m_pPoints);
    // Moving the source shows whether the copy has its own points: with a shared array the copy's
    // corner would read (105, 5).
    obj->Offset(5, 5);
    EXPECT_EQ(CPoint(copy->m_pPoints[1]), CPoint(100, 0));
    EXPECT_EQ(copy->m_fill.colour, kGreen);
}

TEST(PolyPolygonDrawing, FillsAndOutlines)
{
    {
        Surface surface(320, 120);
        auto obj = MakePolygons();
        obj->Draw(surface.dc(), nullptr);
        EXPECT_EQ(surface.Pixel(50, 50), kGreen);
        EXPECT_EQ(surface.Pixel(250, 30), kGreen);
        EXPECT_EQ(surface.Pixel(50, 0), kBlue);
        EXPECT_EQ(surface.Pixel(150, 50), kBackground);
    }
    {
        // Unfilled with an outline wider than 39: a hairline.
        Surface surface(320, 120);
        auto obj = MakePolygons();
        obj->m_fill.kind = FillRecord::kNone;
        obj->m_outline.width = 60;
        obj->Draw(surface.dc(), nullptr);
        EXPECT_EQ(surface.Pixel(50, 0), kBlue);
        // An outline really 60 wide would reach 30 units to either side of y = 0 and cover this
        // pixel.
        EXPECT_EQ(surface.Pixel(50, 2), kBackground);
        EXPECT_EQ(surface.Pixel(50, 50), kBackground);
    }
    {
        // Filled with a thick outline: the renderer's band.
        Surface surface(320, 140);
        auto obj = MakePolygons();
        // The square moves down so that the outer half of the band fits on the surface. The top
        // side is then at y = 30 and a width of 40 covers 10 to 50, which includes y = 45 and
        // leaves y = 80 to the fill.
        obj->Offset(0, 30);
        obj->m_outline.width = 40;
        obj->Draw(surface.dc(), nullptr);
        EXPECT_EQ(surface.Pixel(50, 45), kBlue);
        EXPECT_EQ(surface.Pixel(50, 80), kGreen);
    }
    {
        // A dashed outline of 39 or less is drawn solid.
        Surface surface(320, 120);
        auto obj = MakePolygons();
        obj->m_outline.style = OutlineRecord::kGeometric | 1;
        obj->Draw(surface.dc(), nullptr);
        // Almost the whole top side is scanned, because a single sample could fall on a dash and
        // miss the gaps.
        for (int x = 5; x < 95; ++x)
            EXPECT_EQ(surface.Pixel(x, 0), kBlue) << x;
    }
}

TEST(PolyPolygonDrawing, PolygonsOfNoOrOnePointDrawAndHitTestSafely)
{
    // Counts of 0 and 1 add up legally; nothing may read past the points for them (GDI itself
    // refuses to fill such a poly-polygon).
    const std::vector<POINT> points = {{5, 5}, {0, 0}, {100, 0}, {100, 100}, {0, 0}};
    // The first polygon takes no points, the second takes (5, 5) alone, and the triangle begins at
    // index 1.
    auto obj = MakePolygons(points, {0, 1, 4});
    Surface surface(120, 120);
    obj->Draw(surface.dc(), nullptr);
    EXPECT_FALSE(obj->PtInPolygon(5, 90, 0));
    obj->Offset(1, 1);
    EXPECT_EQ(CPoint(obj->m_pPoints[0]), CPoint(6, 6));
    // An object that was never given polygons must get through drawing, hit testing, recalculating
    // its bounds and cloning with no points at all.
    auto empty = std::make_unique<CPolyPolygon>(CRect(0, 0, 10, 10));
    empty->Draw(surface.dc(), nullptr);
    EXPECT_FALSE(empty->PtInPolygon(1, 1, 0));
    empty->RecalcBounds();
    std::unique_ptr<CTelvaObj> copy(empty->Clone());
    EXPECT_EQ(static_cast<CPolyPolygon*>(copy.get())->m_nPoints, 0);
}

}  // namespace poly_polygon_tests
