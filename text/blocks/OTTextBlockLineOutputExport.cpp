// A text block's stored line written into the vector export the view runs, by the line export
// writer that writes text frames' lines: as glyph outlines when the export takes text as curves,
// else as Illustrator text or PDF text operators inside the text object the block's writer has
// opened, the text point moved from line to line.
#include "text/blocks/OTTextBlock.h"

#include "text/blocks/TextBlockLineExportSource.h"
#include "text/compose/LineExportWriter.h"

void COTTextBlock::ExportLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine,
                              BOOL tabbed)
{
    CTextBlockLineExportSource source(*this, tabbed);
    CLineExportWriter::Rules rules;
    rules.tabbed = tabbed;
    rules.textBlock = TRUE;
    CLineExportWriter(source, pView, pDC, pRun, pLine, rules).Write();
}
