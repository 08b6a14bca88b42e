// What text frames ask of the view and the messages that carry it out later: the idle text
// update, the move of editing into another frame of a chain, and the text an import left for the
// frame being placed.
#include "commands/TelvaView.h"

#include "app/TelvaApp.h"
#include "app/res/resource.h"
#include "model/PageCommandServices.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextEditState.h"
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

int CTelvaView::LiveCaretOf(CTelvaObj* pFrame)
{
    auto* pText = pFrame && pFrame->IsTextFrame() ? static_cast<CTextFrame*>(pFrame) : nullptr;
    return pText && pText->editState ? static_cast<int>(pText->editState->caretIndex) : -1;
}

LRESULT CTelvaView::OnIdleTextUpdate(WPARAM wParam, LPARAM /*lParam*/)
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

LRESULT CTelvaView::OnContinueInNextFrame(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    const LinkedFrameEdit request = m_linkedFrameEdit;
    m_linkedFrameEdit = LinkedFrameEdit();
    // The request waited in the queue: a command may have ended the editing or removed the
    // frame meanwhile, and then there is nothing to move.
    if (request.pFrame == nullptr || m_selection.GetCount() != 1 || m_selection.GetHead() != request.pFrame)
        return 0;
    if (GetCurrentTool() != kEditTextTool || !request.pFrame->IsTextFrame())
        return 0;
    auto* pLeft = static_cast<CTextFrame*>(request.pFrame);
    CStory* pStory = pLeft->GetStory();
    CTelvaDoc* pDoc = GetDocument();
    StoryFrameEntry* pEntry = pStory ? pStory->GetFrameEntry(request.nFrameIndex) : nullptr;
    if (pDoc == nullptr || pEntry == nullptr || pEntry->frame == nullptr || pEntry->frame == pLeft)
        return 0;
    // Typing goes on where the frame being left has its caret when that lies past the frame's
    // share of the text: keys typed while the request waited went in there and moved it on, and
    // the next key must follow them, not land before them.
    const int live = LiveCaretOf(pLeft);
    const int caret = live > pLeft->lastChar ? live : request.nCaret;

    pLeft->EndTextEdit(this);
    ClearSelectionList();
    CTextFrame* pNext = pEntry->frame;
    const CPage* pPage = pEntry->page ? pEntry->page : pDoc->GetObjectPage(pNext);
    const int page = pDoc->GetPageIndex(pPage);
    if (page >= 0 && page != pDoc->ValidateCurrentPage()) {
        pDoc->SetCurrentPage(page);
        CPageCommandServices::Get().SelectPanelPage(page);
    }
    Invalidate(TRUE);
    Select(pNext, FALSE);
    // Editing begins scrolled to the caret: the next frame may lie anywhere on its page.
    pNext->BeginTextEditAt(this, caret, TRUE);
    UpdateStatusPane(1);
    UpdateStatusPane(3);
    return 0;
}

BOOL CTelvaView::IsAwaitingFirstText(CTelvaObj* pObj)
{
    // A text frame gets its story from its first character, and until then reports no editing
    // of its own: without this the edit-text tool's caret in a new frame would take no text.
    return GetCurrentTool() == kEditTextTool && pObj->IsTextFrame() && static_cast<CTextFrame*>(pObj)->storyId == 0;
}
