// File > Export of a Letter page of 10,000 filled rectangles and ellipses to PNG at 300 dpi:
// the whole export (rendering, capture and the PNG encoding) in milliseconds, over a few runs.
// The target is below 500 ms.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/TelvaView.h"
#include "core/FillRecord.h"
#include "core/OutlineRecord.h"
#include "model/TelvaDoc.h"
#include "shapes/DrawEllipseCurve.h"
#include "shapes/DrawRectCurve.h"
#include "tools/bench/BenchDocumentWindow.h"

namespace {

constexpr int kColumns = 100;
constexpr int kRows = 100;
constexpr int kRuns = 5;
constexpr int kDpi = 300;
const CSize kLetter(12240, 15840);

COLORREF Colour(int i) { return RGB((i * 53) % 256, (i * 97) % 256, (i * 151) % 256); }

CTelvaObj* MakeShape(int i, const CRect& cell)
{
    CRect place = cell;
    place.DeflateRect(cell.Width() / 8, cell.Height() / 8);
    CDrawPenBrush* shape = nullptr;
    if (i % 2 == 0) {
        auto* rect = new CDrawRectCurve(place);
        rect->SetCornersFromBounds();
        shape = rect;
    } else {
        auto* ellipse = new CDrawEllipseCurve(place);
        ellipse->SetCornersFromBounds();
        shape = ellipse;
    }
    shape->m_fill.kind = FillRecord::kSolid;
    shape->m_fill.colour = Colour(i);
    OutlineRecord outline;
    outline.style = OutlineRecord::kGeometric;
    outline.width = 20;
    outline.colour = Colour(i + 7);
    shape->SetPen(outline);
    shape->RecalcBounds();
    return shape;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication qt(argc, argv);
    BenchDocumentWindow bench(CTelvaView::kZoom100);
    const CRect frame = bench.doc.GetCurrentPageFrame();
    const CRect page(frame.TopLeft(), kLetter);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const CRect cell(page.left + page.Width() * column / kColumns, page.top + page.Height() * row / kRows,
                             page.left + page.Width() * (column + 1) / kColumns,
                             page.top + page.Height() * (row + 1) / kRows);
            bench.doc.Add(MakeShape(row * kColumns + column, cell));
        }
    CRasterExportParams params;
    params.rcExport = page;
    params.nResolutionX = params.nResolutionY = kDpi;
    params.nPixelWidth = page.Width() * kDpi / 1440;
    params.nPixelHeight = page.Height() * kDpi / 1440;
    params.nBitCount = 24;
    params.nColorMode = CRasterExportParams::kRgbColor;
    QTemporaryDir dir;
    const CString path(QDir(dir.path()).filePath("page.png").toUtf8().constData());
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        if (!bench.view.WritePictureFile(path, params, FALSE)) {
            std::printf("export failed\n");
            return 1;
        }
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    std::printf("Letter page, %d shapes, PNG at %d dpi (%d x %d pixels): median %.1f ms, best %.1f ms "
                "(target under 500 ms)\n",
                kRows * kColumns, kDpi, params.nPixelWidth, params.nPixelHeight, times[times.size() / 2],
                times.front());
    return 0;
}
