// A rubber band dragged over a page of 10,000 rectangles (CTelvaView::SelectInRect, every
// object ending up selected, and a band over half of them), in milliseconds per selection,
// beside a plain loop that tests the same 10,000 rectangles against the band and collects the
// hits. The target is under 20 ms for the whole page.
#include <QApplication>

#include <chrono>
#include <cstdio>
#include <vector>

#include "commands/TelvaView.h"
#include "model/TelvaDoc.h"
#include "shapes/DrawRect.h"
#include "tools/bench/BenchDocumentWindow.h"

namespace {

constexpr int kColumns = 100;
constexpr int kRows = 100;
constexpr int kRuns = 30;

double Milliseconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// What a plain loop does for the same band: normalise, test both corners, collect.
double ReferenceLoop(const std::vector<CRect>& bounds, const CRect& band, size_t& hits)
{
    std::vector<const CRect*> selected;
    selected.reserve(bounds.size());
    const auto start = std::chrono::steady_clock::now();
    for (int run = 0; run < kRuns; ++run) {
        selected.clear();
        for (const CRect& r : bounds) {
            CRect n = r;
            n.NormalizeRect();
            if (n.left >= band.left && n.right < band.right && n.top >= band.top && n.bottom < band.bottom)
                selected.push_back(&r);
        }
    }
    hits = selected.size();
    return Milliseconds(start) / kRuns;
}

// Each band starts from nothing selected, as a drag on an empty spot does; dropping the last
// run's selection (and its repaint) is not timed.
double ViewSelection(CTelvaView& view, const CRect& clientBand, INT_PTR& hits)
{
    double total = 0;
    for (int run = 0; run < kRuns; ++run) {
        view.Select(nullptr, FALSE);
        view.ValidateRect(nullptr);
        const auto start = std::chrono::steady_clock::now();
        view.SelectInRect(clientBand, FALSE);
        total += Milliseconds(start);
        hits = view.GetSelection().GetCount();
    }
    return total / kRuns;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    BenchDocumentWindow bench(CTelvaView::kZoomWholePage);
    CTelvaDoc& doc = bench.doc;
    CTelvaView& view = bench.view;

    const CSize page = doc.GetPageSize();
    std::vector<CRect> bounds;
    bounds.reserve(kColumns * kRows);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int left = page.cx * column / kColumns;
            const int top = page.cy * row / kRows;
            const CRect cell(left + 5, top + 5, page.cx * (column + 1) / kColumns - 5, page.cy * (row + 1) / kRows - 5);
            doc.Add(new CDrawRect(cell));
            bounds.push_back(cell);
        }
    }

    struct Band {
        const char* name;
        CRect doc;
    };
    const Band bands[] = {
        {"whole page", CRect(-100, -100, page.cx + 100, page.cy + 100)},
        {"left half", CRect(-100, -100, page.cx / 2, page.cy + 100)},
    };
    std::printf("rubber-band selection over %d rectangles (%d runs each)\n", kColumns * kRows, kRuns);
    for (const Band& band : bands) {
        CRect client = band.doc;
        view.DocToClientRect(client);
        // The band the view tests is the client band mapped back, as the tool hands it over.
        CRect mapped = client;
        view.ClientToDocRect(mapped);
        mapped.NormalizeRect();
        INT_PTR viewHits = 0;
        size_t loopHits = 0;
        const double viewMs = ViewSelection(view, client, viewHits);
        const double loopMs = ReferenceLoop(bounds, mapped, loopHits);
        std::printf("  %-10s  SelectInRect %7.3f ms (%5ld selected)   plain loop %7.3f ms (%5zu)   ratio %.1f\n",
                    band.name, viewMs, static_cast<long>(viewHits), loopMs, loopHits,
                    loopMs > 0 ? viewMs / loopMs : 0.0);
    }
    std::printf("target: under 20 ms for the whole page\n");
    view.ClearSelectionList();
    return 0;
}
