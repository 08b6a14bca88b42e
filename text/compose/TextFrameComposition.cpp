// Composing one frame of a chain: where its text begins (the previous frame's hand-over), the
// line loop over the line engine's routines, and the hand-over of the rest of the text to the
// next frame. Only what composition stores survives a pass: the layout arrays, the story's
// character positions and the frame's first and last character.
#include "text/frame/TextFrame.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "export/ExportContext.h"
#include "model/ObjectView.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/DC.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/LineBreakRecord.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TabbedBreakRecord.h"

namespace {

// The working records of one pass; the context is freed by EndComposition, the rest here.
struct CompositionRecords {
    CTextLayoutContext* context = new CTextLayoutContext;
    std::unique_ptr<CComposedLine> line = std::make_unique<CComposedLine>();
    std::unique_ptr<LineBreakRecord> lineBreak = std::make_unique<LineBreakRecord>();
    std::unique_ptr<TabbedBreakRecord> tabbedBreak = std::make_unique<TabbedBreakRecord>();
};

CTextFrame* ChainFrame(const CStory* pStory, int index)
{
    const StoryFrameEntry* pEntry = pStory->GetFrameEntry(index);
    return pEntry ? pEntry->frame : nullptr;
}

// Frames after index hold no text: they start and end at the text's end, with no lines.
void EmptyFramesAfter(const CStory* pStory, int index)
{
    const LONG length = pStory->GetTextLength();
    for (int i = index + 1; i < pStory->GetFrameCount(); ++i) {
        if (CTextFrame* pFrame = ChainFrame(pStory, i)) {
            pFrame->firstChar = length;
            pFrame->lastChar = length;
            pFrame->RemoveLayoutLinesFrom(0);
        }
    }
}

// After frame index was composed: the next frame begins where it stopped, or, when it showed
// the text to its end, every later frame is emptied.
void HandOverToNextFrame(const CStory* pStory, int index, LONG lastChar)
{
    const LONG length = pStory->GetTextLength();
    if (index >= pStory->GetFrameCount() - 1)
        return;
    if (lastChar >= length - 1) {
        EmptyFramesAfter(pStory, index);
        return;
    }
    CTextFrame* pNext = ChainFrame(pStory, index + 1);
    if (pNext == nullptr)
        return;
    pNext->firstChar = std::min(lastChar + 1, length - 1);
    if (pNext->lastChar < pNext->firstChar)
        pNext->lastChar = length - 1;
}

}  // namespace

LONG CTextFrame::AngleToEscapement(double angle)
{
    return static_cast<LONG>(angle * 3600.0 / 6.2831852);
}

double CTextFrame::GetCompositionAngle()
{
    const double turn = GetTopEdgeAngle();
    return std::fabs(turn) >= kTurnedAngle ? turn : 0.0;
}

void CTextFrame::PrepareLinePartion(CDC* pDC, CObjectView* pView)
{
    CStory* pStory = storyId != 0 ? GetStory() : nullptr;
    if (pStory == nullptr || pDC == nullptr)
        return;
    const int index = pStory->GetFrameIndex(this);
    if (index < 0)
        return;
    const LONG length = pStory->GetTextLength();
    pStory->charPositions.SetSize(length);
    pStory->charKerning.SetSize(length);
    if (firstChar == length && lastChar == length) {
        // Lines of an earlier composition would show text this frame no longer holds.
        RemoveLayoutLinesFrom(0);
        EmptyFramesAfter(pStory, index);
        return;
    }
    if (length - 1 < firstChar)
        return;

    CompositionRecords records;
    CTextLayoutContext* pContext = records.context;
    CComposedLine* pLine = records.line.get();
    // Without wrap outlines the frame loses its flow region; with them it keeps the region the
    // drawing follows, and is composed upright, as every frame with a flow region is.
    const BOOL bFlows = !HasNoWrapOutlines(pView);
    const double turn = bFlows ? 0.0 : GetCompositionAngle();
    const CRect bounds = m_rcBounds;
    if (turn != 0.0)
        m_rcBounds = GetUnrotatedRect();
    InitDrawContext(pDC, pView, pContext, pLine, 0);
    firstChar = pContext->charPos;
    RemoveLayoutLinesFrom(0);
    pLine->runningY = GetLineTop(pContext->lineIndex);
    pLine->lineY = pLine->runningY;
    if (bFlows) {
        // A region without room for a line leaves the frame without lines, and its share of the
        // text and the next frame's as they were.
        if (!PlaceFirstFlowBand(pContext, pLine)) {
            EndComposition(pDC, pContext);
            return;
        }
        ComposeFlowLines(pView, pDC, pStory, pContext, pLine, records.lineBreak.get(), records.tabbedBreak.get(), 0.0);
    } else
        ComposeLines(pView, pDC, pContext, pLine, records.lineBreak.get(), records.tabbedBreak.get(), turn);
    m_rcBounds = bounds;
    lastChar = pContext->charPos;
    HandOverToNextFrame(pStory, index, lastChar);
    EndComposition(pDC, pContext);
}

CPoint CTextFrame::ComposeFrameLines(CObjectView* pView)
{
    CStory* pStory = storyId != 0 ? GetStory() : nullptr;
    if (pStory == nullptr || pView == nullptr || pStory->GetFrameIndex(this) < 0)
        return CPoint(0, 0);
    // The view's measuring DC, made here only when the view holds none, and then released here.
    const BOOL bOwnMeasureDC = pView->GetMeasureDC() == nullptr;
    if (bOwnMeasureDC)
        pView->SetMeasureDC(1);
    CPoint range(0, 0);
    if (CDC* pDC = pView->GetMeasureDC()) {
        const LONG length = pStory->GetTextLength();
        const BOOL bComposes = !(firstChar == length && lastChar == length) && firstChar <= length - 1;
        // A frame at the text's end is emptied with every frame after it, as PrepareLinePartion
        // empties them.
        PrepareLinePartion(pDC, pView);
        if (bComposes)
            range.y = std::max(0, layout.GetLineCount() - 1);
    }
    if (bOwnMeasureDC)
        pView->SetMeasureDC(0);
    return range;
}

CPoint CTextFrame::ComposeExportLines(CObjectView* pView)
{
    CStory* pStory = storyId != 0 ? GetStory() : nullptr;
    if (pStory == nullptr || pView == nullptr || pStory->GetFrameIndex(this) < 0)
        return CPoint(0, 0);
    if (pView->IsRenderingExport()) {
        CExportContext* pExport = CExportContext::Find(pView);
        if (pExport != nullptr && !pExport->m_bTextAsCurves && pExport->IsIllustrator()) {
            // Flowed text is laid out upright in the bounds, whatever the frame's corners say.
            if (frameShape != nullptr || flowRegion != nullptr) {
                pExport->m_ptTextPivot = m_rcBounds.TopLeft();
                pExport->m_dTextAngle = 0.0;
            } else {
                pExport->m_ptTextPivot = corners[0];
                pExport->m_dTextAngle = GetTopEdgeAngle();
            }
        }
    }
    const CPoint range = ComposeFrameLines(pView);
    const BOOL bShowsText = firstChar < pStory->GetTextLength() && layout.GetLineCount() > 0;
    return bShowsText ? range : CPoint(0, 0);
}

void CTextFrame::ReflowFollowingFrames(CObjectView* pView)
{
    CStory* pStory = GetStory();
    if (pStory == nullptr)
        return;
    const int index = pStory->GetFrameIndex(this);
    const int last = pStory->GetFrameCount() - 1;
    if (index >= 0 && index < last)
        pStory->ReflowFrames(pView, index + 1, last);
}

void CTextFrame::SetStoryFramePage(CPage* pPage)
{
    if (CStory* pStory = GetStory())
        pStory->SetFramePage(this, pPage);
}

void CTextFrame::EmptyFollowingFrames()
{
    CStory* pStory = GetStory();
    const int index = pStory ? pStory->GetFrameIndex(this) : -1;
    if (index >= 0)
        EmptyFramesAfter(pStory, index);
}

BOOL CTextFrame::HasOverflowText() const
{
    const CStory* pStory = storyId != 0 ? GetStory() : nullptr;
    if (pStory == nullptr)
        return FALSE;
    const int index = pStory->GetFrameIndex(this);
    return index >= 0 && index == pStory->GetFrameCount() - 1 && lastChar < pStory->GetTextLength() - 1;
}
