// Composing a frame whose text flows inside its frame shape or around wrapping objects: the
// flow region is built from the outlines, the first band is placed where the region has room,
// and line slots are filled band after band, each band a row of pieces at one baseline, left to
// right. A slot too narrow for text is kept as an empty line, so that line n of the layout is
// always piece n of the region's line tables.
#include "text/frame/TextFrame.h"

#include <algorithm>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/CurrentTool.h"
#include "model/RunScriptMetrics.h"
#include "model/TelvaObj.h"
#include "model/TextLayoutContext.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/Story.h"
#include "text/frame/TextFlowData.h"
#include "text/frame/TextFlowRegion.h"

BOOL CTextFrame::HasFlowData() const
{
    return flowRegion != nullptr && flowRegion->flowData != nullptr && flowRegion->isEmpty == 0;
}

LONG CTextFrame::GetRunFontHeight(const CTextLayoutContext* pContext) const
{
    const CharFormat* pRun = pContext->run;
    if (pRun == nullptr)
        return pContext->metrics.tmHeight;
    const LONG size = pRun->size < 0 ? -pRun->size : pRun->size;
    const BOOL bScript = (pRun->effects & (CharFormat::kSubscript | CharFormat::kSuperscript)) != 0;
    return bScript ? CRunScriptMetrics::ThreeQuartersOf(size) : size;
}

int CTextFrame::GetFlowBandPieces(int nLine) const
{
    const CTextFlowData& data = *flowRegion->flowData;
    if (nLine < 0 || nLine >= data.lineBand.GetSize())
        return 1;
    const INT_PTR band = static_cast<INT_PTR>(data.lineBand[nLine]);
    return band < data.bandPieces.GetSize() ? std::max<int>(1, data.bandPieces[band]) : 1;
}

BOOL CTextFrame::GetFlowTextSpan(int nLine, LONG* pLeft, LONG* pRight) const
{
    if (!HasFlowData())
        return FALSE;
    const CTextFlowData& data = *flowRegion->flowData;
    if (nLine < 0 || nLine >= data.lineTextLeft.GetSize() || nLine >= data.lineTextRight.GetSize())
        return FALSE;
    *pLeft = data.lineTextLeft[nLine];
    *pRight = data.lineTextRight[nLine];
    return TRUE;
}

void CTextFrame::ComputeFlowLineBounds(CTextLayoutContext* pContext, CComposedLine* pLine, LONG startIndent)
{
    CTextFlowData& data = *flowRegion->flowData;
    const int nLine = static_cast<int>(pContext->lineIndex);
    if (nLine < 0 || nLine >= data.lineLeft.GetSize() || nLine >= data.lineBand.GetSize())
        return;
    const INT_PTR band = static_cast<INT_PTR>(data.lineBand[nLine]);
    if (band >= data.bandLeft.GetSize() || band >= data.bandRight.GetSize())
        return;
    CRect text;
    GetTextRect(text);
    const LONG rightIndent = pContext->paragraph != nullptr ? pContext->paragraph->rightIndent : 0;
    // The paragraph's indents are measured from the band's left edge, so that the pieces of one
    // row beside an object keep the indented band and the first piece alone takes the indent.
    // Beside a drop capital the line starts at the capital's right edge, wherever the outline
    // put the capital; the indent the line start grew by the capital's width does not count.
    const BOOL bBesideCap = IsBesideFlowDropCap(pContext);
    if (bBesideCap)
        startIndent -= pContext->dropCapWidth;
    const LONG left = data.lineLeft[nLine] + textInsets.left + (pContext->hasListMark ? startIndent : 0);
    const LONG right = data.lineRight[nLine] - textInsets.right;
    const LONG reference =
        bBesideCap ? GetFlowDropCapRight(pContext) : data.bandLeft[band] + textInsets.left + startIndent;
    const LONG limit = data.bandRight[band] - textInsets.right - rightIndent;
    LONG start = left;
    LONG end = left;
    FitSpanToBand(left, right, reference, limit, &start, &end);
    if (data.lineTextLeft.GetSize() <= nLine)
        data.lineTextLeft.SetSize(nLine + 1);
    if (data.lineTextRight.GetSize() <= nLine)
        data.lineTextRight.SetSize(nLine + 1);
    data.lineTextLeft[nLine] = start;
    data.lineTextRight[nLine] = end;
    pLine->startIndent = start - (text.left + textInsets.left);
    pLine->availableWidth = std::max<LONG>(0, end - start);
}

int CTextFrame::GetFlowLineBand(int nLine) const
{
    if (!HasFlowData() || nLine < 0 || nLine >= flowRegion->flowData->lineBand.GetSize())
        return nLine;
    return static_cast<int>(flowRegion->flowData->lineBand[nLine]);
}

BOOL CTextFrame::StartsFlowDropCap(const CTextLayoutContext* pContext) const
{
    // The region places a capital's row on this test, so the two never disagree; the rows
    // beside a capital count from 1 (CountFlowDropCapRow).
    return pContext->dropCapActive && pContext->dropCapLinesDone == 0;
}

BOOL CTextFrame::IsBesideFlowDropCap(const CTextLayoutContext* pContext) const
{
    return pContext->dropCapActive && pContext->dropCapLinesDone >= 1 &&
           pContext->dropCapLinesDone <= pContext->dropCapLines;
}

LONG CTextFrame::GetFlowDropCapRight(const CTextLayoutContext* pContext) const
{
    // The capital's entry is its paragraph's first line: its left x and its width. A pass that
    // starts beside the capital finds it there as well as one that placed it.
    const int capLine = GetParagraphFirstLine(pContext);
    if (capLine >= 0 && capLine < layout.GetLineCount() && layout.noAdvance[capLine] != 0)
        return layout.lineX[capLine] + static_cast<LONG>(layout.noAdvance[capLine]);
    return pContext->dropCapRect.right;
}

void CTextFrame::CountFlowDropCapRow(CTextLayoutContext* pContext)
{
    // In a flowed frame the lines beside a capital are rows: a new paragraph starts the count.
    if (!pContext->dropCapActive)
        return;
    if (pContext->isParagraphStart)
        pContext->dropCapLinesDone = 0;
    else
        ++pContext->dropCapLinesDone;
}

BOOL CTextFrame::PlaceFirstFlowBand(CTextLayoutContext* pContext, CComposedLine* pLine)
{
    const LONG height = GetRunFontHeight(pContext);
    flowRegion->Build(pContext);
    if (HasFlowData()) {
        CTextFlowData& data = *flowRegion->flowData;
        LONG y = GetLineYAt(pContext);
        data.lineY = y;
        pLine->runningY = y;
        const LONG spaceBefore = GetSpaceBefore(pContext);
        if (spaceBefore > 0) {
            y += spaceBefore;
            flowRegion->ComputeSpansAt(y, FALSE);
        }
        // The baseline sits on the band's bottom, so the text never leaves the row it was given.
        if (flowRegion->FindNextLine(pContext, y, height, FALSE)) {
            pLine->lineY = data.bottomY;
            return TRUE;
        }
        if (flowRegion->BuildBands()) {
            pLine->lineY = data.lineY + height;
            return TRUE;
        }
    }
    // While the text is edited the region stays, empty, for the caret.
    if (CCurrentTool::Get() != CCurrentTool::kEditTextTool)
        DeleteFlowRegion();
    return FALSE;
}

BOOL CTextFrame::PlaceFlowRow(CTextLayoutContext* pContext, CComposedLine* pLine, LONG height)
{
    CTextFlowData& data = *flowRegion->flowData;
    const int nLine = static_cast<int>(pContext->lineIndex);
    LONG startY = 0;
    if (nLine > 0 && nLine - 1 < layout.GetLineCount()) {
        startY = layout.lineBottom[nLine - 1];
    } else {
        CRect text;
        GetTextRect(text);
        startY = text.top + textInsets.top;
    }
    pLine->runningY = startY;
    data.lineY = startY;
    // A row that begins a paragraph keeps that for all its pieces.
    pContext->isBandParagraphStart = pContext->isParagraphStart;
    if (!flowRegion->FindNextLine(pContext, startY + GetSpaceBefore(pContext), height, FALSE))
        return FALSE;
    pContext->pendingEmptyLines = 0;
    // The baseline sits on the row's bottom.
    pLine->lineY = data.bottomY;
    return TRUE;
}

BOOL CTextFrame::NextFlowLine(CTextLayoutContext* pContext, CComposedLine* pLine)
{
    if (!HasFlowData())
        return FALSE;
    SetRunScriptMetrics(pContext);
    pContext->lineFontHeight = pContext->lineLeading;
    return PlaceFlowRow(pContext, pLine, pContext->lineFontHeight);
}

BOOL CTextFrame::RefitFlowRow(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                              const CTextLayoutContext* pRowStart, LONG height)
{
    // The row's slots are composed again over their entries; entries after them stay, as a
    // recomposition that keeps the later rows needs.
    RestoreLayoutContext(pDC, pContext, pRowStart, 0.0);
    pContext->lineFontHeight = height;
    pLine->ClearRunSegments();
    pLine->ClearTabSegments();
    return PlaceFlowRow(pContext, pLine, height);
}

BOOL CTextFrame::NextInsertedFlowLine(CTextLayoutContext* pContext, CComposedLine* pLine)
{
    // Recomposition overwrites the slots of the bands it composes again, so a row is placed
    // there exactly as a full composition places it.
    return NextFlowLine(pContext, pLine);
}

BOOL CTextFrame::ComposeFlowSlot(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                                 LineBreakRecord* pBreak, TabbedBreakRecord* pTabbedBreak, BOOL* pHeldChars)
{
    *pHeldChars = FALSE;
    LayoutLineStart(pContext, pLine);
    if (pLine->availableWidth <= minLineWidth && pContext->textLength >= 2) {
        const int height = pContext->isTabbedLine ? GetRunLineHeight(pContext) : GetLineHeight(pContext);
        SetEmptyLine(pContext, height, FALSE);
        layout.lineBottom[pContext->lineIndex] = pLine->lineY;
        return FALSE;
    }
    const BOOL bEnds = ComposeTextLine(pView, pDC, pContext, pLine, pBreak, pTabbedBreak);
    *pHeldChars = layout.lineCharCount[pContext->lineIndex] > 0;
    return bEnds;
}

int CTextFrame::LeaveRestOfBandEmpty(CTextLayoutContext* pContext, const CComposedLine* pLine, int nLinesLeft)
{
    for (int i = 0; i < nLinesLeft; ++i) {
        SetEmptyLine(pContext, GetLineHeight(pContext), FALSE);
        layout.lineBottom[pContext->lineIndex] = pLine->lineY;
        ++pContext->lineIndex;
    }
    return std::max(nLinesLeft, 0);
}

namespace {

// Where a row began, kept while its slots are composed so that a row holding a line taller than
// it was placed for can be placed again, once, for that height.
class CFlowRowStart {
public:
    explicit CFlowRowStart(BOOL bKeepsCopies) : m_bKeepsCopies(bKeepsCopies) {}
    ~CFlowRowStart() { Forget(); }
    CFlowRowStart(const CFlowRowStart&) = delete;
    CFlowRowStart& operator=(const CFlowRowStart&) = delete;

    void Begin(const CTextLayoutContext* pContext, int nParagraphs, LONG height)
    {
        Forget();
        if (m_bKeepsCopies)
            saved = CTelvaObj::CloneTextContext(pContext);
        paragraphs = nParagraphs;
        placedHeight = height;
        tallest = 0;
        refitted = FALSE;
    }
    // The first row is placed where the region's build found room, and stays there.
    BOOL NeedsRefit() const
    {
        return saved != nullptr && !refitted && saved->lineIndex > 0 && tallest > placedHeight;
    }
    void Forget()
    {
        if (saved != nullptr)
            CTelvaObj::DeleteTextContext(saved);
        saved = nullptr;
    }

    CTextLayoutContext* saved = nullptr;
    int paragraphs = 0;
    LONG placedHeight = 0;
    LONG tallest = 0;
    BOOL refitted = FALSE;

private:
    BOOL m_bKeepsCopies;
};

}  // namespace

int CTextFrame::ComposeFlowSlots(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                                 LineBreakRecord* pBreak, TabbedBreakRecord* pTabbedBreak, int nParagraphs)
{
    const LONG textBottom = flowRegion->flowData->bounds.bottom - textInsets.bottom;
    int linesLeft = GetFlowBandPieces(pContext->lineIndex);
    // Runs of one leading fit every row they were placed for; others may need a row taller.
    CFlowRowStart row(!HasUniformLeading());
    row.Begin(pContext, nParagraphs, pContext->lineFontHeight);
    auto refitRow = [&]() {
        const LONG height = row.tallest;
        if (!RefitFlowRow(pDC, pContext, pLine, row.saved, height))
            return FALSE;
        linesLeft = GetFlowBandPieces(pContext->lineIndex);
        nParagraphs = row.paragraphs;
        row.refitted = TRUE;
        row.tallest = 0;
        return TRUE;
    };
    for (;;) {
        if (StartsFlowDropCap(pContext)) {
            // The region gave the capital a row of its own; its text runs in the rows below it,
            // from the same top.
            PlaceDropCap(pDC, pContext, pLine, 0.0, FALSE);
            CountFlowDropCapRow(pContext);
            if (!NextFlowLine(pContext, pLine))
                return kFlowNoRoom;
            linesLeft = GetFlowBandPieces(pContext->lineIndex);
            row.Begin(pContext, nParagraphs, pContext->lineFontHeight);
            continue;
        }
        BOOL bHeldChars = FALSE;
        const BOOL bTabbed = pContext->isTabbedLine;
        const BOOL bTextEnds = ComposeFlowSlot(pView, pDC, pContext, pLine, pBreak, pTabbedBreak, &bHeldChars);
        if (bHeldChars)
            row.tallest = std::max(row.tallest, pContext->lineLeading);
        if (bTextEnds) {
            if (!row.NeedsRefit())
                return kFlowTextEnd;
            if (!refitRow())
                return kFlowNoRoom;
            continue;
        }
        const BOOL bEndsParagraph = bHeldChars && *pContext->cursor == CStory::kParagraphEnd;
        --linesLeft;
        AdvanceLine(pDC, pContext);
        if (bTabbed)
            EndTabbedLine(pContext, pLine);
        else
            EndLine(pContext, pLine);
        if (bEndsParagraph)
            linesLeft -= LeaveRestOfBandEmpty(pContext, pLine, linesLeft);
        if (linesLeft <= 0 && row.NeedsRefit()) {
            if (!refitRow())
                return kFlowNoRoom;
            continue;
        }
        if (bEndsParagraph && nParagraphs > 0 && --nParagraphs == 0)
            return kFlowParagraphsDone;
        if (linesLeft <= 0) {
            CountFlowDropCapRow(pContext);
            if (!NextFlowLine(pContext, pLine))
                return kFlowNoRoom;
            linesLeft = GetFlowBandPieces(pContext->lineIndex);
            row.Begin(pContext, nParagraphs, pContext->lineFontHeight);
        }
        if (textBottom <= pLine->runningY + pContext->lineLeading)
            return kFlowNoRoom;
    }
}

void CTextFrame::ComposeFlowLines(CObjectView* pView, CDC* pDC, CStory*, CTextLayoutContext* pContext,
                                  CComposedLine* pLine, LineBreakRecord* pBreak, TabbedBreakRecord* pTabbedBreak,
                                  double)
{
    if (!HasFlowData())
        return;
    FinishFlowRecomposition(pContext, ComposeFlowSlots(pView, pDC, pContext, pLine, pBreak, pTabbedBreak, 0));
}

void CTextFrame::TrimFlowTables()
{
    if (!HasFlowData())
        return;
    CTextFlowData& data = *flowRegion->flowData;
    const int lines = layout.GetLineCount();
    if (lines <= 0 || lines > data.lineBand.GetSize())
        return;
    const int bands = static_cast<int>(data.lineBand[lines - 1]) + 1;
    flowRegion->TruncateLines(lines, bands);
}
