/*
 * Hands the pasteboard's objects over to a page and borrows some of them back for the length of a
 * save. After ShowOnPage the page's list holds the objects and only pointers for comparison stay
 * here. TakeBackForSaving and ReturnAfterSaving work as a pair around the writing.
 */
#include "model/Pasteboard.h"

#include "model/ObjectListStorage.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"

IMPLEMENT_SERIAL(CPasteboard, CObject, 1)

CPasteboard::~CPasteboard()
{
    // During a save m_objects can hold objects that belong to the page, so they go back first;
    // otherwise DeleteObjects would delete them.
    ReturnAfterSaving();
    DeleteObjects();
}

void CPasteboard::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        WriteObjectList(ar, m_objects);
    else
        ReadObjectList(ar, m_objects);
}

void CPasteboard::DeleteObjects()
{
    for (POSITION pos = m_objects.GetHeadPosition(); pos;)
        delete m_objects.GetNext(pos);
    m_objects.RemoveAll();
}

void CPasteboard::ShowOnPage(CPage* pPage)
{
    if (pPage == nullptr || m_objects.IsEmpty())
        return;
    m_pShownPage = pPage;
    m_shown.AddTail(&m_objects);
    pPage->AddList(&m_objects);
    m_objects.RemoveAll();
}

void CPasteboard::TakeBackForSaving(const CRect& frame)
{
    if (m_bSaving || m_pShownPage == nullptr)
        return;
    m_bSaving = TRUE;
    m_nOwnCount = m_objects.GetCount();
    m_pageOrder.RemoveAll();
    m_pageOrder.AddTail(&m_pShownPage->m_objects);
    // Only objects found in the page's list are looked at: one deleted since is never touched.
    CObList& onPage = m_pShownPage->m_objects;
    for (POSITION pos = onPage.GetHeadPosition(); pos;) {
        // GetNext moves pos on, so RemoveAt needs the position saved before it.
        const POSITION at = pos;
        CTelvaObj* pObj = static_cast<CTelvaObj*>(onPage.GetNext(pos));
        if (m_shown.Find(pObj) && !CTelvaDoc::LiesOn(pObj, frame)) {
            onPage.RemoveAt(at);
            m_objects.AddTail(pObj);
        }
    }
}

void CPasteboard::ReturnAfterSaving()
{
    if (!m_bSaving)
        return;
    m_bSaving = FALSE;
    // Objects taken back were appended, so trimming the tail leaves the pasteboard's own: with 2
    // own and 3 borrowed, 5 shrinks to 2.
    while (m_objects.GetCount() > m_nOwnCount)
        m_objects.RemoveTail();
    m_pShownPage->m_objects.RemoveAll();
    m_pShownPage->m_objects.AddTail(&m_pageOrder);
    m_pageOrder.RemoveAll();
}
