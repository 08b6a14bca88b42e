/*
 * Pins down which fields decide equality in the CDrawUtils comparisons for runs, paragraphs,
 * paragraph styles, gradients and gradient stops. The tests start from two equal records, change
 * one thing in a copy and check the answer, so a failure points at a single field. Fields that
 * must not count are tested as carefully as those that must, because several count only under a
 * condition: a style name being set, or the first paragraph being a list. The gradient fixture
 * also has memory to manage, since its two records have stop blocks that are released by explicit
 * calls.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "core/CharFormat.h"
#include "core/DrawUtils.h"
#include "core/ParaFormat.h"
#include "core/ParagraphStyle.h"
#include "core/FillRecord.h"
#include "core/GradientStop.h"
#include "core/GradientStopBlock.h"

namespace record_comparison_tests {

namespace {

// The values matter in relation to the changes made in the tests: a change has to write something
// other than what stands here (size -200 against -240, auxByte 11 against 12), or the two records
// would stay equal.
CharFormat MakeRun()
{
    CharFormat f;
    f.size = -240;
    f.leading = 288;
    f.colour = RGB(1, 2, 3);
    f.charSet = 0;
    f.pitchAndFamily = 34;
    f.auxByte = 12;
    std::strcpy(f.faceName, "Arial");
    return f;
}

ParaFormat MakeParagraph()
{
    ParaFormat p;
    p.alignment = 1;
    p.lineSpacing = 100;
    p.bullet.size = -240;
    std::strcpy(p.bullet.faceName, "Symbol");
    return p;
}

}   // namespace

TEST(RecordComparison, CharFormatComparesTheFormattingFields)
{
    const CharFormat base = MakeRun();
    // Fields that do not take part: length, mask and the three values after the byte.
    const std::function<void(CharFormat&)> ignored[] = {
        [](CharFormat& f) { f.length = 99; },
        [](CharFormat& f) { f.mask = 0xF820002F; },
        [](CharFormat& f) { f.auxValue1 = 5; },
        [](CharFormat& f) { f.auxValue2 = 5; },
        [](CharFormat& f) { f.auxValue3 = 5; },
        [](CharFormat& f) { f.overrideMask = 7; },   // unstyled runs
    };
    // A new copy for each change keeps the changes from adding up, so one that wrongly counts
    // cannot hide behind another.
    for (const auto& change : ignored) {
        CharFormat other = base;
        change(other);
        EXPECT_TRUE(CDrawUtils::IsSameCharFormat(base, other));
    }
    const std::function<void(CharFormat&)> compared[] = {
        [](CharFormat& f) { f.size = -200; },
        [](CharFormat& f) { f.effects = 1; },
        [](CharFormat& f) { f.charSet = 2; },
        [](CharFormat& f) { f.pitchAndFamily = 0; },
        [](CharFormat& f) { f.colour = 0; },
        [](CharFormat& f) { f.spacing = 20; },
        [](CharFormat& f) { f.leading = 300; },
        [](CharFormat& f) { f.baselineShift = 10; },
        [](CharFormat& f) { f.auxByte = 11; },
        [](CharFormat& f) { f.kerning = 1; },
        [](CharFormat& f) { std::strcpy(f.faceName, "arial"); },   // case counts
        [](CharFormat& f) { std::strcpy(f.styleName, "Body"); },
    };
    for (const auto& change : compared) {
        CharFormat other = base;
        change(other);
        EXPECT_FALSE(CDrawUtils::IsSameCharFormat(base, other));
        // The swapped call checks that the answer does not depend on which record comes first.
        EXPECT_FALSE(CDrawUtils::IsSameCharFormat(other, base));
    }
}

TEST(RecordComparison, CharFormatStyleValueCountsOnlyWithAStyle)
{
    CharFormat a = MakeRun();
    std::strcpy(a.styleName, "Body");
    CharFormat b = a;
    EXPECT_TRUE(CDrawUtils::IsSameCharFormat(a, b));
    // The same field was ignored for unstyled runs; with "Body" in both records it decides the
    // result.
    b.overrideMask = 4;
    EXPECT_FALSE(CDrawUtils::IsSameCharFormat(a, b));
    std::strcpy(b.styleName, "Heading");
    // Puts the mask back in step, so that the name is the only difference left.
    b.overrideMask = a.overrideMask;
    EXPECT_FALSE(CDrawUtils::IsSameCharFormat(a, b));
}

TEST(RecordComparison, ParaFormat)
{
    const ParaFormat base = MakeParagraph();
    ParaFormat other = base;
    other.mask = 0x9FF;
    other.paragraphCount = 12;
    other.overrideMask = 3;
    // The bullet matters only when the first record is a list.
    other.bullet.symbol = 0xB7;
    EXPECT_TRUE(CDrawUtils::IsSameParaFormat(base, other));

    ParaFormat list = base;
    list.listKind = 1;
    // Copied after listKind is set, so both records are lists and the symbol is all that differs.
    ParaFormat otherList = list;
    otherList.bullet.symbol = 0xB7;
    EXPECT_FALSE(CDrawUtils::IsSameParaFormat(list, otherList));
    // Taking over the whole bullet removes the difference again, which shows that nothing else had
    // made the two unequal.
    otherList.bullet = list.bullet;
    EXPECT_TRUE(CDrawUtils::IsSameParaFormat(list, otherList));

    // With no tab stops in use, stale positions beyond the count still make them differ.
    ParaFormat stale = base;
    stale.tabStops[5] = 720;
    EXPECT_FALSE(CDrawUtils::IsSameParaFormat(base, stale));
    // Starts from base again; the stop changed before would already make the result FALSE,
    // whatever the kind did.
    stale = base;
    // Index 31 is the last of the 32 entries, so the comparison has to run to the end of the
    // table.
    stale.tabKinds[31] = 2;
    EXPECT_FALSE(CDrawUtils::IsSameParaFormat(base, stale));

    const std::function<void(ParaFormat&)> compared[] = {
        [](ParaFormat& p) { p.alignment = 2; },        [](ParaFormat& p) { p.leftIndent = 1; },
        [](ParaFormat& p) { p.rightIndent = 1; },      [](ParaFormat& p) { p.firstLineIndent = -1; },
        [](ParaFormat& p) { p.spaceBefore = 1; },      [](ParaFormat& p) { p.spaceAfter = 1; },
        [](ParaFormat& p) { p.lineSpacing = 150; },    [](ParaFormat& p) { p.listKind = 2; },
        [](ParaFormat& p) { p.dropCapLines = 3; },     [](ParaFormat& p) { p.tabCount = 1; },
        [](ParaFormat& p) { std::strcpy(p.styleName, "Body"); },
    };
    for (const auto& change : compared) {
        ParaFormat changed = base;
        change(changed);
        EXPECT_FALSE(CDrawUtils::IsSameParaFormat(base, changed));
    }

    ParaFormat styledA = base, styledB = base;
    std::strcpy(styledA.styleName, "Body");
    std::strcpy(styledB.styleName, "Body");
    // The names agree, so only the mask differs. The unstyled records above stayed equal with a
    // mask of 3 on one side.
    styledB.overrideMask = 1;
    EXPECT_FALSE(CDrawUtils::IsSameParaFormat(styledA, styledB));
}

TEST(RecordComparison, ParagraphStyle)
{
    ParagraphStyle a;
    std::strcpy(a.name, "Normal");
    a.paragraph = MakeParagraph();
    a.character = MakeRun();
    ParagraphStyle b = a;
    EXPECT_TRUE(CDrawUtils::IsSameParaStyle(a, b));
    b.styleValue = 1;
    EXPECT_FALSE(CDrawUtils::IsSameParaStyle(a, b));
    b = a;
    std::strcpy(b.secondName, "x");
    EXPECT_FALSE(CDrawUtils::IsSameParaStyle(a, b));
    b = a;
    std::strcpy(b.name, "normal");
    EXPECT_FALSE(CDrawUtils::IsSameParaStyle(a, b));
    b = a;
    // The nested run and paragraph take part too: one differing field inside either makes the
    // whole styles differ.
    b.character.size = -100;
    EXPECT_FALSE(CDrawUtils::IsSameParaStyle(a, b));
    b = a;
    b.paragraph.leftIndent = 5;
    EXPECT_FALSE(CDrawUtils::IsSameParaStyle(a, b));
}

// Gives each test two gradients that start out equal, each with a stop block from
// InitGradientFill. TearDown releases both blocks, so a test that replaces a record must release
// the old block itself and leave a valid record behind.
class GradientComparison : public ::testing::Test {
protected:
    void SetUp() override
    {
        CDrawUtils::InitGradientFill(a);
        CDrawUtils::InitGradientFill(b);
    }
    void TearDown() override
    {
        a.FreeStopBlock();
        b.FreeStopBlock();
    }
    FillRecord a, b;
};

TEST_F(GradientComparison, EqualGradientsIgnoreAngleAndSteps)
{
    EXPECT_TRUE(CDrawUtils::IsSameGradient(a, b));
    b.gradientAngle = 90;
    b.gradientSteps = 5;
    // The plain colour is ignored as well, along with the angle and the steps.
    b.colour = RGB(9, 9, 9);
    EXPECT_TRUE(CDrawUtils::IsSameGradient(a, b));
    // Stops beyond the count do not take part.
    b.stopBlock->stops[10].position = 12.0;
    EXPECT_TRUE(CDrawUtils::IsSameGradient(a, b));
}

TEST_F(GradientComparison, DifferencesThatCount)
{
    // The stop changes reach stops 0, 1 and 2, so a comparison that looked at the first stop alone
    // would fail here.
    const std::function<void(FillRecord&)> changes[] = {
        [](FillRecord& f) { f.centerOffsetX = 10; },
        [](FillRecord& f) { f.centerOffsetY = 10; },
        [](FillRecord& f) { f.subKind = 2; },
        [](FillRecord& f) { f.kind = 0; },
        [](FillRecord& f) { f.stopBlock->shape = 1; },
        [](FillRecord& f) { f.stopBlock->stopCount = 2; },
        [](FillRecord& f) { f.stopBlock->stops[1].position = 41.0; },
        [](FillRecord& f) { f.stopBlock->stops[2].midpoint = 49.0; },
        [](FillRecord& f) { f.stopBlock->stops[0].colourModel = 0; },
        [](FillRecord& f) { f.stopBlock->stops[0].colour[3] = 1; },
    };
    for (const auto& change : changes) {
        // The old block is released while b still refers to it. The blank record and the new
        // initialisation then undo the previous change.
        b.FreeStopBlock();
        b = FillRecord();
        CDrawUtils::InitGradientFill(b);
        change(b);
        EXPECT_FALSE(CDrawUtils::IsSameGradient(a, b));
    }
}

// Even an exact copy compares as different when the gradients have not been through
// InitGradientFill, so a FALSE from IsSameGradient does not prove that two fills look different.
TEST(RecordComparison, TwoColourGradientsAreNeverTheSameGradient)
{
    FillRecord a;
    a.kind = FillRecord::kGradient;
    a.subKind = FillRecord::kLinear;
    const FillRecord b = a;
    EXPECT_FALSE(CDrawUtils::IsSameGradient(a, b));
}

TEST(RecordComparison, SmoothGradientKinds)
{
    FillRecord fill;
    fill.kind = FillRecord::kGradient;
    // Indexed by subKind: 0, 1, 2 and 5 are smooth, while 3, 4 and 6 are not.
    const BOOL expected[] = {TRUE, TRUE, TRUE, FALSE, FALSE, TRUE, FALSE};
    for (int kind = 0; kind < 7; ++kind) {
        fill.subKind = kind;
        EXPECT_EQ(CDrawUtils::IsSmoothGradient(fill), expected[kind]) << kind;
    }
    // subKind 0 was smooth a moment ago under kGradient; with a solid fill the kind alone rules it
    // out.
    fill.kind = FillRecord::kSolid;
    fill.subKind = 0;
    EXPECT_FALSE(CDrawUtils::IsSmoothGradient(fill));
}

TEST(RecordComparison, Stops)
{
    GradientStop a;
    a.position = 10;
    a.midpoint = 50;
    a.colourModel = 2;
    a.colour[0] = 5;
    GradientStop b = a;
    EXPECT_TRUE(CDrawUtils::IsSameStop(a, b));
    b.colourModel = 0;   // same colour, other RGB model word
    EXPECT_FALSE(CDrawUtils::IsSameStop(a, b));
    b = a;
    // One part in ten thousand million is enough, so positions are compared exactly and without a
    // tolerance. The field must also keep double precision for this difference to survive.
    b.position = 10.000000001;
    EXPECT_FALSE(CDrawUtils::IsSameStop(a, b));
}

}  // namespace record_comparison_tests
