// The kerning pairs a composed run keeps of its selected font: loaded from the DC's font when the
// run asks for pair kerning, freed when the run's font changes.
#pragma once

class CDC;
class CTextLayoutContext;

class CRunKerningPairs {
public:
    // Frees what the context held, then loads the DC's font's pairs when the context's current
    // run has kerning on; the count stays 0 when the font has none or the run does not kern.
    static void Load(CDC* pDC, CTextLayoutContext* pContext);
    static void Free(CTextLayoutContext* pContext);
};
