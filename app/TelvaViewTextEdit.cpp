// What an edited text asks of the view: the window's caret, the quick redraw of the edited object,
// whether its points can be seen and the scrolling that shows them, and the drags that decide how
// it redraws.
#include "commands/TelvaView.h"

#include <algorithm>

#include "app/TelvaApp.h"
#include "app/tools/ViewTool.h"
#include "commands/ToolInteraction.h"
#include "model/TelvaObj.h"
#include "platform/ui/WindowApi.h"

namespace {

// The edge margin, in client pixels, that scrolling an object into view leaves.
constexpr int kScrollIntoViewMargin = 8;
// Below the caret's top point: the part of its line that scrolling makes visible with it.
constexpr int kCaretLineReach = 14;

// How far the span [low, high) must move to lie within [first, last); its low end wins when
// it does not fit.
int ScrollDistance(int low, int high, int first, int last)
{
    int distance = 0;
    if (high > last)
        distance = high - last;
    if (low - distance < first)
        distance = low - first;
    return distance;
}

}  // namespace

void CTelvaView::CreateEditCaret(int nWidth, int nHeight)
{
    CreateSolidCaret(nWidth, nHeight);
}

void CTelvaView::DestroyEditCaret()
{
    ::DestroyCaret();
}

void CTelvaView::SetEditCaretPos(CPoint point)
{
    CWnd::SetCaretPos(point);
}

void CTelvaView::ShowEditCaret()
{
    ShowCaret();
}

void CTelvaView::HideEditCaret()
{
    HideCaret();
}

void CTelvaView::SetQuickTextUpdate(BOOL bOn)
{
    m_bQuickTextUpdate = bOn;
}

BOOL CTelvaView::IsQuickTextUpdate() const
{
    return m_bQuickTextUpdate;
}

void CTelvaView::UpdateViewWindow()
{
    UpdateWindow();
}

BOOL CTelvaView::IsPointVisible(int x, int y, int nHeight)
{
    CRect client;
    GetClientRect(&client);
    return client.PtInRect(CPoint(x, y)) && client.PtInRect(CPoint(x, y + nHeight + 6));
}

BOOL CTelvaView::IsRectVisible(CTelvaObj* pObj)
{
    if (!pObj)
        return FALSE;
    CRect bounds = pObj->m_rcBounds;
    bounds.NormalizeRect();
    DocToClientRect(bounds);
    CRect client;
    GetClientRect(&client);
    CRect common;
    return common.IntersectRect(&bounds, &client);
}

void CTelvaView::ScrollRectIntoView(CTelvaObj* pObj)
{
    if (!pObj)
        return;
    CRect bounds = pObj->m_rcBounds;
    bounds.NormalizeRect();
    DocToClientRect(bounds);
    bounds.InflateRect(kScrollIntoViewMargin, kScrollIntoViewMargin);
    ScrollClientRectIntoView(bounds);
}

void CTelvaView::ScrollCaretIntoView(CTelvaObj* /*pObj*/, int x, int y)
{
    CRect caret(x, y, x + 1, y + kCaretLineReach);
    caret.InflateRect(kScrollIntoViewMargin, kScrollIntoViewMargin);
    ScrollClientRectIntoView(caret);
}

void CTelvaView::ScrollClientRectIntoView(const CRect& rect)
{
    CRect client;
    GetClientRect(&client);
    const int dx = ScrollDistance(rect.left, rect.right, client.left, client.right);
    const int dy = ScrollDistance(rect.top, rect.bottom, client.top, client.bottom);
    if (dx == 0 && dy == 0)
        return;
    const CPoint position = GetDeviceScrollPosition();
    ScrollToDevicePos(std::max<int>(position.x + dx, 0), std::max<int>(position.y + dy, 0));
    UpdateRulers();
}

BOOL CTelvaView::IsTextDragging()
{
    return GetCurrentTool() == kEditTextTool && GetCurrentInteraction() != nullptr && HasMouseCapture();
}

BOOL CTelvaView::IsObjectDragging()
{
    const int nTool = GetCurrentTool();
    if (nTool != kSelectTool && nTool != kShapeTool && nTool != kRotateTool)
        return FALSE;
    return GetCurrentInteraction() != nullptr;
}

int CTelvaView::GetDefaultTextHeight()
{
    const CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    if (pApp && pApp->m_defaultFontHeight > 0)
        return pApp->m_defaultFontHeight;
    return CObjectView::GetDefaultTextHeight();
}
