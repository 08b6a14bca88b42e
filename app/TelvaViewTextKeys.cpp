// What a text object's keyboard asks of the view beyond the text-editing operations, and the
// keyboard focus going to and coming back from other windows while text is edited.
#include "commands/TelvaView.h"

#include "model/TelvaDoc.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/WindowApi.h"
#include "text/frame/TextFrame.h"

void CTelvaView::Beep()
{
    ::MessageBeep(static_cast<UINT>(-1));
}

namespace {

CTextFrame* EditedStoryFrameOf(CTelvaView& view)
{
    if (!view.IsTextEditing())
        return nullptr;
    CObject* pObj = view.GetSelection().GetHead();
    CTextFrame* pFrame = pObj && pObj->IsKindOf(RUNTIME_CLASS(CTextFrame)) ? static_cast<CTextFrame*>(pObj) : nullptr;
    return pFrame && pFrame->IsStoryFrame() ? pFrame : nullptr;
}

}  // namespace

void CTelvaView::OnInsertAutoPageNumber()
{
    if (CTextFrame* pFrame = EditedStoryFrameOf(*this))
        pFrame->InsertPageNumber(this);
}

void CTelvaView::OnUpdateInsertAutoPageNumber(CCmdUI* pCmdUI)
{
    // The field shows each page's own number only on a master, which every page shows.
    int nPage = 0;
    int bMaster = 0;
    if (CTelvaDoc* pDoc = GetDocument())
        pDoc->GetCurrentPagePos(nPage, bMaster);
    pCmdUI->Enable(bMaster != 0 && EditedStoryFrameOf(*this) != nullptr);
}

// ---- Focus --------------------------------------------------------------------------------------

void CTelvaView::OnKillFocus(CWnd* pNewWnd)
{
    CScrollView::OnKillFocus(pNewWnd);
    if (IsTextEditing())
        static_cast<CTelvaObj*>(m_selection.GetHead())->OnKillFocus(this);
}

int CTelvaView::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    if (m_bFormatControlFocus) {
        SetFocus();
        return MA_ACTIVATEANDEAT;
    }
    return CScrollView::OnMouseActivate(pDesktopWnd, nHitTest, message);
}
