// What a text object's keyboard asks of the view beyond the text-editing operations.
#include "commands/TelvaView.h"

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
    pCmdUI->Enable(EditedStoryFrameOf(*this) != nullptr);
}
