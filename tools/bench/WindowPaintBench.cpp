// Window painting driven by the update region: a 10x10 invalidation repaints 10x10 pixels,
// so it must cost a small part of repainting the whole window; an idle pass with nothing new
// does nothing at all.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/gdi/mfc/Brush.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/Wnd.h"

namespace {

// Paints what it is asked to the way a view does: fills and a little drawing, over the clip box.
class PaintedWnd : public CWnd {
public:
    long long pixelsPainted = 0;

protected:
    void OnPaint()
    {
        CPaintDC dc(this);
        CRect clip;
        dc.GetClipBox(&clip);
        pixelsPainted += static_cast<long long>(clip.Width()) * clip.Height();
        CBrush paper(RGB(255, 255, 255));
        dc.FillRect(&clip, &paper);
        for (int x = clip.left - clip.left % 20; x < clip.right; x += 20) {
            dc.MoveTo(x, clip.top);
            dc.LineTo(x, clip.bottom);
        }
    }
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaintedWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

PaintedWnd& Window()
{
    static PaintedWnd* window = [] {
        auto* made = new PaintedWnd;
        made->CreateEx(0, nullptr, "bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1600, 1200, nullptr, nullptr);
        made->UpdateWindow();
        return made;
    }();
    return *window;
}

void BM_InvalidateSmallRect(benchmark::State& state)
{
    PaintedWnd& window = Window();
    window.pixelsPainted = 0;
    for (auto _ : state) {
        CRect small(100, 100, 110, 110);
        window.InvalidateRect(&small, FALSE);
        window.UpdateWindow();
    }
    state.counters["pixels/paint"] =
        static_cast<double>(window.pixelsPainted) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_InvalidateSmallRect);

void BM_InvalidateWholeWindow(benchmark::State& state)
{
    PaintedWnd& window = Window();
    window.pixelsPainted = 0;
    for (auto _ : state) {
        window.Invalidate(FALSE);
        window.UpdateWindow();
    }
    state.counters["pixels/paint"] =
        static_cast<double>(window.pixelsPainted) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_InvalidateWholeWindow);

void BM_IdleWithNothingNew(benchmark::State& state)
{
    long long calls = 0;
    MessagePump::SetIdleHooks([&](LONG count) { ++calls; return count < 1; }, nullptr);
    MessagePump::RunIdle();
    calls = 0;
    for (auto _ : state)
        MessagePump::RunIdle();
    state.counters["OnIdle calls"] = static_cast<double>(calls);
    MessagePump::SetIdleHooks(nullptr, nullptr);
}
BENCHMARK(BM_IdleWithNothingNew);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    return 0;
}
