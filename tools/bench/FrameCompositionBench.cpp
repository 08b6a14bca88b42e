// Composing a story of some 60,000 characters through a chain of 20 column frames on the
// view's measuring DC, beside Qt's QTextLayout breaking the same paragraphs into lines of the
// same width in the same font at the same resolution. Prints both times and their ratio
// (target: composition at most 1.5 times the reference).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <QFont>
#include <QGuiApplication>
#include <QTextLayout>
#include <QTextOption>

#include "tools/bench/BenchStory.h"

namespace {

constexpr int kRounds = 10;

double Milliseconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

int TwipsToPixels(int twips)
{
    return twips * bench_story::kMeasureDpi / 1440;
}

// The reference: each paragraph laid out by QTextLayout in the frames' text width; the lines
// counted so that nothing of the work can be left out.
int ReferenceLayout(const std::vector<std::string>& paragraphs, const std::vector<QFont>& fonts)
{
    const double width = TwipsToPixels(bench_story::kFrameWidth - 2 * 72);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    int lines = 0;
    for (size_t p = 0; p < paragraphs.size(); ++p) {
        QTextLayout layout(QString::fromLatin1(paragraphs[p].c_str()), fonts[p % fonts.size()]);
        layout.setTextOption(option);
        layout.setCacheEnabled(false);
        double y = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height();
            ++lines;
        }
        layout.endLayout();
    }
    return lines;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const std::vector<std::string> paragraphs = bench_story::MakeParagraphs();
    CStory story;
    bench_story::FillBenchStory(story, paragraphs);
    std::vector<CTextFrame*> frames;
    for (int n = 0; n < bench_story::kFrames; ++n)
        frames.push_back(bench_story::MakeChainFrame(story, n));
    CMeasuringView view;

    // Fonts of the sizes the paragraphs take in turn, as pixels of the measuring resolution.
    std::vector<QFont> fonts;
    for (int p = 0; p < 3; ++p) {
        QFont font(QString::fromLatin1(bench_story::kFace));
        font.setPixelSize(TwipsToPixels(bench_story::ParagraphPoints(p) * 20));
        font.setKerning(false);
        fonts.push_back(font);
    }

    story.RecomposeAll(&view);   // warm the font caches of both
    ReferenceLayout(paragraphs, fonts);
    double ours = 1e30;
    double reference = 1e30;
    int referenceLines = 0;
    for (int round = 0; round < kRounds; ++round) {
        auto start = std::chrono::steady_clock::now();
        story.RecomposeAll(&view);
        ours = std::min(ours, Milliseconds(start));
        start = std::chrono::steady_clock::now();
        referenceLines = ReferenceLayout(paragraphs, fonts);
        reference = std::min(reference, Milliseconds(start));
    }

    int lines = 0;
    for (CTextFrame* pFrame : frames)
        lines += pFrame->layout.GetLineCount();
    int endingFrame = -1;
    for (int n = 0; n < bench_story::kFrames && endingFrame < 0; ++n)
        if (frames[n]->lastChar == story.GetTextLength() - 1)
            endingFrame = n;
    std::printf("story of %d characters in %d paragraphs, %d frames of %d x %d twips\n", story.GetTextLength(),
                bench_story::kParagraphs, bench_story::kFrames, bench_story::kFrameWidth,
                bench_story::kFrameHeight);
    std::printf("composition: %d lines; the text ends in frame %d (%s)\n", lines, endingFrame + 1,
                endingFrame >= 0 ? "all of it shown" : "the rest fits no frame");
    std::printf("QTextLayout: %d lines\n", referenceLines);
    std::printf("composition %.2f ms; QTextLayout %.2f ms; ratio %.2f (target <= 1.5)\n", ours, reference,
                reference > 0 ? ours / reference : 0.0);

    for (CTextFrame* pFrame : frames) {
        pFrame->story = nullptr;
        pFrame->storyId = 0;
        delete pFrame;
    }
    return 0;
}
