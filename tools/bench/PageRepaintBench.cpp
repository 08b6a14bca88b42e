// The whole program window repainted over the generated Letter page at page-width zoom (10,000
// rectangles and ellipses by default, or the count given as the first argument, 50,000 to see
// how it scales): the main frame and every child window invalidated and painted at once, as
// after a zoom change or when the window comes to the front. Beside it a plain QPainter draws
// the same shapes, aliased and with the same pens and brushes, into a picture the size of the
// view; the fastest and the median of five runs, and their ratios.
#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "commands/TelvaView.h"
#include "model/TelvaDoc.h"
#include "platform/ui/MDIFrameWnd.h"
#include "tools/bench/BenchDocumentWindow.h"
#include "tools/bench/BenchPage.h"
#include "tools/bench/BenchRuns.h"

namespace {

constexpr int kDefaultShapes = 10000;


}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication qt(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : kDefaultShapes;
    BenchDocumentWindow bench(CTelvaView::kZoomPageWidth);
    const CRect frame = bench.ShowPageCorner();
    const BenchPage page(count, frame.TopLeft());
    page.AddTo(bench.doc);
    const std::vector<BenchPage::PixelShape> reference = page.InClientOf(bench.view);

    bench.PaintWholeWindow();
    const BenchRuns repaint([&] { bench.PaintWholeWindow(); });

    CRect client;
    bench.view.GetClientRect(&client);
    QImage image(client.Width(), client.Height(), QImage::Format_RGB32);
    const BenchRuns plain([&] {
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        BenchPage::PaintReference(painter, reference);
    });

    std::printf("%d rectangles and ellipses on a Letter page at page width, view %d x %d pixels\n", count,
                client.Width(), client.Height());
    std::printf("whole window repaint  min %8.2f ms  median %8.2f ms\n", repaint.Min(), repaint.Median());
    std::printf("plain QPainter        min %8.2f ms  median %8.2f ms\n", plain.Min(), plain.Median());
    std::printf("ratio                 min %8.2f     median %8.2f\n", repaint.Min() / plain.Min(),
                repaint.Median() / plain.Median());
    return 0;
}
