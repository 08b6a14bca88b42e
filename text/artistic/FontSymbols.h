// Symbol records made from installed fonts, for the Art Font dialog and the build's symbol
// library: each face's glyphs become records through a temporary artistic text prepared with
// the view (or, without one, on a memory DC in twips).
#pragma once

#include "platform/mfc/Afx.h"
#include "platform/mfc/PtrArray.h"
#include "platform/mfc/StringArray.h"

class CObjectView;

class CFontSymbols {
public:
    // Appends the symbols of every face in turn; the records take no character set.
    static void BuildFaceSymbols(CObjectView* pView, const CStringArray& faces, CPtrArray& list);
    // Appends the symbols of one font, which the records take the character set of; nothing for
    // a font without outline metrics.
    static void BuildFontSymbols(CObjectView* pView, LPCSTR face, BYTE nCharSet, CPtrArray& list);
};
