// The vertical metrics of a character run in its selected font, by its script position: what
// every text class lays out and draws subscript and superscript runs by. A run with both script
// flags counts as subscript; integer division truncates.
#pragma once

#include "platform/gdi/GdiTypes.h"
#include "platform/win/WinTypes.h"

class CTextLayoutContext;
struct CharFormat;

class CRunScriptMetrics {
public:
    enum class Kind { None, Sub, Super };

    static Kind KindOf(const CharFormat* pRun);
    // Above the baseline: the cell's ascent and external leading for plain text.
    static LONG Ascent(const CharFormat* pRun, const TEXTMETRIC& tm);
    static LONG Descent(const CharFormat* pRun, const TEXTMETRIC& tm);
    // From the run's text top to the line's baseline, before the run's baseline shift.
    static LONG HeightAboveBaseline(const CharFormat* pRun, const TEXTMETRIC& tm);
    // The composed run's working leading (three quarters of it on the first line) and its
    // ascent and descent; plain text keeps the font's own ascent and descent.
    static void ApplyTo(CTextLayoutContext* pContext);
    // Three quarters of a length, truncated toward zero as value * 3 / 4 is, without the product
    // that overflows for the lengths a damaged run can hold: a first line's leading, a script
    // run's height.
    static LONG ThreeQuartersOf(LONG value);
};
