// A text block's text in a PDF page, through CTextBlockPdfWriter: the text area inside the
// margins as the marked content's path, the lines upright.
#include "text/blocks/OTTextBlock.h"

#include "core/DoublePoint.h"
#include "export/ExportContext.h"
#include "text/blocks/TextBlockExportPass.h"
#include "text/blocks/TextBlockPdfWriter.h"

void COTTextBlock::WritePDF(CObjectView* pView, CDC* pDC)
{
    CExportContext* pExport = CExportContext::Find(pView);
    // A block holding only its last paragraph mark shows nothing.
    if (pExport == nullptr || pExport->m_pFile == nullptr || m_strText.GetLength() <= 1)
        return;
    CExportContext& context = *pExport;
    CRect area = m_rcBounds;
    area.DeflateRect(m_rcInsets.left, m_rcInsets.top, m_rcInsets.right, m_rcInsets.bottom);
    const POINT corners[4] = {{area.right, area.bottom}, {area.right, area.top}, {area.left, area.top},
                              {area.left, area.bottom}};
    DoublePoint path[4];
    for (int i = 0; i < 4; ++i)
        path[i] = context.ToPage(corners[i]);
    CTextBlockPdfWriter writer(*this, context, 0.0, m_rcBounds.TopLeft());
    writer.WriteTextArea(path[2], path);
    CTextBlockExportPass pass(*this, pView, pDC, context, CTextBlockExportPass::Mode::kPdf);
    writer.WriteText(pass);
}
