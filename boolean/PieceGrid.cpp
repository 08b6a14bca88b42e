#include "boolean/PieceGrid.h"

#include <algorithm>
#include <cmath>

void CPieceGrid::Build(const std::vector<CRect>& bounds)
{
    m_cells.clear();
    m_wide.clear();
    m_valid = true;
    m_seen.assign(bounds.size(), 0);
    m_query = 0;
    if (bounds.empty()) {
        m_columns = m_rows = 0;
        return;
    }
    m_area = bounds.front();
    for (const CRect& r : bounds) {
        m_area.left = std::min(m_area.left, r.left);
        m_area.top = std::min(m_area.top, r.top);
        m_area.right = std::max(m_area.right, r.right);
        m_area.bottom = std::max(m_area.bottom, r.bottom);
    }
    const int side = std::clamp(static_cast<int>(std::sqrt(static_cast<double>(bounds.size()))), 1, 256);
    m_columns = m_rows = side;
    m_cellWidth = std::max(1.0, (static_cast<double>(m_area.right) - m_area.left + 1) / m_columns);
    m_cellHeight = std::max(1.0, (static_cast<double>(m_area.bottom) - m_area.top + 1) / m_rows);
    m_cells.assign(static_cast<size_t>(m_columns) * m_rows, {});
    for (size_t i = 0; i < bounds.size(); ++i) {
        int x0, y0, x1, y1;
        CellRange(bounds[i], x0, y0, x1, y1);
        if ((x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCellsPerPiece) {
            m_wide.push_back(static_cast<int>(i));
            continue;
        }
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                m_cells[static_cast<size_t>(y) * m_columns + x].push_back(static_cast<int>(i));
    }
}

void CPieceGrid::CellRange(const CRect& box, int& x0, int& y0, int& x1, int& y1) const
{
    auto cell = [](double offset, double size, int count) {
        return std::clamp(static_cast<int>(std::floor(offset / size)), 0, count - 1);
    };
    x0 = cell(static_cast<double>(box.left) - m_area.left, m_cellWidth, m_columns);
    x1 = cell(static_cast<double>(box.right) - m_area.left, m_cellWidth, m_columns);
    y0 = cell(static_cast<double>(box.top) - m_area.top, m_cellHeight, m_rows);
    y1 = cell(static_cast<double>(box.bottom) - m_area.top, m_cellHeight, m_rows);
}

void CPieceGrid::Query(const CRect& box, std::vector<int>& indices) const
{
    indices.clear();
    if (m_columns == 0 || box.right < m_area.left || box.left > m_area.right || box.bottom < m_area.top ||
        box.top > m_area.bottom)
        return;
    if (++m_query == 0) {
        std::fill(m_seen.begin(), m_seen.end(), 0);
        m_query = 1;
    }
    auto take = [&](int index) {
        if (m_seen[index] != m_query) {
            m_seen[index] = m_query;
            indices.push_back(index);
        }
    };
    for (int index : m_wide)
        take(index);
    int x0, y0, x1, y1;
    CellRange(box, x0, y0, x1, y1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            for (int index : m_cells[static_cast<size_t>(y) * m_columns + x])
                take(index);
    std::sort(indices.begin(), indices.end());
}
