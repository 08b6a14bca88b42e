// A text block's frames and the off-screen bitmap it draws into while edited: the background of
// an edited block is white whatever its colour, and a bitmap that cannot be made leaves the edit
// state without one.
#include <gtest/gtest.h>

#include "tests/fills/FillTestSupport.h"
#include "tests/model/TestObjectView.h"
#include "tests/text/blocks/TextBlockFixture.h"
#include "text/frame/TextEditState.h"

namespace text_block_frame_tests {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBack = RGB(200, 40, 40);

TEST(TextBlockFrame, FrameIsFilledWithTheBackgroundUnlessTheBlockIsEdited)
{
    for (BOOL edited : {FALSE, TRUE}) {
        SCOPED_TRACE(edited ? "edited" : "not edited");
        COTTextBlock block(CRect(10, 10, 60, 40));
        block.m_crBack = kBack;
        if (edited)
            block.m_pTEP = new CTextEditState;
        fill_test::Surface surface(80, 60, RGB(0, 200, 0));
        block.DrawFrame(surface.dc());
        EXPECT_EQ(surface.Pixel(10, 25), kBlack);
        EXPECT_EQ(surface.Pixel(35, 10), kBlack);
        EXPECT_EQ(surface.Pixel(35, 25), edited ? kWhite : kBack);
        EXPECT_EQ(surface.Pixel(5, 5), RGB(0, 200, 0));
        delete block.m_pTEP;
        block.m_pTEP = nullptr;
    }
}

TEST(TextBlockFrame, EditFrameDrawsOnlyTheBorder)
{
    COTTextBlock block(CRect(10, 10, 60, 40));
    fill_test::Surface surface(80, 60, RGB(0, 200, 0));
    block.DrawEditFrame(surface.dc());
    EXPECT_EQ(surface.Pixel(10, 25), kBlack);
    EXPECT_EQ(surface.Pixel(59, 25), kBlack);
    EXPECT_EQ(surface.Pixel(35, 25), RGB(0, 200, 0));
}

TEST(TextBlockFrame, OffscreenBitmapIsMadeWhiteAndReleased)
{
    COTTextBlock block(CRect(10, 10, 60, 40));
    block.m_pTEP = new CTextEditState;
    CTestObjectView view;
    fill_test::Surface surface(80, 60, RGB(0, 200, 0));
    ASSERT_TRUE(block.DrawOffscreen(surface.dc(), &view));
    CTextEditState& state = *block.m_pTEP;
    ASSERT_NE(state.cacheDC, nullptr);
    EXPECT_EQ(CRect(state.cacheRect), CRect(10, 10, 60, 40));
    // The bitmap's origin is the bounds' top-left: drawing at the bounds lands in it.
    EXPECT_EQ(state.cacheDC->GetPixel(35, 25), kWhite);
    state.cacheDC->SetPixel(12, 12, kBack);
    state.CopyCacheTo(surface.dc());
    EXPECT_EQ(surface.Pixel(12, 12), kBack);
    EXPECT_EQ(surface.Pixel(35, 25), kWhite);
    EXPECT_EQ(surface.Pixel(5, 5), RGB(0, 200, 0));
    block.EndEditDC();
    EXPECT_EQ(state.cacheDC, nullptr);
    EXPECT_EQ(state.cacheBitmap, 0);
}

TEST(TextBlockFrame, WithoutADeviceToMatchNoOffscreenBitmapIsMade)
{
    COTTextBlock block(CRect(10, 10, 60, 40));
    CTestObjectView view;
    // Not edited: nothing to draw into.
    EXPECT_FALSE(block.DrawOffscreen(nullptr, &view));
    block.m_pTEP = new CTextEditState;
    EXPECT_FALSE(block.DrawOffscreen(nullptr, &view));
    EXPECT_EQ(block.m_pTEP->cacheDC, nullptr);
    EXPECT_EQ(block.m_pTEP->cacheBitmap, 0);
    block.EndEditDC();
}

}  // namespace text_block_frame_tests
