// Format Table: the grid, shade, cell size and gutter values of the selected cells, their change
// with its undo record, and that record's undo and redo.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>
#include <cstring>

#include "core/FillRecord.h"
#include "core/OutlineRecord.h"
#include "core/TableFormatInfo.h"
#include "model/CurrentTool.h"
#include "model/MakeUndoRecord.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
#include "text/variants/OTTextComp.h"
#include "text/variants/Table.h"
#include "undo/UndoTableFormat.h"

// Reads, changes and restores the table's grid, shades, cell sizes and gutter. SetFormat copies
// the settings as raw bytes into the undo record, hence this size check, and ApplyFormat adds the
// old values of each cell it touches. UndoTableFormat puts those values back; RedoFormat applies
// the stored request to the same cells. Bits in dwMask select the values that count, while the
// fill and grid flags apply without a bit. Cell edges change first, then the rows and columns are
// laid out, and only then is m_rcBounds computed anew.
static_assert(sizeof(CTableSettings) == CUndoTableFormat::kSettingsSize, "the record keeps the settings raw");

namespace {

// Cell sizes closer than this count as one size in the Format Table dialog (twips).
constexpr LONG kTableFormatSizeTolerance = 20;

// True when the cell's width (height) was another.
bool TableFormatSetWidth(COTTextComp& cell, LONG nWidth)
{
    // The result tells the caller whether a new layout is needed. Only the right edge moves, so
    // the cells beside this one fit again only after LayoutColumns.
    if (cell.m_rcBounds.Width() == nWidth)
        return false;
    cell.m_rcBounds.right = cell.m_rcBounds.left + nWidth;
    return true;
}

bool TableFormatSetHeight(COTTextComp& cell, LONG nHeight)
{
    if (cell.m_rcBounds.Height() == nHeight)
        return false;
    cell.m_rcBounds.bottom = cell.m_rcBounds.top + nHeight;
    return true;
}

// The shade, width and height the mask names.
void TableFormatSetCell(COTTextComp& cell, DWORD mask, const CUndoTableFormat::Entry& values)
{
    // Undo passes a cell's saved values here, redo the requested ones. The bits are independent,
    // and a value without its bit is ignored.
    if (mask & CTableFormatInfo::kShade)
        cell.m_crBack = values.crShade;
    if (mask & CTableFormatInfo::kCellWidth)
        TableFormatSetWidth(cell, values.nWidth);
    if (mask & CTableFormatInfo::kCellHeight)
        TableFormatSetHeight(cell, values.nHeight);
}

}  // namespace

// Gives the selection as column and row numbers with both ends included: left and right are
// columns, top and bottom rows. A table of 3 columns by 2 rows gives (0, 0, 2, 1) as a whole, so
// loops must run to <= right and <= bottom. When the table is not edited in the view, the whole
// table counts as selected.
CRect CTable::GetSelectedGrid(CObjectView* pView) const
{
    const CRect all(0, 0, m_nCols - 1, m_nRows - 1);
    if (pView == nullptr || !const_cast<CTable*>(this)->IsEditedInView(pView))
        return all;
    const CPoint cur = GetCellPos(m_nCurCell);
    switch (m_nSelMode) {
    case kSelectNone:
        return CRect(cur.x, cur.y, cur.x, cur.y);
    // Anchor and end are cell indexes and may lie in either order, so each side is sorted by
    // itself. With 4 columns, anchor 6 at (2, 1) and end 1 at (1, 0) give (1, 0, 2, 1).
    case kSelectCells: {
        const CPoint a = GetCellPos(m_nSelAnchor);
        const CPoint e = GetCellPos(m_nSelEnd);
        return CRect(std::min(a.x, e.x), std::min(a.y, e.y), std::max(a.x, e.x), std::max(a.y, e.y));
    }
    // Here anchor and end are row numbers already, and column numbers in the next case, so they
    // are not converted through GetCellPos.
    case kSelectRows:
        return CRect(0, m_nSelAnchor, m_nCols - 1, m_nSelEnd);
    case kSelectColumns:
        return CRect(m_nSelAnchor, 0, m_nSelEnd, m_nRows - 1);
    default:
        return all;
    }
}

// For the single selected cell (1, 1) in a table of 3 columns by 2 rows, a width applies to (1, 0,
// 1, 1), the whole column, and a height to (0, 1, 2, 1), the whole row.
CRect CTable::GetSizedGrid(CObjectView* pView, BOOL bWidth) const
{
    CRect grid = GetSelectedGrid(pView);
    // A width goes to whole columns of the range and a height to whole rows, except that
    // selected rows (columns) keep to themselves.
    const LONG mode = (pView != nullptr && const_cast<CTable*>(this)->IsEditedInView(pView)) ? m_nSelMode : kSelectAll;
    if (bWidth && mode != kSelectRows) {
        grid.top = 0;
        grid.bottom = m_nRows - 1;
    }
    if (!bWidth && mode != kSelectColumns) {
        grid.left = 0;
        grid.right = m_nCols - 1;
    }
    return grid;
}

// A mask bit marks a value that holds for the whole selection. Grid and gutter belong to the table
// and always have their bits; shade, width and height get theirs only if the selected cells agree.
void CTable::GetFormat(CObjectView* pView, CTableFormatInfo& info)
{
    info = CTableFormatInfo();
    info.dwMask = CTableFormatInfo::kGridColor | CTableFormatInfo::kGridWidth | CTableFormatInfo::kGutterX |
                  CTableFormatInfo::kGutterY;
    info.crGrid = m_settings.m_crGrid;
    info.nGridWidth = m_settings.m_nGridWidth;
    info.nGutterX = m_settings.m_sizeGutter.cx;
    info.nGutterY = m_settings.m_sizeGutter.cy;
    info.bNoFill = !m_settings.m_bFill;
    info.bNoGrid = !m_settings.m_bShowGrid;
    const CRect grid = GetSelectedGrid(pView);
    // The top left cell of the selection supplies the values the others are compared with. Without
    // it the bits for shade and size stay off.
    const COTTextComp* pRef = CellAt(grid.left, grid.top);
    if (pRef == nullptr)
        return;
    info.crShade = pRef->m_crBack;
    info.nCellWidth = pRef->m_rcBounds.Width();
    info.nCellHeight = pRef->m_rcBounds.Height();
    BOOL bSameHeight = TRUE, bSameWidth = TRUE, bSameShade = TRUE;
    // With a reference height of 1440, a row of 1460 still counts as the same and one of 1461 does
    // not. The loop stops at the first row that differs.
    for (LONG row = grid.top; row <= grid.bottom && bSameHeight; ++row)
        bSameHeight = std::labs(RowHeight(row) - info.nCellHeight) <= kTableFormatSizeTolerance;
    for (LONG col = grid.left; col <= grid.right && bSameWidth; ++col)
        bSameWidth = std::labs(ColumnWidth(col) - info.nCellWidth) <= kTableFormatSizeTolerance;
    // Shades are compared only when the table is filled; without a fill they count as the same and
    // the shade bit is set.
    if (m_settings.m_bFill)
        for (LONG row = grid.top; row <= grid.bottom; ++row)
            for (LONG col = grid.left; col <= grid.right; ++col)
                bSameShade = bSameShade && CellAt(col, row)->m_crBack == info.crShade;
    if (bSameShade)
        info.dwMask |= CTableFormatInfo::kShade;
    if (bSameWidth)
        info.dwMask |= CTableFormatInfo::kCellWidth;
    if (bSameHeight)
        info.dwMask |= CTableFormatInfo::kCellHeight;
}

void CTable::SetFormat(CObjectView* pView, const CTableFormatInfo& info)
{
    CTelvaDoc* pDoc = pView->GetDocument();
    CUndoTableFormat* pRecord = nullptr;
    std::unique_ptr<CUndoTableFormat> scratch;
    // ApplyFormat needs a record to write to in either case. Without a document there is no undo
    // stack, so a scratch record serves and is freed on return.
    if (pDoc != nullptr) {
        pRecord = MakeUndoRecord<CUndoTableFormat>(*pDoc, CCurrentTool::Get(), CObjectView::SelectionHint(pView));
        if (pRecord->m_objects.IsEmpty())
            pRecord->m_objects.AddTail(this);
    } else {
        scratch = std::make_unique<CUndoTableFormat>(CUndoTableFormat::kAction, 0, 0, 0, nullptr);
        pRecord = scratch.get();
    }
    // The copy has to be made before ApplyGridSettings and ApplyFormat overwrite the settings;
    // undo also works out the gutter change from it.
    std::memcpy(pRecord->m_settingsBefore, &m_settings, sizeof m_settings);
    // The record is filled further after the push, through the same pointer, so the stack has to
    // keep this very object.
    if (pDoc != nullptr)
        pDoc->GetUndoStack().Push(pRecord);
    // Taken before the cell's editing ends, so that the last step knows whether to start it again.
    // The cell is closed while its size and insets change.
    const BOOL bEdited = IsEditedInView(pView);
    COTTextComp* pCurrent = GetCell(m_nCurCell);
    if (bEdited && pCurrent != nullptr && pCurrent->m_pTEP != nullptr)
        pCurrent->EndEdit(pView);
    pRecord->m_info = info;
    ApplyGridSettings(info);
    ApplyFormat(pView, info, *pRecord);
    m_rcBounds = CalcBounds();
    pView->SetStoredSelectionRect(m_rcBounds);
    pView->InvalidateObject(this);
    if (m_pDocument != nullptr)
        m_pDocument->SetModifiedFlag(TRUE);
    if (bEdited && GetCell(m_nCurCell) != nullptr)
        GetCell(m_nCurCell)->BeginTextEdit(pView, 1);
}

// The two flags have no mask bit and are taken over each time, so a caller has to fill them in
// even when changing something else. The gutter is left out on purpose: ApplyFormat and RedoFormat
// still need the old one to work out the difference.
void CTable::ApplyGridSettings(const CTableFormatInfo& info)
{
    m_settings.m_bFill = !info.bNoFill;
    m_settings.m_bShowGrid = !info.bNoGrid;
    if (info.dwMask & CTableFormatInfo::kGridColor)
        m_settings.m_crGrid = info.crGrid;
    if (info.dwMask & CTableFormatInfo::kGridWidth)
        m_settings.m_nGridWidth = info.nGridWidth;
}

// Takes differences, not gutter sizes. A dx of 40 widens each cell by 40 and each side inset by
// 20, so the room for text stays the same. With 41 the insets still grow by 20 each and the odd
// unit goes to the text. Integer division rounds towards zero, so shifting by -41 restores the
// earlier values exactly.
void CTable::ShiftGutter(LONG dx, LONG dy)
{
    for (int i = 0; i < GetCellCount(); ++i) {
        COTTextComp* pCell = GetCell(i);
        pCell->m_rcBounds.right += dx;
        pCell->m_rcInsets.left += dx / 2;
        pCell->m_rcInsets.right += dx / 2;
        pCell->m_rcBounds.bottom += dy;
        pCell->m_rcInsets.top += dy / 2;
        pCell->m_rcInsets.bottom += dy / 2;
    }
}

void CTable::ApplyFormat(CObjectView* pView, const CTableFormatInfo& info, CUndoTableFormat& record)
{
    const int count = GetCellCount();
    // Every cell's values are noted before anything changes, because which cells are touched is
    // known only afterwards.
    std::vector<CUndoTableFormat::Entry> before(count);
    std::vector<bool> changed(count, false);
    for (int i = 0; i < count; ++i) {
        const COTTextComp* pCell = GetCell(i);
        before[i] = {i, pCell->m_rcBounds.Width(), pCell->m_rcBounds.Height(), pCell->m_crBack};
    }
    // Marks a cell only when the change reports TRUE. A cell that gets both a new shade and a new
    // width is still marked once and so yields one undo entry.
    const auto forEach = [&](const CRect& grid, auto change) {
        for (LONG row = grid.top; row <= grid.bottom; ++row)
            for (LONG col = grid.left; col <= grid.right; ++col)
                if (COTTextComp* pCell = CellAt(col, row); pCell != nullptr && change(*pCell))
                    changed[row * m_nCols + col] = true;
    };
    if (info.dwMask & CTableFormatInfo::kShade)
        forEach(GetSelectedGrid(pView), [&](COTTextComp& cell) {
            // Reports a change even if the cell had this shade already, so every cell of the
            // selection gets an entry.
            cell.m_crBack = info.crShade;
            return true;
        });
    bool bColumns = false, bRows = false;
    if (info.dwMask & CTableFormatInfo::kCellWidth)
        forEach(GetSizedGrid(pView, TRUE), [&](COTTextComp& cell) {
            const bool bChanged = TableFormatSetWidth(cell, info.nCellWidth);
            bColumns = bColumns || bChanged;
            return bChanged;
        });
    if (info.dwMask & CTableFormatInfo::kCellHeight)
        forEach(GetSizedGrid(pView, FALSE), [&](COTTextComp& cell) {
            const bool bChanged = TableFormatSetHeight(cell, info.nCellHeight);
            bRows = bRows || bChanged;
            return bChanged;
        });
    // Sizes are set first and the gutter difference comes on top: a requested width of 1000 with a
    // gutter growing from 60 to 100 ends as 1040. Redo keeps the same order.
    const LONG dx = (info.dwMask & CTableFormatInfo::kGutterX) ? info.nGutterX - m_settings.m_sizeGutter.cx : 0;
    const LONG dy = (info.dwMask & CTableFormatInfo::kGutterY) ? info.nGutterY - m_settings.m_sizeGutter.cy : 0;
    ShiftGutter(dx, dy);
    if (dx != 0)
        m_settings.m_sizeGutter.cx = info.nGutterX;
    if (dy != 0)
        m_settings.m_sizeGutter.cy = info.nGutterY;
    // Each direction is laid out again only if something moved in it; a new shade alone skips
    // both.
    if (bColumns || dx != 0)
        LayoutColumns();
    if (bRows || dy != 0)
        LayoutRows();
    record.m_entries.clear();
    // A change of the gutter alone leaves the list empty, as undo derives it from the saved
    // settings and not from the entries.
    for (int i = 0; i < count; ++i)
        if (changed[i])
            record.m_entries.push_back(before[i]);
    record.m_dwEntryMask = info.dwMask;
}

// Shared end of undo and redo, which lay out both directions without asking what changed. The
// table is invalidated once with its old bounds and once with the new ones, so that a shrinking
// table's former area is covered too.
void CTable::RelayoutAfterFormat(CObjectView* pView)
{
    LayoutRows();
    LayoutColumns();
    pView->InvalidateObject(this);
    m_rcBounds = CalcBounds();
    pView->SetStoredSelectionRect(m_rcBounds);
    pView->InvalidateObject(this);
    if (m_pDocument != nullptr)
        m_pDocument->SetModifiedFlag(TRUE);
    // Starts the caret again only where the cell has no edit state, as after RedoFormat, which
    // closes the cell first.
    if (IsEditedInView(pView) && GetCell(m_nCurCell) != nullptr && GetCell(m_nCurCell)->m_pTEP == nullptr)
        GetCell(m_nCurCell)->BeginTextEdit(pView, 1);
}

// Undo takes the gutter change back from every cell (it reached them all), then gives the cells
// the change touched their widths, heights and shades back. The heights come back under the
// height bit of the change.
void CTable::UndoTableFormat(CObjectView* pView, CUndoAction* pAction)
{
    auto* pRecord = dynamic_cast<CUndoTableFormat*>(pAction);
    if (pRecord == nullptr)
        return;
    pView->SetQuickTextUpdate(FALSE);
    pView->InvalidateObject(this);
    CTableSettings saved;
    std::memcpy(&saved, pRecord->m_settingsBefore, sizeof saved);
    // The difference is taken while m_settings still holds the present gutter; after the
    // assignment below it would be zero. Going back from 100 to 60 shifts each cell by -40.
    ShiftGutter(saved.m_sizeGutter.cx - m_settings.m_sizeGutter.cx, saved.m_sizeGutter.cy - m_settings.m_sizeGutter.cy);
    m_settings = saved;
    const DWORD mask = pRecord->m_dwEntryMask;
    // The entries hold sizes from before the gutter change, so they are written after the shift
    // and replace its result in the cells they name.
    for (const CUndoTableFormat::Entry& entry : pRecord->m_entries)
        if (COTTextComp* pCell = GetCell(entry.nCell))
            TableFormatSetCell(*pCell, mask, entry);
    RelayoutAfterFormat(pView);
}

void CTable::RedoFormat(CObjectView* pView, CUndoTableFormat* pRecord)
{
    COTTextComp* pCurrent = GetCell(m_nCurCell);
    if (pCurrent != nullptr && pCurrent->m_pTEP != nullptr)
        pCurrent->EndEdit(pView);
    const CTableFormatInfo& info = pRecord->m_info;
    ApplyGridSettings(info);
    // One set of new values serves all the entries. Of each entry only the cell number is used, as
    // the sizes and shade stored in it are the old ones.
    const CUndoTableFormat::Entry values{0, info.nCellWidth, info.nCellHeight, info.crShade};
    for (const CUndoTableFormat::Entry& entry : pRecord->m_entries)
        if (COTTextComp* pCell = GetCell(entry.nCell))
            TableFormatSetCell(*pCell, info.dwMask, values);
    // The gutter goes to every cell again, and the settings remember it for the next change.
    const LONG dx = (info.dwMask & CTableFormatInfo::kGutterX) ? info.nGutterX - m_settings.m_sizeGutter.cx : 0;
    const LONG dy = (info.dwMask & CTableFormatInfo::kGutterY) ? info.nGutterY - m_settings.m_sizeGutter.cy : 0;
    ShiftGutter(dx, dy);
    m_settings.m_sizeGutter.cx += dx;
    m_settings.m_sizeGutter.cy += dy;
    RelayoutAfterFormat(pView);
}

// ---- The grid's outline, the cells' fill and the word count -------------------------------------

void CTable::SetPen(OutlineRecord outline)
{
    // Only width and colour are taken; whether the grid is shown stays as it was.
    m_settings.m_nGridWidth = outline.width;
    m_settings.m_crGrid = outline.colour;
}

// The grid has no dash or style of its own, so any other kind of change leaves it as it is.
void CTable::ModifyPen(int nWhat, DWORD /*style*/, int width, COLORREF colour, int /*dashPattern*/, int /*extra*/)
{
    if (nWhat == kPenColour)
        m_settings.m_crGrid = colour;
    else if (nWhat == kPenWidth)
        m_settings.m_nGridWidth = width;
}

void CTable::SetFill(FillRecord* pFill)
{
    if (pFill == nullptr)
        return;
    // Sets the shade of every cell but not the fill flag, so DrawShades paints the new shade only
    // if the table is already filled.
    for (int i = 0; i < GetCellCount(); ++i)
        GetCell(i)->m_crBack = pFill->colour;
}

void CTable::GetWordCount(CString& label, int* pCount)
{
    label = kWordCountLabel;
    // The other overload ignores its view argument, so null will do.
    GetWordCount(static_cast<CObjectView*>(nullptr), pCount);
}

// Words are counted cell by cell, so text never joins across a cell border: "ab" and "cd" in two
// cells are two words. A null pCount is accepted and drops the result.
void CTable::GetWordCount(CObjectView* /*pView*/, int* pCount)
{
    int count = 0;
    for (int i = 0; i < GetCellCount(); ++i)
        count += CountWords(GetCell(i)->m_strText);
    if (pCount != nullptr)
        *pCount = count;
}
