/*
 * Routes the colour panels' requests to the view named by one registered host, kept in a single
 * static pointer. Host and view are looked up anew at each call, so a change of active view counts
 * from the next request, and without either nothing is sent.
 */
#include "dialogs/ColorPanelHost.h"

#include "dialogs/ColorMessages.h"
#include "platform/ui/Wnd.h"

namespace {
CColorPanelHost* s_pHost = nullptr;
}

void CColorPanelHost::Register(CColorPanelHost* pHost)
{
    s_pHost = pHost;
}

CColorPanelHost* CColorPanelHost::Find()
{
    return s_pHost;
}

CWnd* CColorPanelHost::FindTargetView()
{
    return s_pHost ? s_pHost->GetTargetView() : nullptr;
}

void CColorPanelHost::PostPickedColor(BOOL bFill, COLORREF colour)
{
    // The colour itself travels in lParam, so nothing of the caller's has to outlive the post.
    if (CWnd* pView = FindTargetView())
        pView->PostMessage(ColorMessages::kApplyColor,
                           (bFill ? ColorMessages::kFillColor : ColorMessages::kOutlineColor) | ColorMessages::kByValue,
                           static_cast<LPARAM>(colour));
}

void CColorPanelHost::SendNoColor(BOOL bFill)
{
    if (CWnd* pView = FindTargetView())
        pView->SendMessage(ColorMessages::kApplyColor, bFill ? ColorMessages::kNoFill : ColorMessages::kNoOutline, 0);
}

void CColorPanelHost::OpenEffects(BOOL bFill)
{
    CWnd* pView = FindTargetView();
    if (!pView)
        return;
    if (bFill)
        pView->PostMessage(ColorMessages::kFillMessage, ColorMessages::kOpenFillEffects, 0);
    else
        pView->SendMessage(ColorMessages::kOutlineMessage, ColorMessages::kOpenOutline, 0);
}
