// The extrusion built from an owner's outline (its projection, faces, shading and caps), the
// faces' hit tests and transforms, and the records the document file stores.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <limits>
#include <set>
#include <vector>

#include "core/FillRecord.h"
#include "core/OutlineRecord.h"
#include "effects/FacePolygons.h"
#include "effects/PassiveEffectExtrude.h"
#include "model/PolyPolygonRecord.h"
#include "model/TelvaDoc.h"
#include "platform/mfc/Archive.h"
#include "tests/effects/EffectTestSupport.h"
#include "tests/model/ModelTestSupport.h"

namespace passive_effect_extrude_tests {

using namespace effect_test;

namespace {

const double kS2 = 1.0 / std::sqrt(2.0);

// A closed rectangle ring, clockwise on the page, its last point repeating the first.
std::vector<POINT> RectRing(LONG left, LONG top, LONG right, LONG bottom)
{
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
}

ExtrudeParameterBlock Block(LONG type = 0, LONG depth = 1440, CVector3D light = CVector3D(0, -kS2, -kS2))
{
    ExtrudeParameterBlock b;
    b.extrusionType = type;
    b.depth = depth;
    b.lightDirection = light;
    b.turn = 0;
    b.tilt = 75;
    b.sideColour = RGB(128, 128, 128);
    return b;
}

// An extrusion of the rings with a red fill and no outline.
class Built {
public:
    Built(const std::vector<std::vector<POINT>>& rings, const ExtrudeParameterBlock& block)
        : effect(CPassiveEffectBase::kExtrude, block)
    {
        RingOwner owner(rings);
        CPtrArray polygons;
        owner.BuildEffectPath(polygons);
        FillRecord fill;
        fill.colour = RGB(255, 0, 0);
        effect.BuildExtrusion(polygons, OutlineRecord(), fill);
        CTelvaObj::DeletePolygons(polygons);
    }
    CFacePolygons& Faces() { return *effect.GetResult(); }
    const std::vector<POINT>& Points(size_t i = 0) { return Faces().m_polygons.at(i).points; }

    CPassiveEffectExtrude effect;
};

std::set<LONG> Values(const std::vector<POINT>& points, size_t from, size_t to, bool x)
{
    std::set<LONG> values;
    for (size_t i = from; i < to; ++i)
        values.insert(x ? points[i].x : points[i].y);
    return values;
}

std::multiset<COLORREF> FaceColours(CFacePolygons& faces)
{
    std::multiset<COLORREF> colours;
    for (const CFacePolygons::Face& f : faces.m_faces)
        colours.insert(f.colour);
    return colours;
}

}  // namespace

TEST(PassiveEffectExtrude, ParallelExtrusionOfARectangleProjectsTiltsAndShadesTheVisibleSides)
{
    Built built({RectRing(0, 0, 2000, 1000)}, Block());
    const std::vector<POINT>& p = built.Points();
    ASSERT_EQ(p.size(), 8u);
    // Turn 0, tilt 75: the front keeps its x and is squeezed about the centre by sin 75
    // (500 x 0.9659 = 482.96, truncated); the back is a depth of 1440 higher by cos 75.
    EXPECT_EQ(Values(p, 0, 4, true), (std::set<LONG>{0, 2000}));
    EXPECT_EQ(Values(p, 0, 4, false), (std::set<LONG>{18, 982}));
    EXPECT_EQ(Values(p, 4, 8, true), (std::set<LONG>{0, 2000}));
    EXPECT_EQ(Values(p, 4, 8, false), (std::set<LONG>{-355, 610}));
    EXPECT_EQ(built.Faces().m_rcBounds, CRect(0, -355, 2000, 982));
    EXPECT_EQ(built.effect.GetBoundingRect(), CRect(0, -355, 2000, 982));

    // The bottom side turns away; the top and right face the light from the upper right, the
    // left side is turned from it and takes half the colour.
    EXPECT_EQ(FaceColours(built.Faces()), (std::multiset<COLORREF>{RGB(64, 64, 64), RGB(109, 109, 109),
                                                                    RGB(109, 109, 109)}));
    // The front cap faces the viewer, at a right angle to the light.
    EXPECT_EQ(built.Faces().m_wCapIndex, CFacePolygons::kFrontCap);
    EXPECT_DOUBLE_EQ(built.Faces().m_dCapShade, 0.5);
    EXPECT_TRUE(built.effect.HasFrontFace());
    EXPECT_FALSE(built.effect.IsDrawnOnTop());
}

TEST(PassiveEffectExtrude, TheTypesScaleTheBack)
{
    struct Case {
        LONG type, depth;
        std::set<LONG> backX;
    };
    const Case cases[] = {
        {1, 1440, {1000 - 833, 1000 + 833}},    // (8640 - 1440) / 8640 of the front
        {1, 14400, {1000 - 166, 1000 + 166}},   // e = 1.2 x depth: a sixth
        {2, 8640, {-1000, 3000}},               // doubled
        {0, 14400, {0, 2000}},
    };
    for (const Case& c : cases) {
        Built built({RectRing(0, 0, 2000, 1000)}, Block(c.type, c.depth));
        EXPECT_EQ(Values(built.Points(), 4, 8, true), c.backX) << c.type << " " << c.depth;
        EXPECT_EQ(Values(built.Points(), 0, 4, true), (std::set<LONG>{0, 2000}));
    }
}

TEST(PassiveEffectExtrude, AnOutlineTracedEitherWayGivesTheSameFaces)
{
    std::vector<POINT> ring = RectRing(100, 200, 900, 700);
    Built forward({ring}, Block(1, 3000));
    std::reverse(ring.begin(), ring.end());
    Built backward({ring}, Block(1, 3000));
    ASSERT_EQ(forward.Faces().m_faces.size(), backward.Faces().m_faces.size());
    EXPECT_EQ(forward.Faces().m_rcBounds, backward.Faces().m_rcBounds);
    EXPECT_EQ(FaceColours(forward.Faces()), FaceColours(backward.Faces()));
    EXPECT_EQ(forward.Faces().m_wCapIndex, backward.Faces().m_wCapIndex);
    // Each face covers the same corners, whatever the order they were traced in.
    auto corners = [](Built& b) {
        std::multiset<std::vector<LONG>> all;
        for (const CFacePolygons::Face& f : b.Faces().m_faces) {
            std::vector<LONG> c;
            for (LONG v : f.vertices)
                c.push_back(b.Points()[v].x * 100000 + b.Points()[v].y);
            std::sort(c.begin(), c.end());
            all.insert(c);
        }
        return all;
    };
    EXPECT_EQ(corners(forward), corners(backward));
}

TEST(PassiveEffectExtrude, LightAgainstAFaceGivesItTheFullColourAndAtARightAngleHalf)
{
    // Light falling straight down: the top side gets all of it, the upright sides half.
    Built built({RectRing(0, 0, 2000, 1000)}, Block(0, 1440, CVector3D(0, 0, -1)));
    EXPECT_EQ(FaceColours(built.Faces()), (std::multiset<COLORREF>{RGB(64, 64, 64), RGB(64, 64, 64),
                                                                    RGB(128, 128, 128)}));
    // Light along the depth falls on the front cap.
    Built front({RectRing(0, 0, 2000, 1000)}, Block(0, 1440, CVector3D(-1, 0, 0)));
    EXPECT_DOUBLE_EQ(front.Faces().m_dCapShade, 1.0);
}

TEST(PassiveEffectExtrude, TurningPastTheSideShowsTheBackCap)
{
    // Turned half round and seen from the side, the back faces the viewer.
    ExtrudeParameterBlock block = Block();
    block.tilt = 90;
    block.turn = 180;
    Built built({RectRing(0, 0, 2000, 1000)}, block);
    EXPECT_EQ(built.Faces().m_wCapIndex, CFacePolygons::kBackCap);
    PolyPolygonRecord cap;
    double shade = 0;
    ASSERT_EQ(built.effect.GetFrontFace(&cap, &shade), 1);
    // The cap of a polygon of 2m points is its back half closed again: m + 1 points.
    ASSERT_EQ(cap.polygonCount, 1);
    EXPECT_EQ(cap.polyCounts[0], 5);
    EXPECT_EQ(cap.pointCount, 5);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(CPoint(cap.points[i]), CPoint(built.Points()[4 + i])) << i;
    EXPECT_EQ(CPoint(cap.points[4]), CPoint(cap.points[0]));
    delete[] cap.points;
    delete[] cap.polyCounts;
}

TEST(PassiveEffectExtrude, WithoutAResultNothingIsDrawnOrBounded)
{
    CPassiveEffectExtrude empty(CPassiveEffectBase::kExtrude, Block());
    EXPECT_EQ(empty.GetBoundingRect(), CRect(0, 0, 0, 0));
    PolyPolygonRecord cap;
    double shade = 0;
    EXPECT_EQ(empty.GetFrontFace(&cap, &shade), 0);
    EXPECT_FALSE(empty.PtInEffect(0, 0, 0));
    EXPECT_FALSE(empty.Intersects(CRect(-10, -10, 10, 10), nullptr, 0));
    empty.Offset(10, 10);
    empty.Rotate(0, 1, 0, 0);
    EXPECT_EQ(empty.GetBoundingRect(), CRect(0, 0, 0, 0));
    // An outline of fewer than three corners encloses nothing and gives no result either.
    Built line({{{0, 0}, {100, 0}, {0, 0}}}, Block());
    EXPECT_EQ(line.effect.GetResult(), nullptr);
}

TEST(PassiveEffectExtrude, FacesAreHitAnywhereTheyCoverTheRectangle)
{
    Built built({RectRing(0, 0, 2000, 1000)}, Block());
    CFacePolygons& faces = built.Faces();
    // The top side runs from y -355 to 18 across the whole width.
    EXPECT_TRUE(faces.PtInFaces(1000, -100));
    EXPECT_EQ(faces.HitTest(1000, -100, nullptr, FALSE, nullptr), 1);
    EXPECT_FALSE(faces.PtInFaces(1000, 500));   // the front cap is the owner's, not a face
    EXPECT_FALSE(faces.PtInFaces(1000, -400));  // above the bounds
    struct Case {
        CRect rect;
        BOOL hit;
    };
    const Case cases[] = {
        {CRect(900, -200, 1100, -100), TRUE},    // inside the top side
        {CRect(-100, -300, 100, -200), TRUE},    // its top-left corner lies off the faces
        {CRect(1100, -100, 900, -200), TRUE},    // not normalised
        {CRect(800, 400, 1200, 600), FALSE},     // over the front cap only
        {CRect(-3000, -3000, -2000, -2000), FALSE},
        {CRect(-50, -2000, 4000, -356), FALSE},  // above the back edge
        {CRect(-100, -2000, 4000, 3000), TRUE},  // around everything
    };
    for (const Case& c : cases)
        EXPECT_EQ(faces.Intersects(c.rect, nullptr, 0), c.hit) << c.rect.left << "," << c.rect.top;
}

TEST(PassiveEffectExtrude, FacesFollowTheTransforms)
{
    Built built({RectRing(0, 0, 2000, 1000)}, Block());
    CFacePolygons& faces = built.Faces();
    const std::vector<POINT> before = built.Points();
    faces.Rotate(1.0, 0.0, 1000, 500);
    EXPECT_EQ(std::memcmp(built.Points().data(), before.data(), before.size() * sizeof(POINT)), 0);

    faces.Offset(30, -20);
    EXPECT_EQ(faces.m_rcBounds, CRect(30, -375, 2030, 962));
    faces.Mirror(1030, 0, TRUE);
    faces.RecalcBounds();
    EXPECT_EQ(faces.m_rcBounds, CRect(30, -375, 2030, 962));
    // A quarter turn about the bounds' centre.
    faces.SaveCoords(1030, 293);
    faces.RotateSaved(0.0, 1.0, 1030, 293);
    faces.FreeSavedCoords(nullptr);
    EXPECT_EQ(faces.m_rcBounds.Width(), 1337);
    EXPECT_EQ(faces.m_rcBounds.Height(), 2000);
    // The clone is deep: moving it leaves the original.
    std::unique_ptr<CTelvaObj> copy(faces.Clone());
    copy->Offset(500, 0);
    EXPECT_EQ(copy->m_rcBounds.left, faces.m_rcBounds.left + 500);
    EXPECT_TRUE(copy->CanConvertToCurve());
}

// ---- Storage --------------------------------------------------------------------------------------

namespace {

Bytes StoreEffect(CPassiveEffectExtrude& effect, CTelvaDoc* pDoc = nullptr)
{
    if (pDoc)
        return StoreForDocument(*pDoc, [&](CArchive& ar) { effect.Serialize(ar); });
    return StoreBytes([&](CArchive& ar) { effect.Serialize(ar); });
}

int LoadEffectError(const Bytes& bytes)
{
    return LoadError(bytes, [&](CArchive& ar) {
        CPassiveEffectExtrude e;
        e.Serialize(ar);
    });
}

// Where the faces' own fields start: after the kind, the block and the faces' class tag and
// pen-brush part.
size_t FaceFieldsAt(CFacePolygons& faces)
{
    const Bytes head = StoreBytes([&](CArchive& ar) { faces.CDrawPenBrush::Serialize(ar); });
    const size_t tag = 2 + 2 + 2 + std::strlen("CFacePolygons");
    return 2 + ExtrudeParameterBlock::kByteSize + tag + head.size();
}

void PutLong(Bytes& bytes, size_t at, LONG value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<BYTE>(static_cast<DWORD>(value) >> (8 * i));
}

}  // namespace

TEST(PassiveEffectExtrude, StoresKindBlockAndFacesAndReadsThemBack)
{
    ExtrudeParameterBlock block = Block(2, 2000);
    std::strcpy(block.text, "kept");
    block.fillTail[2] = 7;
    Built built({RectRing(0, 0, 2000, 1000), RectRing(500, 300, 900, 600)}, block);
    const Bytes stored = StoreEffect(built.effect);
    ASSERT_GT(stored.size(), 2 + ExtrudeParameterBlock::kByteSize);
    EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 6), (Bytes{5, 0, 2, 0, 0, 0}));

    CPassiveEffectExtrude loaded;
    LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
    ASSERT_NE(loaded.GetResult(), nullptr);
    EXPECT_STREQ(loaded.GetParameters().text, "kept");
    EXPECT_EQ(loaded.GetParameters().fillTail[2], 7);
    EXPECT_EQ(loaded.GetResult()->m_faces.size(), built.Faces().m_faces.size());
    EXPECT_EQ(loaded.GetBoundingRect(), built.effect.GetBoundingRect());
    EXPECT_EQ(StoreEffect(loaded), stored);
    std::unique_ptr<CPassiveEffectBase> clone(loaded.Clone());
    EXPECT_EQ(StoreEffect(*static_cast<CPassiveEffectExtrude*>(clone.get())), stored);
}

TEST(PassiveEffectExtrude, UnicodeDocumentsStoreTheWideBlockAndNarrowOnesGetTheSameNumbersAndText)
{
    ExtrudeParameterBlock block = Block(1, 720);
    std::strcpy(block.text, "side");
    Built built({RectRing(0, 0, 1000, 1000)}, block);
    CTelvaDoc wideDoc;
    wideDoc.m_nFormatVersion = CTelvaDoc::kVersion200;
    wideDoc.m_nStyleForm = 1;
    const Bytes wide = StoreEffect(built.effect, &wideDoc);
    const Bytes narrow = StoreEffect(built.effect);
    EXPECT_EQ(wide.size(), narrow.size() + 596 - 340);
    // The text as UTF-16 after the block's first 76 bytes.
    EXPECT_EQ(wide[2 + 76], 's');
    EXPECT_EQ(wide[2 + 77], 0);
    EXPECT_EQ(wide[2 + 78], 'i');

    CPassiveEffectExtrude loaded;
    LoadForDocument(wideDoc, wide, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_STREQ(loaded.GetParameters().text, "side");
    const Bytes again = StoreEffect(loaded);
    EXPECT_EQ(Bytes(again.begin(), again.begin() + 2 + 76), Bytes(narrow.begin(), narrow.begin() + 2 + 76));
    EXPECT_EQ(again, narrow);
    // Version 150 documents keep the narrow block whatever their form word.
    CTelvaDoc oldDoc;
    oldDoc.m_nFormatVersion = CTelvaDoc::kVersion150;
    oldDoc.m_nStyleForm = 1;
    EXPECT_EQ(StoreEffect(built.effect, &oldDoc).size(), StoreForDocument(oldDoc, [&](CArchive& ar) {
                                                              built.effect.Serialize(ar);
                                                          }).size());
}

TEST(PassiveEffectExtrude, DamagedRecordsAreRefused)
{
    Built built({RectRing(0, 0, 2000, 1000)}, Block());
    const Bytes stored = StoreEffect(built.effect);
    const size_t fields = FaceFieldsAt(built.Faces());
    ASSERT_EQ(LoadEffectError(stored), -1);
    const size_t polygonCount = fields + 8 + 2;
    const size_t pointCount = polygonCount + 4;
    const size_t faceCount = pointCount + 4 + 8 * 8;
    const size_t firstFace = faceCount + 4;
    ASSERT_LT(firstFace + 24, stored.size() + 1);

    struct Case {
        const char* what;
        size_t at;
        LONG value;
    };
    const Case cases[] = {
        {"polygon count beyond the bytes", polygonCount, 0x10000000},
        {"negative polygon count", polygonCount, -1},
        {"odd point count", pointCount, 7},
        {"point count beyond the bytes", pointCount, 0x7FFFFFF0},
        {"face count beyond the bytes", faceCount, 0x01000000},
        {"face of a polygon that is not there", firstFace, 1},
        {"face of a negative polygon", firstFace, -1},
        {"vertex past the points", firstFace + 4, 8},
        {"negative vertex", firstFace + 16, -3},
        {"depth beyond the roll-up's", 2 + 4, 14401},
        {"type beyond the list", 2, 3},
        {"tilt below 0", 2 + 36, -1},
    };
    for (const Case& c : cases) {
        Bytes damaged = stored;
        PutLong(damaged, c.at, c.value);
        EXPECT_NE(LoadEffectError(damaged), -1) << c.what;
    }
    Bytes badCap = stored;
    badCap[fields + 8] = 2;
    EXPECT_NE(LoadEffectError(badCap), -1) << "cap index";
    Bytes badShade = stored;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::memcpy(&badShade[fields], &nan, 8);
    EXPECT_NE(LoadEffectError(badShade), -1) << "shade";
    Bytes unterminated = stored;
    std::fill(unterminated.begin() + 2 + 76, unterminated.begin() + 2 + 332, 'x');
    EXPECT_NE(LoadEffectError(unterminated), -1) << "text";
}

TEST(PassiveEffectExtrude, FacesWithoutPolygonsStillReadTheirFaceCount)
{
    CFacePolygons empty(CRect(0, 0, 0, 0));
    const Bytes stored = StoreBytes([&](CArchive& ar) { empty.Serialize(ar); });
    ASSERT_GE(stored.size(), 4u);
    EXPECT_EQ(Bytes(stored.end() - 8, stored.end()), (Bytes{0, 0, 0, 0, 0, 0, 0, 0}));
    CFacePolygons loaded;
    LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_TRUE(loaded.m_faces.empty());
    // A face when there is no polygon to hold its points is damage.
    Bytes oneFace(stored.begin(), stored.end() - 4);
    const Bytes face = StoreBytes([&](CArchive& ar) { ar << LONG(1) << LONG(0) << LONG(0) << LONG(0) << LONG(0) << LONG(0) << DWORD(0); });
    oneFace.insert(oneFace.end(), face.begin(), face.end());
    EXPECT_NE(LoadError(oneFace, [&](CArchive& ar) { CFacePolygons f; f.Serialize(ar); }), -1);
}

}  // namespace passive_effect_extrude_tests
