// A full layout of a text block of 2,000 words (20 paragraphs, two character runs in each) on
// the view's measuring DC, beside the measuring alone: every word of the same text measured once
// with GetTextExtent in its run's font on the same DC. Prints the fastest and median of five
// runs of each and the ratio of the layout to the measuring.
//
// ComposeTextBlockOnce is the pass to time; the typing benchmark of the block can stand its
// pass beside it.
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <QGuiApplication>

#include "core/CharFormat.h"
#include "core/FormatRecordArrays.h"
#include "core/ParaFormat.h"
#include "model/TextFontServices.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "tests/text/compose/MeasuringView.h"
#include "text/blocks/OTTextBlock.h"
#include "tools/bench/BenchRuns.h"

namespace {

constexpr int kWords = 2000;
constexpr int kParagraphs = 20;
constexpr int kBlockWidth = 9360;   // 6.5 inches
constexpr int kBlockHeight = 200000;

// The words, a fixed seed, and each paragraph's end after every hundredth.
std::string MakeBlockText()
{
    std::mt19937 random(29);
    std::string text;
    for (int w = 0; w < kWords; ++w) {
        std::string word(size_t(2 + random() % 9), 'a');
        for (char& ch : word)
            ch = char('a' + random() % 26);
        text += word;
        text += (w + 1) % (kWords / kParagraphs) == 0 ? '\r' : ' ';
    }
    return text;
}

// Two runs a paragraph: its first half at 12 points, the rest at 10 points bold.
void FillBlock(COTTextBlock& block, const std::string& text)
{
    DeleteRecordArray<CharFormat>(block.m_charRuns);
    DeleteRecordArray<ParaFormat>(block.m_paraFormats);
    block.m_strText = text.c_str();
    block.m_rcInsets = {72, 72, 72, 72};
    block.m_nTabWidth = 720;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\r', start) + 1;
        const LONG half = LONG(end - start) / 2;
        for (int part = 0; part < 2; ++part) {
            CharFormat* pRun = new CharFormat;
            pRun->length = part == 0 ? half : LONG(end - start) - half;
            pRun->size = part == 0 ? -240 : -200;
            pRun->leading = part == 0 ? 288 : 240;
            pRun->effects = part == 0 ? 0 : CharFormat::kBold;
            std::snprintf(pRun->faceName, sizeof(pRun->faceName), "Arial");
            block.m_charRuns.Add(pRun);
        }
        start = end;
    }
    ParaFormat* pPara = new ParaFormat;
    pPara->paragraphCount = kParagraphs;
    pPara->alignment = 8;
    pPara->lineSpacing = 100;
    block.m_paraFormats.Add(pPara);
}

// The reference: the same words measured once each in their run's font, nothing laid out.
LONG MeasureWords(CDC* pDC, const COTTextBlock& block)
{
    const char* text = block.m_strText.GetString();
    LONG total = 0;
    int pos = 0;
    for (INT_PTR r = 0; r < block.m_charRuns.GetSize(); ++r) {
        const CharFormat& run = *static_cast<const CharFormat*>(block.m_charRuns[r]);
        const LOGFONT log = CTextFontServices::Get().MakeLogFont(run);
        CFont font;
        font.CreateFontIndirect(&log);
        CFont* pOld = pDC->SelectObject(&font);
        const int end = pos + run.length;
        int wordStart = pos;
        for (int i = pos; i < end; ++i) {
            if (text[i] == ' ' || text[i] == '\r') {
                total += pDC->GetTextExtent(text + wordStart, i - wordStart).cx;
                wordStart = i + 1;
            }
        }
        pDC->SelectObject(pOld);
        pos = end;
    }
    return total;
}

}  // namespace

// One full layout of the block: every line broken, finished and its characters placed.
int ComposeTextBlockOnce(COTTextBlock& block, CObjectView* pView)
{
    return block.ComposeAllLines(pView);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    COTTextBlock block(CRect(1440, 1440, 1440 + kBlockWidth, 1440 + kBlockHeight));
    FillBlock(block, MakeBlockText());
    CMeasuringView view;
    view.SetMeasureDC(1);
    CDC* pDC = view.GetMeasureDC();

    int lines = ComposeTextBlockOnce(block, &view);   // warms the font caches of both
    LONG measured = MeasureWords(pDC, block);
    const BenchRuns ours([&] { lines = ComposeTextBlockOnce(block, &view); });
    const BenchRuns reference([&] { measured = MeasureWords(pDC, block); });

    std::printf("text block of %d words in %d paragraphs (%d characters), %d lines\n", kWords, kParagraphs,
                block.m_strText.GetLength(), lines);
    std::printf("layout:    fastest %.2f ms, median %.2f ms\n", ours.Min(), ours.Median());
    std::printf("measuring: fastest %.2f ms, median %.2f ms (%ld twips of words)\n", reference.Min(),
                reference.Median(), static_cast<long>(measured));
    std::printf("ratio of the fastest runs: %.2f\n", reference.Min() > 0 ? ours.Min() / reference.Min() : 0.0);
    return 0;
}
