// One character typed in the middle of the first frame of a 20-frame chain showing a story of
// some 60,000 characters: the typing pass's recomposition of the edited paragraph and its redraw
// of the edited frame on an off-screen DC, beside a full composition of the chain. Prints both
// times and their ratio (targets: under 2 ms, under 1/20 of the full composition).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <QGuiApplication>

#include "platform/gdi/mfc/Bitmap.h"
#include "text/frame/TextEditState.h"
#include "tools/bench/BenchStory.h"

namespace {

constexpr int kRounds = 20;
constexpr int kScreenDpi = 96;

double Milliseconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    CStory story;
    bench_story::FillBenchStory(story, bench_story::MakeParagraphs());
    std::vector<CTextFrame*> frames;
    for (int n = 0; n < bench_story::kFrames; ++n)
        frames.push_back(bench_story::MakeChainFrame(story, n));
    CMeasuringView view;
    story.RecomposeAll(&view);

    // The edit state's off-screen DC: a bitmap of the first frame mapped as the view maps the
    // screen at 100 % (96 pixels an inch); composition still measures on the measuring DC.
    CTextFrame& frame = *frames.front();
    auto* pCache = new CDC;
    pCache->CreateCompatibleDC(nullptr);
    pCache->SetMapMode(MM_ANISOTROPIC);
    pCache->SetWindowExt(1440, 1440);
    pCache->SetViewportExt(kScreenDpi, kScreenDpi);
    CBitmap bitmap;
    bitmap.CreateBitmap(bench_story::kFrameWidth * kScreenDpi / 1440, bench_story::kFrameHeight * kScreenDpi / 1440,
                        1, 32, nullptr);
    CBitmap* pOldBitmap = pCache->SelectObject(&bitmap);
    frame.editState = new CTextEditState;
    const int middle = (frame.firstChar + frame.lastChar) / 2;

    // BENCH_TYPING_ONLY=1 leaves the full compositions out, for a profile of the typing pass.
    const bool typingOnly = !qEnvironmentVariableIsEmpty("BENCH_TYPING_ONLY");
    double typing = 1e30;
    double full = 1e30;
    for (int round = 0; round < kRounds; ++round) {
        frame.editState->caretIndex = middle;
        frame.SetCaretIndex(middle);
        frame.RefreshTypingFormats();
        frame.editState->pendingChar = 'e';
        frame.redrawMode = 1;
        auto start = std::chrono::steady_clock::now();
        frame.DrawFlowText(pCache, &view);
        typing = std::min(typing, Milliseconds(start));
        frame.redrawMode = 2;
        if (typingOnly)
            continue;
        start = std::chrono::steady_clock::now();
        story.RecomposeAll(&view);
        full = std::min(full, Milliseconds(start));
    }

    std::printf("story of %d characters, %d frames; typed at %d of the first frame (%ld to %ld)\n",
                story.GetTextLength(), bench_story::kFrames, middle, static_cast<long>(frame.firstChar),
                static_cast<long>(frame.lastChar));
    std::printf("typing pass %.3f ms (target < 2); full composition %.2f ms; ratio 1/%.0f (target < 1/20)\n", typing,
                full, typing > 0 ? full / typing : 0.0);

    pCache->SelectObject(pOldBitmap);
    delete pCache;
    delete frame.editState;
    frame.editState = nullptr;
    for (CTextFrame* pFrame : frames) {
        pFrame->story = nullptr;
        pFrame->storyId = 0;
        delete pFrame;
    }
    return 0;
}
