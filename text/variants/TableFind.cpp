// Find and replace over a table's cells: the current cell first, then the others in turn, each
// made the edited cell while it is searched.
#include "model/ObjectView.h"
#include "text/variants/OTTextComp.h"
#include "text/variants/Table.h"

void CTable::GetSelectedText(CString& text)
{
    if (COTTextComp* pCell = GetCell(m_nCurCell))
        pCell->GetSelectedText(text);
}

BOOL CTable::IsSelEqual(LPCSTR text, BOOL bMatchCase)
{
    COTTextComp* pCell = GetCell(m_nCurCell);
    return pCell != nullptr && pCell->IsSelEqual(text, bMatchCase);
}

void CTable::GetSel(int* pStart, int* pEnd)
{
    if (COTTextComp* pCell = GetCell(m_nCurCell))
        pCell->GetSel(pStart, pEnd);
}

void CTable::ReplaceSel(CObjectView* pView, LPCSTR text)
{
    if (COTTextComp* pCell = GetCell(m_nCurCell))
        pCell->ReplaceSel(pView, text);
}

BOOL CTable::FindNext(CObjectView* pView, LPCSTR text, DWORD bDown, int bMatchCase)
{
    COTTextComp* pCell = GetCell(m_nCurCell);
    if (pCell == nullptr)
        return FALSE;
    if (pCell->FindNext(pView, text, bDown, bMatchCase))
        return TRUE;
    return FindInOtherCells(pView, text, bDown, bMatchCase);
}

BOOL CTable::FindInOtherCells(CObjectView* pView, LPCSTR text, DWORD bDown, int bMatchCase)
{
    const LONG count = GetCellCount();
    const LONG start = m_nCurCell;
    // Every other cell once, wrapping at either end, and the starting cell last.
    for (LONG k = 1; k <= count; ++k) {
        const LONG index = bDown ? (start + k) % count : ((start - k) % count + count) % count;
        MoveEditingTo(pView, index);
        COTTextComp* pCell = GetCell(index);
        if (pCell->m_pTEP == nullptr)
            pCell->BeginTextEdit(pView, 0);
        if (!bDown && pCell->m_pTEP != nullptr)
            pCell->CollapseSelection(pCell->m_strText.GetLength());
        if (pCell->FindNext(pView, text, bDown, bMatchCase))
            return TRUE;
    }
    return FALSE;
}

// One pass: the rest of the starting cell, then every other cell once in index order, wrapping
// to cell 0. A replacement that holds the search text is therefore never searched again.
void CTable::ReplaceAll(CObjectView* pView, LPCSTR findText, LPCSTR replaceText, DWORD bMatchCase)
{
    if (findText == replaceText || GetCellCount() == 0)
        return;
    const LONG count = GetCellCount();
    const LONG start = m_nCurCell;
    if (COTTextComp* pCell = GetCell(start); pCell->m_pTEP != nullptr)
        pCell->ReplaceAll(pView, findText, replaceText, bMatchCase);
    for (LONG k = 1; k < count; ++k) {
        const LONG index = (start + k) % count;
        MoveEditingTo(pView, index);
        COTTextComp* pCell = GetCell(index);
        if (pCell->m_pTEP == nullptr)
            pCell->BeginTextEdit(pView, 0);
        if (pCell->FindNext(pView, findText, TRUE, static_cast<int>(bMatchCase)))
            pCell->ReplaceAll(pView, findText, replaceText, bMatchCase);
    }
}

// The word search of the speller's Change All: the current cell from its selection on, then the
// cells after it in index order, without wrapping; a cell that finds the word shows it.
BOOL CTable::FindNextObject(CTelvaObj** ppObj, CObjectView* pView, LPCSTR word)
{
    COTTextComp* pCell = GetCell(m_nCurCell);
    if (pCell == nullptr)
        return FALSE;
    CTelvaObj* pFound = pCell;
    if (pCell->FindNextObject(&pFound, pView, word)) {
        pCell->SetCharSelection(pView);
        if (ppObj != nullptr)
            *ppObj = this;
        return TRUE;
    }
    return FindInNextCells(pView, word);
}

BOOL CTable::FindInNextCells(CObjectView* pView, LPCSTR word)
{
    for (LONG index = m_nCurCell + 1; index < GetCellCount(); ++index) {
        MoveEditingTo(pView, index);
        COTTextComp* pCell = GetCell(index);
        if (pCell->m_pTEP == nullptr)
            pCell->BeginTextEdit(pView, 0);
        CTelvaObj* pFound = pCell;
        if (pCell->FindNextObject(&pFound, pView, word)) {
            pCell->SetCharSelection(pView);
            return TRUE;
        }
    }
    return FALSE;
}
