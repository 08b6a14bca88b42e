// The screen renderer's scan conversion: an edge table sorted by top and x, an active list
// stepped with integer error terms, and the even-odd spans copied from the memory bitmap.
#include "fills/FillRenderer.h"

#include <algorithm>
#include <cstdlib>

#include "fills/FillEdge.h"
#include "fills/FillPolygons.h"
#include "platform/gdi/mfc/DC.h"

namespace {

POINT Moved(POINT point, int dx, int dy)
{
    return {point.x + dx, point.y + dy};
}

// The edge from the upper end a down to b (a.y < b.y).
void SetUpEdge(FillEdge& edge, POINT a, POINT b)
{
    // dy must be above zero, as it divides below; the table builder skips horizontal edges for
    // that reason.
    const LONG dx = b.x - a.x;
    const LONG dy = b.y - a.y;
    const LONG adx = std::labs(dx);
    edge.next = nullptr;
    edge.x = a.x;
    edge.top = a.y;
    edge.direction = dx > 0 ? 1 : -1;
    // A flat edge moves several pixels per row and the remainder goes to the error term. From
    // (0,0) to (7,3) the whole step is 2 and the increment 1, which gives x = 0, 3, 5 on the three
    // rows.
    edge.wholeStep = dy < adx ? adx / dy * edge.direction : 0;
    edge.errorIncrement = dy < adx ? adx % dy : adx;
    // The different start for edges running left makes both directions round the exact crossing
    // up. From (7,0) to (0,3) the error starts at -2 and the rows get x = 7, 5, 3.
    edge.error = dx < 0 ? 1 - dy : 0;
    edge.height = dy;
    // The row of the lower end is not counted, so where one edge ends and the next begins only one
    // of them is active.
    edge.scanlinesLeft = dy;
}

}  // namespace

// ---- The edge table -------------------------------------------------------------------------------

void CFillRenderer::BuildEdgeTable(const FillPointList* pPoints, FillEdge* pEdges, int dx, int dy)
{
    const INT count = pPoints->count;
    BuildPolyEdgeTable(pPoints, pEdges, &count, 1, dx, dy);
}

void CFillRenderer::BuildPolyEdgeTable(const FillPointList* pPoints, FillEdge* pEdges, const INT* pCounts,
                                       int nPolygons, int dx, int dy)
{
    m_pEdgeTable = nullptr;
    FillEdge* pFree = pEdges;
    const POINT* pFirst = pPoints->points;
    for (int polygon = 0; polygon < nPolygons; ++polygon) {
        const int count = pCounts[polygon];
        for (int i = 0; i < count; ++i) {
            // Point 0 is joined to the last point, which closes the polygon without a repeated
            // first point.
            POINT a = Moved(pFirst[i == 0 ? count - 1 : i - 1], dx, dy);
            POINT b = Moved(pFirst[i], dx, dy);
            if (a.y == b.y)
                continue;
            if (a.y > b.y)
                std::swap(a, b);
            SetUpEdge(*pFree, a, b);
            // Only an edge that is kept uses up an array entry.
            InsertEdge(pFree++);
        }
        pFirst += count;
    }
}

void CFillRenderer::BuildEdges(const FillPolygons& polygons, FillEdge* pEdges, int dx, int dy)
{
    if (polygons.IsPolyPolygon())
        BuildPolyEdgeTable(polygons.points, pEdges, polygons.counts, polygons.polygonCount, dx, dy);
    else
        BuildEdgeTable(polygons.points, pEdges, dx, dy);
}

void CFillRenderer::InsertEdge(FillEdge* pEdge)
{
    // Walking the links rather than the edges lets an insertion at the head work like any other.
    FillEdge** link = &m_pEdgeTable;
    while (*link && ((*link)->top < pEdge->top || ((*link)->top == pEdge->top && (*link)->x < pEdge->x)))
        link = &(*link)->next;
    pEdge->next = *link;
    *link = pEdge;
}

// ---- One scanline ---------------------------------------------------------------------------------

void CFillRenderer::ActivateEdges(int y)
{
    // Edges of one top leave the table in x order: each search starts at the last one placed.
    FillEdge** link = &m_pActiveEdges;
    // Testing for equality is enough because Scan starts at the smallest top and visits every row
    // after it. The active list must already be in x order here.
    while (m_pEdgeTable && m_pEdgeTable->top == y) {
        FillEdge* pEdge = m_pEdgeTable;
        m_pEdgeTable = pEdge->next;
        while (*link && (*link)->x < pEdge->x)
            link = &(*link)->next;
        pEdge->next = *link;
        *link = pEdge;
    }
}

void CFillRenderer::CopyScanline(CDC* pMemDC, CDC* pDC, int y)
{
    // Edges are taken in pairs, entering and leaving. The right edge's own pixel is left out:
    // edges at 3 and 8 copy pixels 3 to 7, so a shape starting at 8 does not overlap.
    for (FillEdge* pEdge = m_pActiveEdges; pEdge && pEdge->next; pEdge = pEdge->next->next)
        CopySpan(pMemDC, pDC, y, pEdge->x, pEdge->next->x - 1);
}

void CFillRenderer::CopySpan(CDC* pMemDC, CDC* pDC, int y, int x1, int x2)
{
    // Two edges at the same x give a width of 0, raised to 1 so that thin parts of a shape still
    // show.
    const int width = std::max(1, x2 - x1 + 1);
    if (y < m_rcBounds.top || y > m_rcBounds.bottom)
        return;
    // The memory bitmap holds the painted rectangle only.
    const int left = std::max(x1, static_cast<int>(m_rcPainted.left));
    const int right = std::min(x1 + width, static_cast<int>(m_rcPainted.right));
    if (right <= left)
        return;
    // Subtracting the painted origin turns output coordinates into positions in the memory bitmap.
    pDC->BitBlt(left, y, right - left, 1, pMemDC, left - m_rcPainted.left, y - m_rcPainted.top, SRCCOPY);
}

void CFillRenderer::StepActiveEdges()
{
    FillEdge** link = &m_pActiveEdges;
    while (*link) {
        FillEdge* pEdge = *link;
        // This edge has had its last row. The link now leads to its successor, so it must not
        // advance.
        if (pEdge->scanlinesLeft == 1) {
            *link = pEdge->next;
            continue;
        }
        --pEdge->scanlinesLeft;
        pEdge->x += pEdge->wholeStep;
        pEdge->error += pEdge->errorIncrement;
        // One correction per row is enough, since the increment is never larger than the height.
        if (pEdge->error > 0) {
            pEdge->x += pEdge->direction;
            pEdge->error -= pEdge->height;
        }
        link = &pEdge->next;
    }
}

void CFillRenderer::SortActiveEdges()
{
    // Bubble sort by relinking; after a step the list is usually still in order, so one pass
    // without a swap ends it.
    BOOL swapped = m_pActiveEdges != nullptr;
    while (swapped) {
        swapped = FALSE;
        for (FillEdge** link = &m_pActiveEdges; *link && (*link)->next; link = &(*link)->next) {
            FillEdge* pFirst = *link;
            FillEdge* pSecond = pFirst->next;
            if (pSecond->x < pFirst->x) {
                pFirst->next = pSecond->next;
                pSecond->next = pFirst;
                *link = pSecond;
                swapped = TRUE;
            }
        }
    }
}

void CFillRenderer::Scan(int top, int bottom, const std::function<void(int y)>& copyRow)
{
    m_pActiveEdges = nullptr;
    // The walk begins at the first edge even above top, because edges must be stepped row by row
    // to have the right x at the first visible row. An empty table starts at bottom and skips the
    // loop.
    for (int y = m_pEdgeTable ? m_pEdgeTable->top : bottom; (m_pEdgeTable || m_pActiveEdges) && y < bottom; ++y) {
        ActivateEdges(y);
        if (y >= top)
            copyRow(y);
        StepActiveEdges();
        // Edges may have crossed while stepping, and both the pairing of spans and the next
        // activation rely on x order.
        SortActiveEdges();
    }
    // The edges go with the call's array.
    m_pEdgeTable = nullptr;
    m_pActiveEdges = nullptr;
}
