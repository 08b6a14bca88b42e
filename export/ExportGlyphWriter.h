// Characters of exported text written as their glyphs' outlines: one filled Illustrator
// compound path per character, in the run's colour and font, placed on its baseline point and
// turned with its text. The outlines are read at one twip per font unit of a private memory DC,
// so they come out in document twips whatever DC the text was measured on.
#pragma once

#include <memory>

#include "platform/gdi/GdiTypes.h"
#include "platform/mfc/Afx.h"

class CDC;
class CExportContext;
class CFont;
struct CharFormat;

class CExportGlyphWriter {
public:
    CExportGlyphWriter();
    ~CExportGlyphWriter();
    CExportGlyphWriter(const CExportGlyphWriter&) = delete;
    CExportGlyphWriter& operator=(const CExportGlyphWriter&) = delete;

    // The glyph of the character (a byte of the story's code page) with its origin at (x,
    // baseline y), turned by the angle about the centre when the angle is not 0. A character
    // without contours (a space) writes nothing; FALSE when its font gives no outline.
    BOOL WriteChar(CExportContext& context, UINT nChar, int x, int y, const CharFormat& run, POINT centre,
                   double angle);

private:
    // The run's font selected into the memory DC, made again only when it changes.
    BOOL SelectRunFont(const CharFormat& run);

    std::unique_ptr<CDC> m_pDC;
    std::unique_ptr<CFont> m_pFont;
    CFont* m_pOldFont = nullptr;
    LOGFONT m_font{};
};
