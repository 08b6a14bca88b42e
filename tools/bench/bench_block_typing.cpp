// One character typed in the middle of a text block of 2,000 words: the typing pass (the
// character put in, its paragraph composed again from the caret's line and redrawn on an
// off-screen DC), and its recomposition alone, beside a full layout of the block. Prints the
// times and the ratio of the pass to the full layout (target: the typing pass under 2 ms).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <QGuiApplication>

#include "platform/gdi/mfc/Bitmap.h"
#include "text/blocks/OTTextBlock.h"
#include "text/frame/TextEditState.h"
#include "tools/bench/BenchStory.h"

namespace {

constexpr int kRounds = 20;
constexpr int kScreenDpi = 96;
// 40 paragraphs of the benchmark story's 50 words.
constexpr int kBlockParagraphs = 40;
// Eight inches wide and tall enough for every line.
constexpr int kBlockWidth = 11520;
constexpr int kBlockHeight = 120000;

// The fastest of the rounds of work, each after its preparation, in milliseconds.
template <typename Prepare, typename Work>
double BestMilliseconds(Prepare prepare, Work work)
{
    double best = 1e30;
    for (int round = 0; round < kRounds; ++round) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// The paragraphs in one run of Liberation Serif at 11 points under one paragraph record.
void FillBlock(COTTextBlock& block)
{
    std::vector<std::string> paragraphs = bench_story::MakeParagraphs();
    paragraphs.resize(kBlockParagraphs);
    std::string text;
    for (const std::string& paragraph : paragraphs)
        text += paragraph + '\r';
    block.m_strText = text.c_str();
    auto* pRun = static_cast<CharFormat*>(block.m_charRuns[0]);
    pRun->length = static_cast<LONG>(text.size());
    pRun->size = -11 * 20;
    pRun->leading = 11 * 24;
    std::strcpy(pRun->faceName, bench_story::kFace);
    static_cast<ParaFormat*>(block.m_paraFormats[0])->paragraphCount = kBlockParagraphs;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    COTTextBlock block(CRect(0, 0, kBlockWidth, kBlockHeight));
    FillBlock(block);
    CMeasuringView view;
    const int lines = block.ComposeAllLines(&view);

    // The edit-time drawing's off-screen DC: a bitmap of the block mapped as the view maps the
    // screen at 100 % (96 pixels an inch); composition measures on the measuring DC.
    auto* pCache = new CDC;
    pCache->CreateCompatibleDC(nullptr);
    pCache->SetMapMode(MM_ANISOTROPIC);
    pCache->SetWindowExt(1440, 1440);
    pCache->SetViewportExt(kScreenDpi, kScreenDpi);
    CBitmap bitmap;
    bitmap.CreateBitmap(kBlockWidth * kScreenDpi / 1440, kBlockHeight * kScreenDpi / 1440, 1, 32, nullptr);
    CBitmap* pOldBitmap = pCache->SelectObject(&bitmap);
    block.m_pTEP = new CTextEditState;
    const int middle = block.m_strText.GetLength() / 2;

    // Each round types one more 'e' at the same place: the recomposition alone, then the whole
    // pass as the edit-time paint runs it (recomposition and redraw of the changed lines).
    const auto typeAtMiddle = [&] {
        block.m_pTEP->caretIndex = middle;
        block.SetCaretIndex(middle);
        block.RefreshCaretFormats();
        block.m_pTEP->pendingChar = 'e';
        block.m_nRedrawMode = 1;
    };
    const double recomposition = BestMilliseconds(typeAtMiddle, [&] {
        CPoint range;
        int moved = 0;
        int oldBottom = 0;
        BOOL hasNext = FALSE;
        block.ComposeTypedInsert(range, moved, oldBottom, hasNext, &view);
    });
    const double typing = BestMilliseconds(typeAtMiddle, [&] { block.DrawTypedInsert(pCache, &view); });
    block.m_nRedrawMode = 2;
    const double full = BestMilliseconds([] {}, [&] { block.ComposeAllLines(&view); });

    std::printf("block of %d words, %d characters in %d lines; typed at %d\n", kBlockParagraphs * 50,
                block.m_strText.GetLength(), lines, middle);
    std::printf("typing pass %.3f ms (target < 2), its recomposition %.3f ms; full layout %.2f ms; ratio 1/%.0f\n",
                typing, recomposition, full, full / std::max({typing, recomposition, 1e-6}));

    pCache->SelectObject(pOldBitmap);
    delete pCache;
    delete block.m_pTEP;
    block.m_pTEP = nullptr;
    return 0;
}
