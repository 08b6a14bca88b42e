#include "undo/UndoDelete.h"

#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ViewServices.h"
#include "model/ViewUpdateHint.h"
#include "undo/UndoViewServices.h"

#include <utility>

CUndoDelete::CUndoDelete(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects), m_bInDocument(FALSE)
{
}

CUndoDelete::~CUndoDelete()
{
    if (!m_bInDocument)
        DeleteObjects();
}

void CUndoDelete::Undo(CTelvaDoc* pDoc, CTelvaView* pView)
{
    if (m_bInDocument)
        return;
    ActivatePage(pDoc, pView);
    CViewServices& view = CViewServices::Get();
    view.InvalidateTrackerRect(pView, view.GetStoredSelectionRect(pView));
    CObList& selection = CUndoLiveObjects::Selection(pView);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kDeselectList, &selection);
    pDoc->InsertAtPlaces(m_objects, m_places);
    SelectList(pView, m_objects);
    m_bInDocument = TRUE;
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(m_objects.GetNext(pos));
        pObj->InvalidateIfWrapped(0, pView, m_nAction);
        if (pObj->HasPictureFill())
            pObj->LoadPictureFill(pDoc);
    }
    // Story frames take their links back from the text classes; the links are the record's
    // only while the frames are out.
    for (POSITION pos = m_storyFrames.GetHeadPosition(); pos;) {
        CTelvaObj* pFrame = static_cast<CTelvaObj*>(m_storyFrames.GetNext(pos));
        pFrame->RestoreStoryLinks(pDoc, pView, pFrame, this);
    }
    m_storyLinks.RemoveAll();
    Settle(pDoc, pView);
}

void CUndoDelete::Redo(CTelvaDoc* pDoc, CTelvaView* pView)
{
    if (!m_bInDocument)
        return;
    ActivatePage(pDoc, pView);
    CViewServices& view = CViewServices::Get();
    CUndoViewServices& undo = CUndoViewServices::Get();
    view.InvalidateTrackerRect(pView, view.GetStoredSelectionRect(pView));
    CObList& selection = CUndoLiveObjects::Selection(pView);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kRedrawAll, &selection);
    selection.RemoveAll();
    ResetTool(pView);
    if (undo.SelectionWrapsText(pView))
        view.InvalidateAll(pView, TRUE);
    else
        view.InvalidateTrackerRect(pView, view.GetStoredSelectionRect(pView));
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kRedrawAll, &m_objects);
    if (!undo.IsRegroupListEmpty(pView))
        undo.RemoveFromRegroupList(pView, &m_objects);
    TakeOutOfDocument(pDoc, pView);
    m_bInDocument = FALSE;
    undo.UpdateStatusPane(pView, 3);
}
void CUndoDelete::TakeOutOfDocument(CTelvaDoc* pDoc, CTelvaView* pView)
{
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        const POSITION at = pos;
        if (!CUndoLiveObjects::IsInDocument(pDoc, m_objects.GetNext(pos)))
            m_objects.RemoveAt(at);
    }
    pDoc->GetObjectPlaces(m_objects, m_places);
    size_t index = 0;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        const POSITION at = pos;
        CTelvaObj* pObj = static_cast<CTelvaObj*>(m_objects.GetNext(pos));
        pDoc->Remove(pObj);
        if (CUndoLiveObjects::IsInDocument(pDoc, pObj)) {
            m_objects.RemoveAt(at);
            m_places.places.erase(m_places.places.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        ++index;
        CUndoViewServices::Get().UnlinkObject(pView, pObj, m_storyLinks);
    }
}
