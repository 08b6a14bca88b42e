// The font of one style run of an artistic text, selected into a DC for as long as the object
// lives: made from a copy of the run at the glyph scale times its size, with the font's outline
// metrics read once. The previous font of the DC is selected back at the end.
#pragma once

#include "platform/gdi/GdiTypes.h"
#include "platform/mfc/Afx.h"

#include <memory>
#include <vector>

class CDC;
class CFont;
struct CharFormat;

class CArtRunFont {
public:
    CArtRunFont(CDC* pDC, const CharFormat& run, LONG nGlyphScale);
    ~CArtRunFont();
    CArtRunFont(const CArtRunFont&) = delete;
    CArtRunFont& operator=(const CArtRunFont&) = delete;

    // Replaces the selected font with that of another run.
    void Select(const CharFormat& run);
    // FALSE when the font gives no outline metrics (it is no TrueType font), or they cannot be
    // read; the metrics are then all 0.
    BOOL HasMetrics() const { return m_bHasMetrics; }
    const OUTLINETEXTMETRIC& GetMetrics() const;

    // The identity matrix and the twips per inch glyph outlines are converted to.
    static const MAT2& GetIdentityMatrix();
    static CSize GetTargetPair() { return CSize(1440, 1440); }

private:
    void ReadMetrics();

    CDC* m_pDC;
    LONG m_nGlyphScale;
    std::unique_ptr<CFont> m_pFont;
    CFont* m_pOldFont = nullptr;
    BOOL m_bSelectedOnce = FALSE;
    BOOL m_bHasMetrics = FALSE;
    std::vector<BYTE> m_metrics;
};
