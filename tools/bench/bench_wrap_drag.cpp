// A wrapped star moved step by step across a Letter page of three linked column frames holding
// 5,000 words: each step goes the way a nudge or the end of a drag goes (the frames the star
// touches before and after recorded for reflow, then ReflowWrappedStories), and its time is
// printed beside a full composition of the same frames, with their ratio (target: under 10 ms
// a step).
#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "commands/TelvaView.h"
#include "core/CharFormat.h"
#include "model/TelvaDoc.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "tests/text/compose/FlowTestShapes.h"
#include "text/frame/TextFrame.h"
#include "tools/bench/BenchDocumentWindow.h"
#include "tools/bench/BenchStory.h"

namespace {

constexpr int kWrapFrames = 3;
constexpr int kWrapParagraphs = 100;   // of 50 words each
constexpr int kSteps = 60;
constexpr int kStepTwips = 150;
constexpr int kStarRadius = 1100;
// Small print, so that the 5,000 words fill the page's three columns.
constexpr int kRunSize = -92;
constexpr int kRunLeading = 110;

double Milliseconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

CDrawBezier* MakeStar(CPoint centre)
{
    CDrawBezier* pStar = flow_test_shapes::MakeClosedCurve(
        flow_test_shapes::StarPoints(centre, kStarRadius, kStarRadius * 45 / 100));
    pStar->m_nWrapMode = 1;
    return pStar;
}

// Three columns within the page's margins, linked in one story.
CStory* MakeColumns(CTelvaDoc& doc, const CRect& page)
{
    const CRect area(page.left + 360, page.top + 360, page.right - 360, page.bottom - 360);
    const int gap = 240;
    const int width = (area.Width() - gap * (kWrapFrames - 1)) / kWrapFrames;
    CStory* pStory = nullptr;
    for (int n = 0; n < kWrapFrames; ++n) {
        const int left = area.left + n * (width + gap);
        auto* pFrame = new CTextFrame(CRect(left, area.top, left + width, area.bottom));
        doc.Add(pFrame);
        if (pStory == nullptr) {
            CString text("text\r");
            pFrame->CreateStoryWithText(nullptr, text);
            pStory = pFrame->GetStory();
            continue;
        }
        pStory->AddFrame(new StoryFrameEntry{pStory->GetFrameEntry(0)->page, pFrame});
        pFrame->storyId = pStory->storyId;
        pFrame->story = pStory;
    }
    std::vector<std::string> paragraphs = bench_story::MakeParagraphs();
    paragraphs.resize(kWrapParagraphs);
    bench_story::FillBenchStory(*pStory, paragraphs);
    for (INT_PTR r = 0; r < pStory->runs.GetSize(); ++r) {
        auto* pRun = static_cast<CharFormat*>(pStory->runs[r]);
        pRun->size = kRunSize;
        pRun->leading = kRunLeading;
    }
    return pStory;
}

// One step the way a nudge takes it; milliseconds.
double MoveStep(CTelvaView& view, CTelvaObj* pStar, int dx, int dy)
{
    const auto start = std::chrono::steady_clock::now();
    view.ClearReflowList();
    view.GetSelectionRedrawRect();
    pStar->Offset(dx, dy);
    view.StoreSelectionRect();
    view.GetSelectionRedrawRect();
    view.ReflowWrappedStories();
    return Milliseconds(start);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    BenchDocumentWindow bench(CTelvaView::kZoomPageWidth);
    CTelvaDoc& doc = bench.doc;
    CTelvaView& view = bench.view;
    const CRect page = bench.ShowPageCorner();
    CStory* pStory = MakeColumns(doc, page);
    CDrawBezier* pStar = MakeStar(CPoint(page.left + 720, page.top + page.Height() / 3));
    doc.Add(pStar);
    view.AddToSelectionList(pStar);
    view.StoreSelectionKind();
    view.StoreSelectionRect();
    pStory->PrepareFrames(&view, 0, kWrapFrames - 1);

    // Across the page and back, a little down on the way back, so that every column is crossed.
    std::vector<double> steps;
    const int across = (page.Width() - 1440) / kStepTwips;
    for (int n = 0; n < kSteps; ++n) {
        const int dx = (n / across) % 2 == 0 ? kStepTwips : -kStepTwips;
        steps.push_back(MoveStep(view, pStar, dx, n % 4 == 0 ? 60 : 0));
    }
    std::sort(steps.begin(), steps.end());
    double full = 1e30;
    for (int n = 0; n < 10; ++n) {
        const auto start = std::chrono::steady_clock::now();
        pStory->PrepareFrames(&view, 0, kWrapFrames - 1);
        full = std::min(full, Milliseconds(start));
    }
    const double median = steps[steps.size() / 2];
    std::printf("%d linked frames, %d words (%d characters), a wrapped star moved %d steps of %d twips\n",
                kWrapFrames, kWrapParagraphs * bench_story::kWordsPerParagraph, pStory->GetTextLength(), kSteps,
                kStepTwips);
    std::printf("recomposition per drag step: fastest %.2f ms, median %.2f ms, slowest %.2f ms (target < 10 ms)\n",
                steps.front(), median, steps.back());
    std::printf("full composition of the frames %.2f ms; ratio %.2f\n", full, full > 0 ? median / full : 0.0);
    for (int n = 0; n < kWrapFrames; ++n) {
        const CTextFrame* pFrame = pStory->GetFrameEntry(n)->frame;
        std::printf("frame %d: characters %ld to %ld, %d lines%s\n", n + 1, static_cast<long>(pFrame->firstChar),
                    static_cast<long>(pFrame->lastChar), pFrame->layout.GetLineCount(),
                    pFrame->flowRegion != nullptr ? ", flowing around the star" : "");
    }
    view.ClearSelectionList();
    return 0;
}
