// Time from launch to the first painted page: the Qt application, the application object,
// InitInstance, then events until the view's first WM_PAINT has run. The target is under a
// second. Settings and the file-type registration go to a throw-away folder, so every run
// starts as a first start on a clean account does.
//
// Each start runs in a child process of its own, nine with the font catalogue and, in turn, nine
// whose application leaves the catalogue out (the start-up as it was before it had one); the
// fastest (the steadiest on a shared machine) and the medians are printed with their ratios
// (target: the catalogue adds at most 20 %).
#include <QApplication>

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/MainFrame.h"
#include "app/TelvaApp.h"
#include "commands/TelvaView.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/SysColors.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/MessageBox.h"
#include "text/services/TrueTypeCatalog.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The page's top-left corner in the view's store has the border's colour once the view painted.
bool PageBorderPainted(CTelvaView* pView)
{
    CRect page = pView->GetDocument()->GetLeftFrame();
    pView->DocToClientRect(page);
    CClientDC dc(pView);
    return dc.GetPixel(page.left, page.top) == GetSysColor(COLOR_WINDOWFRAME);
}

// The application as it started before it catalogued the installed fonts.
class CStartUpWithoutCatalog : public CTelvaApp {
protected:
    void BuildFontCatalog() override {}
};

int RunStartUp(int argc, char** argv, bool withCatalogue, int resultPipe)
{
    const Clock::time_point launch = Clock::now();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    char pattern[] = "/tmp/quillomark-startup-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr)
        return 2;
    const std::string folder = pattern;
    setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (folder + "/data").c_str(), 1);
    int messages = 0;
    SetMessageBoxAnswer([&messages](LPCSTR text, LPCSTR, UINT) {
        std::fprintf(stderr, "message box: %s\n", text);
        ++messages;
        return IDOK;
    });

    QApplication application(argc, argv);
    const Clock::time_point qtReady = Clock::now();
    std::unique_ptr<CTelvaApp> app = withCatalogue ? std::make_unique<CTelvaApp>() : std::make_unique<CStartUpWithoutCatalog>();
    app->SetCommandLine(1, argv);
    if (!app->InitInstance()) {
        std::fprintf(stderr, "InitInstance failed\n");
        return 1;
    }
    const Clock::time_point initialised = Clock::now();

    CMainFrame* pFrame = dynamic_cast<CMainFrame*>(app->m_pMainWnd);
    CTelvaView* pView = pFrame != nullptr ? pFrame->GetActiveTelvaView() : nullptr;
    if (pView == nullptr) {
        std::fprintf(stderr, "no view after start-up\n");
        return 1;
    }
    // The view has painted once it is shown with nothing left in its update region.
    const Clock::time_point deadline = initialised + std::chrono::seconds(10);
    while (!(pView->IsWindowVisible() && !pView->GetUpdateRect(nullptr)) && Clock::now() < deadline)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    const Clock::time_point painted = Clock::now();
    const bool bPainted = PageBorderPainted(pView);

    std::printf("%s: Qt application %6.1f ms, InitInstance %6.1f ms (%d fonts catalogued), events to first paint "
                "%6.1f ms, launch to first paint %6.1f ms (target < 1000 ms)%s\n",
                withCatalogue ? "with catalogue   " : "without catalogue", Milliseconds(launch, qtReady),
                Milliseconds(qtReady, initialised), app->m_nTrueTypeFonts, Milliseconds(initialised, painted),
                Milliseconds(launch, painted), bPainted ? "" : "  [page border NOT painted]");
    std::fflush(stdout);
    const double total = Milliseconds(launch, painted);
    if (write(resultPipe, &total, sizeof total) != static_cast<ssize_t>(sizeof total))
        return 1;

    pFrame->DestroyWindow();
    app.reset();
    SetMessageBoxAnswer(nullptr);
    std::filesystem::remove_all(folder);
    return bPainted && messages == 0 ? 0 : 1;
}

// One start in a child process; its launch-to-paint time, or a negative number when it failed.
double TimeStartUpInChild(int argc, char** argv, bool withCatalogue)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1;
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        _exit(RunStartUp(argc, argv, withCatalogue, pipeEnds[1]));
    }
    close(pipeEnds[1]);
    double total = -1;
    if (child < 0 || read(pipeEnds[0], &total, sizeof total) != static_cast<ssize_t>(sizeof total))
        total = -1;
    close(pipeEnds[0]);
    int status = 0;
    if (child > 0)
        waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? total : -1;
}

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    constexpr int kRuns = 9;
    std::vector<double> with, without;
    for (int run = 0; run < kRuns; ++run) {
        const double a = TimeStartUpInChild(argc, argv, true);
        const double b = TimeStartUpInChild(argc, argv, false);
        if (a < 0 || b < 0) {
            std::fprintf(stderr, "a start-up failed\n");
            return 1;
        }
        with.push_back(a);
        without.push_back(b);
    }
    // The catalogue's own cost, built once more in this process, after the starts have read
    // the font files.
    CTrueTypeCatalog catalog;
    std::vector<TrueTypeFontEntry> table;
    const Clock::time_point start = Clock::now();
    const int count = catalog.Build(table);
    const double alone = Milliseconds(start, Clock::now());
    const double fastestWith = *std::min_element(with.begin(), with.end());
    const double fastestWithout = *std::min_element(without.begin(), without.end());
    std::printf("\nlaunch to first paint of %d starts each, with the catalogue and without:\n", kRuns);
    std::printf("  fastest %7.1f ms %7.1f ms  ratio %.2f (target <= 1.20)\n", fastestWith, fastestWithout,
                fastestWith / fastestWithout);
    std::printf("  median  %7.1f ms %7.1f ms  ratio %.2f\n", Median(with), Median(without),
                Median(with) / Median(without));
    std::printf("catalogue of %d font files built alone: %.1f ms\n", count, alone);
    return 0;
}
