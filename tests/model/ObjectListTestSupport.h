// Small builders for tests of pages and documents: plain objects, masters, and the order of a list.
#pragma once

#include <vector>

#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"

inline CTelvaObj* Obj(int left, int top, int right, int bottom)
{
    return new CTelvaObj(CRect(left, top, right, bottom));
}

inline std::vector<CObject*> Order(const CObList& list)
{
    std::vector<CObject*> order;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        order.push_back(list.GetNext(pos));
    return order;
}

// Appends a master of that name and kind to the document's masters.
inline CPage* AddMaster(CTelvaDoc& doc, const char* name, int kind)
{
    CPage* pMaster = new CPage;
    pMaster->m_bMaster = 1;
    pMaster->m_nKind = kind;
    pMaster->m_strName = name;
    doc.m_masters.Add(pMaster);
    return pMaster;
}
