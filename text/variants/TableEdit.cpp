// Editing a table: exactly one cell, the current one, holds the caret and takes keys, characters
// and text commands; the arrow keys and Tab move the caret from cell to cell. Undo records of a
// cell's own text edits name the cell, and their replay reaches it through the table.
#include "text/variants/Table.h"

#include <algorithm>
#include <memory>

#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "model/ViewUpdateHint.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/UiTypes.h"
#include "platform/res/VirtualKeys.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/WindowApi.h"
#include "text/frame/TextEditState.h"
#include "text/variants/OTTextComp.h"
#include "undo/UndoCharFormat.h"
#include "undo/UndoInsertChars.h"
#include "undo/UndoParaFormat.h"
#include "undo/UndoTextState.h"

namespace {

// Keeps one cell of the table in text editing and passes input, commands and undo replay on to it.
// m_nCurCell names that cell; m_nSelMode tells whether whole cells, rows or columns are selected
// instead of text. While the table is edited, a move to another cell goes through SelectCell,
// which ends the old cell's editing before it starts the new one's. OnKeyDown handles the keys
// that can leave a cell, OnChar handles typed characters and the plain Tab. Undo replay first
// makes the cell named by the record current, then runs the cell's own method of the same name.
constexpr UINT kTableKeyTab = 9;
constexpr UINT kTableKeyCtrl = 17;
constexpr UINT kTableKeyPageUp = 33;
constexpr UINT kTableKeyHome = 36;
constexpr UINT kTableKeyLeft = 37;
constexpr UINT kTableKeyUp = 38;
constexpr UINT kTableKeyRight = 39;
constexpr UINT kTableKeyDown = 40;
constexpr UINT kTableKeyDelete = 46;

BOOL TableKeyHeld(int nKey)
{
    // The high bit of GetKeyState tells that the key is down; the low bit is only its toggle state
    // and is masked out.
    return (GetKeyState(nKey) & 0x8000) != 0;
}

BOOL TableEditTextToolIsCurrent()
{
    return CCurrentTool::Get() == CCurrentTool::kEditTextTool;
}

}  // namespace

// ---- Entering and leaving editing -----------------------------------------------------------------

void CTable::BeginTextEdit(CObjectView* pView, BOOL bScroll)
{
    BeginTextEditAt(pView, -1, bScroll);
}

// Editing starts in cell 0, whichever cell was current before. A negative position leaves the
// caret's place to the cell's own BeginTextEdit. The table is repainted and the view updated
// before the cell starts editing, and an empty table still gets its current cell and selection
// mode reset.
void CTable::BeginTextEditAt(CObjectView* pView, int nPosition, BOOL bScroll)
{
    RedrawInView(pView);
    pView->SetQuickTextUpdate(FALSE);
    m_nCurCell = 0;
    m_nSelMode = kSelectNone;
    pView->InvalidateObject(this);
    pView->UpdateViewWindow();
    COTTextComp* pCell = GetCell(0);
    if (pCell == nullptr)
        return;
    if (nPosition < 0)
        pCell->BeginTextEdit(pView, bScroll);
    else
        pCell->BeginTextEditAt(pView, nPosition, bScroll);
}

// m_nCurCell keeps its value, so the table remembers the cell after editing ends. The given view
// is invalidated directly; the document's views are told as well if there is a document.
void CTable::EndTextEdit(CObjectView* pView)
{
    RedrawSelection(pView);
    if (COTTextComp* pCell = GetCell(m_nCurCell))
        pCell->EndEdit(pView);
    pView->InvalidateObject(this);
    if (m_pDocument != nullptr)
        m_pDocument->UpdateAllViews(nullptr, ViewUpdateHint::kObject, this);
}

void CTable::OnToolChanged(CObjectView* pView)
{
    // Acts only while the text tool is still the current one; editing has to end before the switch
    // to the select tool.
    if (!TableEditTextToolIsCurrent())
        return;
    EndTextEdit(pView);
    CObjectView::ChangeToolOf(pView, CCurrentTool::kEditTextTool, CCurrentTool::kSelectTool);
}

// An index outside the table changes nothing, so callers can pass a computed neighbour. Naming the
// current cell again ends its editing and starts it afresh. The old cell must be closed before
// m_nCurCell changes, because it is found through that index.
void CTable::SelectCell(CObjectView* pView, int nIndex)
{
    if (nIndex < 0 || nIndex >= GetCellCount())
        return;
    if (COTTextComp* pOld = GetCell(m_nCurCell)) {
        // The DC is released at the end of this block, before the new cell starts editing. If none
        // can be made, the cell still ends its editing, only without the repaint.
        std::unique_ptr<CDC> pDC(pView->CreateClientDC());
        if (pDC) {
            pView->PrepareDC(pDC.get());
            pOld->EndEditAndRepaint(pDC.get(), pView);
        } else {
            pOld->EndEdit(pView);
        }
    }
    m_nCurCell = nIndex;
    m_nSelMode = kSelectNone;
    GetCell(nIndex)->BeginTextEdit(pView, TRUE);
}

// ---- Forwarded to the current cell --------------------------------------------------------------

void CTable::UpdateCaret(CObjectView* pView)
{
    if (COTTextComp* pCell = GetCell(m_nCurCell))
        pCell->UpdateCaret(pView);
}

void CTable::GetCaretPoint(CPoint& point, CObjectView* pView)
{
    if (COTTextComp* pCell = GetCell(m_nCurCell))
        pCell->GetCaretPoint(point, pView);
}

// Gives the bounds of the current cell, not of the table; without a current cell the caller's
// rectangle keeps its value.
void CTable::GetTextRect(CRect& rect)
{
    if (COTTextComp* pCell = GetCell(m_nCurCell))
        rect = pCell->m_rcBounds;
}

// Returns TRUE even without a current cell; text then keeps what the caller had in it.
int CTable::GetSelText(CString& text)
{
    if (COTTextComp* pCell = GetCell(m_nCurCell))
        pCell->GetSelText(text);
    return TRUE;
}

int CTable::InsertText(CObjectView* pView, CString text, int nPosition)
{
    if (COTTextComp* pCell = GetCell(m_nCurCell))
        pCell->InsertText(pView, text, nPosition);
    return TRUE;
}

int CTable::InsertFormattedText(CObjectView* pView, CObject* pRecord)
{
    if (COTTextComp* pCell = GetCell(m_nCurCell))
        pCell->InsertFormattedText(pView, pRecord);
    return TRUE;
}

// Passes the cell's own result on, and returns FALSE when there is no current cell.
int CTable::WriteSelection(CArchive& ar, int nFlag)
{
    COTTextComp* pCell = GetCell(m_nCurCell);
    return pCell != nullptr ? pCell->WriteSelection(ar, nFlag) : FALSE;
}

int CTable::PasteNative(CObjectView* pView, CArchive& ar, int nFlag)
{
    COTTextComp* pCell = GetCell(m_nCurCell);
    if (pCell == nullptr)
        return TRUE;
    // The cell learns its index before it edits, since undo replay finds a cell by the index kept
    // in the record.
    pCell->m_nCellIndex = m_nCurCell;
    pCell->PasteNative(pView, ar, nFlag);
    return TRUE;
}

// A selection of whole cells rules out text editing: the answer is FALSE then, even if the current
// cell still has its edit state.
BOOL CTable::IsEditingText(CObjectView* pView)
{
    if (m_nSelMode != kSelectNone)
        return FALSE;
    COTTextComp* pCell = GetCell(m_nCurCell);
    return pCell != nullptr && pCell->IsEditingText(pView);
}

BOOL CTable::HasCellSelection(CObjectView* /*pView*/)
{
    return m_nSelMode != kSelectNone;
}

void CTable::DrawTextContent(CDC* pDC, CObjectView* pView)
{
    if (!TableEditTextToolIsCurrent())
        return;
    // An index left outside the table falls back to cell 0 before it is used.
    if (m_nCurCell < 0 || m_nCurCell >= GetCellCount())
        m_nCurCell = 0;
    if (m_nSelMode != kSelectNone) {
        // With cells selected, the table repaints through a DC of its own and not through pDC. The
        // selection is shown afterwards, because the repaint would cover it.
        RedrawInView(pView);
        ShowSelection(pView);
        return;
    }
    if (COTTextComp* pCell = GetCell(m_nCurCell))
        pCell->DrawTextContent(pDC, pView);
}

// ---- Keys and characters ------------------------------------------------------------------------

namespace {

// The caret of a cell entered from above or below: on the given line, at the column it had,
// but not past the line's last character before its break.
void TablePlaceCaretOnLine(COTTextComp& cell, CObjectView* pView, int nLine, LONG column)
{
    // A cell without edit state or lines has no place for a caret and is left as it is.
    if (cell.m_pTEP == nullptr || cell.GetLineCount() == 0)
        return;
    CTextEditState& edit = *cell.m_pTEP;
    edit.caretLine = std::clamp(nLine, 0, cell.GetLineCount() - 1);
    // The limit is one less than the line's character count: in a line of 5 characters, column 9
    // becomes 4. The inner max keeps the upper bound at 0 for an empty line, as std::clamp needs
    // its bounds in order.
    edit.caretColumn = std::clamp<LONG>(column, 0, std::max(cell.GetLineChars(edit.caretLine) - 1, 0));
    // Line and column are set before this call; the position it returns then serves as both the
    // collapsed selection and the caret index.
    const int position = cell.HideSelection();
    cell.CollapseSelection(position);
    cell.SetCaretIndex(position);
    cell.CreateTextCaret(pView);
}

}  // namespace

// A case that breaks hands the key on to the current cell; a case that returns has dealt with it
// here. Arrow keys leave the cell only when the caret is at the matching end of its text and there
// is a neighbour on that side. Keys not listed are dropped, since characters arrive through
// OnChar.
void CTable::OnKeyDown(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (pView->HasMouseCapture() || !TableEditTextToolIsCurrent())
        return;
    COTTextComp* pCell = GetCell(m_nCurCell);
    if (pCell == nullptr)
        return;
    const int last = GetCellCount() - 1;
    const CPoint pos = GetCellPos(m_nCurCell);
    switch (nChar) {
    // Ctrl and Tab together put a tab character into the cell, whichever goes down second, because
    // each key checks whether the other is held. Either key alone does nothing here; a plain Tab
    // changes cells in OnChar.
    case kTableKeyTab:
    case kTableKeyCtrl:
        if (TableKeyHeld(nChar == kTableKeyTab ? VK_CONTROL : VK_TAB))
            pCell->OnChar(pView, kTableKeyTab, nRepCnt, nFlags);
        return;
    case kTableKeyLeft:
        if (pCell->IsCaretAtTextStart() && m_nCurCell != 0) {
            RedrawSelection(pView);
            SelectCell(pView, m_nCurCell - 1);
            COTTextComp* pPrev = GetCell(m_nCurCell);
            // SelectCell has already moved m_nCurCell, so pPrev is the cell just entered. The
            // caret goes before the last character of its text: length 4 gives index 3, and an
            // empty text gives 0.
            pPrev->SetCaretIndex(std::max(pPrev->m_strText.GetLength() - 1, 0));
            pPrev->CreateTextCaret(pView);
            return;
        }
        break;
    case kTableKeyRight:
        // From the last cell of a row this goes on to the first cell of the next row, as cells are
        // numbered row by row. In the very last cell the key goes to the cell itself.
        if (pCell->IsCaretAtTextEnd() && m_nCurCell != last) {
            RedrawSelection(pView);
            SelectCell(pView, m_nCurCell + 1);
            GetCell(m_nCurCell)->SetCaretIndex(0);
            GetCell(m_nCurCell)->CreateTextCaret(pView);
            return;
        }
        break;
    case kTableKeyUp:
        if (pCell->IsCaretOnFirstLine() && pos.y > 0) {
            // The column is read before SelectCell ends this cell's editing, as it lives in the
            // edit state.
            const LONG column = pCell->m_pTEP->caretColumn;
            RedrawSelection(pView);
            // One row up is m_nCols cells back: with 3 columns, cell 4 leads to cell 1. The test
            // on pos.y keeps the index from going negative.
            SelectCell(pView, m_nCurCell - m_nCols);
            COTTextComp* pAbove = GetCell(m_nCurCell);
            TablePlaceCaretOnLine(*pAbove, pView, pAbove->GetLineCount() - 1, column);
            return;
        }
        break;
    case kTableKeyDown:
        if (pCell->IsCaretOnLastLine() && pos.y < m_nRows - 1) {
            const LONG column = pCell->m_pTEP->caretColumn;
            RedrawSelection(pView);
            SelectCell(pView, m_nCurCell + m_nCols);
            // Entered from above, the cell takes the caret on its first line, in contrast to the
            // Up key, which uses the last one.
            TablePlaceCaretOnLine(*GetCell(m_nCurCell), pView, 0, column);
            return;
        }
        break;
    case kTableKeyDelete:
        // Selected cells are cleared by the table; without such a selection the key goes to the
        // current cell, which is first told its index for the undo record.
        if (m_nSelMode != kSelectNone) {
            OnEditClear(pView);
            return;
        }
        pCell->m_nCellIndex = m_nCurCell;
        break;
    default:
        // The range 33 to 36 covers Page Up, Page Down, End and Home, which stay within the cell.
        if (nChar >= kTableKeyPageUp && nChar <= kTableKeyHome)
            break;
        return;
    }
    pCell->OnKeyDown(pView, nChar, nRepCnt, nFlags);
}

void CTable::OnChar(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (pView->HasMouseCapture() || !TableEditTextToolIsCurrent() || GetCellCount() == 0)
        return;
    if (m_nSelMode != kSelectNone)
        RedrawSelection(pView);
    // Stepping count - 1 cells forward is one step back in the remainder. With 6 cells, Shift+Tab
    // in cell 0 gives (0 + 5) % 6 = 5, and Tab in cell 5 gives 6 % 6 = 0, so Tab wraps around
    // within the table.
    if (nChar == kTableKeyTab && !TableKeyHeld(VK_CONTROL)) {
        const int count = GetCellCount();
        const int step = TableKeyHeld(VK_SHIFT) ? count - 1 : 1;
        SelectCell(pView, (m_nCurCell + step) % count);
        return;
    }
    COTTextComp* pCell = GetCell(m_nCurCell);
    if (pCell == nullptr)
        return;
    pCell->m_nCellIndex = m_nCurCell;
    pCell->OnChar(pView, nChar, nRepCnt, nFlags);
}

// ---- Select All, the Table menu's selections, symbols ------------------------------------------

void CTable::OnEditSelectAll(CObjectView* pView)
{
    // Select All means the text of the current cell first; it takes the whole table only when
    // cells, rows or columns are already selected.
    if (m_nSelMode == kSelectNone) {
        if (COTTextComp* pCell = GetCell(m_nCurCell))
            pCell->OnEditSelectAll(pView);
        return;
    }
    SelectTable(pView);
    UpdateTextUI();
}

// In this mode m_nSelAnchor and m_nSelEnd hold row numbers, not cell indexes. RedrawSelection
// comes first, while the fields still describe the old selection.
void CTable::SelectRow(CObjectView* pView)
{
    RedrawSelection(pView);
    m_nSelMode = kSelectRows;
    m_nSelAnchor = m_nSelEnd = GetCellPos(m_nCurCell).y;
    ToggleRows(pView, m_nSelAnchor, m_nSelEnd);
}

// Works like SelectRow, but anchor and end hold column numbers here, so their meaning depends on
// m_nSelMode.
void CTable::SelectColumn(CObjectView* pView)
{
    RedrawSelection(pView);
    m_nSelMode = kSelectColumns;
    m_nSelAnchor = m_nSelEnd = GetCellPos(m_nCurCell).x;
    ToggleColumns(pView, m_nSelAnchor, m_nSelEnd);
}

void CTable::SelectTable(CObjectView* pView)
{
    RedrawSelection(pView);
    m_nSelMode = kSelectAll;
    // For the whole table anchor and end are cell indexes, from the first cell to the last.
    m_nSelAnchor = 0;
    m_nSelEnd = GetCellCount() - 1;
    ToggleAllCells(pView);
}

void CTable::OnUpdateSelectRow(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CTable::OnUpdateSelectColumn(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CTable::OnUpdateSelectTable(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CTable::InsertSymbol(CObjectView* pView, UINT nChar, LPCSTR fontName)
{
    if (GetCellCount() == 0)
        return;
    RenumberCells();
    // BeginTextEdit makes cell 0 current, so a symbol inserted while no cell is edited goes there.
    // That is why the cell is looked up again below.
    if (GetCell(m_nCurCell) == nullptr || GetCell(m_nCurCell)->m_pTEP == nullptr)
        BeginTextEdit(pView, TRUE);
    GetCell(m_nCurCell)->InsertSymbol(pView, nChar, fontName);
    if (m_pDocument != nullptr)
        m_pDocument->SetModifiedFlag(TRUE);
    pView->SetStoredSelectionRect(m_rcBounds);
    pView->SetQuickTextUpdate(TRUE);
    pView->InvalidateObject(this);
}

// ---- Undo replay of the cells' own text edits ---------------------------------------------------

namespace {

// The cell a text record names becomes current: through the editing switch while the table is
// edited, else quietly. Null when the record names no cell of the table.
COTTextComp* TableCellOfRecord(CTable& table, CObjectView* pView, CUndoAction* pRecord)
{
    // The current cell stands in for records that carry no index of their own. Typing records keep
    // theirs in m_nBlockValue, and a negative result from FormattedCellOfRecord means that the
    // record names no cell.
    int index = table.m_nCurCell;
    if (auto* pText = dynamic_cast<CUndoTextState*>(pRecord))
        index = pText->m_nCellIndex;
    else if (auto* pTyping = dynamic_cast<CUndoInsertChars*>(pRecord))
        index = pTyping->m_nBlockValue;
    else if (const LONG formatted = CTable::FormattedCellOfRecord(pRecord); formatted >= 0)
        index = formatted;
    if (table.GetCell(index) == nullptr)
        return nullptr;
    // SelectCell would open the cell for editing, so it is used only when the table is already
    // edited; otherwise just the index moves and no caret appears.
    if (index != table.m_nCurCell) {
        if (table.IsEditedInView(pView))
            table.SelectCell(pView, index);
        else
            table.m_nCurCell = index;
    }
    return table.GetCell(index);
}

}  // namespace

namespace {

// The pointer names a method of the base class; called on a cell, a virtual method still reaches
// the cell's own override.
typedef void (COTTextBlock::*TableCellReplay)(CObjectView* pView, CUndoAction* pRecord);

void TableReplayInRecordCell(CTable& table, CObjectView* pView, CUndoAction* pRecord, TableCellReplay step)
{
    if (COTTextComp* pCell = TableCellOfRecord(table, pView, pRecord))
        (pCell->*step)(pView, pRecord);
}

}  // namespace

// This and the other one-line replays differ only in the cell method they name. A record whose
// cell does not exist is skipped without a change.
void CTable::InsertRecordText(CObjectView* pView, CUndoAction* pRecord)
{
    TableReplayInRecordCell(*this, pView, pRecord, &COTTextBlock::InsertRecordText);
}

void CTable::DeleteRecordText(CObjectView* pView, CUndoAction* pRecord)
{
    TableReplayInRecordCell(*this, pView, pRecord, &COTTextBlock::DeleteRecordText);
}

void CTable::SwapPasteText(CObjectView* pView, CUndoAction* pRecord)
{
    TableReplayInRecordCell(*this, pView, pRecord, &COTTextBlock::SwapPasteText);
}

void CTable::RedoEditPaste(CObjectView* pView, CUndoAction* pRecord)
{
    TableReplayInRecordCell(*this, pView, pRecord, &COTTextBlock::RedoEditPaste);
}

void CTable::UndoInsertChars(CObjectView* pView, CUndoAction* pRecord)
{
    TableReplayInRecordCell(*this, pView, pRecord, &COTTextBlock::UndoInsertChars);
}

void CTable::RedoInsertChars(CObjectView* pView, CUndoAction* pRecord)
{
    TableReplayInRecordCell(*this, pView, pRecord, &COTTextBlock::RedoInsertChars);
}

void CTable::SwapEditText(CObjectView* pView, CUndoAction* pRecord)
{
    COTTextComp* pCell = TableCellOfRecord(*this, pView, pRecord);
    if (pCell == nullptr)
        return;
    // The swap is given a cell with edit state: if the table is not being edited and the cell has
    // none, editing is opened at position 0 first.
    if (!IsEditedInView(pView) && pCell->m_pTEP == nullptr)
        pCell->BeginTextEditAt(pView, 0, TRUE);
    pCell->SwapEditText(pView, pRecord);
}

// Gets a position and a count instead of a record, so there is no cell index to look up and the
// current cell is used.
void CTable::UndoEditPaste(CObjectView* pView, int nPosition, int nCount)
{
    if (COTTextComp* pCell = GetCell(m_nCurCell))
        pCell->UndoEditPaste(pView, nPosition, nCount);
}

// Unlike the replays above, this and RedoTextEdit do not look for a cell in the record; the right
// cell has to be current already.
void CTable::UndoTextEdit(CObjectView* pView, CUndoAction* pRecord)
{
    if (COTTextComp* pCell = GetCell(m_nCurCell))
        pCell->UndoTextEdit(pView, pRecord);
}

void CTable::RedoTextEdit(CObjectView* pView, CUndoAction* pRecord)
{
    if (COTTextComp* pCell = GetCell(m_nCurCell))
        pCell->RedoTextEdit(pView, pRecord);
}

void CTable::UndoTextAttr(CObjectView* pView, CUndoAction* pRecord)
{
    TableReplayInRecordCell(*this, pView, pRecord, &COTTextBlock::UndoTextAttr);
}

void CTable::RedoTextAttr(CObjectView* pView, CUndoAction* pRecord)
{
    TableReplayInRecordCell(*this, pView, pRecord, &COTTextBlock::RedoTextAttr);
}

void CTable::UndoTextAttr2(CObjectView* pView, CUndoAction* pRecord)
{
    TableReplayInRecordCell(*this, pView, pRecord, &COTTextBlock::UndoTextAttr2);
}

void CTable::RedoTextAttr2(CObjectView* pView, CUndoAction* pRecord)
{
    TableReplayInRecordCell(*this, pView, pRecord, &COTTextBlock::RedoTextAttr2);
}
