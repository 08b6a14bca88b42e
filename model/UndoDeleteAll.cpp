/*
 * Swaps the document's whole content in and out of the undo record by moving pointers, not by
 * copying objects. TakeDocument moves the content into the record and GiveBackDocument returns it,
 * so at any time one side owns it. Whether the saved page array is empty tells which side that is,
 * and it guards Undo, Redo and both transfers against running twice in a row.
 */
#include "model/UndoDeleteAll.h"

#include "model/Page.h"
#include "model/Pasteboard.h"
#include "model/TelvaDoc.h"
#include "model/UndoLiveObjects.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"

CUndoDeleteAll::CUndoDeleteAll(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects), m_pSavedPasteboard(nullptr), m_crPaper(0),
      m_nCurrentPage(0)
{
}

CUndoDeleteAll::~CUndoDeleteAll()
{
    // After an Undo the arrays are empty and the pasteboard pointer is null, so this deletes
    // content only while the record still holds it.
    DeleteAll(m_savedPages);
    delete m_pSavedPasteboard;
    DeleteAll(m_savedStories);
    DeleteAll(m_savedPictures);
}

void CUndoDeleteAll::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    if (!HoldsDocument())
        return;
    pView->InvalidateTrackerRect(pView->GetStoredSelectionRect());
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kDeselectList, CObjectView::SelectionHint(pView));
    // The selection is replaced before GiveBackDocument deletes the present pages, so that the
    // view does not go on pointing at objects that go with them.
    SelectList(pView, m_objects);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    GiveBackDocument(pDoc);
    pView->SetStoredSelectionRect(pView->GetSelectionRect());
    pView->InvalidateAll(TRUE);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kRedrawAll, nullptr);
}

void CUndoDeleteAll::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    if (HoldsDocument())
        return;
    ResetTool(pView);
    pView->ClearSelectionList();
    TakeDocument(pDoc);
}

void CUndoDeleteAll::TakeDocument(CTelvaDoc* pDoc)
{
    // An empty page list is refused because HoldsDocument looks only at the saved pages; a record
    // without them would count as holding nothing.
    if (HoldsDocument() || pDoc->m_pages.IsEmpty())
        return;
    // Read now, because MoveAll empties m_pages and the new page needs this size.
    const CRect first = static_cast<CPage*>(pDoc->m_pages[0])->GetRect();
    MoveAll(pDoc->m_stories, m_savedStories);
    MoveAll(pDoc->m_pages, m_savedPages);
    m_pSavedPasteboard = pDoc->m_pPasteboard;
    pDoc->m_pPasteboard = new CPasteboard;
    MoveAll(pDoc->m_pictures, m_savedPictures);
    m_nCurrentPage = pDoc->m_nCurrentPage;
    m_crPaper = pDoc->m_crPaper;
    pDoc->m_nCurrentPage = 0;
    pDoc->m_pages.Add(new CPage(first.left, first.top, first.right, first.bottom));
    pDoc->SetModifiedFlag(TRUE);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kRedrawAll, nullptr);
}

void CUndoDeleteAll::GiveBackDocument(CTelvaDoc* pDoc)
{
    if (!HoldsDocument())
        return;
    // What the document holds now came after Delete All; the records that made it have been
    // undone already, so it is the document's alone to drop.
    DeleteAll(pDoc->m_pages);
    DeleteAll(pDoc->m_stories);
    DeleteAll(pDoc->m_pictures);
    delete pDoc->m_pPasteboard;
    MoveAll(m_savedStories, pDoc->m_stories);
    MoveAll(m_savedPages, pDoc->m_pages);
    pDoc->m_pPasteboard = m_pSavedPasteboard;
    // Cleared because the document owns the pasteboard again; the destructor would otherwise
    // delete it too.
    m_pSavedPasteboard = nullptr;
    MoveAll(m_savedPictures, pDoc->m_pictures);
    pDoc->m_nCurrentPage = m_nCurrentPage;
    pDoc->m_crPaper = m_crPaper;
}

void CUndoDeleteAll::DeleteAll(CObArray& objects)
{
    for (INT_PTR i = 0; i < objects.GetSize(); ++i)
        delete objects[i];
    objects.RemoveAll();
}

void CUndoDeleteAll::MoveAll(CObArray& from, CObArray& to)
{
    // RemoveAll drops pointers without deleting, so whatever the target owned must be deleted or
    // moved out beforehand.
    to.RemoveAll();
    to.Append(from);
    from.RemoveAll();
}
