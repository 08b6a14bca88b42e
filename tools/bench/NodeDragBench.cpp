// A node of a curve of 5,000 segments dragged with the shape tool in a real view: milliseconds
// per mouse move, each move drawing the curve in XOR, moving the node with its neighbours'
// handles and drawing the curve again.
#include <QApplication>

#include <chrono>
#include <cstdio>

#include "app/tools/NodeEditing.h"
#include "app/tools/ShapeTool.h"
#include "commands/TelvaView.h"
#include "core/BezierSegment.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "platform/ui/WindowMessages.h"
#include "tools/bench/BenchDocumentWindow.h"

namespace {

constexpr int kSegments = 5000;
constexpr int kMoves = 200;

double Milliseconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// An open wave of smooth curves back and forth across the frame, 50 segments a row.
CCurveCore* MakeWave(const CRect& frame)
{
    constexpr int kPerRow = 50;
    auto* pCurve = new CCurveCore;
    CCurveSubpath* pSubpath = pCurve->AddSubpath(FALSE);
    const int rows = kSegments / kPerRow;
    const int dx = frame.Width() / kPerRow;
    const int dy = frame.Height() / rows;
    CPoint at(frame.left, frame.top);
    for (int i = 0; i < kSegments; ++i) {
        const int row = i / kPerRow;
        const int column = i % kPerRow;
        const int x = row % 2 ? frame.right - (column + 1) * dx : frame.left + (column + 1) * dx;
        const CPoint to(x, frame.top + row * dy + (column % 2 ? dy / 2 : 0));
        CBezierSegment s;
        s.kind = SEG_CURVE_SMOOTH;
        s.start = at;
        s.control1 = CPoint(at.x + (to.x - at.x) / 3, at.y - dy / 4);
        s.control2 = CPoint(at.x + 2 * (to.x - at.x) / 3, to.y + dy / 4);
        s.end = to;
        pSubpath->AddSegmentCopy(s);
        at = to;
    }
    pCurve->RecalcBounds();
    return pCurve;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    BenchDocumentWindow bench(CTelvaView::kZoomPageWidth);
    CTelvaView& view = bench.view;
    const CRect frame = bench.ShowPageCorner();
    CCurveCore* pCurve = MakeWave(frame);
    bench.doc.Add(pCurve);
    CTelvaView::SetCurrentTool(CCurrentTool::kShapeTool);
    view.Select(pCurve, FALSE);
    view.Invalidate(FALSE);
    view.UpdateWindow();

    const int node = kSegments / 2;
    pCurve->currentSubpath = 0;
    pCurve->GetSubpath(0)->selectedNodes.Add(static_cast<UINT>(node));
    // The shape tool's node editing holds the drag the curve reads through the view.
    CNodeEditing& editing = CShapeTool::Get()->GetNodeEditing(&view);
    editing.SetToolState(CCurveCore::kNodeModeOneNode);
    editing.SetNodeOnPoint(TRUE);
    editing.SetDragHandle(node);
    const CPoint origin = pCurve->GetNodePoint(0, node);
    view.SetObjectTrackDC(1);
    const auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < kMoves; ++n)
        pCurve->OnMouseMove(&view, MK_LBUTTON, origin.x + 15 * (n % 20), origin.y + 15 * (n % 7));
    const double perMove = Milliseconds(start) / kMoves;
    view.SetObjectTrackDC(0);
    std::printf("node of a curve of %d segments dragged at page width, %d moves\n", kSegments, kMoves);
    std::printf("XOR redraw and node move per step %.2f ms (target < 5 ms)\n", perMove);
    return 0;
}
