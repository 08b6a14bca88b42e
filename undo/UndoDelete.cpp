/*
 * Moves deleted objects between the document and the record. m_bInDocument says who owns them:
 * Undo and Redo return at once when it already shows their result, and the destructor deletes the
 * objects only while it is 0. m_objects and m_places run in step, one place per object, and Redo
 * reads the places anew so that the next Undo has current depths. Story links are collected as the
 * objects leave and given back as they return.
 */
#include "undo/UndoDelete.h"

#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ObjectView.h"
#include "model/StoryLink.h"
#include "model/ViewUpdateHint.h"

#include <utility>

CUndoDelete::CUndoDelete(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects), m_bInDocument(FALSE)
{
}

CUndoDelete::~CUndoDelete()
{
    if (!m_bInDocument)
        DeleteObjects();
    CStoryLink::DeleteAll(m_storyLinks);
}

BOOL CUndoDelete::NamesStory(DWORD nStoryId) const
{
    return CStoryLink::ListNamesStory(m_storyLinks, nStoryId);
}

void CUndoDelete::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    if (m_bInDocument)
        return;
    ActivatePage(pDoc, pView);
    pView->InvalidateTrackerRect(pView->GetStoredSelectionRect());
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kDeselectList, CObjectView::SelectionHint(pView));
    // Objects and places are matched by position, so neither list may be changed without the
    // other.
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
    // only while the frames are out. The last frame to leave a chain goes back first, so that
    // each link's place in the chain is the one it left.
    for (POSITION pos = m_storyFrames.GetTailPosition(); pos;) {
        CTelvaObj* pFrame = static_cast<CTelvaObj*>(m_storyFrames.GetPrev(pos));
        pFrame->RestoreStoryLinks(pDoc, pView, pFrame, this);
    }
    // Freed only after the last frame is restored, since each RestoreStoryLinks call is given this
    // record to take links from.
    CStoryLink::DeleteAll(m_storyLinks);
    Settle(pDoc, pView);
}

void CUndoDelete::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    if (!m_bInDocument)
        return;
    ActivatePage(pDoc, pView);
    pView->InvalidateTrackerRect(pView->GetStoredSelectionRect());
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kRedrawAll, CObjectView::SelectionHint(pView));
    pView->ClearSelectionList();
    ResetTool(pView);
    if (pView->SelectionWrapsText())
        pView->InvalidateAll(TRUE);
    else
        pView->InvalidateTrackerRect(pView->GetStoredSelectionRect());
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kRedrawAll, &m_objects);
    if (!pView->IsRegroupListEmpty())
        pView->ForgetRegroupMembers(m_objects);
    TakeOutOfDocument(pDoc, pView);
    // The flag follows the removal because it makes the destructor delete what m_objects names; by
    // now that list has lost the objects the document kept.
    m_bInDocument = FALSE;
    pView->UpdateStatusPane(3);
}
void CUndoDelete::TakeOutOfDocument(CTelvaDoc* pDoc, CObjectView* pView)
{
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        // GetNext moves pos on, so the entry's own position is saved for RemoveAt.
        const POSITION at = pos;
        if (!CUndoLiveObjects::IsInDocument(pDoc, m_objects.GetNext(pos)))
            m_objects.RemoveAt(at);
    }
    // Read after the filter and before the first removal: each object left in the list gets a
    // place, and no depth is shifted by objects already gone.
    pDoc->GetObjectPlaces(m_objects, m_places);
    size_t index = 0;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        const POSITION at = pos;
        CTelvaObj* pObj = static_cast<CTelvaObj*>(m_objects.GetNext(pos));
        pDoc->Remove(pObj);
        if (CUndoLiveObjects::IsInDocument(pDoc, pObj)) {
            // The document kept this object, so it leaves the list together with its place. With
            // A, B and C, and B kept, index is 1 at B: the second place is erased, index stays 1,
            // and C matches the place that moved up.
            m_objects.RemoveAt(at);
            m_places.places.erase(m_places.places.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        ++index;
        // Reached only by objects that really left; one the document kept is not unlinked.
        CObjectView::UnlinkObjectOf(pView, pObj, m_storyLinks);
    }
}
