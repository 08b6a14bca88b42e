/*
 * Exercises three records of the text frame code directly, with no document or window: the
 * parallel per-line arrays, the working state of one composed line, and the edit state's cached
 * bitmap. The array tests compare all fourteen lengths after each change through Lengths and
 * AllOf, and Number marks the lines so that moved values can be followed. The line test fills a
 * record and empties it in two stages, first the tab segments and then everything. The cache test
 * uses real GDI objects and checks whether the bitmap's handle is still live after the release.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/mfc/DC.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/TextEditState.h"
#include "text/frame/TextLayoutArrays.h"

namespace text_records_tests {

namespace {

// Every array's length, in the record's order, so that one comparison shows which one strayed.
std::vector<INT_PTR> Lengths(const CTextLayoutArrays& a)
{
    return {a.lineCharCount.GetSize(), a.lineEmptyHeight.GetSize(), a.justifyWidth.GetSize(),
            a.lineX.GetSize(), a.lineAscent.GetSize(), a.lineDescent.GetSize(), a.lineHeight.GetSize(),
            a.spaceCount.GetSize(), a.firstJustifiedToken.GetSize(), a.lastJustifiedToken.GetSize(),
            a.extraWidth.GetSize(), a.tabbedLine.GetSize(), a.noAdvance.GetSize(), a.lineBottom.GetSize()};
}

std::vector<INT_PTR> AllOf(INT_PTR n)
{
    // 14 must equal the number of entries Lengths returns. Vectors of different size are unequal,
    // so an array added there alone makes these comparisons fail.
    return std::vector<INT_PTR>(14, n);
}

// Line n's value n + 1 in the first and the last array, the ones most easily left out.
void Number(CTextLayoutArrays& a)
{
    for (int i = 0; i < a.GetLineCount(); ++i) {
        a.lineCharCount[i] = static_cast<UINT>(i + 1);
        a.lineBottom[i] = -(i + 1);
    }
}

}  // namespace

TEST(TextLayoutArrays, EveryArrayChangesLengthTogether)
{
    CTextLayoutArrays arrays;
    arrays.SetLineCount(4);
    EXPECT_EQ(Lengths(arrays), AllOf(4));
    Number(arrays);

    arrays.InsertLines(1, 2);
    EXPECT_EQ(Lengths(arrays), AllOf(6));
    EXPECT_EQ(arrays.lineCharCount[0], 1u);
    EXPECT_EQ(arrays.lineCharCount[1], 0u);   // the inserted lines are empty
    EXPECT_EQ(arrays.lineCharCount[3], 2u);
    EXPECT_EQ(arrays.lineBottom[3], -2);

    arrays.InsertLines(99, 1);   // past the end: appended
    EXPECT_EQ(Lengths(arrays), AllOf(7));
    arrays.InsertLines(0, 0);
    EXPECT_EQ(Lengths(arrays), AllOf(7));

    arrays.RemoveLinesFrom(3);
    EXPECT_EQ(Lengths(arrays), AllOf(3));
    EXPECT_EQ(arrays.lineCharCount[0], 1u);
    arrays.RemoveLinesFrom(5);   // nothing there to remove
    EXPECT_EQ(Lengths(arrays), AllOf(3));
    // A negative count empties the arrays, as zero would.
    arrays.SetLineCount(-1);
    EXPECT_EQ(Lengths(arrays), AllOf(0));
}

TEST(TextLayoutArrays, AFrameWithoutTextHasOneLineAndCopiesAreWhole)
{
    CTextLayoutArrays arrays;
    arrays.SetLineCount(3);
    Number(arrays);
    arrays.ResetToOneLine(276, 1512, 1872);
    ASSERT_EQ(Lengths(arrays), AllOf(1));
    EXPECT_EQ(arrays.lineEmptyHeight[0], 276u);
    EXPECT_EQ(arrays.lineX[0], 1512);
    EXPECT_EQ(arrays.lineBottom[0], 1872);
    EXPECT_EQ(arrays.lineCharCount[0], 0u);   // the old line 0 leaves nothing behind

    CTextLayoutArrays source;
    source.SetLineCount(2);
    Number(source);
    // Marks an array from the middle of the record, so the copy is checked beyond the first and
    // last arrays that Number fills.
    source.noAdvance[1] = 1;
    arrays.CopyFrom(source);
    EXPECT_EQ(Lengths(arrays), AllOf(2));
    EXPECT_EQ(arrays.lineCharCount[1], 2u);
    EXPECT_EQ(arrays.lineBottom[1], -2);
    EXPECT_EQ(arrays.noAdvance[1], 1u);
}

TEST(ComposedLine, ClearingLeavesNothingOfThePreviousLine)
{
    const char text[] = "ab\r";
    CComposedLine line;
    line.height = 276;
    line.usedWidth = 900;
    line.firstRunStart = 12;
    line.lineStart = line.wordStart = text;
    line.lineEnd = text + 3;
    line.runSegment = 1;
    line.runSegmentChars.Add(2);
    line.tokenClasses.Add(CComposedLine::kWordToken);
    line.tokenCount = 1;
    line.tabSegment = 1;
    line.tabSegmentTextWidth.Add(400);
    line.segmentX = 400;

    line.ClearTabSegments();
    EXPECT_EQ(line.tabSegment, 0);
    EXPECT_EQ(line.tabSegmentTextWidth.GetSize(), 0);
    EXPECT_EQ(line.tokenCount, 1);   // the run segments and tokens stay

    line.Clear();
    EXPECT_EQ(line.height, 0);
    EXPECT_EQ(line.usedWidth, 0);
    EXPECT_EQ(line.firstRunStart, 0);
    EXPECT_EQ(line.lineStart, nullptr);
    EXPECT_EQ(line.lineEnd, nullptr);
    EXPECT_EQ(line.wordStart, nullptr);
    EXPECT_EQ(line.runSegment, 0);
    EXPECT_EQ(line.runSegmentChars.GetSize(), 0);
    EXPECT_EQ(line.tokenClasses.GetSize(), 0);
    EXPECT_EQ(line.tokenCount, 0);
    EXPECT_EQ(line.segmentX, 0);
}

TEST(TextEditState, ReleasingTheCacheDeletesItsBitmapOnceItIsNoLongerSelected)
{
    CTextEditState edit;
    edit.cacheDC = new CDC;
    ASSERT_TRUE(edit.cacheDC->CreateCompatibleDC(nullptr));
    HBITMAP cache = ::CreateCompatibleBitmap(edit.cacheDC->GetSafeHdc(), 8, 8);
    ASSERT_NE(cache, nullptr);
    // SelectObject returns the bitmap the DC held before. It has to be kept, because GDI does not
    // delete a bitmap that is still selected into a DC; the old one must go back in first.
    edit.cacheOldBitmap = static_cast<HBITMAP>(::SelectObject(edit.cacheDC->GetSafeHdc(), cache));
    edit.cacheBitmap = 1;

    edit.ReleaseCache();
    // The bitmap made for the cache goes with it.
    EXPECT_FALSE(GdiObjectIsLive(cache));
    EXPECT_EQ(edit.cacheDC, nullptr);
    EXPECT_EQ(edit.cacheBitmap, 0);
    edit.ReleaseCache();   // nothing left: nothing happens

    // Without a selected cache bitmap only the DC goes.
    edit.cacheDC = new CDC;
    ASSERT_TRUE(edit.cacheDC->CreateCompatibleDC(nullptr));
    edit.ReleaseCache();
    EXPECT_EQ(edit.cacheDC, nullptr);
}

}  // namespace text_records_tests
