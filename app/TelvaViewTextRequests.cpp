// What text frames ask of the view and the messages that carry it out later: the idle text
// update, the move of editing into another frame of a chain, and the text an import left for the
// frame being placed.
#include "commands/TelvaView.h"

#include "app/TelvaApp.h"
#include "app/res/resource.h"
#include "model/TelvaObj.h"
#include "text/frame/TextFrame.h"
#include "platform/ui/WindowApi.h"

namespace {

// The idle update's kinds.
constexpr WPARAM kUpdateText = 1;
constexpr WPARAM kShowTextCursor = 2;

}  // namespace

CString* CTelvaView::TakeImportedText()
{
    CString* pText = m_pPendingText;
    m_pPendingText = nullptr;
    return pText;
}

void CTelvaView::SetTextUpdatePending(BOOL bPending)
{
    if (CTelvaApp* pApp = CTelvaApp::GetProgramApp())
        pApp->m_textUpdatePending = bPending ? 1 : 0;
}

void CTelvaView::RequestLinkedFrameEdit(CTelvaObj* pFrame, int nFrameIndex, int nCaret)
{
    m_linkedFrameEdit.pFrame = pFrame;
    m_linkedFrameEdit.nFrameIndex = nFrameIndex;
    m_linkedFrameEdit.nCaret = nCaret;
    PostMessage(kLinkedFrameEditMessage, 0, 0);
}

LRESULT CTelvaView::OnTextMessage(WPARAM wParam, LPARAM /*lParam*/)
{
    if (m_selection.GetCount() != 1)
        return 1;
    auto* pObj = static_cast<CTelvaObj*>(m_selection.GetHead());
    if (wParam == kUpdateText)
        pObj->OnTextMessage(this, 1);
    else if (wParam == kShowTextCursor && IsTextEditing())
        ::SetCursor(LoadProgramCursor(IDC_MOVE));
    return 1;
}

LRESULT CTelvaView::OnLinkedFrameEdit(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    const LinkedFrameEdit request = m_linkedFrameEdit;
    m_linkedFrameEdit = LinkedFrameEdit();
    // The request waited in the queue: a command may have ended the editing or removed the
    // frame meanwhile, and then there is nothing to move.
    if (request.pFrame == nullptr || m_selection.GetCount() != 1 || m_selection.GetHead() != request.pFrame)
        return 0;
    if (GetCurrentTool() != kEditTextTool || !request.pFrame->IsTextFrame())
        return 0;
    static_cast<CTextFrame*>(request.pFrame)->EditLinkedFrameAt(this, request.nFrameIndex, request.nCaret);
    return 0;
}

BOOL CTelvaView::IsAwaitingFirstText(CTelvaObj* pObj)
{
    // A text frame gets its story from its first character, and until then reports no editing
    // of its own: without this the edit-text tool's caret in a new frame would take no text.
    return GetCurrentTool() == kEditTextTool && pObj->IsTextFrame() && static_cast<CTextFrame*>(pObj)->storyId == 0;
}
