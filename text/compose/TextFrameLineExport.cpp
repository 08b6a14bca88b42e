// A composed line written into the vector export the view runs (CLineExportWriter), the plain
// run-font selection its line ends use, and the run a line hands on to the next.
#include <algorithm>

#include "text/frame/TextFrame.h"

#include "core/CharFormat.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "text/compose/FrameLineExportSource.h"
#include "text/compose/LineExportWriter.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/Story.h"

void CTextFrame::ExportComposedLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                                    BOOL bTabbed, BOOL bTurned, double turn)
{
    CLineExportWriter::Rules rules;
    rules.tabbed = bTabbed;
    rules.turned = bTurned;
    rules.angle = turn;
    if (GetStory() == nullptr)
        return;
    CFrameLineExportSource source(*this);
    CLineExportWriter writer(source, pView, pDC, pContext, pLine, rules);
    writer.Write();
}

void CTextFrame::SelectExportRunFont(CDC* pDC, CTextLayoutContext* pContext)
{
    if (pDC == nullptr || pContext == nullptr || pContext->run == nullptr)
        return;
    SwapInRunFont(pDC, pContext, 0.0);
}

void CTextFrame::SwapInRunFont(CDC* pDC, CTextLayoutContext* pContext, double angle)
{
    CFont* pFont = CreateRunFont(pDC, pContext, angle);
    CFont* pReplaced = pDC->SelectObject(pFont);
    if (pContext->font != nullptr)
        delete pContext->font;
    else
        pContext->previousFont = pReplaced;
    pContext->font = pFont;
    SetUpRunFont(pDC, pContext, TRUE);
}

int CTextFrame::GetRunAfterLine(const CComposedLine* pLine, int nLineLast, LONG* pStart) const
{
    const CStory* pStory = GetStory();
    const int segments = static_cast<int>(pLine->runSegmentRuns.GetSize());
    if (pStory == nullptr || segments == 0)
        return -1;
    const auto runAt = [pStory](int index) -> const CharFormat* {
        if (index < 0 || index >= pStory->runs.GetSize())
            return nullptr;
        return static_cast<const CharFormat*>(pStory->runs[index]);
    };
    const int lastRun = static_cast<int>(pLine->runSegmentRuns[segments - 1]);
    LONG runStart = pLine->firstRunStart;
    for (int k = 0; k + 1 < segments; ++k) {
        if (const CharFormat* pRun = runAt(static_cast<int>(pLine->runSegmentRuns[k])))
            runStart += pRun->length;
    }
    const CharFormat* pLast = runAt(lastRun);
    if (pLast == nullptr || runStart + pLast->length - 1 != nLineLast || runAt(lastRun + 1) == nullptr)
        return -1;
    *pStart = runStart + pLast->length;
    return lastRun + 1;
}

int CTextFrame::GetStoredCharX(int index) const
{
    const CStory* pStory = GetStory();
    const INT_PTR size = pStory != nullptr ? pStory->charPositions.GetSize() : 0;
    if (size == 0)
        return m_rcBounds.left;
    index = std::max(0, std::min(index, static_cast<int>(size - 1)));
    return pStory->charPositions[index].x + m_rcBounds.left;
}
