// The table on the page: moving it with its cells, resizing it by a handle or a mapping (the
// cells scale with it), and finding the cell under a point.
#include "text/variants/Table.h"

#include "model/CurrentTool.h"
#include "text/variants/OTTextComp.h"

namespace {

// What dragging a handle to (x, y) changes: the new bounds, the point that stays, and how far
// the dragged sides moved away from it (the growth the cells' mapping scales by, so a left or
// top side dragged outwards grows the cells as a right or bottom side does).
struct TableHandleMove {
    CRect bounds;
    CPoint delta;
    CPoint fixed;
};

TableHandleMove TableMoveForHandle(const CRect& old, int nHandle, int x, int y)
{
    CRect size = old;
    size.NormalizeRect();
    const int midX = old.left + size.Width() / 2;
    const int midY = old.top + size.Height() / 2;
    TableHandleMove move{old, CPoint(0, 0), CPoint(0, 0)};
    switch (nHandle) {
    case 2:
        move.bounds.top = y;
        move.delta = CPoint(0, old.top - y);
        move.fixed = CPoint(midX, old.bottom);
        break;
    case 3:
        move.bounds.right = x;
        move.bounds.top = y;
        move.delta = CPoint(x - old.right, old.top - y);
        move.fixed = CPoint(old.left, old.bottom);
        break;
    case 4:
        move.bounds.right = x;
        move.delta = CPoint(x - old.right, 0);
        move.fixed = CPoint(old.left, midY);
        break;
    case 5:
        move.bounds.right = x;
        move.bounds.bottom = y;
        move.delta = CPoint(x - old.right, y - old.bottom);
        move.fixed = CPoint(old.left, old.top);
        break;
    case 6:
        move.bounds.bottom = y;
        move.delta = CPoint(0, y - old.bottom);
        move.fixed = CPoint(midX, old.top);
        break;
    case 7:
        move.bounds.left = x;
        move.bounds.bottom = y;
        move.delta = CPoint(old.left - x, y - old.bottom);
        move.fixed = CPoint(old.right, old.top);
        break;
    case 8:
        move.bounds.left = x;
        move.delta = CPoint(old.left - x, 0);
        move.fixed = CPoint(old.right, midY);
        break;
    default:   // the top-left corner, and any handle the table does not have
        move.bounds.left = x;
        move.bounds.top = y;
        move.delta = CPoint(old.left - x, old.top - y);
        move.fixed = CPoint(old.right, old.bottom);
        break;
    }
    return move;
}

}  // namespace

void CTable::MoveTo(const CRect& position, CObjectView* pView)
{
    if (position == m_rcBounds || CCurrentTool::Get() == CCurrentTool::kEditTextTool)
        return;
    const int dx = position.left - m_rcBounds.left;
    const int dy = position.top - m_rcBounds.top;
    for (int i = 0; i < GetCellCount(); ++i)
        GetCell(i)->m_rcBounds.OffsetRect(dx, dy);
    CTelvaObj::MoveTo(position, pView);
}

void CTable::Offset(int dx, int dy)
{
    CTelvaObj::Offset(dx, dy);
    for (int i = 0; i < GetCellCount(); ++i)
        GetCell(i)->m_rcBounds.OffsetRect(dx, dy);
}

void CTable::MapToRect(const CPoint& anchor, const CPoint& delta, const CRect& rect)
{
    CTelvaObj::MapToRect(anchor, delta, rect);
    for (int i = 0; i < GetCellCount(); ++i)
        GetCell(i)->MapToRect(anchor, delta, rect);
}

void CTable::MoveHandleTo(int nHandle, int x, int y, CObjectView* pView)
{
    CRect old = m_rcBounds;
    const TableHandleMove move = TableMoveForHandle(old, nHandle, x, y);
    old.NormalizeRect();
    for (int i = 0; i < GetCellCount(); ++i)
        GetCell(i)->CTelvaObj::MapToRect(move.fixed, move.delta, old);
    CTelvaObj::MoveTo(move.bounds, pView);
}

CRect CTable::ResizeBoundsByHandle(int nHandle, int x, int y, CObjectView* pView)
{
    MoveHandleTo(nHandle, x, y, pView);
    return m_rcBounds;
}

int CTable::CellFromPoint(int x, int y) const
{
    for (int i = 0; i < GetCellCount(); ++i) {
        const CRect& r = GetCell(i)->m_rcBounds;
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
            return i;
    }
    return 0;
}

CPoint CTable::GetCellPos(int nIndex) const
{
    if (m_nCols <= 0)
        return CPoint(0, 0);
    return CPoint(nIndex % m_nCols, nIndex / m_nCols);
}
