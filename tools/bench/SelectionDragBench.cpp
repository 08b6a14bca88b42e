// A selection of 1,000 shapes dragged through the view: milliseconds per mouse move of the XOR
// feedback (the old images erased, the objects moved and drawn again), for a drag of the objects
// themselves and for an outline drag. The same outlines drawn twice in XOR with a plain
// QPainter give the reference.
#include <QApplication>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/tools/SelectTool.h"
#include "commands/SelectionMoveDrag.h"
#include "commands/TelvaView.h"
#include "model/TelvaDoc.h"
#include "shapes/DrawRectCurve.h"
#include "tools/bench/BenchDocumentWindow.h"

namespace {

// 40 columns by 25 rows make the 1,000 selected shapes.
constexpr int kColumns = 40;
constexpr int kRows = 25;
constexpr int kMoves = 200;

double Milliseconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One tracked drag of kMoves steps of 15 twips right and down; milliseconds per step.
double TimeDrag(CTelvaView& view, BOOL bOutline)
{
    CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
    // The tool takes ownership of the drag and hands back a reference to it, through which the
    // outline choice is set before the first move.
    CSelectTool::Get()->BeginSelectionDrag(std::make_unique<CSelectionMoveDrag>(&view)).m_bDragOutline = bOutline;
    view.StoreSelectionRect();
    view.SetSelectTrackDC(1);
    // The clock covers just the moves; setting up the track DC and ending the interaction stay
    // outside it.
    const auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < kMoves; ++n) {
        view.DragSelectionBy(0, 0);
        // The steps run (-15, 15), (15, 15), (-15, -15), (15, -15) and sum to zero after four
        // moves, so 200 moves add up to no net offset.
        view.DragSelectionBy(n % 2 ? 15 : -15, 15 - 30 * ((n / 2) % 2));
    }
    const double perMove = Milliseconds(start) / kMoves;
    view.SetSelectTrackDC(0);
    CSelectTool::Get()->EndInteraction();
    return perMove;
}

double TimeReference(const std::vector<QRect>& outlines)
{
    QImage image(1600, 1200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The black pen is inverted to white before the XOR, so drawing flips the pixels under it and
    // drawing the same outline again restores them.
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    const auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < kMoves; ++n) {
        const QPoint step(n % 2 ? 1 : -1, 1 - 2 * ((n / 2) % 2));
        // Two passes over 1,000 outlines make 2,000 rectangles a move, standing for the erasing
        // and the redrawing. The shifted pass starts from the original places, so the steps don't
        // accumulate.
        for (const QRect& r : outlines)
            painter.drawRect(r);
        for (const QRect& r : outlines)
            painter.drawRect(r.translated(step));
    }
    return Milliseconds(start) / kMoves;
}

}  // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, because Qt picks its platform plugin there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    BenchDocumentWindow bench(CTelvaView::kZoomPageWidth);
    CTelvaDoc& doc = bench.doc;
    CTelvaView& view = bench.view;
    const CRect frame = bench.ShowPageCorner();

    const int cellWidth = frame.Width() / kColumns;
    const int cellHeight = frame.Height() / kRows;
    std::vector<QRect> outlines;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            CRect place(frame.left + column * cellWidth, frame.top + row * cellHeight,
                        frame.left + (column + 1) * cellWidth, frame.top + (row + 1) * cellHeight);
            // An eighth comes off every side, so a cell 320 wide keeps 240 and neighbours stay
            // apart.
            place.DeflateRect(cellWidth / 8, cellHeight / 8);
            auto* pRect = new CDrawRectCurve(place);
            pRect->RecalcBounds();
            doc.Add(pRect);
            view.AddToSelectionList(pRect);
            CRect client = place;
            view.DocToClientRect(client);
            // Mapping to client coordinates can swap the edges, and QRect needs a positive width
            // and height.
            client.NormalizeRect();
            outlines.emplace_back(client.left, client.top, client.Width(), client.Height());
        }
    }
    // Comes after the loop, when the selection is complete; the repaint that follows puts the
    // shapes on screen before the timing starts, so it isn't counted in the first drag.
    view.StoreSelectionKind();
    view.Invalidate(FALSE);
    view.UpdateWindow();

    // Both drags use the same view and selection, and TimeDrag ends its interaction before
    // returning, so the outline drag starts a new one. The printed ratio sets this first figure
    // against the reference.
    const double live = TimeDrag(view, FALSE);
    const double outline = TimeDrag(view, TRUE);
    const double reference = TimeReference(outlines);
    std::printf("selection of %d shapes dragged at page width, %d moves\n", kColumns * kRows, kMoves);
    std::printf("XOR feedback per move, objects %.2f ms (target < 5 ms)\n", live);
    std::printf("XOR feedback per move, outline box %.3f ms\n", outline);
    std::printf("reference QPainter XOR outlines per move %.2f ms, ratio %.2f\n", reference,
                reference > 0 ? live / reference : 0.0);
    return 0;
}
