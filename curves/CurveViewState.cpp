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
    return m_nMode;
}

void CCurveViewState::SetNodeEditMode(CTelvaView* /*pView*/, int nMode)
{
    m_nMode = nMode;
}

int CCurveViewState::GetHitCode(CTelvaView* /*pView*/)
{
    return m_nHitCode;
}

void CCurveViewState::SetHitCode(CTelvaView* /*pView*/, int nCode)
{
    m_nHitCode = nCode;
}

BOOL CCurveViewState::GetPressed(CTelvaView* /*pView*/)
{
    return m_bPressed;
}

void CCurveViewState::SetPressed(CTelvaView* /*pView*/, BOOL bPressed)
{
    m_bPressed = bPressed;
}

BOOL CCurveViewState::GetNodeHit(CTelvaView* /*pView*/)
{
    return m_bNodeHit;
}

void CCurveViewState::SetNodeHit(CTelvaView* /*pView*/, BOOL bNodeHit)
{
    m_bNodeHit = bNodeHit;
}

CPoint CCurveViewState::GetLastMousePoint(CTelvaView* /*pView*/)
{
    return m_lastPoint;
}

void CCurveViewState::SetLastMousePoint(CTelvaView* /*pView*/, CPoint point)
{
    m_lastPoint = point;
}

void CCurveViewState::SetTrackerRect(CTelvaView* pView, const CRect& rect)
{
    if (CViewServices* pServices = CViewServices::Find(); pServices && pView)
        pServices->GetStoredSelectionRect(pView) = rect;
}

int CCurveViewState::GetNudgeStep(CTelvaView* pView)
{
    constexpr int kDefaultNudgePixels = 4;
    return PixelsToDoc(pView, kDefaultNudgePixels);
}

BOOL CCurveViewState::IsInPasteboard(CTelvaView* /*pView*/, int /*x*/, int /*y*/)
{
    return TRUE;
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
