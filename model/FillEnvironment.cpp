#include "model/FillEnvironment.h"

namespace {

constexpr int kDefaultBitmapLimit = 0x1000000;
constexpr int kDefaultResolution = 96;

CFillEnvironment* s_pEnvironment = nullptr;

}  // namespace

void CFillEnvironment::Register(CFillEnvironment* pEnvironment)
{
    s_pEnvironment = pEnvironment;
}

CFillEnvironment* CFillEnvironment::Find()
{
    return s_pEnvironment;
}

int GetFillBitmapLimit()
{
    const int limit = s_pEnvironment ? s_pEnvironment->GetFillBitmapLimit() : 0;
    return limit > 0 ? limit : kDefaultBitmapLimit;
}

int GetScreenResolutionX()
{
    const int dpi = s_pEnvironment ? s_pEnvironment->GetScreenResolutionX() : 0;
    return dpi > 0 ? dpi : kDefaultResolution;
}

int GetScreenResolutionY()
{
    const int dpi = s_pEnvironment ? s_pEnvironment->GetScreenResolutionY() : 0;
    return dpi > 0 ? dpi : kDefaultResolution;
}

BOOL IsWindowsNTPlatform()
{
    return s_pEnvironment && s_pEnvironment->IsWindowsNTPlatform();
}

CPalette* GetMainFramePalette()
{
    return s_pEnvironment ? s_pEnvironment->GetMainFramePalette() : nullptr;
}

BOOL IsViewExportingPicture(CTelvaView* pView)
{
    return pView && s_pEnvironment && s_pEnvironment->IsExportingPicture(pView);
}

BOOL IsViewRenderingOffscreen(CTelvaView* pView)
{
    return pView && s_pEnvironment && s_pEnvironment->IsRenderingOffscreen(pView);
}

int GetViewPrintResolution(CTelvaView* pView)
{
    return pView && s_pEnvironment ? s_pEnvironment->GetPrintResolution(pView) : 0;
}

void GetViewZoom(CTelvaView* pView, int& num, int& den)
{
    num = 1;
    den = 1;
    if (pView && s_pEnvironment)
        s_pEnvironment->GetZoom(pView, num, den);
}

CRect GetViewVisibleClientRect(CTelvaView* pView)
{
    return pView && s_pEnvironment ? s_pEnvironment->GetVisibleClientRect(pView) : CRect(0, 0, 0, 0);
}

CTelvaDoc* GetViewDocument(CTelvaView* pView)
{
    return pView && s_pEnvironment ? s_pEnvironment->GetDocument(pView) : nullptr;
}
