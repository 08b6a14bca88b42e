// The vertical metrics of a text block's run by its script position, and the escapement of a
// turned block's fonts.
#include <algorithm>

#include "core/CharFormat.h"
#include "model/RunScriptMetrics.h"
#include "model/TextFontServices.h"
#include "model/TextLayoutContext.h"
#include "text/blocks/OTTextBlock.h"
#include "text/frame/ComposedLine.h"

namespace {

LONG BlockRunShift(const CTextLayoutContext* pRun) { return pRun->run != nullptr ? pRun->run->baselineShift : 0; }

}  // namespace

LONG COTTextBlock::GetRunAscent(const CTextLayoutContext* pRun) const
{
    return CRunScriptMetrics::Ascent(pRun->run, pRun->metrics);
}

LONG COTTextBlock::GetRunDescent(const CTextLayoutContext* pRun) const
{
    return CRunScriptMetrics::Descent(pRun->run, pRun->metrics);
}

LONG COTTextBlock::GetRunBaselineY(const CTextLayoutContext* pRun, const CComposedLine* pLine) const
{
    return pLine->lineY - CRunScriptMetrics::HeightAboveBaseline(pRun->run, pRun->metrics) - BlockRunShift(pRun);
}

LONG COTTextBlock::GetScriptBaseline(const CTextLayoutContext* pRun, LONG y) const
{
    const LONG height = pRun->metrics.tmHeight;
    // A divisor below 1 would make scripts larger than their text; it is taken as 1.
    const LONG factor = std::max(1, CTextFontServices::Get().GetScriptSizeDivisor());
    LONG offset = 0;
    switch (CRunScriptMetrics::KindOf(pRun->run)) {
    case CRunScriptMetrics::Kind::Sub:
        offset = height / (2 * factor);
        break;
    case CRunScriptMetrics::Kind::Super:
        offset = -(height * 5 / (3 * factor));
        break;
    case CRunScriptMetrics::Kind::None:
        break;
    }
    return static_cast<LONG>(static_cast<double>(y) - BlockRunShift(pRun) + offset);
}

void COTTextBlock::AdjustScriptMetrics(CTextLayoutContext* pRun) const
{
    CRunScriptMetrics::ApplyTo(pRun);
}

int COTTextBlock::RadiansToTenths(double angle)
{
    return static_cast<int>(angle * 3600.0 / 6.2831852);
}
