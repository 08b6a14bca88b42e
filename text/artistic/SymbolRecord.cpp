/*
 * Manages what a symbol record owns: subpaths and records are cast back to their own types for
 * deletion, and texts are cut to their fixed fields.
 */
#include "text/artistic/SymbolRecord.h"

#include "curves/CurveSubpath.h"
#include "platform/win/CodePage.h"

CSymbolRecord::~CSymbolRecord() { FreeSubpaths(); }

void CSymbolRecord::FreeSubpaths()
{
    for (INT_PTR i = 0; i < m_subpaths.GetSize(); ++i)
        delete static_cast<CCurveSubpath*>(m_subpaths[i]);
    // RemoveAll drops only the pointers, so the objects must be deleted before it.
    m_subpaths.RemoveAll();
    m_nSubpathCount = 0;
}

void CSymbolRecord::SetFace(LPCSTR face) { lstrcpyn(m_szFace, face != nullptr ? face : "", kFaceSize); }

void CSymbolRecord::SetName(LPCSTR name) { lstrcpyn(m_szName, name != nullptr ? name : "", kNameSize); }

void CSymbolRecord::FreeRecords(CPtrArray& records)
{
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
        delete static_cast<CSymbolRecord*>(records[i]);
    records.RemoveAll();
}
