// The frame in a PDF export: its box, written through a temporary curve whatever its fill and
// outline, then its text (CFramePdfTextWriter); and the resources the page must name for it.
#include "text/frame/TextFrame.h"

#include <algorithm>
#include <memory>

#include "curves/CurveCore.h"
#include "export/ExportContext.h"
#include "export/ExportFontNames.h"
#include "export/ExportResourceTable.h"
#include "shapes/ExportCurve.h"
#include "text/compose/FramePdfTextWriter.h"
#include "text/frame/Story.h"

// Writes the frame's box and then its text, in that order because later PDF content paints over
// earlier content. A separate collecting step registers what the page's resources must list: the
// fill's resources, when it has some, and the fonts of the runs and bullets this frame shows. Both
// steps look up the export context of the view and skip text for a frame that shows none.
void CTextFrame::WritePDF(CObjectView* pView, CDC* pDC)
{
    CExportContext* pExport = CExportContext::Find(pView);
    if (pExport == nullptr)
        return;
    std::unique_ptr<CCurveCore> pBox(MakeExportCurve(this));
    pBox->WritePDF(pView, pDC);
    if (ShowsNoText())
        return;
    CFramePdfTextWriter writer(*this, pView, pDC, *pExport);
    writer.Write();
}

void CTextFrame::CollectExportFonts(CObjectView* pView)
{
    const CStory* pStory = storyId != 0 ? GetStory() : nullptr;
    CExportContext* pContext = CExportContext::Find(pView);
    if (pStory == nullptr || pContext == nullptr || pContext->m_pPageResources == nullptr ||
        pStory->runs.GetSize() == 0 || ShowsNoText())
        return;
    const int length = pStory->GetTextLength();
    // Limits the frame's range to the story: with 10 characters, firstChar 4 and lastChar 20 give
    // 4 to 9. Clamping last against the already clamped first keeps the lower bound from passing
    // the upper one, which std::clamp requires.
    const int first = std::clamp<int>(firstChar, 0, std::max(length - 1, 0));
    const int last = std::clamp<int>(lastChar, first, std::max(length - 1, 0));
    CPtrArray runs;
    // Both ends are included, since a run may begin before the frame or go on after it. The array
    // only borrows the story's run pointers.
    for (int r = pStory->GetRunIndex(first); r <= pStory->GetRunIndex(last) && r < pStory->runs.GetSize(); ++r)
        runs.Add(pStory->runs[r]);
    CPtrArray paragraphs;
    const int lastRecord = ParaRecordAt(*pStory, last, nullptr);
    for (int p = ParaRecordAt(*pStory, first, nullptr); p <= lastRecord && p < pStory->paragraphs.GetSize(); ++p)
        paragraphs.Add(pStory->paragraphs[p]);
    CExportFontNames::CollectFonts(pContext->m_pPageResources->fonts, runs);
    CExportFontNames::CollectBulletFonts(pContext->m_pPageResources->fonts, paragraphs);
}

void CTextFrame::CollectPDFResources(CObjectView* pView)
{
    // The temporary curve is built only for a fill that needs a resource; fonts are collected
    // either way.
    if (CCurveCore::HasPdfFillResource(m_fill)) {
        std::unique_ptr<CCurveCore> pCurve(MakeExportCurve(this));
        pCurve->CollectPDFResources(pView);
    }
    CollectExportFonts(pView);
}
