/*
 * Checks who owns the stop block when fills are copied or reduced to two colours. CopyFill gives
 * the destination a block of its own and returns 1, or leaves it with none and returns 0.
 * MultiToTwoColorFill takes the end stops' colours and leaves the destination without a block. In
 * both, a block the destination already held must be released, and the destination may be the
 * source itself. The fixture holds one source and one copy and frees what each still owns when a
 * test ends.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/DrawUtils.h"
#include "core/FillRecord.h"
#include "core/GradientStop.h"
#include "core/GradientStopBlock.h"

namespace fill_copy_tests {

namespace {

// Both fills free their blocks after each test: a block shared between them would be freed
// twice, which a memory checker reports.
class FillCopy : public ::testing::Test {
protected:
    // Many tests leave one or both pointers null, so this relies on FreeStopBlock accepting a
    // record without a block.
    void TearDown() override
    {
        source.FreeStopBlock();
        copy.FreeStopBlock();
    }
    FillRecord source, copy;
};

}   // namespace

TEST_F(FillCopy, MulticolourCopyOwnsItsBlock)
{
    CDrawUtils::InitGradientFill(source);
    std::strcpy(source.stopBlock->presetName, "Rainbow");
    source.stopBlock->shape = 1;
    source.gradientAngle = 30;
    std::strcpy(source.picturePath, "c:\\x.bmp");

    EXPECT_EQ(CDrawUtils::CopyFill(copy, source), 1);
    ASSERT_NE(copy.stopBlock, nullptr);
    // Different pointers with equal contents mean a deep copy. The checks that follow cover both
    // the record's own fields and those inside the block.
    EXPECT_NE(copy.stopBlock, source.stopBlock);
    EXPECT_EQ(copy.gradientAngle, 30);
    EXPECT_STREQ(copy.picturePath, "c:\\x.bmp");
    EXPECT_STREQ(copy.stopBlock->presetName, "Rainbow");
    EXPECT_EQ(copy.stopBlock->shape, 1);
    EXPECT_TRUE(CDrawUtils::IsSameGradient(copy, source));

    // Changing the copy must not reach the source: its green value stays 0 and its count 3.
    copy.stopBlock->stops[0].colour[1] = 200;
    copy.stopBlock->stopCount = 2;
    EXPECT_EQ(source.stopBlock->stops[0].colour[1], 0);
    EXPECT_EQ(source.stopBlock->stopCount, 3);
}

// The destination starts with a block and ends without one. Overwriting the record without freeing
// the block first would lose the last pointer to it.
TEST_F(FillCopy, SolidOntoMulticolourFreesTheOldBlock)
{
    CDrawUtils::InitGradientFill(copy);
    source.kind = FillRecord::kSolid;
    source.colour = RGB(1, 2, 3);
    EXPECT_EQ(CDrawUtils::CopyFill(copy, source), 0);
    EXPECT_EQ(copy.stopBlock, nullptr);
    EXPECT_EQ(copy.kind, FillRecord::kSolid);
    EXPECT_EQ(copy.colour, RGB(1, 2, 3));
}

TEST_F(FillCopy, OnlyMulticolourGradientsCarryABlock)
{
    // A stray pointer on a two-colour gradient is not followed or shared.
    GradientStopBlock stray;
    // The pointer counts only when the fill is a gradient of the multicolour kind. Here the kind
    // fits but the sub-kind does not, so the block is ignored.
    source.kind = FillRecord::kGradient;
    source.subKind = FillRecord::kRadial;
    source.stopBlock = &stray;
    EXPECT_EQ(CDrawUtils::CopyFill(copy, source), 0);
    EXPECT_EQ(copy.stopBlock, nullptr);
    // The stray block lives on the stack, so the pointer has to be cleared before TearDown would
    // try to free it.
    source.stopBlock = nullptr;

    source.subKind = FillRecord::kMultiColor;   // multicolour without a block
    EXPECT_EQ(CDrawUtils::CopyFill(copy, source), 0);
    EXPECT_EQ(copy.stopBlock, nullptr);
}

TEST_F(FillCopy, CopyOntoItselfKeepsTheBlock)
{
    // Freeing the destination's block before reading the source would destroy the very data to be
    // copied. The pointer must stay the same and the result is still 1.
    CDrawUtils::InitGradientFill(source);
    GradientStopBlock* block = source.stopBlock;
    EXPECT_EQ(CDrawUtils::CopyFill(source, source), 1);
    EXPECT_EQ(source.stopBlock, block);
    EXPECT_EQ(source.stopBlock->stopCount, 3);
}

TEST_F(FillCopy, CopyLimitsAnOverfullCount)
{
    CDrawUtils::InitGradientFill(source);
    // The count comes from the record and may exceed the array. Copying 1000 stops would run past
    // both blocks, so the copy is held to kMaxStops.
    source.stopBlock->stopCount = 1000;
    EXPECT_EQ(CDrawUtils::CopyFill(copy, source), 1);
    EXPECT_EQ(copy.stopBlock->stopCount, GradientStopBlock::kMaxStops);
}

TEST_F(FillCopy, MultiToTwoColourTakesTheEndStopsAndNoBlock)
{
    // The default stops are red, green and blue. The first and last become the two colours and
    // green is dropped, while angle and steps carry over.
    CDrawUtils::InitGradientFill(source);
    source.gradientAngle = 45;
    CDrawUtils::MultiToTwoColorFill(copy, source);
    EXPECT_EQ(copy.stopBlock, nullptr);
    EXPECT_EQ(copy.kind, FillRecord::kGradient);
    EXPECT_EQ(copy.subKind, FillRecord::kLinear);
    EXPECT_EQ(copy.colour, RGB(255, 0, 0));
    EXPECT_EQ(copy.secondColour, RGB(0, 0, 255));
    EXPECT_EQ(copy.gradientAngle, 45);
    EXPECT_EQ(copy.gradientSteps, 100);
    // The source keeps its own block.
    ASSERT_NE(source.stopBlock, nullptr);
    EXPECT_EQ(source.stopBlock->stopCount, 3);

    // Shape 1 gives a radial gradient where shape 0 gave a linear one. The last stop also switches
    // to CMYK, so its colour has to go through the model conversion: K = 100 gives black.
    source.stopBlock->shape = 1;
    source.stopBlock->stops[2].colourModel = 1;   // CMYK: black only
    source.stopBlock->stops[2].colour[0] = 0;
    source.stopBlock->stops[2].colour[1] = 0;
    source.stopBlock->stops[2].colour[2] = 0;
    source.stopBlock->stops[2].colour[3] = 100;
    CDrawUtils::MultiToTwoColorFill(copy, source);
    EXPECT_EQ(copy.subKind, FillRecord::kRadial);
    EXPECT_EQ(copy.secondColour, RGB(0, 0, 0));
}

TEST_F(FillCopy, MultiToTwoColourInPlaceReleasesTheBlock)
{
    // With one record as both source and destination, the end colours must be read before the
    // block is released.
    CDrawUtils::InitGradientFill(source);
    CDrawUtils::MultiToTwoColorFill(source, source);
    EXPECT_EQ(source.stopBlock, nullptr);
    EXPECT_EQ(source.subKind, FillRecord::kLinear);
    EXPECT_EQ(source.colour, RGB(255, 0, 0));
    EXPECT_EQ(source.secondColour, RGB(0, 0, 255));
}

TEST_F(FillCopy, MultiToTwoColourReplacesADestinationGradient)
{
    // Both fills own a block here. Just the destination's is released; the source still needs its
    // own.
    CDrawUtils::InitGradientFill(source);
    CDrawUtils::InitGradientFill(copy);
    CDrawUtils::MultiToTwoColorFill(copy, source);   // copy's own block is freed, not leaked
    EXPECT_EQ(copy.stopBlock, nullptr);
    EXPECT_NE(source.stopBlock, nullptr);
}

TEST_F(FillCopy, MultiToTwoColourOfFillsWithoutStops)
{
    // A gradient that already has two colours passes through with its sub-kind and colour
    // unchanged.
    source.kind = FillRecord::kGradient;
    source.subKind = FillRecord::kRadial;
    source.colour = RGB(1, 1, 1);
    CDrawUtils::MultiToTwoColorFill(copy, source);
    EXPECT_EQ(copy.subKind, FillRecord::kRadial);
    EXPECT_EQ(copy.colour, RGB(1, 1, 1));

    // An empty stop list keeps the record's own colours.
    CDrawUtils::InitGradientFill(source);
    source.colour = RGB(7, 7, 7);
    // With no stops there is neither a first nor a last one, and an index of count - 1 would be
    // -1. The record's own colour is used instead.
    source.stopBlock->stopCount = 0;
    CDrawUtils::MultiToTwoColorFill(copy, source);
    EXPECT_EQ(copy.colour, RGB(7, 7, 7));
    EXPECT_EQ(copy.stopBlock, nullptr);
}

}  // namespace fill_copy_tests
