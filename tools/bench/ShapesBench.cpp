// The generated Letter page (10,000 rectangles and ellipses by default, or the count given as
// the first argument, 50,000 to see how it scales) painted through the view at page-width
// zoom: milliseconds per full repaint of the view, and per click hit-tested against all the
// shapes. The same shapes drawn with a plain QPainter, aliased and with the same pens and
// brushes, give the reference the ratio is taken against. A second argument names a PNG file
// the painted view is kept in, to see what was timed.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "commands/TelvaView.h"
#include "model/TelvaDoc.h"
#include "tools/bench/BenchDocumentWindow.h"
#include "tools/bench/BenchPage.h"
#include "tools/bench/BenchRuns.h"

namespace {

constexpr int kDefaultShapes = 10000;
constexpr int kClicks = 2000;

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : kDefaultShapes;
    BenchDocumentWindow bench(CTelvaView::kZoomPageWidth);
    CTelvaDoc& doc = bench.doc;
    CTelvaView& view = bench.view;
    // The page's top-left corner at the window's.
    const CRect frame = bench.ShowPageCorner();
    const BenchPage page(count, frame.TopLeft());
    page.AddTo(doc);
    const std::vector<BenchPage::PixelShape> reference = page.InClientOf(view);

    view.Invalidate(FALSE);
    view.UpdateWindow();
    const BenchRuns repaint([&] {
        view.Invalidate(FALSE);
        view.UpdateWindow();
    });
    if (argc > 2)
        view.GetWidget()->grab().toImage().save(argv[2], "PNG");

    CRect client;
    view.GetClientRect(&client);
    QImage image(client.Width(), client.Height(), QImage::Format_RGB32);
    const BenchRuns plain([&] {
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        BenchPage::PaintReference(painter, reference);
    });

    // Clicks spread over the page, most of them between shapes: the search runs through
    // every object from the top before it finds one or none.
    int found = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < kClicks; ++n) {
        const CPoint point(frame.left + (n * 7919) % frame.Width(), frame.top + (n * 104729) % frame.Height());
        found += doc.ObjectAt(point, &view) != nullptr;
    }
    const double click = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kClicks;

    std::printf("%d rectangles and ellipses on a Letter page at page width, %d x %d pixels\n", count,
                client.Width(), client.Height());
    std::printf("view repaint       min %8.2f ms  median %8.2f ms\n", repaint.Min(), repaint.Median());
    std::printf("plain QPainter     min %8.2f ms  median %8.2f ms\n", plain.Min(), plain.Median());
    std::printf("ratio              min %8.2f     median %8.2f\n", repaint.Min() / plain.Min(),
                repaint.Median() / plain.Median());
    std::printf("hit test %.4f ms per click, %d of %d clicks hit a shape\n", click, found, kClicks);
    return 0;
}
