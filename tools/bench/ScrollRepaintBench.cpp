// The generated Letter page (10,000 rectangles and ellipses by default, or the count given as
// the first argument) at page-width zoom, scrolled 60 pixels down and back up, as a notch of the
// mouse wheel does, each step painted at once: the view keeps what it painted and draws only the strip that
// comes into sight. Beside it a full repaint of the view at the same place; the fastest and the
// median of five runs of ten steps and of ten repaints, and their ratios.
#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "commands/TelvaView.h"
#include "model/TelvaDoc.h"
#include "tools/bench/BenchDocumentWindow.h"
#include "tools/bench/BenchRuns.h"

namespace {

constexpr int kDefaultShapes = 10000;
constexpr int kSteps = 10;
constexpr int kStep = 60;

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : kDefaultShapes;
    BenchDocumentWindow bench(CTelvaView::kZoomPageWidth);
    bench.AddGeneratedPage(count);
    CTelvaView& view = bench.view;
    // The view's store holds the whole page before the first scroll.
    view.Invalidate(FALSE);
    view.UpdateWindow();

    const BenchRuns scroll([&] {
        for (int n = 0; n < kSteps; ++n) {
            view.OnScrollBy(CSize(0, n % 2 == 0 ? kStep : -kStep), TRUE);
            view.UpdateWindow();
        }
    });
    const BenchRuns repaint([&] {
        for (int n = 0; n < kSteps; ++n) {
            view.Invalidate(FALSE);
            view.UpdateWindow();
        }
    });

    CRect client;
    view.GetClientRect(&client);
    std::printf("%d rectangles and ellipses on a Letter page at page width, %d x %d pixels, %d steps\n", count,
                client.Width(), client.Height(), kSteps);
    std::printf("wheel scroll       min %8.2f ms  median %8.2f ms\n", scroll.Min(), scroll.Median());
    std::printf("full repaint       min %8.2f ms  median %8.2f ms\n", repaint.Min(), repaint.Median());
    std::printf("ratio              min %8.2f     median %8.2f\n", scroll.Min() / repaint.Min(),
                scroll.Median() / repaint.Median());
    return 0;
}
