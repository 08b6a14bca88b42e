/*
 * Answers the fill code's questions about the program and the view, so that callers need not test
 * for a missing environment or view. Program-wide answers come through s_pEnvironment, a single
 * pointer that Register replaces and never deletes. View answers go straight to the view passed in
 * and need no registration.
 */
#include "model/FillEnvironment.h"

#include "model/ObjectView.h"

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
    // No environment counts as an answer of 0, and 0 or less gives way to the default of 16777216
    // bytes.
    const int limit = s_pEnvironment ? s_pEnvironment->GetFillBitmapLimit() : 0;
    return limit > 0 ? limit : kDefaultBitmapLimit;
}

int GetScreenResolutionX()
{
    // A resolution of 0 or less is replaced too, so callers can divide by the result.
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

// The view's own answers; without a view, what plain drawing into a DC needs.
BOOL IsViewExportingPicture(CObjectView* pView)
{
    return pView && pView->IsExportingPicture();
}

BOOL IsViewRenderingOffscreen(CObjectView* pView)
{
    return pView && pView->IsRenderingOffscreen();
}

BOOL IsViewRenderingExport(CObjectView* pView)
{
    return pView && pView->IsRenderingExport();
}

int GetViewPrintResolution(CObjectView* pView)
{
    return pView ? pView->GetPrintResolution() : 0;
}

void GetViewZoom(CObjectView* pView, int& num, int& den)
{
    // Without a view the zoom is 1:1, which keeps den usable as a divisor.
    num = pView ? pView->GetZoomNum() : 1;
    den = pView ? pView->GetZoomDen() : 1;
}

CRect GetViewVisibleClientRect(CObjectView* pView)
{
    if (!pView)
        return CRect(0, 0, 0, 0);
    CRect visible;
    pView->GetViewClientRect(visible);
    // Going to document units and back is not idle: the rounding moves the edges to where the view
    // maps them.
    pView->ClientToDocRect(visible);
    pView->DocToClientRect(visible);
    return visible;
}

CTelvaDoc* GetViewDocument(CObjectView* pView)
{
    return pView ? pView->GetDocument() : nullptr;
}
