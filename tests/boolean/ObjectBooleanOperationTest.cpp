// Whole objects with holes and with several parts: each object fills by the alternate rule, so
// its holes stay holes and its parts act together in every operation.
#include <gtest/gtest.h>

#include "boolean/ObjectBooleanOperation.h"
#include "tests/boolean/BooleanTestSupport.h"

namespace object_boolean_operation_tests {

using namespace boolean_test;

namespace {

// A square frame: the outline of (x, y, 300) with a hole of 100 in its middle; 80000 filled.
std::vector<CCurveSubpath*> Frame(int x, int y)
{
    return {Square(x, y, 300), Square(x + 100, y + 100, 100)};
}

struct Objects {
    std::vector<std::vector<CCurveSubpath*>> sources;
    std::vector<CCurveSubpath*> target;
};

std::unique_ptr<CDrawBezier> RunObjects(int mode, const Objects& objects)
{
    CPtrArray sourceObjects;
    for (const auto& object : objects.sources) {
        auto* pPaths = new CObArray;
        for (CCurveSubpath* p : object)
            pPaths->Add(p);
        sourceObjects.Add(pPaths);
    }
    PathList targets;
    for (CCurveSubpath* p : objects.target)
        targets.list.Add(p);
    auto pResult = std::make_unique<CDrawBezier>(CRect(0, 0, 0, 0));
    CObjectBooleanOperation::Execute(mode, sourceObjects, targets.list, pResult.get());
    // The caller's lists are left as they were.
    for (INT_PTR i = 0; i < sourceObjects.GetSize(); ++i)
        CCurveCore::FreeSubpathArray(static_cast<CObArray*>(sourceObjects[i]));
    EXPECT_EQ(targets.list.GetSize(), static_cast<INT_PTR>(objects.target.size()));
    return pResult;
}

}  // namespace

TEST(ObjectBooleanOperation, HolesStayHolesAndPartsActTogether)
{
    const struct {
        const char* name;
        int mode;
        Objects objects;
        int subpaths;
        double area;
    } cases[] = {
        // 80000 + 40000 less the 10000 they share; the hole is left alone.
        {"weld a frame with a square over its edge", kWeld, {{Frame(0, 0)}, {Square(250, 0, 200)}}, 2, 110000},
        {"weld a square with a frame over its edge", kWeld, {{{Square(250, 0, 200)}}, Frame(0, 0)}, 2, 110000},
        // The square fills a quarter of the hole: an L-shaped hole of 7500 is left.
        {"weld a square into part of the hole", kWeld, {{{Square(150, 150, 200)}}, Frame(0, 0)}, 2, 100000},
        // Each frame fills half of the other's hole: 450 x 300 less two holes of 5000.
        {"weld two frames", kWeld, {{Frame(150, 0)}, Frame(0, 0)}, 3, 125000},
        {"weld a square covering the hole", kWeld, {{{Square(90, 90, 120)}}, Frame(0, 0)}, 1, 90000},
        // A frame cuts the square down to what lies in its hole.
        {"trim by a frame", kTrim, {{Frame(0, 0)}, {Square(50, 50, 200)}}, 1, 10000},
        // Like a letter O cut out of a card: the card keeps the letter's inside.
        {"trim a card by a frame", kTrim, {{Frame(0, 0)}, {Square(-100, -100, 500)}}, 3, 170000},
        {"intersect with a frame", kIntersect, {{Frame(0, 0)}, {Square(50, 50, 200)}}, 2, 30000},
        // Two squares of one curve, each over one end of the target.
        {"intersect with a two-part object", kIntersect, {{{Square(0, 0, 100), Square(200, 0, 100)}}, {Square(50, 0, 200)}}, 2, 10000},
        {"trim by a two-part object", kTrim, {{{Square(0, 0, 100), Square(200, 0, 100)}}, {Square(50, 0, 200)}}, 1, 30000},
        {"intersect of three objects, one a frame", kIntersect,
         {{Frame(0, 0), {Square(0, 0, 150)}}, {Square(50, 50, 200)}}, 2, 100 * 100 - 50 * 50},
        {"crop a square in the hole", kCrop, {{{Square(120, 120, 50)}}, Frame(0, 0)}, 0, 0},
        {"crop a square in the frame", kCrop, {{{Square(10, 10, 50)}}, Frame(0, 0)}, 1, 2500},
        // Plain one-outline objects take the engine's own way.
        {"weld two squares", kWeld, {{{Square(0, 0, 100)}}, {Square(50, 0, 100)}}, 1, 15000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = RunObjects(c.mode, c.objects);
        EXPECT_EQ(result->GetSubpathCount(), c.subpaths);
        EXPECT_NEAR(FilledArea(*result), c.area, 1.0);
        for (int i = 0; i < result->GetSubpathCount(); ++i)
            EXPECT_FALSE(SelfCrosses(*result->GetSubpath(i)));
    }
}

TEST(ObjectBooleanOperation, TheEngineAloneServesObjectsOfOneOutline)
{
    PathList frame{Square(0, 0, 300), Square(100, 100, 100)};
    PathList square{Square(250, 0, 200)};
    PathList twoParts{Square(0, 0, 100), Square(200, 0, 100)};
    CPtrArray plain, withHole, severalParts;
    plain.Add(&square.list);
    withHole.Add(&frame.list);
    severalParts.Add(&twoParts.list);
    EXPECT_TRUE(CObjectBooleanOperation::EngineSuffices(kWeld, plain, square.list));
    EXPECT_TRUE(CObjectBooleanOperation::EngineSuffices(kTrim, plain, frame.list));
    EXPECT_TRUE(CObjectBooleanOperation::EngineSuffices(kWeld, severalParts, square.list));
    EXPECT_FALSE(CObjectBooleanOperation::EngineSuffices(kWeld, plain, frame.list));
    EXPECT_FALSE(CObjectBooleanOperation::EngineSuffices(kWeld, withHole, square.list));
    EXPECT_FALSE(CObjectBooleanOperation::EngineSuffices(kIntersect, severalParts, square.list));
    EXPECT_FALSE(CObjectBooleanOperation::EngineSuffices(kTrim, withHole, square.list));
}

}  // namespace object_boolean_operation_tests
