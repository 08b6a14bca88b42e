/*
 * Carries a page's objects through deletion and undo: Take empties the page into the snapshot,
 * MakePage builds a new page on the same object pointers, and RestoreLinks rejoins the stories and
 * clears the list. RestoreLinks must follow MakePage, because until then page and snapshot both
 * list the objects and the destructor of either would delete them.
 */
#include "model/PageSnapshot.h"

#include "model/Page.h"
#include "model/PageCommandServices.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/ObjectView.h"
#include "model/StoryLink.h"

CPageSnapshot::~CPageSnapshot()
{
    while (!m_objects.IsEmpty())
        delete m_objects.RemoveHead();
    CStoryLink::DeleteAll(m_storyLinks);
}

void CPageSnapshot::Take(CObjectView* pView, CPage* pPage)
{
    if (!pPage)
        return;
    m_guides.RemoveAll();
    for (INT_PTR i = 0; i < pPage->m_guideLines.GetCount(); ++i)
        m_guides.Add(pPage->m_guideLines.GetGuide(i));
    m_rect = pPage->GetRect();
    // Taking from the head and adding at the tail keeps the order bottom first. The page ends up
    // empty, so deleting it leaves these objects alone.
    while (!pPage->m_objects.IsEmpty()) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(pPage->m_objects.RemoveHead());
        if (pView)
            pView->UnlinkObject(pObj, m_storyLinks);
        m_objects.AddTail(pObj);
    }
}

CPage* CPageSnapshot::MakePage(CTelvaDoc* pDoc) const
{
    CPage* pPage = new CPage(m_rect.left, m_rect.top, m_rect.right, m_rect.bottom);
    for (INT_PTR i = 0; i < m_guides.GetSize(); ++i)
        pPage->m_guideLines.AddGuide(m_guides[i].vertical, m_guides[i].position);
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(m_objects.GetNext(pos));
        pObj->m_pDocument = pDoc;
        pPage->m_objects.AddTail(pObj);
    }
    return pPage;
}

void CPageSnapshot::RestoreLinks(CTelvaDoc* pDoc, CObjectView* pView, CUndoAction* pRecord)
{
    // The last frame to leave a chain goes back first: each link's place is the one it left.
    for (POSITION pos = m_objects.GetTailPosition(); pos;) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(m_objects.GetPrev(pos));
        pObj->InvalidateIfWrapped(0, pView, 14);
        if (pObj->IsStoryFrame())
            pObj->RestoreStoryLinks(pDoc, pView, pObj, pRecord);
    }
    CStoryLink::DeleteAll(m_storyLinks);
    m_objects.RemoveAll();
}
