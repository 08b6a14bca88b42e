/*
 * Derives how far a run reaches above and below the baseline from its font's metrics, script kind
 * and baseline shift. A positive shift raises the run, adding to the ascent and reducing the
 * descent. ApplyTo stores the results in the context, whose run, metrics and line index must
 * already be set.
 */
#include "model/RunScriptMetrics.h"

#include <algorithm>

#include "core/CharFormat.h"
#include "model/TextLayoutContext.h"

namespace {

LONG ScriptShiftOf(const CharFormat* pRun) { return pRun != nullptr ? pRun->baselineShift : 0; }

// Below the baseline a superscript reaches only when it is lowered by more than two thirds of its
// height.
LONG SuperscriptDescentOf(LONG height, LONG shift)
{
    const LONG reach = height * 2 / 3;
    // With height 30 the reach is 20: a shift of -26 gives 6, one of -20 gives 0.
    return -shift > reach ? -shift - reach : 0;
}

}  // namespace

CRunScriptMetrics::Kind CRunScriptMetrics::KindOf(const CharFormat* pRun)
{
    if (pRun == nullptr)
        return Kind::None;
    if (pRun->effects & CharFormat::kSubscript)
        return Kind::Sub;
    if (pRun->effects & CharFormat::kSuperscript)
        return Kind::Super;
    return Kind::None;
}

LONG CRunScriptMetrics::HeightAboveBaseline(const CharFormat* pRun, const TEXTMETRIC& tm)
{
    switch (KindOf(pRun)) {
    case Kind::Sub:
        return tm.tmHeight / 2;
    case Kind::Super:
        // For height 30 the top is at 50, leaving the cell's bottom 20 above the baseline, the
        // reach SuperscriptDescentOf uses.
        return tm.tmHeight * 5 / 3;
    case Kind::None:
        break;
    }
    return tm.tmAscent;
}

LONG CRunScriptMetrics::Ascent(const CharFormat* pRun, const TEXTMETRIC& tm)
{
    const LONG shift = ScriptShiftOf(pRun);
    if (KindOf(pRun) == Kind::None)
        return tm.tmAscent + tm.tmExternalLeading + shift;
    // Not clamped, unlike Descent: a large negative shift can make this negative.
    return HeightAboveBaseline(pRun, tm) + shift;
}

LONG CRunScriptMetrics::Descent(const CharFormat* pRun, const TEXTMETRIC& tm)
{
    const LONG shift = ScriptShiftOf(pRun);
    switch (KindOf(pRun)) {
    case Kind::Sub:
        return std::max<LONG>(0, tm.tmHeight / 2 - shift);
    case Kind::Super:
        return SuperscriptDescentOf(tm.tmHeight, shift);
    case Kind::None:
        break;
    }
    return std::max<LONG>(0, tm.tmDescent - shift);
}

LONG CRunScriptMetrics::ThreeQuartersOf(LONG value)
{
    // For 7: 3 + 2 = 5, as 21 / 4 gives.
    return value / 4 * 3 + value % 4 * 3 / 4;
}

void CRunScriptMetrics::ApplyTo(CTextLayoutContext* pContext)
{
    const CharFormat* pRun = pContext->run;
    const LONG leading = pRun != nullptr ? pRun->leading : 0;
    pContext->lineLeading = pContext->lineIndex == 0 ? ThreeQuartersOf(leading) : leading;
    const TEXTMETRIC& tm = pContext->metrics;
    // Plain runs bypass Ascent and Descent, so neither external leading nor baseline shift enters
    // these maxima.
    if (KindOf(pRun) == Kind::None) {
        pContext->maxAscent = tm.tmAscent;
        pContext->maxDescent = tm.tmDescent;
        return;
    }
    pContext->maxAscent = Ascent(pRun, tm);
    pContext->maxDescent = Descent(pRun, tm);
}
