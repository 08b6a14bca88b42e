// The spell check and find of a table run through its cells in index order, always through the
// current cell: a cell answers 0 at the end of its own text without a message, and the table
// moves on to the next cell; only the table says that the check is finished.
#include "text/variants/Table.h"

#include <algorithm>
#include <vector>

#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "platform/ui/MessageBox.h"
#include "text/frame/TextEditState.h"
#include "text/variants/OTTextComp.h"

namespace {

const char kTableSpellFinished[] = "Finished the spelling check";

}  // namespace

int CTable::DoSpellCheck(CObjectView* pView)
{
    COTTextComp* pCell = GetCell(m_nCurCell);
    if (pCell == nullptr)
        return FALSE;
    if (pCell->m_pTEP == nullptr) {
        BeginTextEdit(pView, TRUE);
        pCell = GetCell(m_nCurCell);
    }
    if (pCell->DoSpellCheck(pView) || SpellCheckFollowingCells(pView))
        return TRUE;
    AfxMessageBox(kTableSpellFinished, MB_OK);
    return FALSE;
}

int CTable::SpellCheckFollowingCells(CObjectView* pView)
{
    while (m_nCurCell < GetCellCount() - 1) {
        SelectCell(pView, m_nCurCell + 1);
        COTTextComp* pCell = GetCell(m_nCurCell);
        if (pCell->m_pTEP != nullptr)
            pCell->m_pTEP->spellPosition = 0;
        if (pCell->DoSpellCheck(pView))
            return TRUE;
    }
    return FALSE;
}

namespace {

// After a cell's own answer: on through the cells after it; at the very end the message.
int TableContinueSpellCheck(CTable& table, CObjectView* pView, int nCellAnswer)
{
    if (nCellAnswer || table.SpellCheckFollowingCells(pView))
        return TRUE;
    AfxMessageBox(kTableSpellFinished, MB_OK);
    return FALSE;
}

}  // namespace

int CTable::SpIgnore(CObjectView* pView)
{
    COTTextComp* pCell = GetCell(m_nCurCell);
    return TableContinueSpellCheck(*this, pView, pCell != nullptr && pCell->SpIgnore(pView));
}

int CTable::SpIgnoreAll(CObjectView* pView)
{
    COTTextComp* pCell = GetCell(m_nCurCell);
    return TableContinueSpellCheck(*this, pView, pCell != nullptr && pCell->SpIgnoreAll(pView));
}

int CTable::SpChange(CObjectView* pView)
{
    COTTextComp* pCell = GetCell(m_nCurCell);
    return TableContinueSpellCheck(*this, pView, pCell != nullptr && pCell->SpChange(pView));
}

int CTable::SpChangeAll(CObjectView* pView)
{
    if (COTTextComp* pCell = GetCell(m_nCurCell))
        pCell->SpChangeAll(pView);
    DoSpellCheck(pView);
    return TRUE;
}

// ---- Find through the cells ----------------------------------------------------------------------

BOOL CTable::FindInCells(CObjectView* pView, LPCSTR text, DWORD bDown, int bMatchCase)
{
    const int count = GetCellCount();
    if (count == 0)
        return FALSE;
    std::vector<bool> visited(static_cast<size_t>(count), false);
    int left = count;
    while (left > 0) {
        const int next = bDown ? (m_nCurCell + 1) % count : (m_nCurCell + count - 1) % count;
        SelectCell(pView, next);
        COTTextComp* pCell = GetCell(next);
        if (!bDown && pCell->m_pTEP != nullptr) {
            const int end = std::max(pCell->m_strText.GetLength() - 1, 0);
            pCell->SetCaretIndex(end);
            pCell->CreateTextCaret(pView);
            pCell->m_pTEP->caretIndex = end;
        }
        if (pCell->FindNext(pView, text, bDown, bMatchCase))
            return TRUE;
        if (!visited[static_cast<size_t>(next)]) {
            visited[static_cast<size_t>(next)] = true;
            --left;
        }
    }
    return FALSE;
}

BOOL CTable::FindInFollowingCells(CObjectView* pView, LPCSTR text)
{
    while (m_nCurCell < GetCellCount() - 1) {
        SelectCell(pView, m_nCurCell + 1);
        CTelvaObj* pFound = GetCell(m_nCurCell);
        if (GetCell(m_nCurCell)->FindNextObject(&pFound, pView, text)) {
            if (auto* pBlock = dynamic_cast<COTTextBlock*>(pFound))
                pBlock->SetCharSelection(pView);
            return TRUE;
        }
    }
    return FALSE;
}
