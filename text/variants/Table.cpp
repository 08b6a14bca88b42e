// The table as an object: construction with its counts, the cells it builds, its document-file
// record, its copies and its answers as a text object.
#include "text/variants/Table.h"

#include <algorithm>
#include <cstring>

#include "model/CurrentTool.h"
#include "model/ObjectListStorage.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "platform/mfc/ArchiveException.h"
#include "text/variants/OTTextComp.h"

IMPLEMENT_SERIAL(CTable, CTelvaObj, 1)

CTable::CTable() = default;

CTable::CTable(const CRect& bounds, int rows, int columns) : CTelvaObj(bounds), m_nRows(rows), m_nCols(columns) {}

CTable::~CTable()
{
    DeleteCells();
}

void CTable::DeleteCells()
{
    for (INT_PTR i = 0; i < m_cells.GetSize(); ++i)
        delete m_cells[i];
    m_cells.RemoveAll();
}

COTTextComp* CTable::GetCell(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_cells.GetSize())
        return nullptr;
    return static_cast<COTTextComp*>(m_cells[nIndex]);
}

void CTable::RenumberCells()
{
    for (int i = 0; i < GetCellCount(); ++i) {
        GetCell(i)->m_nCellIndex = i;
        GetCell(i)->m_pDocument = m_pDocument;
    }
}

// ---- Building the cells -------------------------------------------------------------------------

void CTable::CreateCells(CObjectView* pView)
{
    DeleteCells();
    if (m_nRows <= 0 || m_nCols <= 0)
        return;
    const LONG width = m_rcBounds.Width() / m_nCols;
    const LONG height = m_rcBounds.Height() / m_nRows;
    m_rcBounds.right = m_rcBounds.left + width * m_nCols;
    m_rcBounds.bottom = m_rcBounds.top + height * m_nRows;
    if (pView != nullptr)
        m_pDocument = pView->GetDocument();
    m_cells.SetSize(static_cast<INT_PTR>(m_nRows) * m_nCols);
    for (LONG row = 0; row < m_nRows; ++row)
        for (LONG col = 0; col < m_nCols; ++col) {
            const CRect rect(m_rcBounds.left + width * col, m_rcBounds.top + height * row,
                             m_rcBounds.left + width * (col + 1), m_rcBounds.top + height * (row + 1));
            COTTextComp* pCell = NewCell(rect);
            pCell->SetCellMargins(CTableSettings::kDefaultGutter.cx, CTableSettings::kDefaultGutter.cy);
            m_cells[row * m_nCols + col] = pCell;
        }
    RenumberCells();
}

// ---- The record ---------------------------------------------------------------------------------

void CTable::Serialize(CArchive& ar)
{
    CTelvaObj::Serialize(ar);
    if (ar.IsStoring()) {
        // Counts that 16 bits cannot hold, or a grid that is not the cells held, would be read
        // back as another table with the surplus cells taken for the page's objects.
        if (!FitsStoredCounts(m_nCols, m_nRows) || GetCellCount() != static_cast<LONGLONG>(m_nRows) * m_nCols)
            AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
        ar << static_cast<WORD>(m_nCols) << static_cast<WORD>(m_nRows);
        ar.Write(&m_settings, sizeof m_settings);
        for (INT_PTR i = 0; i < m_cells.GetSize(); ++i)
            ar.WriteObject(m_cells[i]);
        return;
    }
    LoadGrid(ar);
}

void CTable::LoadGrid(CArchive& ar)
{
    DeleteCells();
    WORD cols = 0;
    WORD rows = 0;
    ar >> cols >> rows;
    m_nCols = cols;
    m_nRows = rows;
    CTableSettings settings;
    if (ar.Read(&settings, sizeof settings) != sizeof settings)
        AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    m_settings = settings;
    // The cells are read one by one and the array grows as they come: a count larger than the
    // cells the record holds ends at the end of the data, not in one huge allocation. Each cell
    // is owned by this table alone, so a reference to an object read before is refused.
    const LONGLONG count = static_cast<LONGLONG>(m_nRows) * m_nCols;
    CheckStoredCellCount(ar, count);
    for (LONGLONG i = 0; i < count; ++i) {
        CObject* pCell = ReadOwnedObject(ar, RUNTIME_CLASS(COTTextComp));
        if (pCell == nullptr)
            AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
        m_cells.Add(pCell);
    }
    // Counts that do not describe the cells (a grid of other proportions, or counts cut down to
    // 16 bits from a larger table) leave cells that do not tile the table.
    if (!CellsTileBounds())
        AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    m_nSelMode = kSelectNone;
    m_nSelAnchor = m_nSelEnd = 0;
    m_nCurCell = 0;
    m_nDragMode = kDragNone;
    RenumberCells();
}

BOOL CTable::FitsStoredCounts(LONGLONG nCols, LONGLONG nRows)
{
    return nCols >= 0 && nRows >= 0 && nCols <= kMaxRowsOrColumns && nRows <= kMaxRowsOrColumns;
}

void CTable::CheckStoredCellCount(CArchive& ar, LONGLONG nCells)
{
    // Every cell's record begins with its bounds: a count the data cannot hold is refused
    // before any cell is read.
    ar.CheckAvailable(static_cast<ULONGLONG>(nCells) * kMinCellRecordBytes);
}

BOOL CTable::CellsTileBounds() const
{
    if (GetCellCount() == 0)
        return TRUE;
    if (GetCellCount() != static_cast<LONGLONG>(m_nRows) * m_nCols)
        return FALSE;
    const auto cellRect = [this](LONG col, LONG row) {
        CRect r = CellAt(col, row)->m_rcBounds;
        r.NormalizeRect();
        return r;
    };
    CRect extent = cellRect(0, 0);
    for (LONG row = 0; row < m_nRows; ++row)
        for (LONG col = 0; col < m_nCols; ++col) {
            const CRect r = cellRect(col, row);
            const CRect columnCell = cellRect(col, 0);
            const CRect rowCell = cellRect(0, row);
            if (r.left != columnCell.left || r.right != columnCell.right || r.top != rowCell.top ||
                r.bottom != rowCell.bottom)
                return FALSE;
            extent.left = std::min(extent.left, r.left);
            extent.top = std::min(extent.top, r.top);
            extent.right = std::max(extent.right, r.right);
            extent.bottom = std::max(extent.bottom, r.bottom);
        }
    CRect bounds = m_rcBounds;
    bounds.NormalizeRect();
    return extent == bounds;
}

// ---- Copies -------------------------------------------------------------------------------------

void CTable::CopyCellsTo(CTable* pCopy) const
{
    for (int i = 0; i < GetCellCount(); ++i)
        pCopy->m_cells.Add(GetCell(i)->Clone());
    std::memcpy(&pCopy->m_settings, &m_settings, sizeof m_settings);
}

CTelvaObj* CTable::Clone()
{
    auto* pCopy = new CTable(m_rcBounds, m_nRows, m_nCols);
    pCopy->m_pDocument = m_pDocument;
    CopyCellsTo(pCopy);
    return pCopy;
}

CTelvaObj* CTable::CloneInto(CTelvaDoc* pDoc)
{
    auto* pCopy = new CTable(m_rcBounds, m_nRows, m_nCols);
    CopyCellsTo(pCopy);
    if (pDoc != nullptr)
        pDoc->Add(pCopy);
    // The cells' copies name the original's document; they belong to the copy's from now on,
    // which outlives the original's when the copy goes into another document.
    pCopy->RenumberCells();
    return pCopy;
}

// ---- Object queries -----------------------------------------------------------------------------

void CTable::OnEditProperties(CObjectView* /*pView*/) {}

BOOL CTable::IsEditedInView(CObjectView* pView)
{
    // Not the view's own text-editing test: that asks the current cell, which says no while a
    // range of cells is selected, and the range is what the Table menu works on.
    if (pView == nullptr || CCurrentTool::Get() != CCurrentTool::kEditTextTool)
        return FALSE;
    const CObList& selection = pView->GetSelection();
    return selection.GetCount() == 1 && selection.GetHead() == this;
}

int CTable::GetToolMargin(CObjectView* /*pView*/)
{
    return CCurrentTool::Get() == CCurrentTool::kEditTextTool ? 0 : kToolMargin;
}

void CTable::OnContextMenu(CObjectView* pView, CPoint point)
{
    ShowContextMenu(kContextMenu, pView, point);
}
