// A text frame on a page exported as a picture through a real view: the exported pixels hold
// its text where composition placed the characters, and nothing of the screen's guides.
#include <gtest/gtest.h>

#include <memory>

#include "commands/TelvaView.h"
#include "core/CharFormat.h"
#include "model/RasterExportParams.h"
#include "model/SharedDib.h"
#include "model/TelvaDoc.h"
#include "platform/win/GlobalMemory.h"
#include "tests/model/ViewTestSupport.h"
#include "text/frame/Story.h"
#include "text/frame/TextFrame.h"

namespace text_frame_draw_export_tests {

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

COLORREF PixelOf(const CSharedDib& picture, int x, int yFromTop)
{
    HGLOBAL hDib = picture.GetDIBHandle();
    BYTE* pDib = static_cast<BYTE*>(GlobalLock(hDib));
    const int height = CSharedDib::DIBHeight(pDib);
    const BYTE* p = CSharedDib::GetPixelAddress(pDib, x, height - 1 - yFromTop);
    const COLORREF colour = RGB(p[2], p[1], p[0]);
    GlobalUnlock(hDib);
    return colour;
}

bool IsDarkPixel(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 300; }

class FramePictureExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.Resize(600, 400);
        view = window.view;
        doc = window.doc;
        doc->OnNewDocument();
        origin = doc->GetCurrentPageFrame().TopLeft();
    }

    CTelvaView* view = nullptr;
    CTelvaDoc* doc = nullptr;
    CPoint origin;
    ViewWindow window;
};

}  // namespace

TEST_F(FramePictureExport, ExportedPictureShowsTheTextWhereItWasComposed)
{
    auto* frame = new CTextFrame(CRect(1440, 1440, 5760, 2880) + origin);
    frame->m_fill.kind = FillRecord::kNone;
    frame->m_outline.style = CTextFrame::kNoOutlineStyle;
    doc->Add(frame);
    CString text("WWW MMM\r");
    frame->CreateStoryWithText(view, text);
    ASSERT_GT(frame->storyId, 0);
    // Without the application's defaults the story's run has no leading: give it 12 pt on 14.4.
    CStory* pStory = frame->GetStory();
    ASSERT_NE(pStory, nullptr);
    ASSERT_EQ(pStory->runs.GetSize(), 1);
    CharFormat& run = *static_cast<CharFormat*>(pStory->runs[0]);
    run.size = -240;
    run.leading = 288;
    run.colour = RGB(0, 0, 0);

    // 96 dpi: 15 twips to the pixel, over the frame's area.
    CRasterExportParams params;
    params.rcExport = frame->m_rcBounds;
    params.nResolutionX = params.nResolutionY = 96;
    params.nPixelWidth = frame->m_rcBounds.Width() / 15;
    params.nPixelHeight = frame->m_rcBounds.Height() / 15;
    params.nColorMode = CRasterExportParams::kRgbColor;
    params.nBitCount = 24;
    std::unique_ptr<CSharedDib> picture(view->RenderExportPicture(params, kWhite));
    ASSERT_TRUE(picture);

    // The drawing composed the frame: its line and the story's character positions are there.
    ASSERT_GE(frame->layout.GetLineCount(), 1);
    ASSERT_GE(pStory->charPositions.GetSize(), 7);
    const int baseline = frame->layout.lineBottom[0];
    const int ascent = static_cast<int>(frame->layout.lineAscent[0]);
    ASSERT_GT(ascent, 0);
    // Dark pixels inside the cell of each W and M, from its stored x over the letter's height.
    const CRect frameBounds = frame->m_rcBounds;
    for (int i : {0, 1, 2, 4, 5, 6}) {
        const int left = (pStory->charPositions[i].x - params.rcExport.left + frameBounds.left) / 15;
        const int top = (baseline - ascent - params.rcExport.top) / 15;
        const int bottom = (baseline - params.rcExport.top) / 15;
        int dark = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x < left + 10; ++x)
                dark += IsDarkPixel(PixelOf(*picture, x, y)) ? 1 : 0;
        EXPECT_GT(dark, 5) << "character " << i;
    }
    // The space between the words and the area below the line stay paper white: no guide, no
    // paragraph or space marks on an exported picture.
    int below = 0;
    for (int y = (baseline - params.rcExport.top) / 15 + 10; y < params.nPixelHeight; ++y)
        for (int x = 0; x < params.nPixelWidth; ++x)
            below += IsDarkPixel(PixelOf(*picture, x, y)) ? 1 : 0;
    EXPECT_EQ(below, 0);
}

}  // namespace text_frame_draw_export_tests
