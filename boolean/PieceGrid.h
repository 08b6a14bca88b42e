// A bucket grid over the bounds of an outline's pieces, so that the intersection search meets
// only the pieces near a segment instead of every piece of the outline.
#pragma once

#include <vector>

#include "platform/mfc/Afx.h"

class CPieceGrid {
public:
    // Rebuilds the grid from the pieces' bounds (one rectangle per piece, index order).
    void Build(const std::vector<CRect>& bounds);
    // Forgets the pieces; the next query needs a Build.
    void Invalidate() { m_valid = false; }
    bool IsValid() const { return m_valid; }
    // The indices, ascending and each once, of the pieces whose bounds may meet the rectangle.
    void Query(const CRect& box, std::vector<int>& indices) const;

private:
    // A piece spanning more cells than this is kept in the list every query sees.
    static constexpr int kMaxCellsPerPiece = 64;

    void CellRange(const CRect& box, int& x0, int& y0, int& x1, int& y1) const;

    bool m_valid = false;
    CRect m_area;
    int m_columns = 0;
    int m_rows = 0;
    double m_cellWidth = 1.0;
    double m_cellHeight = 1.0;
    std::vector<std::vector<int>> m_cells;
    std::vector<int> m_wide;
    mutable std::vector<unsigned> m_seen;   // per piece: the query that last returned it
    mutable unsigned m_query = 0;
};
