// A table in the vector exports: its shades, then its grid and border as path operators, then
// the text of every cell through the cells' own text export, so that no shade covers text.
// Illustrator and EPS groups the drawing and the texts apart; PDF writes them ungrouped and runs
// its inner lines from edge to edge.
#include "export/ExportContext.h"
#include "export/ExportWriter.h"
#include "text/variants/OTTextComp.h"
#include "text/variants/Table.h"

int CTable::GetExportCellCount() const
{
    const long long grid = static_cast<long long>(m_nRows) * m_nCols;
    if (grid <= 0)
        return 0;
    return grid < GetCellCount() ? static_cast<int>(grid) : GetCellCount();
}

void CTable::CollectExportFonts(CObjectView* pView)
{
    for (int i = 0; i < GetCellCount(); ++i)
        GetCell(i)->CollectExportFonts(pView);
}

void CTable::CollectPDFResources(CObjectView* pView)
{
    const int n = GetExportCellCount();
    for (int i = 0; i < n; ++i)
        GetCell(i)->CollectPDFResources(pView);
}

// One rectangle the size of the table when every cell has one shade, else cell by cell with a
// colour written only where it changes. A table without cells has no shade to take.
void CTable::WriteExportShades(CExportContext& context, const char* fillOp)
{
    if (!m_settings.m_bFill || GetCellCount() == 0)
        return;
    if (HasUniformShade()) {
        if (context.IsIllustrator()) {
            context.Printf("%d Ap\n", 0);
            context.Printf("%d O\n", 0);
            context.Printf("%d R\n", 0);
            context.Printf("1 XR\n");
        }
        CExportWriter::WriteColorLine(context, GetCellShade(0), false);
        CExportWriter::WriteCellPath(context, m_rcBounds.left, m_rcBounds.top, m_rcBounds.right, m_rcBounds.bottom);
        context.Printf("%s", fillOp);
        return;
    }
    COLORREF current = GetCellShade(0);
    CExportWriter::WriteColorLine(context, current, false);
    const int n = GetExportCellCount();
    for (int i = 0; i < n; ++i) {
        const COLORREF shade = GetCellShade(i);
        if (shade != current) {
            CExportWriter::WriteColorLine(context, shade, false);
            current = shade;
        }
        const CRect& cell = GetCell(i)->m_rcBounds;
        CExportWriter::WriteCellPath(context, cell.left, cell.top, cell.right, cell.bottom);
        context.Printf("%s", fillOp);
    }
}

// The inner column and row edges, then the border. Illustrator's inner lines stop half a grid
// width short of the edges they meet (the vertical ones only at the bottom); PDF's run from edge
// to edge and are stroked together with the border by its one "s".
void CTable::WriteExportGrid(CExportContext& context)
{
    if (!m_settings.m_bShowGrid || m_settings.m_nGridWidth <= 0)
        return;
    const bool illustrator = context.IsIllustrator();
    const char* lineTo = illustrator ? "%-.4f %-.4f L\n" : "%-.4f %-.4f l\n";
    const LONG half = illustrator ? m_settings.m_nGridWidth / 2 : 0;
    CExportWriter::WriteColorLine(context, m_settings.m_crGrid, true);
    context.Printf("%d J %d j %-.4f w %d M []0 d\n", 0, 0, m_settings.m_nGridWidth * 72 / 1440.0, 4);
    auto line = [&](int x0, int y0, int x1, int y1) {
        const DoublePoint from = context.ToPage(x0, y0);
        const DoublePoint to = context.ToPage(x1, y1);
        context.Printf("%-.4f %-.4f m\n", from.x, from.y);
        context.Printf(lineTo, to.x, to.y);
        if (illustrator)
            context.Printf("S\n");
    };
    for (LONG k = 0; k + 1 < m_nCols && k < GetCellCount(); ++k) {
        const LONG x = GetCell(k)->m_rcBounds.right;
        line(x, m_rcBounds.top, x, m_rcBounds.bottom - half);
    }
    for (LONG j = 0; j + 1 < m_nRows; ++j) {
        const COTTextComp* pCell = GetCell(static_cast<int>(j * m_nCols));
        if (!pCell)
            break;
        const LONG y = pCell->m_rcBounds.bottom;
        line(m_rcBounds.left + half, y, m_rcBounds.right - half, y);
    }
    CExportWriter::WriteCellPath(context, m_rcBounds.left, m_rcBounds.top, m_rcBounds.right, m_rcBounds.bottom);
    context.Printf("s\n");
}

void CTable::WriteAI(CObjectView* pView, CDC* pDC)
{
    CExportContext* pContext = CExportContext::Find(pView);
    if (!pContext || !pContext->m_pFile)
        return;
    CExportContext& context = *pContext;
    context.Printf("u\n");
    WriteExportShades(context, "f\n");
    WriteExportGrid(context);
    context.Printf("U\n");
    context.Printf("u\n");
    const int n = GetExportCellCount();
    for (int i = 0; i < n; ++i)
        GetCell(i)->WriteAI(pView, pDC);
    context.Printf("U\n");
}

void CTable::WriteEPS(CObjectView* pView, CDC* pDC)
{
    WriteAI(pView, pDC);
}

void CTable::WritePDF(CObjectView* pView, CDC* pDC)
{
    CExportContext* pContext = CExportContext::Find(pView);
    if (!pContext || !pContext->m_pFile)
        return;
    WriteExportShades(*pContext, "f*\n");
    WriteExportGrid(*pContext);
    const int n = GetExportCellCount();
    for (int i = 0; i < n; ++i)
        GetCell(i)->WritePDF(pView, pDC);
}
