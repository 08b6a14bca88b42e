// A 50 x 20 table with a few words in every cell on the Letter page at page-width zoom: the view
// invalidated and repainted at once (target: under 30 ms). Beside it a plain QPainter draws the
// same grid lines and the same words at the same places into a picture the size of the view;
// the fastest and the median of five runs, and their ratios.
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <string>
#include <vector>

#include "commands/TelvaView.h"
#include "model/TelvaDoc.h"
#include "tests/text/blocks/TextBlockFixture.h"
#include "text/variants/OTTextComp.h"
#include "text/variants/Table.h"
#include "tools/bench/BenchDocumentWindow.h"
#include "tools/bench/BenchRuns.h"

namespace {

// With a 720 twip margin the table ends at 720 + 20 * 560 = 11920 across and 720 + 50 * 280 =
// 14720 down, inside a Letter page of 12240 x 15840 twips. Larger counts or cells can run off the
// page.
constexpr int kRows = 50;
constexpr int kColumns = 20;
constexpr int kCellWidth = 560;    // twips
constexpr int kCellHeight = 280;   // twips

struct PixelCell {
    QRect rect;
    QString text;
};

// The closing \r ends the cell's paragraph and counts in the length given to FillBlock: row 0,
// column 0 gives "Row 1 col 1\r", 12 characters.
std::string CellWords(int row, int col)
{
    return "Row " + std::to_string(row + 1) + " col " + std::to_string(col + 1) + "\r";
}

CTable* AddFilledTable(CTelvaDoc& doc, CTelvaView& view, const CPoint& corner)
{
    const CRect bounds(corner.x + 720, corner.y + 720, corner.x + 720 + kColumns * kCellWidth,
                       corner.y + 720 + kRows * kCellHeight);
    auto* pTable = new CTable(bounds, kRows, kColumns);
    pTable->CreateCells(&view);
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col) {
            const std::string words = CellWords(row, col);
            // Cells are numbered row by row, so row 2, column 3 is cell 43; CellsInClient divides
            // by kColumns to get the same words back.
            text_block_fixture::FillBlock(*pTable->GetCell(row * kColumns + col), words.c_str(),
                                          {static_cast<LONG>(words.size())}, {1});
        }
    doc.Add(pTable);
    return pTable;
}

// The rectangles are pixels at the view's present zoom and scroll position, so this has to run
// after ShowPageCorner, and the view must not move before the runs.
std::vector<PixelCell> CellsInClient(CTable& table, CTelvaView& view)
{
    std::vector<PixelCell> cells;
    for (int i = 0; i < table.GetCellCount(); ++i) {
        CRect r = table.GetCell(i)->m_rcBounds;
        view.DocToClientRect(r);
        // QRect takes a width and height, which must not come out negative if the mapping swaps
        // the edges.
        r.NormalizeRect();
        const std::string words = CellWords(i / kColumns, i % kColumns);
        cells.push_back({QRect(r.left, r.top, r.Width(), r.Height()),
                          QString::fromStdString(words.substr(0, words.size() - 1))});
    }
    return cells;
}

void PaintReference(QPainter& painter, const std::vector<PixelCell>& cells, int pixelSize)
{
    QFont font("Arial");
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (const PixelCell& cell : cells) {
        // Without antialiasing the outline's right and bottom lines fall on the next cell's left
        // and top, so neighbours share a grid line.
        painter.drawRect(cell.rect);
        painter.drawText(cell.rect, Qt::AlignLeft | Qt::AlignTop, cell.text);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt reads the platform when the application object is built, so this comes first; a platform
    // already set is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication qt(argc, argv);
    BenchDocumentWindow bench(CTelvaView::kZoomPageWidth);
    const CRect frame = bench.ShowPageCorner();
    CTable* pTable = AddFilledTable(bench.doc, bench.view, frame.TopLeft());
    const std::vector<PixelCell> reference = CellsInClient(*pTable, bench.view);
    // 12 points * 20 twips = 240. Only the mapped height is used, so the scroll offset drops out.
    CRect twelvePoints(0, 0, 0, 240);
    bench.view.DocToClientRect(twelvePoints);
    const int pixelSize = std::max(1, std::abs(twelvePoints.Height()));

    // RDW_UPDATENOW makes the paint happen inside the call; otherwise only the invalidation would
    // be timed.
    const auto repaintView = [&] { bench.view.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); };
    // An untimed first paint keeps one-time costs out of the runs.
    repaintView();
    const BenchRuns repaint(repaintView);

    CRect client;
    bench.view.GetClientRect(&client);
    QImage image(client.Width(), client.Height(), QImage::Format_RGB32);
    const BenchRuns plain([&] {
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        PaintReference(painter, reference, pixelSize);
    });

    std::printf("a %d x %d table with words in every cell at page width, view %d x %d pixels\n", kRows, kColumns,
                client.Width(), client.Height());
    std::printf("view repaint     min %8.2f ms  median %8.2f ms  (target under 30 ms)\n", repaint.Min(), repaint.Median());
    std::printf("plain QPainter   min %8.2f ms  median %8.2f ms\n", plain.Min(), plain.Median());
    std::printf("ratio            min %8.2f     median %8.2f\n", repaint.Min() / plain.Min(),
                repaint.Median() / plain.Median());
    return 0;
}
