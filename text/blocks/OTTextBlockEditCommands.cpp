// Moving and sizing a text block, its context menu, and whether Copy and Paste apply to it. While
// the block is edited with the Edit Text tool it keeps its place: the tool's drags select text.
#include "text/blocks/OTTextBlock.h"

#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/CmdUI.h"
#include "platform/win/RegisteredIds.h"
#include "text/frame/TextEditState.h"

namespace {

// The object context menu: Change Outline, Change Fill, Rotate, Order Objects, Zoom and the rest.
constexpr UINT kBlockContextMenu = 112;

}  // namespace

void COTTextBlock::MoveTo(const CRect& position, CObjectView* pView)
{
    if (position == m_rcBounds || CCurrentTool::Get() == CCurrentTool::kEditTextTool)
        return;
    if (pView)
        pView->InvalidateObject(this);
    SetBoundsRect(position.left, position.top, position.right, position.bottom);
    if (pView)
        pView->InvalidateObject(this);
    if (m_pDocument)
        m_pDocument->SetModifiedFlag();
}

void COTTextBlock::MoveHandleTo(int nHandle, int x, int y, CObjectView* pView)
{
    CTelvaObj::MoveHandleTo(nHandle, x, y, pView);
    if (CCurrentTool::Get() == CCurrentTool::kEditTextTool) {
        pView->HideEditCaret();
        pView->InvalidateObject(this);
        pView->ShowEditCaret();
        return;
    }
    UpdateLayoutWidth();
    pView->InvalidateObject(this);
}

void COTTextBlock::OnContextMenu(CObjectView* pView, CPoint point)
{
    ShowContextMenu(kBlockContextMenu, pView, point);
}

void COTTextBlock::OnUpdateEditCopy(CCmdUI* pCmdUI)
{
    BOOL bEnable = FALSE;
    if (m_pTEP) {
        const CTextEditState& edit = *m_pTEP;
        bEnable = edit.charMode ? edit.anchorChar != edit.currentChar : edit.selectionStart != edit.selectionEnd;
    }
    pCmdUI->Enable(bEnable);
}

void COTTextBlock::OnUpdateEditPaste(int /*nIgnored*/, CCmdUI* pCmdUI)
{
    static const UINT cfTextObject = RegisterClipboardFormat("Text Object");
    pCmdUI->Enable(IsClipboardFormatAvailable(cfTextObject) || IsClipboardFormatAvailable(CF_TEXT));
}
