// Groups and object order: where objects lie in the pages' stacking lists, putting objects back
// at the depth they came from, and Order Objects within the page that holds an object.
#include "model/TelvaDoc.h"

#include <algorithm>

#include "model/ObjectPlaces.h"
#include "model/Page.h"
#include "model/TelvaObj.h"
#include "model/ObjectView.h"

namespace {

int IndexInList(const CObList& list, const CObject* pObj)
{
    int index = 0;
    for (POSITION pos = list.GetHeadPosition(); pos; ++index) {
        if (list.GetNext(pos) == pObj)
            return index;
    }
    return -1;
}

}  // namespace

void CTelvaDoc::GetObjectPlaces(const CObList& objects, ObjectPlaces& places) const
{
    places.places.clear();
    for (POSITION pos = objects.GetHeadPosition(); pos;) {
        const CObject* pObj = objects.GetNext(pos);
        ObjectPlaces::Place place;
        for (int master = 0; master < 2 && place.nPage < 0; ++master) {
            const CObArray& pages = master ? m_masters : m_pages;
            for (INT_PTR i = 0; i < pages.GetSize(); ++i) {
                const int index = IndexInList(static_cast<CPage*>(pages[i])->m_objects, pObj);
                if (index >= 0) {
                    place.nPage = static_cast<int>(i);
                    place.bMaster = master;
                    place.nIndex = index;
                    break;
                }
            }
        }
        places.places.push_back(place);
    }
}

void CTelvaDoc::InsertAtPlaces(const CObList& objects, const ObjectPlaces& places)
{
    struct Entry {
        CTelvaObj* pObj;
        ObjectPlaces::Place place;
    };
    std::vector<Entry> entries;
    size_t i = 0;
    for (POSITION pos = objects.GetHeadPosition(); pos; ++i) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(objects.GetNext(pos));
        entries.push_back({pObj, i < places.places.size() ? places.places[i] : ObjectPlaces::Place()});
    }
    // Lower indexes first: each insertion then finds below it exactly the objects that lay below
    // it before, since those with higher indexes are not back yet.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.place.nIndex < b.place.nIndex; });
    for (const Entry& entry : entries) {
        if (GetObjectPage(entry.pObj))
            continue;   // a page holds it already: it must not be there twice
        CPage* pPage = entry.place.nPage >= 0 ? GetPageOfKind(entry.place.nPage, entry.place.bMaster) : nullptr;
        if (!pPage || entry.place.nIndex < 0) {
            Add(entry.pObj);
            continue;
        }
        entry.pObj->m_pDocument = this;
        CObList& list = pPage->m_objects;
        POSITION before = entry.place.nIndex < list.GetCount() ? list.FindIndex(entry.place.nIndex) : nullptr;
        if (before)
            list.InsertBefore(before, entry.pObj);
        else
            list.AddTail(entry.pObj);
    }
    SetModifiedFlag(TRUE);
}

BOOL CTelvaDoc::OrderObject(int nOperation, CObjectView* pView)
{
    if (!pView || pView->GetSelection().IsEmpty())
        return FALSE;
    CTelvaObj* pObj = static_cast<CTelvaObj*>(pView->GetSelection().GetHead());
    CPage* pPage = GetObjectPage(pObj);
    if (!pPage)
        return FALSE;
    const int before = IndexInList(pPage->m_objects, pObj);
    ReorderInList(nOperation, pPage->m_objects, pObj, pView);
    return IndexInList(pPage->m_objects, pObj) != before;
}
