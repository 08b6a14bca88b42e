// What an edited text asks of the view: the window's caret, the quick redraw of the edited object
// and the drags that decide how it redraws. Seeing and scrolling to its points lives with the
// view's other scrolling (TelvaViewZoom.cpp).
#include "commands/TelvaView.h"

#include "app/TelvaApp.h"
#include "app/tools/ViewTool.h"
#include "commands/ToolInteraction.h"
#include "model/TelvaObj.h"
#include "platform/ui/WindowApi.h"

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
