/*
 * Ends a text drag by telling the edited object, provided it is still the view's sole selection
 * and text editing is on.
 */
#include "app/tools/TextEditDrag.h"

#include "commands/TelvaView.h"
#include "model/TelvaObj.h"

CTextEditDrag::CTextEditDrag(const CTelvaView* pView, CTelvaObj* pEdited) : CToolInteraction(pView), m_pEdited(pEdited)
{
}

void CTextEditDrag::Cancel(CTelvaView* pView)
{
    if (CTelvaObj* pObj = GetStillEdited(pView))
        pObj->EndDrag(pView);
    // A repeated Cancel then finds no object to tell.
    m_pEdited = nullptr;
}

CTelvaObj* CTextEditDrag::GetStillEdited(CTelvaView* pView) const
{
    const CObList& selection = pView->GetSelection();
    if (m_pEdited == nullptr || selection.GetCount() != 1 || selection.GetHead() != m_pEdited)
        return nullptr;
    return pView->IsTextEditing() ? m_pEdited : nullptr;
}
