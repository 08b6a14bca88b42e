// Time from launch to the first painted page: the Qt application, the application object,
// InitInstance, then events until the view's first WM_PAINT has run. The target is under a
// second. Settings and the file-type registration go to a throw-away folder, so every run
// starts as a first start on a clean account does.
#include <QApplication>

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/MainFrame.h"
#include "app/TelvaApp.h"
#include "commands/TelvaView.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/SysColors.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/MessageBox.h"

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

}  // namespace

int main(int argc, char** argv)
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
    auto app = std::make_unique<CTelvaApp>();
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

    std::printf("Qt application        %8.1f ms\n", Milliseconds(launch, qtReady));
    std::printf("InitInstance          %8.1f ms\n", Milliseconds(qtReady, initialised));
    std::printf("events to first paint %8.1f ms\n", Milliseconds(initialised, painted));
    std::printf("launch to first paint %8.1f ms (target < 1000 ms)%s\n", Milliseconds(launch, painted),
                bPainted ? "" : "  [page border NOT painted]");

    pFrame->DestroyWindow();
    app.reset();
    SetMessageBoxAnswer(nullptr);
    std::filesystem::remove_all(folder);
    return bPainted && messages == 0 ? 0 : 1;
}
