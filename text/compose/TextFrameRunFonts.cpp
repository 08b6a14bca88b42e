// The font of the run being composed: made from the run, selected into the DC with the run's
// spacing and colour, measured (space width, metrics, kerning pairs), and the drop capital of the
// paragraph that the run begins.
#include <cmath>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/ObjectView.h"
#include "model/RunKerningPairs.h"
#include "model/TextFontServices.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/DefaultTextFont.h"
#include "text/frame/Story.h"
#include "text/frame/TextEditState.h"
#include "text/frame/TextFrame.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kEditedWhite = 0xC0C0C0;

// Tenths of a degree, as a LOGFONT's escapement wants them.
int EscapementOf(double angle) { return static_cast<int>(angle * 3600.0 / 6.2831852); }

CharFormat* RunAt(const CStory* pStory, int nRun)
{
    if (pStory == nullptr || nRun < 0 || nRun >= pStory->runs.GetSize())
        return nullptr;
    return static_cast<CharFormat*>(pStory->runs[nRun]);
}

void FreeKerningPairs(CTextLayoutContext* pContext) { CRunKerningPairs::Free(pContext); }

}  // namespace

void CTextFrame::MakeRunCurrent(CTextLayoutContext* pContext, int nRun) const
{
    pContext->runIndex = nRun;
    pContext->run = RunAt(GetStory(), nRun);
}

CFont* CTextFrame::CreateRunFont(CDC* /*pDC*/, const CTextLayoutContext* pContext, double angle) const
{
    CFont* pFont = new CFont;
    if (pContext->run == nullptr)
        return pFont;
    CTextFontServices& fonts = CTextFontServices::Get();
    // A frame turned by less than this is laid out and drawn with upright fonts.
    const LOGFONT log = std::fabs(angle) >= kTurnedAngle ? fonts.MakeLogFontAngle(*pContext->run, EscapementOf(angle))
                                                         : fonts.MakeLogFont(*pContext->run);
    // A font that cannot be made leaves GDI's default font selected.
    pFont->CreateFontIndirect(&log);
    return pFont;
}

void CTextFrame::ReadKerningPairs(CDC* pDC, CTextLayoutContext* pContext) const
{
    // The callers have freed the table, or it belongs to a saved copy of the context.
    pContext->kerningPairs = nullptr;
    pContext->kerningPairCount = 0;
    CRunKerningPairs::Load(pDC, pContext);
}

// The run's spacing and colour on the DC; with bMeasure the space width and the metrics too.
void CTextFrame::SetUpRunFont(CDC* pDC, CTextLayoutContext* pContext, BOOL bMeasure)
{
    const CharFormat* pRun = pContext->run;
    if (pRun == nullptr)
        return;
    pDC->SetTextCharacterExtra(pRun->spacing);
    COLORREF colour = pRun->colour;
    // White text would vanish on the edited frame's white; it shows grey while it is edited.
    if (colour == kWhite && editState != nullptr)
        colour = kEditedWhite;
    pDC->SetTextColor(colour);
    if (!bMeasure)
        return;
    pContext->spaceText[0] = ' ';
    pContext->spaceText[1] = '\0';
    pContext->spaceWidth = pDC->GetTextExtent(pContext->spaceText, 1).cx;
    pDC->GetTextMetrics(&pContext->metrics);
}

void CTextFrame::SelectRunFont(CDC* pDC, CTextLayoutContext* pContext, double angle, BOOL bDropCapRect)
{
    MakeRunCurrent(pContext, static_cast<int>(pContext->runIndex));
    const ParaFormat* pPara = pContext->paragraph;
    if (pPara == nullptr || pPara->dropCapLines == 0) {
        pContext->dropCapActive = 0;
    } else {
        pContext->dropCapActive = 1;
        pContext->dropCapLinesDone = pContext->isParagraphStart ? 0 : GetLinesSinceParagraphStart(pContext);
        pContext->dropCapLines = pPara->dropCapLines;
        if (pContext->isParagraphStart) {
            const CSize cap = MeasureDropCap(pDC, pContext, FALSE);
            pContext->dropCapWidth = cap.cx;
            pContext->dropCapHeight = cap.cy;
            if (pContext->run != nullptr)
                pContext->run->size = -std::labs(pContext->dropCapSize);
        } else if (pContext->dropCapLinesDone <= pContext->dropCapLines) {
            const CSize cap = MeasureDropCap(pDC, pContext, TRUE);
            pContext->dropCapWidth = cap.cx;
            pContext->dropCapHeight = cap.cy;
        }
        // The drop capital's rectangle comes from the flow data of a frame whose text wraps;
        // frames without a flow region place it from the line's own start.
        (void)bDropCapRect;
    }

    CFont* pFont = CreateRunFont(pDC, pContext, angle);
    CFont* pReplaced = pDC->SelectObject(pFont);
    if (pContext->font != nullptr) {
        // A font this context made earlier in the pass: the DC's own font stays the one to
        // restore.
        delete pContext->font;
    } else {
        pContext->previousFont = pReplaced;
    }
    pContext->font = pFont;
    // The colour the DC had before this selection is the one the line's drawing goes back to.
    pContext->previousTextColour = pDC->GetTextColor();
    SetUpRunFont(pDC, pContext, TRUE);
    SetRunScriptMetrics(pContext);
    FreeKerningPairs(pContext);
    ReadKerningPairs(pDC, pContext);
    pContext->selectedRun = pContext->runIndex;
}

// At a paragraph end that closes its record's last paragraph, the next record's drop capital
// starts or stops here.
void CTextFrame::PrepareNextDropCap(CDC* pDC, CTextLayoutContext* pContext)
{
    const CStory* pStory = GetStory();
    const ParaFormat* pPara = pContext->paragraph;
    if (pStory == nullptr || pPara == nullptr || pContext->cursor == nullptr)
        return;
    if (*pContext->cursor != CStory::kParagraphEnd || pContext->charPos >= pStory->GetTextLength() - 1)
        return;
    if (pContext->paragraphCounter != pPara->paragraphCount - 1)
        return;
    const int nNext = static_cast<int>(pContext->paragraphIndex) + 1;
    if (nNext >= pStory->paragraphs.GetSize())
        return;
    const ParaFormat* pNext = static_cast<const ParaFormat*>(pStory->paragraphs[nNext]);
    const bool nextHasCap = pNext->dropCapLines > 0;
    bool measure = false;
    if (pContext->dropCapActive) {
        if (nextHasCap) {
            if (pContext->dropCapLinesDone < pContext->dropCapLines)
                ++pContext->dropCapLinesDone;
            else
                measure = true;
        } else if (pContext->dropCapLinesDone >= pContext->dropCapLines) {
            pContext->dropCapActive = 0;
            ++pContext->dropCapLinesDone;
        }
    } else if (nextHasCap) {
        pContext->dropCapActive = 1;
        measure = true;
    }
    if (!measure)
        return;
    pContext->dropCapLinesDone = 0;
    pContext->dropCapLines = pNext->dropCapLines;
    const CSize cap = MeasureDropCap(pDC, pContext, FALSE);
    pContext->dropCapWidth = cap.cx;
    pContext->dropCapHeight = cap.cy;
}

void CTextFrame::ChangeRunFont(CDC* pDC, CTextLayoutContext* pContext, double angle)
{
    PrepareNextDropCap(pDC, pContext);
    SwapInRunFont(pDC, pContext, angle);
    FreeKerningPairs(pContext);
    ReadKerningPairs(pDC, pContext);
}

void CTextFrame::SetLineRunFont(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine, int nSegment,
                                double angle)
{
    if (nSegment < 0 || nSegment >= pLine->runSegmentRuns.GetSize())
        return;
    const int nRun = static_cast<int>(pLine->runSegmentRuns[nSegment]);
    CharFormat* pRun = RunAt(GetStory(), nRun);
    if (pRun == nullptr)
        return;
    pContext->run = pRun;
    if (nSegment != 0 || nRun != pContext->selectedRun)
        ChangeRunFont(pDC, pContext, angle);
    pContext->selectedRun = nRun;
}

void CTextFrame::RestoreLayoutContext(CDC* pDC, CTextLayoutContext* pContext, const CTextLayoutContext* pSaved,
                                      double angle)
{
    FreeKerningPairs(pContext);
    CFont* pCurrent = pContext->font;
    const LONG maxAscent = pContext->maxAscent;
    const LONG maxDescent = pContext->maxDescent;
    const LONG flowLeading = pContext->flowLeading;
    const LONG retries = pContext->measureRetries;
    *pContext = *pSaved;
    pContext->maxAscent = maxAscent;
    pContext->maxDescent = maxDescent;
    pContext->flowLeading = flowLeading;
    pContext->lineFontHeight = flowLeading;
    pContext->measureRetries = retries;
    // The saved copy's pairs and font belong to the copy.
    pContext->kerningPairs = nullptr;
    pContext->kerningPairCount = 0;
    pContext->font = pCurrent;

    MakeRunCurrent(pContext, static_cast<int>(pContext->runIndex));
    CFont* pFont = CreateRunFont(pDC, pContext, angle);
    CFont* pReplaced = pDC->SelectObject(pFont);
    if (pCurrent != nullptr)
        delete pCurrent;
    else
        pContext->previousFont = pReplaced;
    pContext->font = pFont;
    SetUpRunFont(pDC, pContext, FALSE);
    if (pSaved->kerningPairCount > 0)
        ReadKerningPairs(pDC, pContext);
    pContext->selectedRun = pContext->runIndex;
}

void CTextFrame::InitDefaultMetrics(CObjectView* pView)
{
    TEXTMETRIC tm = {};
    if (!CDefaultTextFont::ReadMetrics(pView, tm))
        return;
    if (editState != nullptr) {
        editState->caretHeight = tm.tmHeight;
        editState->previousCaretHeight = tm.tmHeight;
    }
    if (layout.GetLineCount() == 0)
        layout.SetLineCount(1);
    layout.lineEmptyHeight[0] = static_cast<UINT>(tm.tmHeight);
}
