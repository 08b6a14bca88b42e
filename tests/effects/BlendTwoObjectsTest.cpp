// The blend's record and its steps' curve on their own: what a damaged record is refused for,
// the ends a record may hold, and the blend step's own record, copy and empty subpaths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "core/BezierSegment.h"
#include "core/StoredCoordinates.h"
#include "curves/CurveSubpath.h"
#include "curves/CurveUE.h"
#include "curves/DrawBezier.h"
#include "effects/BlendTwoObjects.h"
#include "model/GroupObj.h"
#include "tests/platform/mfc/ArchiveTestSupport.h"

namespace blend_two_objects_tests {

namespace {

CBezierSegment Line(CPoint a, CPoint b)
{
    CBezierSegment s;
    s.kind = SEG_LINE_CUSP;
    s.start = a;
    s.control1 = a;
    s.control2 = b;
    s.end = b;
    return s;
}

template <class Curve>
Curve* MakeSquare(int x, int size = 100)
{
    auto* pCurve = new Curve(CRect(x, 0, x + size, size));
    CCurveSubpath* pSubpath = pCurve->AddSubpath(TRUE);
    const CPoint p[4] = {CPoint(x, 0), CPoint(x + size, 0), CPoint(x + size, size), CPoint(x, size)};
    for (int i = 0; i < 4; ++i)
        pSubpath->AddSegmentCopy(Line(p[i], p[(i + 1) % 4]));
    pCurve->RecalcBounds();
    return pCurve;
}

CDrawBezier* MakeLinePath()
{
    auto* pPath = new CDrawBezier(CRect(0, 500, 2000, 500));
    pPath->AddSubpath(FALSE)->AddSegmentCopy(Line(CPoint(0, 500), CPoint(2000, 500)));
    pPath->RecalcBounds();
    return pPath;
}

Bytes Store(CObject* pObj)
{
    return StoreBytes([&](CArchive& ar) { ar << static_cast<const CObject*>(pObj); });
}

std::unique_ptr<CObject> ReadBack(const Bytes& bytes, int* pError = nullptr)
{
    CObject* pRead = nullptr;
    const int error = LoadError(bytes, [&](CArchive& ar) { pRead = ar.ReadObject(nullptr); });
    if (pError)
        *pError = error;
    return std::unique_ptr<CObject>(pRead);
}

// Where the bytes hold the block of the given steps and rotation.
size_t FindBlock(const Bytes& bytes, LONG steps, LONG rotation)
{
    BYTE pattern[8];
    std::memcpy(pattern, &steps, 4);
    std::memcpy(pattern + 4, &rotation, 4);
    auto it = std::search(bytes.begin(), bytes.end(), pattern, pattern + 8);
    return it == bytes.end() ? std::string::npos : static_cast<size_t>(it - bytes.begin());
}

}  // namespace

TEST(BlendTwoObjects, ARecordWithAPathReadsBackWithTheSameStepsAndPositions)
{
    CBlendTwoObjects blend(CRect(0, 0, 1000, 100), 3, 45, 0, 1, 1, MakeSquare<CDrawBezier>(0),
                           MakeSquare<CDrawBezier>(900), MakeLinePath());
    blend.InitPathPositions();
    blend.RecalcBlend();
    const Bytes bytes = Store(&blend);
    int error = 0;
    std::unique_ptr<CObject> pObj = ReadBack(bytes, &error);
    ASSERT_EQ(error, -1);
    auto* pRead = dynamic_cast<CBlendTwoObjects*>(pObj.get());
    ASSERT_NE(pRead, nullptr);
    EXPECT_EQ(pRead->m_params.steps, 3);
    EXPECT_EQ(pRead->m_params.rotation, 45);
    EXPECT_EQ(pRead->m_endPos.segment, 0);
    EXPECT_EQ(pRead->m_endPos.t, 1.0);
    ASSERT_NE(pRead->m_pSteps, nullptr);
    EXPECT_EQ(pRead->m_pSteps->m_members.GetCount(), 3);
    EXPECT_EQ(Store(pRead), bytes);
}

TEST(BlendTwoObjects, DamagedRecordsAreRefusedWithAnArchiveError)
{
    CBlendTwoObjects blend(CRect(0, 0, 1000, 100), 3, 45, 0, 1, 1, MakeSquare<CDrawBezier>(0),
                           MakeSquare<CDrawBezier>(900), MakeLinePath());
    blend.InitPathPositions();
    const Bytes good = Store(&blend);
    const size_t block = FindBlock(good, 3, 45);
    ASSERT_NE(block, std::string::npos);
    struct Damage {
        const char* what;
        size_t offset;
        LONG value;
    };
    // The end position's segment index and the start position's are the record's last 24 bytes.
    const Damage damages[] = {
        {"a million steps", block, 1000000},
        {"a start position past the path's segments", good.size() - 24, 5},
        {"an end position before the first segment", good.size() - 12, -1},
    };
    for (const Damage& d : damages) {
        Bytes bad = good;
        std::memcpy(&bad[d.offset], &d.value, 4);
        int error = -1;
        ReadBack(bad, &error);
        EXPECT_NE(error, -1) << d.what;
    }
    Bytes badT = good;
    const double outside = 7.5;
    std::memcpy(&badT[good.size() - 8], &outside, 8);
    int error = -1;
    ReadBack(badT, &error);
    EXPECT_NE(error, -1);
    // Cut short anywhere: refused, never read past the end.
    for (size_t cut = good.size() - 30; cut < good.size(); cut += 7) {
        ReadBack(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut)), &error);
        EXPECT_NE(error, -1) << cut;
    }
}

TEST(BlendTwoObjects, EndsOfAnotherCurveClassAreMadeDocumentCurvesSoTheRecordReads)
{
    // A stored end of the plain curve class is refused as the wrong class...
    CBlendTwoObjects stored(CRect(0, 0, 1000, 100), 1, 0, 0, 1, 0, MakeSquare<CCurveCore>(0),
                            MakeSquare<CDrawBezier>(900), nullptr);
    int error = -1;
    ReadBack(Store(&stored), &error);
    EXPECT_EQ(error, CArchiveException::badClass);
    // ...so a blend end of that class becomes a CDrawBezier with the same outline and fill first.
    std::unique_ptr<CCurveCore> pPlain(MakeSquare<CCurveCore>(0));
    pPlain->m_fill.colour = RGB(1, 2, 3);
    pPlain->beginArrow = 2;
    std::unique_ptr<CDrawBezier> pCurve(CBlendTwoObjects::MakeBezierFrom(pPlain.get()));
    ASSERT_NE(pCurve.get(), nullptr);
    EXPECT_EQ(pCurve->GetSubpathCount(), 1);
    EXPECT_EQ(pCurve->GetSegmentCount(0), 4);
    EXPECT_EQ(pCurve->m_fill.colour, RGB(1, 2, 3));
    EXPECT_EQ(pCurve->beginArrow, 2);
    CBlendTwoObjects blend(CRect(0, 0, 1000, 100), 1, 0, 0, 1, 0, pCurve.release(), MakeSquare<CDrawBezier>(900),
                           nullptr);
    ReadBack(Store(&blend), &error);
    EXPECT_EQ(error, -1);
    // Ends whose outlines do not pair are refused too: the steps would read past the shorter one.
    auto* pTriangle = new CDrawBezier(CRect(0, 0, 100, 100));
    CCurveSubpath* pSubpath = pTriangle->AddSubpath(TRUE);
    pSubpath->AddSegmentCopy(Line(CPoint(0, 0), CPoint(100, 0)));
    pSubpath->AddSegmentCopy(Line(CPoint(100, 0), CPoint(0, 0)));
    CBlendTwoObjects unpaired(CRect(0, 0, 1000, 100), 1, 0, 0, 1, 0, pTriangle, MakeSquare<CDrawBezier>(900),
                              nullptr);
    ReadBack(Store(&unpaired), &error);
    EXPECT_NE(error, -1);
}

TEST(CurveUE, CopiesAndStoredStepsKeepTheirArrowheadsAndEmptySubpathsAreDropped)
{
    std::unique_ptr<CCurveUE> pStep(MakeSquare<CCurveUE>(0));
    pStep->beginArrow = 3;
    pStep->endArrow = 5;
    pStep->AddSubpath(FALSE);   // a subpath without segments
    std::unique_ptr<CTelvaObj> pCopy(pStep->Clone());
    auto* pCopyStep = dynamic_cast<CCurveUE*>(pCopy.get());
    ASSERT_NE(pCopyStep, nullptr);
    EXPECT_EQ(pCopyStep->beginArrow, 3);
    EXPECT_EQ(pCopyStep->endArrow, 5);

    int error = 0;
    std::unique_ptr<CObject> pRead = ReadBack(Store(pStep.get()), &error);
    ASSERT_EQ(error, -1);
    auto* pReadStep = dynamic_cast<CCurveUE*>(pRead.get());
    ASSERT_NE(pReadStep, nullptr);
    EXPECT_EQ(pReadStep->beginArrow, 3);
    EXPECT_EQ(pReadStep->endArrow, 5);
    EXPECT_EQ(pReadStep->GetSubpathCount(), 1);
    EXPECT_EQ(pReadStep->m_rcBounds, CRect(0, 0, 100, 100));
    EXPECT_FALSE(pReadStep->CanFill());
    EXPECT_FALSE(pReadStep->CanOutline());
    // Bounds and transforms pass over an empty subpath without reading it.
    pStep->RecalcBounds();
    EXPECT_EQ(pStep->m_rcBounds, CRect(0, 0, 100, 100));
    pStep->Offset(10, 10);
    pStep->Rotate(0.0, 1.0, 50, 50);
    pStep->RecalcBounds();
    EXPECT_EQ(pStep->m_rcBounds.Width(), 100);
}

TEST(BlendTwoObjects, AShortSectionPlacesTheStepsOnTheStraightLineAndALongOneWalksIt)
{
    CArray<CPoint, CPoint> polyline;
    polyline.Add(CPoint(0, 0));
    polyline.Add(CPoint(100, 0));
    polyline.Add(CPoint(100, 43));   // 143 twips: straight between the section's ends
    CArray<CPoint, CPoint> places;
    CBlendTwoObjects::SpacePoints(polyline, 1, places);
    ASSERT_EQ(places.GetSize(), 3);
    EXPECT_EQ(places[1], CPoint(50, 21));
    polyline[2] = CPoint(100, 44);   // exactly 144: the walk, half way along the bends
    CBlendTwoObjects::SpacePoints(polyline, 1, places);
    ASSERT_EQ(places.GetSize(), 3);
    EXPECT_EQ(places[1], CPoint(72, 0));
    EXPECT_EQ(places[2], CPoint(100, 44));
}

// A curve whose outline is a slanted quadrilateral of the given size at the given place: odd
// sizes and far places make every rounding of the steps count.
CDrawBezier* MakeSlantedQuad(CPoint at, int w, int h)
{
    auto* pCurve = new CDrawBezier(CRect(at, CSize(w, h)));
    CCurveSubpath* pSubpath = pCurve->AddSubpath(TRUE);
    const CPoint p[4] = {at + CPoint(w / 3, 0), at + CPoint(w, h / 5), at + CPoint(2 * w / 3, h), at + CPoint(0, 4 * h / 5)};
    for (int i = 0; i < 4; ++i)
        pSubpath->AddSegmentCopy(Line(p[i], p[(i + 1) % 4]));
    pCurve->RecalcBounds();
    return pCurve;
}

TEST(BlendTwoObjects, SavingAReadBlendGivesBackTheBytesItWasReadFrom)
{
    // Each blend is saved, the save read and saved again: the two saves must be equal, so that a
    // document does not drift each time it is opened and saved. The ends lie away from their
    // places on the path, as a file (or a drag) may leave them.
    struct Case {
        const char* name;
        LONG steps, rotation;
        CPoint start, end;
        int w, h;
        bool path;
    } cases[] = {
        {"no path, turned", 5, 90, CPoint(17, 3), CPoint(12345, 6789), 1001, 333, false},
        {"path, ends on it", 3, 0, CPoint(-50, 450), CPoint(1950, 450), 101, 101, true},
        {"path, ends far off it, turned", 3, 90, CPoint(-83885812, 4401), CPoint(-117437244, -117434719), 167772625,
         398, true},
        {"path, odd ends off it", 7, 37, CPoint(123, -4567), CPoint(-8901, 2345), 777, 555, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBlendTwoObjects blend(CRect(0, 0, 1000, 100), c.steps, c.rotation, 0, 1, 1,
                               MakeSlantedQuad(c.start, c.w, c.h), MakeSlantedQuad(c.end, c.w + 2, c.h + 1),
                               c.path ? MakeLinePath() : nullptr);
        blend.InitPathPositions();
        blend.RecalcBlend();
        const Bytes first = Store(&blend);
        std::unique_ptr<CObject> pRead = ReadBack(first);
        ASSERT_NE(pRead, nullptr);
        EXPECT_EQ(Store(pRead.get()), first);
    }
}

TEST(BlendTwoObjects, ABlendWhoseEndsLeaveTheStoredRangeOnTheirPathIsRefused)
{
    // Ends as wide as the stored range, stored before they were moved onto a path at its far
    // edge: placed there they would reach past what a file can hold, and the save of the opened
    // blend would not open again.
    const int half = kMaxStoredCoordinate / 2;
    auto* pPath = new CDrawBezier(CRect(-kMaxStoredCoordinate + 10, 0, 0, 0));
    pPath->AddSubpath(FALSE)->AddSegmentCopy(Line(CPoint(-kMaxStoredCoordinate + 10, 0), CPoint(0, 0)));
    pPath->RecalcBounds();
    CBlendTwoObjects blend(CRect(0, 0, 1000, 100), 2, 0, 0, 1, 1, MakeSlantedQuad(CPoint(0, 0), half * 2, 100),
                           MakeSlantedQuad(CPoint(0, 500), half * 2, 100), pPath);
    blend.InitPathPositions();
    int error = -1;
    std::unique_ptr<CObject> pRead = ReadBack(Store(&blend), &error);
    EXPECT_EQ(error, CArchiveException::generic);
    EXPECT_EQ(pRead, nullptr);
}

}  // namespace blend_two_objects_tests
