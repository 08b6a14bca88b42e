// The font of the run a text block's pass stands in: made from the run's record, selected into
// the DC with the run's tracking, and measured into the composed run.
#include <cmath>

#include "core/CharFormat.h"
#include "model/RunKerningPairs.h"
#include "model/TextFontServices.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "text/blocks/OTTextBlock.h"
#include "text/frame/ComposedLine.h"

namespace {

constexpr COLORREF kBlockEditedWhite = RGB(192, 192, 192);

LOGFONT BlockRunLogFont(const CharFormat& run, double angle, BOOL bTurnable)
{
    const CTextFontServices& fonts = CTextFontServices::Get();
    if (bTurnable && std::fabs(angle) >= COTTextBlock::kTurnedAngle)
        return fonts.MakeLogFontAngle(run, COTTextBlock::RadiansToTenths(angle));
    return fonts.MakeLogFont(run);
}

// The run's font made and selected; the pass's earlier run font goes, and the DC's own font is
// remembered for the end of the pass.
void BlockSelectRunFont(CDC* pDC, CTextLayoutContext* pRun, double angle, BOOL bTurnable)
{
    if (pRun->run == nullptr)
        return;
    const LOGFONT log = BlockRunLogFont(*pRun->run, angle, bTurnable);
    CFont* pFont = new CFont;
    // A font that cannot be made leaves GDI's default font selected.
    pFont->CreateFontIndirect(&log);
    CFont* pReplaced = pDC->SelectObject(pFont);
    if (pRun->font != nullptr)
        delete pRun->font;
    else
        pRun->previousFont = pReplaced;
    pRun->font = pFont;
    pDC->SetTextCharacterExtra(pRun->run->spacing);
    pRun->spaceText[0] = ' ';
    pRun->spaceText[1] = '\0';
    pRun->spaceWidth = pDC->GetTextExtent(pRun->spaceText, 1).cx;
    pDC->GetTextMetrics(&pRun->metrics);
    CRunKerningPairs::Load(pDC, pRun);
}

}  // namespace

void COTTextBlock::SelectRunFont(CDC* pDC, CTextLayoutContext* pRun)
{
    BlockSelectRunFont(pDC, pRun, 0.0, FALSE);
}

void COTTextBlock::SelectRotatedRunFont(CDC* pDC, CTextLayoutContext* pRun, double angle)
{
    BlockSelectRunFont(pDC, pRun, angle, TRUE);
    if (pRun->run == nullptr)
        return;
    COLORREF colour = pRun->run->colour;
    // White text would vanish on the edited block's white.
    if (IsWhite(colour) && m_pTEP != nullptr)
        colour = kBlockEditedWhite;
    pDC->SetTextColor(colour);
}

void COTTextBlock::SelectLineRunFont(CDC* pDC, CTextLayoutContext* pRun, const CComposedLine* pLine, int nEntry,
                                     double angle)
{
    if (nEntry < 0 || nEntry >= pLine->runSegmentRuns.GetSize())
        return;
    const LONG nRunIndex = static_cast<LONG>(pLine->runSegmentRuns[nEntry]);
    if (nEntry == 0 && nRunIndex == pRun->runIndex)
        return;
    if (nRunIndex < 0 || nRunIndex >= m_charRuns.GetSize())
        return;
    pRun->run = static_cast<CharFormat*>(m_charRuns[nRunIndex]);
    SelectRotatedRunFont(pDC, pRun, angle);
    pRun->runIndex = nRunIndex;
    pRun->selectedRun = nRunIndex;
}
