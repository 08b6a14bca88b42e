#include "curves/CurveViewState.h"

#include "model/ViewServices.h"

namespace {

CCurveViewState* s_pRegistered = nullptr;

}  // namespace

void CCurveViewState::Register(CCurveViewState* pState)
{
    s_pRegistered = pState;
}

CCurveViewState& CCurveViewState::Get()
{
    static CCurveViewState defaults;
    return s_pRegistered ? *s_pRegistered : defaults;
}

int CCurveViewState::GetNodeEditMode(CTelvaView* /*pView*/)
{
    return 0;
}

BOOL CCurveViewState::IsBuildingCurve(CTelvaView* /*pView*/)
{
    return FALSE;
}

int CCurveViewState::GetHandleSize(CTelvaView* pView)
{
    CViewServices* pServices = CViewServices::Find();
    const int size = pView && pServices ? pServices->GetHandleSize(pView) : 2;
    return size >= 2 ? size : 2;
}

CSize CCurveViewState::PixelsToDocSize(CTelvaView* pView, int nPixels)
{
    CSize size(nPixels, nPixels);
    CViewServices* pServices = CViewServices::Find();
    if (pView && pServices)
        pServices->ClientToDocSize(pView, size);
    return size;
}

int CCurveViewState::PixelsToDoc(CTelvaView* pView, int nPixels)
{
    return PixelsToDocSize(pView, nPixels).cx;
}
