// Opening the generated Letter page (10,000 rectangles and ellipses by default, or the count
// given as the first argument) to a painted window at page width, as File > Open leaves it: the
// document read from its file into the window's document, shown at page width and the whole
// window painted once. Beside it, the reference: the file's bytes read and a plain QPainter
// drawing the same shapes, aliased and with the same pens and brushes, into a picture the size
// of the view. The fastest and the median of five runs, their ratio, and the target of half a
// second.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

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
constexpr double kTargetMs = 500.0;


}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication qt(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : kDefaultShapes;
    BenchDocumentWindow bench(CTelvaView::kZoomPageWidth);
    const BenchPage page = bench.AddGeneratedPage(count);
    const std::vector<BenchPage::PixelShape> reference = page.InClientOf(bench.view);

    QTemporaryDir dir;
    const QByteArray path = dir.filePath("page.qmk").toLocal8Bit();
    if (!bench.doc.OnSaveDocument(path.constData())) {
        std::fprintf(stderr, "the page could not be saved\n");
        return 1;
    }
    const BenchRuns open([&] {
        bench.doc.DeleteContents();
        if (!bench.doc.OnOpenDocument(path.constData()))
            std::fprintf(stderr, "the page could not be opened\n");
        // The view keeps its page-width zoom, as a new window of the program opens at it.
        bench.ShowPageCorner();
        bench.PaintWholeWindow();
    });

    CRect client;
    bench.view.GetClientRect(&client);
    const BenchRuns plain([&] {
        QFile file(QString::fromLocal8Bit(path));
        if (!file.open(QIODevice::ReadOnly) || file.readAll().isEmpty())
            std::fprintf(stderr, "the page file could not be read\n");
        QImage image(client.Width(), client.Height(), QImage::Format_RGB32);
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        BenchPage::PaintReference(painter, reference);
    });

    std::printf("%d rectangles and ellipses on a Letter page opened at page width, view %d x %d pixels\n", count,
                client.Width(), client.Height());
    std::printf("open and paint         min %8.2f ms  median %8.2f ms  (target %.0f ms)\n", open.Min(),
                open.Median(), kTargetMs);
    std::printf("read and QPainter      min %8.2f ms  median %8.2f ms\n", plain.Min(), plain.Median());
    std::printf("ratio                  min %8.2f     median %8.2f\n", open.Min() / plain.Min(),
                open.Median() / plain.Median());
    return 0;
}
