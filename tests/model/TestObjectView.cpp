/*
 * Keeps the test view's selection and regroup lists as lists of object pointers, matched by
 * address, and returns to the select tool through the inherited ChangeTool.
 */
#include "tests/model/TestObjectView.h"

#include "model/CurrentTool.h"
#include "model/TelvaObj.h"

BOOL CTestObjectView::IsSelected(const CObject* pObj) const
{
    return m_selection.Find(const_cast<CObject*>(pObj)) != nullptr;
}

void CTestObjectView::Deselect(CTelvaObj* pObj)
{
    if (POSITION pos = m_selection.Find(pObj))
        m_selection.RemoveAt(pos);
}

void CTestObjectView::AddListToSelection(const CObList& objects)
{
    // Appending the list to itself would walk it while it grows. Objects already selected are not
    // filtered out.
    if (&objects != &m_selection)
        m_selection.AddTail(const_cast<CObList*>(&objects));
}

void CTestObjectView::ForgetRegroupMembers(const CObList& objects)
{
    // GetNext moves pos on before the lookup; members that are not in the regroup list are passed
    // over.
    for (POSITION pos = objects.GetHeadPosition(); pos;)
        if (POSITION found = m_regroup.Find(objects.GetNext(pos)))
            m_regroup.RemoveAt(found);
}

void CTestObjectView::SetRegroupList(const CObList* pObjects)
{
    m_regroup.RemoveAll();
    if (pObjects)
        m_regroup.AddTail(const_cast<CObList*>(pObjects));
}

void CTestObjectView::ResetTool()
{
    if (CCurrentTool::Get() != CCurrentTool::kSelectTool)
        ChangeTool(CCurrentTool::Get(), CCurrentTool::kSelectTool);
}

void CTestObjectView::Replace(CObList& list, const CObList& objects)
{
    // Emptying the list first would also empty the source if both are the same.
    if (&list == &objects)
        return;
    list.RemoveAll();
    list.AddTail(const_cast<CObList*>(&objects));
}
